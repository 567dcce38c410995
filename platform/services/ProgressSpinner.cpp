/*
 * Builds a panel with a message and a turning wheel of dots and puts it on the dialog layer. show
 * makes new nodes and registers a frame handler that turns the wheel; hide clears that handler,
 * takes the panel off its parent and drops it. A second show while the panel is up changes
 * nothing, not even the message.
 */
#include "platform/services/ProgressSpinner.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/services/DialogLayer.h"

namespace tesk {

namespace {
constexpr int Dots = 8;

std::shared_ptr<DisplayObject> wheel() {
    auto def = std::make_shared<ClipDefinition>();
    def->name = "tesk_spinner_wheel";
    for (int i = 0; i < Dots; ++i) {
        double a = 2 * M_PI * i / Dots;
        ArtItem dot;
        dot.kind = ArtItem::Kind::Ellipse;
        // The 6 taken off centres each 12-wide dot on a circle of radius 28.
        dot.box = {28 * std::cos(a) - 6, 28 * std::sin(a) - 6, 12, 12};
        dot.fill = Rgba{1, 1, 1, 0.25 + 0.75 * i / (Dots - 1)};
        def->art.push_back(dot);
    }
    auto clip = std::make_shared<MovieClip>(std::shared_ptr<const ClipDefinition>(def));
    clip->stop();
    return clip;
}
}  // namespace

void ProgressSpinner::show(const std::string& message) {
    if (showing()) return;
    node_ = std::make_shared<Sprite>();
    node_->name = "spinner";
    dialog_art::blockInput(*node_);
    constexpr double W = 420, H = 110;
    double x0 = (Stage::Width - W) / 2, y0 = (Stage::Height - H) / 2;
    node_->addChild(dialog_art::box({x0, y0, W, H}, {0.15, 0.15, 0.18, 0.92}, std::nullopt, 14));
    auto w = wheel();
    w->x = x0 + 60;
    w->y = y0 + H / 2;
    node_->addChild(w);
    auto text = dialog_art::text(message, {x0 + 110, y0 + (H - 34) / 2, W - 130, 34}, 26, {1, 1, 1, 1}, "left");
    text->name = "message";
    node_->addChild(text);
    std::weak_ptr<DisplayObject> turning = w;
    scope_.onFrame([turning] {
        // Each frame turns by one dot's angle, 45 degrees, so the dots land on each other's places
        // and only the brightness seems to travel.
        if (auto t = turning.lock()) t->rotation = std::fmod(t->rotation + 360.0 / Dots, 360.0);
    });
    Runtime& rt = Runtime::current();
    DialogLayer::of(rt)->addChild(node_);
    rt.traceEvent("spinner", message);
}

void ProgressSpinner::hide() {
    scope_.clear();
    if (node_ && node_->parent()) node_->parent()->removeChild(*node_);
    node_.reset();
}

}  // namespace tesk
