#pragma once
// What the root asks of its title scene beyond being a clip.
namespace tesk {

class TitleScreen {
public:
    virtual ~TitleScreen() = default;
    // Stops the house-advert rotation, before the root takes the title off.
    virtual void unhookAdmobeChangeEvent() = 0;
};

}  // namespace tesk
