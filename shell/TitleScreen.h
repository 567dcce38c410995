#pragma once
// What the root asks of its title scene beyond being a clip.
namespace tesk {

class TitleScreen {
public:
    virtual ~TitleScreen() = default;
    // Shows the loaded house adverts, when they have loaded; the service client calls it.
    virtual void AdmobSetUpShow() = 0;
    // Stops the house-advert rotation, before the root takes the title off.
    virtual void unhookAdmobeChangeEvent() = 0;
};

}  // namespace tesk
