#include "platform/services/DialogLayer.h"

#include <cmath>

#include "platform/Runtime.h"

namespace tesk {

std::shared_ptr<DialogLayer> DialogLayer::of(Runtime& rt) {
    Stage& stage = rt.stage();
    if (auto found = stage.child<DialogLayer>(Name)) return found;
    auto layer = std::make_shared<DialogLayer>();
    layer->name = Name;
    layer->rt_ = &rt;
    std::weak_ptr<DialogLayer> weak = layer;
    layer->keepOnTop_ = Callback([weak, &stage] {
        auto l = weak.lock();
        if (l && l->parent() == &stage && stage.getChildIndex(*l) + 1 != static_cast<int>(stage.numChildren()))
            stage.setChildIndex(*l, stage.numChildren() - 1);
    });
    rt.addTicker(layer->keepOnTop_);
    stage.addChild(layer);
    return layer;
}

DialogLayer::~DialogLayer() {
    if (rt_ && Runtime::exists() && &Runtime::current() == rt_) rt_->removeTicker(keepOnTop_);
}

namespace dialog_art {

std::shared_ptr<MovieClip> box(Rect r, Rgba fill, std::optional<Rgba> stroke, double radius) {
    auto def = std::make_shared<ClipDefinition>();
    def->name = "tesk_dialog_box";
    ArtItem art;
    art.kind = radius > 0 ? ArtItem::Kind::RoundRect : ArtItem::Kind::Rect;
    art.box = r;
    art.radius = radius;
    art.fill = fill;
    art.stroke = stroke;
    art.strokeWidth = 2;
    def->art.push_back(art);
    auto clip = std::make_shared<MovieClip>(std::shared_ptr<const ClipDefinition>(def));
    clip->stop();
    return clip;
}

std::shared_ptr<TextNode> text(const std::string& s, Rect r, double size, Rgba color, const std::string& align) {
    auto t = std::make_shared<TextNode>();
    t->text = s;
    t->box = r;
    t->fontSize = size;
    t->color = color;
    t->align = align;
    t->mouseEnabled = false;
    return t;
}

void blockInput(Container& owner) {
    constexpr double Reach = 4000;  // well past the bands of any window shape
    auto cover = box({-Reach, -Reach, Stage::Width + 2 * Reach, Stage::Height + 2 * Reach}, {0, 0, 0, 0.45});
    owner.addChild(cover);
    Listener stop([](Event& e) { e.stopPropagation(); });
    for (const char* type : {events::Press, events::Move, events::Release, events::Click})
        owner.addEventListener(type, stop);
}

int estimatedLines(const std::string& s, double width, double size) {
    int lines = 0;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        int glyphs = 0;
        for (std::size_t i = start; i < end; ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++glyphs;
        lines += std::max(1, static_cast<int>(std::ceil(glyphs * size / width)));
        start = end + 1;
    }
    return lines;
}

}  // namespace dialog_art

}  // namespace tesk
