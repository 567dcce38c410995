#pragma once
// Synchronous events: the target first, then each ancestor for bubbling events.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tesk {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() { if (cancelable_) prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_, cancelable_;
    bool stopped_ = false, stoppedNow_ = false, prevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

// A listener has an identity: adding the same one twice for a type registers it once,
// and removing needs the same handle that was added.
class Listener {
public:
    Listener() = default;
    template <class F>
        requires std::is_invocable_v<F, Event&>
    Listener(F fn) : fn_(std::make_shared<std::function<void(Event&)>>(std::move(fn))) {}

    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const Listener& o) const { return fn_ == o.fn_; }
    void operator()(Event& e) const { (*fn_)(e); }

private:
    std::shared_ptr<std::function<void(Event&)>> fn_;
};

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    void addEventListener(const std::string& type, const Listener& listener);
    void removeEventListener(const std::string& type, const Listener& listener);
    bool hasEventListener(const std::string& type) const;
    // Returns false when a cancelable event had its default prevented.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(const std::string& type, bool bubbles = false);

    // Every listener registered anywhere, for leak checks.
    static std::size_t liveListenerCount();
    // Expires when this dispatcher is destroyed, however it was owned.
    std::weak_ptr<const bool> aliveToken() const { return alive_; }

protected:
    // The next dispatcher up the bubbling path (display nodes return their parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        Listener listener;
        bool alive = true;
    };
    void deliver(Event& event);
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
};

// Pointer events carry stage coordinates and coordinates in the current target's space.
struct PointerEvent : Event {
    PointerEvent(std::string type, double sx, double sy) : Event(std::move(type), true), stageX(sx), stageY(sy) {}
    double stageX, stageY;
    double localX = 0, localY = 0;
};

enum class KeyCode { Back, Other };

struct KeyEvent : Event {
    KeyEvent(std::string type, KeyCode c) : Event(std::move(type), true, true), code(c) {}
    KeyCode code;
};

// Answers from native code and similar status reports: a code and a level, both text.
struct StatusEvent : Event {
    StatusEvent(std::string type, std::string c, std::string l = "status")
        : Event(std::move(type)), code(std::move(c)), level(std::move(l)) {}
    std::string code, level;
};

namespace events {
inline constexpr const char* Press = "mouseDown";
inline constexpr const char* Move = "mouseMove";
inline constexpr const char* Release = "mouseUp";
inline constexpr const char* Click = "click";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* Removed = "removed";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* Timer = "timer";
inline constexpr const char* TimerComplete = "timerComplete";
inline constexpr const char* Status = "status";
}  // namespace events

}  // namespace tesk
