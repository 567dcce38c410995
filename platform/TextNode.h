#pragma once
// A text field: a box with a string in it.
#include <string>

#include "platform/ClipDefinition.h"
#include "platform/DisplayObject.h"

namespace tesk {

class TextNode : public DisplayObject {
public:
    std::string text;
    Rect box{0, 0, 100, 30};  // in local space
    double fontSize = 24;
    Rgba color{0, 0, 0, 1};
    std::string align = "left";

    std::optional<Rect> contentBounds() const override { return box; }
    bool hitContent(Point p) const override { return box.contains(p); }
};

}  // namespace tesk
