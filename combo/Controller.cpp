/*
 * Stage listeners copy the latest press, move and release into public fields, which stay set until
 * the reader calls TouchUpReset or MoveOkReset.
 */
#include "combo/Controller.h"

#include "core/Global.h"
#include "platform/DisplayObject.h"

namespace tesk {

namespace {
template <class F>
Listener pointerListener(F fn) {
    return Listener([fn](Event& e) {
        // Events that carry no pointer data are dropped.
        if (auto* p = dynamic_cast<PointerEvent*>(&e)) fn(*p);
    });
}
}  // namespace

Controller::Controller()
    : press_(pointerListener([this](const PointerEvent& e) { funcTouch(e); })),
      move_(pointerListener([this](const PointerEvent& e) { funcMove(e); })),
      up_(pointerListener([this](const PointerEvent& e) { funcUp(e); })) {}

void Controller::AddEventListener() {
    Stage* stage = Global::_stage;
    // With no stage nothing is registered and the flags stay false.
    if (!stage) return;
    scope_.listen(*stage, events::Press, press_);
    scope_.listen(*stage, events::Move, move_);
    scope_.listen(*stage, events::Release, up_);
}

void Controller::Remove() { scope_.clear(); }

void Controller::funcTouch(const PointerEvent& e) {
    m_bTouchEvent = true;
    m_bMoveOK = true;
    m_nTouchPosX = e.stageX;
    m_nTouchPosY = e.stageY;
}

void Controller::funcMove(const PointerEvent& e) {
    // A press arms this and a release does not disarm it, so moves are recorded until MoveOkReset.
    if (!m_bMoveOK) return;
    m_bMoveEvent = true;
    m_nMovePosX = e.stageX;
    m_nMovePosY = e.stageY;
}

void Controller::funcUp(const PointerEvent& e) {
    m_bUpEvent = true;
    m_nUpPosX = e.stageX;
    m_nUpPosY = e.stageY;
}

void Controller::TouchUpReset() { m_bTouchEvent = m_bUpEvent = false; }

void Controller::MoveOkReset() { m_bMoveOK = m_bMoveEvent = false; }

}  // namespace tesk
