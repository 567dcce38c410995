#pragma once
// Small device services: platform detection at start-up, the review prompt's day check, the hint
// to reclaim memory and the battle's hidden debug overlay.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tesk {

class Container;
class TextNode;

class SystemUtility {
public:
    // From the device's OS name: "iPhone5" forces the 640 x 1136 screen and the iPhone 5 flag,
    // another "iPhone" sets the iOS flag, anything else clears it.
    void DeviceChk();
    // Whether the saved review date, plus `days` when above 0, lies strictly before now (false with no date).
    bool DateAfterChk(int days) const;
    // Milliseconds in that many days.
    static std::int64_t DateSumGet(int days) { return std::int64_t{24} * days * 60 * 60 * 1000; }
    // Memory goes back as soon as its last reference is dropped, so there is nothing left to
    // collect here; the callers mark where large objects are built or dropped.
    static void GcWakeUp() {}

    // Eight text fields on the clip: 1 to 6 hidden, 7 and 8 shown but empty, so nothing shows in play.
    void DebugTextSet(Container& clip);
    void Text1StrSet(const std::string& text) { setText(0, text); }
    void Text2StrSet(const std::string& text) { setText(1, text); }
    void Text3StrSet(const std::string& text) { setText(2, text); }
    void Text4StrSet(const std::string& text) { setText(3, text); }
    void Text5StrSet(const std::string& text) { setText(4, text); }
    void Text6StrSet(const std::string& text) { setText(5, text); }

private:
    void setText(std::size_t field, const std::string& text);
    std::array<std::shared_ptr<TextNode>, 8> fields_;
};

}  // namespace tesk
