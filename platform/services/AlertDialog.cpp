/*
 * Builds an alert as a tree of sprites on the dialog layer and turns a button click into a posted
 * close event. The display node owns the alert while the alert keeps only weak references back, so
 * there is no ownership cycle and taking the node down can free both. A press takes the node down
 * first and posts the answer after that. Once answered, the alert cannot be shown again, while one
 * that was only disposed can.
 */
#include "platform/services/AlertDialog.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/services/DialogLayer.h"

namespace tesk {

namespace {
constexpr double PanelWidth = 560, Margin = 24, TitleSize = 30, MessageSize = 24, LineHeight = 34;
constexpr double ButtonHeight = 76, ButtonGap = 12, ButtonSize = 22;
const Rgba Panel{0.97, 0.97, 0.97, 1}, Edge{0.55, 0.55, 0.6, 1}, Ink{0.1, 0.1, 0.12, 1};
const Rgba ButtonFill{0.86, 0.88, 0.93, 1};
}  // namespace

AlertDialog::AlertDialog(std::string title, std::string message, std::string closeLabel, std::vector<std::string> buttons)
    : title_(std::move(title)), message_(std::move(message)) {
    labels_.push_back(std::move(closeLabel));
    for (auto& b : buttons) labels_.push_back(std::move(b));
}

namespace {
// The alert's picture; it holds the alert while it is up.
struct AlertNode : Sprite {
    std::shared_ptr<AlertDialog> alert;
};
}  // namespace

// A live node is not enough: after a press the posted answer still holds it, off the layer and
// without a parent.
bool AlertDialog::showing() const {
    auto n = node_.lock();
    return n && n->parent();
}

std::shared_ptr<DisplayObject> AlertDialog::button(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index].lock() : nullptr;
}

std::shared_ptr<Sprite> AlertDialog::build() {
    auto node = std::make_shared<AlertNode>();
    node->alert = std::static_pointer_cast<AlertDialog>(shared_from_this());
    node->name = "alert";
    dialog_art::blockInput(*node);
    // A disposed alert can be built again, and indexes must then refer to the new buttons.
    buttons_.clear();

    double inner = PanelWidth - 2 * Margin;
    double titleH = title_.empty() ? 0 : dialog_art::estimatedLines(title_, inner, TitleSize) * (TitleSize + 10);
    double messageH = message_.empty() ? 0 : dialog_art::estimatedLines(message_, inner, MessageSize) * LineHeight;
    // A one-line title and a one-line message give 24 + 40 + 12 + 34 + 24 + 76 + 24 = 234.
    double height = Margin + titleH + (titleH > 0 ? 12 : 0) + messageH + Margin + ButtonHeight + Margin;
    // A panel too tall to centre keeps its top at 20, so what does not fit is at the bottom.
    double x0 = (Stage::Width - PanelWidth) / 2, y0 = std::max(20.0, (Stage::Height - height) / 2);

    node->addChild(dialog_art::box({x0, y0, PanelWidth, height}, Panel, Edge, 16));
    double y = y0 + Margin;
    if (titleH > 0) {
        auto t = dialog_art::text(title_, {x0 + Margin, y, inner, titleH}, TitleSize, Ink);
        t->name = "title";
        node->addChild(t);
        y += titleH + 12;
    }
    if (messageH > 0) {
        auto m = dialog_art::text(message_, {x0 + Margin, y, inner, messageH}, MessageSize, Ink, "left");
        m->name = "message";
        node->addChild(m);
        y += messageH;
    }
    y += Margin;

    double count = static_cast<double>(labels_.size());
    // The inner width is 512, so two buttons get (512 - 12) / 2 = 250 each.
    double w = (inner - ButtonGap * (count - 1)) / count;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto b = std::make_shared<Sprite>();
        b->name = "button" + std::to_string(i);
        b->mouseChildren = false;
        b->x = x0 + Margin + static_cast<double>(i) * (w + ButtonGap);
        b->y = y;
        b->addChild(dialog_art::box({0, 0, w, ButtonHeight}, ButtonFill, Edge, 10));
        b->addChild(dialog_art::text(labels_[i], {0, (ButtonHeight - ButtonSize) / 2 - 4, w, ButtonSize + 8}, ButtonSize, Ink));
        // The node holds the alert, and the button lives in the node.
        b->addEventListener(events::Click, Listener([this, i](Event&) { press(i); }));
        buttons_.push_back(b);
        node->addChild(b);
    }
    return node;
}

void AlertDialog::show() {
    if (showing() || answered_) return;
    auto node = build();
    node_ = node;
    Runtime& rt = Runtime::current();
    DialogLayer::of(rt)->addChild(node);
    rt.traceEvent("dialog", title_);
}

void AlertDialog::dispose() {
    auto node = node_.lock();
    if (node && node->parent()) node->parent()->removeChild(*node);
}

void AlertDialog::press(std::size_t index) {
    // Only the first press counts; a second click must not post another answer.
    if (answered_) return;
    answered_ = true;
    // The node is still delivering this click: it goes off the screen now and is let go with the answer.
    auto node = node_.lock();
    dispose();
    Runtime& rt = Runtime::current();
    std::string answer = std::to_string(index);
    rt.traceEvent("dialog_answer", title_ + " " + answer);
    // Keeps the alert alive until its listeners have run, even when nobody else holds it.
    auto self = shared_from_this();
    rt.post([self, node, answer] {
        AlertCloseEvent e(answer);
        self->dispatchEvent(e);
    });
}

}  // namespace tesk
