#include "shell/tutorial/mc_tutoreal_object.h"

#include <cmath>

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_tutoreal_object,
                   DialogClip::contract(mc_tutoreal_object::WAIT_FRAME, mc_tutoreal_object::LAST_FRAME,
                                        {"tutoreal", "next_page", "back_page", "delete_btn"}));

namespace {

// Frame 1 the normal look, frame 2 while the strip moves or a finger is down.
const bool nextRegistered = registerStillClip("mc_tutoreal_next_btn", {.minFrames = 2, .labels = {}, .children = {}});
const bool backRegistered = registerStillClip("mc_tutoreal_back_btn", {.minFrames = 2, .labels = {}, .children = {}});
// The three pages stand 768 px apart and are each seen whole at their strip position.
const bool stripRegistered = ClipRegistry::add(
    "mc_tutoreal_strip", [] { return std::make_shared<MovieClip>("mc_tutoreal_strip"); },
    {.labels = {}, .children = {}, .minWidth = 2000, .minHeight = 400});

// How far the strip may be dragged, in the viewer's space; y stays 0.
constexpr Rect DRAG_BOUNDS{-2000, 0, 3000, 0};
// An overlong swipe on the last page leaves the strip left of this.
constexpr double PAST_LAST_PAGE = -1542;
// Inside the viewer's frame, in its space: the only place the pages show.
constexpr Rect PAGE_WINDOW{-286, -416, 572, 832};

double pagePos(int page) {
    return page == 1 ? mc_tutoreal_object::page1posX
         : page == 2 ? mc_tutoreal_object::page2posX
                     : mc_tutoreal_object::page3posX;
}

}  // namespace

mc_tutoreal_object::mc_tutoreal_object() : DialogClip("mc_tutoreal_object", WAIT_FRAME, LAST_FRAME) {
    dragStart_ = Listener([this](Event&) { onDragStart(); });
    press_ = Listener([this](Event& e) { onPress(e); });
    release_ = Listener([this](Event& e) { onRelease(e); });
    nextDown_ = Listener([this](Event&) { NextPage(); });
    backDown_ = Listener([this](Event&) { BackPage(); });
    closeClick_ = Listener([this](Event&) { onClose(); });
    slide_ = Callback([this] { Slide(); });
    clipPages_ = Callback([this] { clipPages(); });
    addFrameScript(2, [this] { clipPages(); });
}

mc_tutoreal_object::~mc_tutoreal_object() {
    stopDragging();
    m_scope.clear();  // the base's scope: its handlers reach into this class's fields
}

void mc_tutoreal_object::onWait() {
    page_num = 1;
    lastTouchX = 0;
    xPos = 0;
    moveFlag = 0;
    DeleteFlag = false;
    if (auto back = arrow("back_page")) back->visible = false;
    hookTurning(true);
    if (auto del = getChildByName("delete_btn")) m_scope.listen(*del, events::Click, closeClick_);
    m_scope.onFrame(clipPages_);
}

// The mask stands in the strip's own space, so it moves against the strip wherever a drag or a
// slide takes it.
void mc_tutoreal_object::clipPages() {
    if (auto s = strip())
        s->mask.rect = Rect{PAGE_WINDOW.x - s->x, PAGE_WINDOW.y - s->y, PAGE_WINDOW.width, PAGE_WINDOW.height};
}

// The stage listeners and the slide go with the scope.
void mc_tutoreal_object::onRemoved() {
    stopDragging();
    sliding_ = false;
}

void mc_tutoreal_object::onDragStart() {
    auto s = strip();
    if (!s || !Runtime::exists()) return;
    Runtime::current().input().startDrag(s, DRAG_BOUNDS);
    dragging_ = true;
}

void mc_tutoreal_object::stopDragging() {
    if (!dragging_) return;
    dragging_ = false;
    if (Runtime::exists()) Runtime::current().input().stopDrag();
}

void mc_tutoreal_object::onPress(Event& e) {
    if (auto* p = dynamic_cast<PointerEvent*>(&e)) lastTouchX = p->stageX;
    showArrows(2);
}

void mc_tutoreal_object::onRelease(Event& e) {
    auto* p = dynamic_cast<PointerEvent*>(&e);
    auto s = strip();
    if (!p || !s) return;
    stopDragging();
    double distance = std::abs(p->stageX - lastTouchX);
    if (distance > SWIPE_DISTANCE) {
        if (lastTouchX > p->stageX) NextPage();
        else BackPage();
    }
    s->y = 0;
    if (distance < SWIPE_DISTANCE) {
        // A short gesture snaps back, or finishes an arrow's page turn.
        xPos = pagePos(page_num);
    } else if (page_num == 1 && s->x > 0) {
        xPos = page1posX;
    } else if (page_num == 3 && s->x < PAST_LAST_PAGE) {
        xPos = page3posX;
    }
    StartSlide();
}

void mc_tutoreal_object::NextPage() {
    if (page_num >= 3) return;
    xPos = page_num == 1 ? page2posX : page3posX;
    moveFlag = page_num == 1 ? 1 : 2;
    ++page_num;
    StartSlide();
}

void mc_tutoreal_object::BackPage() {
    if (page_num <= 1) return;
    xPos = page_num == 3 ? page2posX : page1posX;
    moveFlag = page_num == 3 ? 3 : 4;
    --page_num;
    StartSlide();
}

// While the strip slides a new touch does not drag it; swipes and arrows still turn the page.
void mc_tutoreal_object::StartSlide() {
    if (auto* st = stage()) m_scope.unlisten(*st, events::Press, dragStart_);
    showArrows(2);
    if (auto del = child<MovieClip>("delete_btn")) del->gotoAndStop(1);
    m_scope.onFrame(slide_);
    sliding_ = true;
}

void mc_tutoreal_object::Slide() {
    auto s = strip();
    if (DeleteFlag || !s) return;
    s->x += (xPos - s->x) * 0.5;
    clipPages();
    if (std::abs(xPos - s->x) < 3) EndSlide();
}

void mc_tutoreal_object::EndSlide() {
    m_scope.offFrame(slide_);
    sliding_ = false;
    if (auto* st = stage()) m_scope.listen(*st, events::Press, dragStart_);
    showArrows(1);
    if (auto del = child<MovieClip>("delete_btn")) del->gotoAndStop(1);
    if (moveFlag == 0) return;
    auto next = arrow("next_page"), back = arrow("back_page");
    if (next) next->visible = moveFlag != 2;
    if (back) back->visible = moveFlag != 4;
}

void mc_tutoreal_object::onClose() {
    if (auto* sound = soundOf(*this)) sound->Cansel_Se_Play();
    hookTurning(false);
    stopDragging();
    DeleteFlag = true;
    gotoAndPlay("close");
}

// The gestures on the stage and the arrows: hooked on the waiting frame, let go on close.
void mc_tutoreal_object::hookTurning(bool on) {
    auto hook = [&](EventDispatcher* target, const char* type, const Listener& listener) {
        if (!target) return;
        if (on) m_scope.listen(*target, type, listener);
        else m_scope.unlisten(*target, type, listener);
    };
    hook(stage(), events::Press, dragStart_);
    hook(stage(), events::Press, press_);
    hook(stage(), events::Release, release_);
    hook(arrow("next_page").get(), events::Press, nextDown_);
    hook(arrow("back_page").get(), events::Press, backDown_);
}

void mc_tutoreal_object::showArrows(int frame) {
    for (const char* button : {"next_page", "back_page"})
        if (auto a = arrow(button)) a->gotoAndStop(frame);
}

}  // namespace tesk
