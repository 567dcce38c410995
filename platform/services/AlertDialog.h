#pragma once
// An alert in the game window: title, message, a close button (index "0") and further buttons
// ("1", "2", ...). Only its buttons close it; the pressed index arrives as text in an
// AlertCloseEvent on a later tick step, never inside the press.
#include <memory>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Events.h"

namespace tesk {

struct AlertCloseEvent : Event {
    static constexpr const char* Type = "alertClose";
    explicit AlertCloseEvent(std::string i) : Event(Type), index(std::move(i)) {}
    std::string index;
};

// Made with std::make_shared. While up, the alert is held by its own display node on the dialog
// layer, so an owner may let go of it and still hear its answer.
class AlertDialog : public EventDispatcher {
public:
    AlertDialog(std::string title, std::string message, std::string closeLabel, std::vector<std::string> buttons = {});

    // Puts the alert on the current runtime's dialog layer; a second show while up changes nothing.
    void show();
    // Takes it down without an answer.
    void dispose();
    bool showing() const;

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    // The alert's display node while up (tests press its buttons through it).
    std::shared_ptr<Sprite> node() const { return node_.lock(); }
    // The button that answers `index`, or null.
    std::shared_ptr<DisplayObject> button(std::size_t index) const;

private:
    std::shared_ptr<Sprite> build();
    void press(std::size_t index);

    std::string title_, message_;
    std::vector<std::string> labels_;  // the close button first
    std::weak_ptr<Sprite> node_;
    std::vector<std::weak_ptr<DisplayObject>> buttons_;
    bool answered_ = false;
};

}  // namespace tesk
