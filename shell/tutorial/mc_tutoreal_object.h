#pragma once
// The how-to-play viewer: three pages side by side on the strip `tutoreal`, turned by a swipe of
// more than 150 px or by the arrows `next_page` and `back_page`; the strip then halves its distance
// to the page's place each frame. Rest on frame 1, "open" to the waiting frame 6, "close" to
// frame 10, which removes it.
#include <memory>

#include "shell/menu/DialogClip.h"

namespace tesk {

class mc_tutoreal_object : public DialogClip {
public:
    static constexpr int WAIT_FRAME = 6;
    static constexpr int LAST_FRAME = 10;
    static constexpr double SWIPE_DISTANCE = 150;

    mc_tutoreal_object();
    ~mc_tutoreal_object() override;

    int page_num = 1;
    double lastTouchX = 0;
    // The strip's target x.
    double xPos = 0;
    static constexpr double page1posX = 6.1, page2posX = -768, page3posX = -1529.65;
    // The last page change: 0 none yet, 1 to page 2, 2 to page 3, 3 back to page 2, 4 back to page 1.
    int moveFlag = 0;
    bool DeleteFlag = false;

    bool sliding() const { return sliding_; }

private:
    void onWait() override;
    void onRemoved() override;
    void onDragStart();
    void onPress(Event& e);
    void onRelease(Event& e);
    void NextPage();
    void BackPage();
    void StartSlide();
    void Slide();
    void EndSlide();
    void onClose();
    void hookTurning(bool on);
    void showArrows(int frame);
    void stopDragging();
    void clipPages();

    std::shared_ptr<MovieClip> strip() const { return child<MovieClip>("tutoreal"); }
    std::shared_ptr<MovieClip> arrow(const char* button) const { return child<MovieClip>(button); }

    bool sliding_ = false;
    bool dragging_ = false;
    Listener dragStart_, press_, release_, nextDown_, backDown_, closeClick_;
    Callback slide_, clipPages_;
};

}  // namespace tesk
