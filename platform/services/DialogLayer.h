#pragma once
// Dialogs are drawn in the game window, above everything: a separate window would take the
// focus and look like a deactivation to the game.
#include <memory>
#include <optional>
#include <string>

#include "platform/Callback.h"
#include "platform/ClipDefinition.h"
#include "platform/DisplayObject.h"
#include "platform/MovieClip.h"
#include "platform/TextNode.h"

namespace tesk {

class Runtime;

// The stage's top child, put back on top every tick when something was added above it.
class DialogLayer : public Sprite {
public:
    static constexpr const char* Name = "tesk_dialogs";
    // The layer on the runtime's stage, made on first use.
    static std::shared_ptr<DialogLayer> of(Runtime& rt);
    ~DialogLayer() override;

private:
    Runtime* rt_ = nullptr;
    Callback keepOnTop_;
};

// Pieces dialogs are made of, in design-stage units.
namespace dialog_art {
// A filled (and optionally outlined) rounded box at (x, y).
std::shared_ptr<MovieClip> box(Rect r, Rgba fill, std::optional<Rgba> stroke = std::nullopt, double radius = 0);
// A text shown exactly as given: nothing in it is markup.
std::shared_ptr<TextNode> text(const std::string& s, Rect r, double size, Rgba color, const std::string& align = "center");
// A dimmed cover over the whole screen, bands included, that stops every pointer event at `owner`.
void blockInput(Container& owner);
// How many lines a text takes in a box `width` wide at `size` (a glyph counted as one em, as for Japanese).
int estimatedLines(const std::string& s, double width, double size);
}  // namespace dialog_art

}  // namespace tesk
