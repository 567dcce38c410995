#pragma once
// The combo games' latch for one finger, registered on the whole stage and polled once a frame.
// It keeps only the latest event of each kind; a position holds NaN until its first event, so a
// comparison such as y >= 0 fails until then.
#include <limits>

#include "platform/Events.h"
#include "platform/Scope.h"

namespace tesk {

class Controller {
public:
    static constexpr double NoPosition = std::numeric_limits<double>::quiet_NaN();

    bool m_bTouchEvent = false;  // a press since the last TouchUpReset
    bool m_bMoveEvent = false;   // a move recorded since the last MoveOkReset
    bool m_bUpEvent = false;     // a release since the last TouchUpReset
    bool m_bMoveOK = false;      // moves are recorded (armed by a press)
    double m_nTouchPosX = NoPosition, m_nTouchPosY = NoPosition;
    double m_nMovePosX = NoPosition, m_nMovePosY = NoPosition;
    double m_nUpPosX = NoPosition, m_nUpPosY = NoPosition;

    Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Hears presses, moves and releases anywhere on the application stage.
    void AddEventListener();
    void Remove();

    void funcTouch(const PointerEvent& e);
    void funcMove(const PointerEvent& e);
    void funcUp(const PointerEvent& e);

    void TouchUpReset();
    // No moves are recorded until the next press.
    void MoveOkReset();

private:
    Scope scope_;
    Listener press_, move_, up_;
};

}  // namespace tesk
