/*
 * Plays timeline clips: moves playheads, creates and removes timeline children as frames change,
 * places them by key frames and runs frame scripts. In a tick, advanceAll enters the new frames
 * and notes their scripts in pendingScript_; runPendingScripts later runs them, children before
 * parents on the stage. A goto does not wait for that phase: it runs the script itself, or leaves
 * it in deferredGoto_ when one of the clip's own scripts is running. The runtime lists clips with
 * due scripts by raw pointer, so a clip must unlist itself when destroyed.
 */
#include "platform/MovieClip.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "platform/TextNode.h"

namespace tesk {

namespace {

// Never returns null: an unknown name gets a fresh empty definition carrying that name. The static
// set limits the message to one per name for the whole process.
std::shared_ptr<const ClipDefinition> lookup(const std::string& name) {
    if (auto d = ClipLibrary::global().find(name)) return d;
    static std::set<std::string> reported;
    if (reported.insert(name).second) std::fprintf(stderr, "tesk: no clip definition \"%s\"\n", name.c_str());
    auto empty = std::make_shared<ClipDefinition>();
    empty->name = name;
    return empty;
}

template <class F>
void forEachClip(DisplayObject& node, bool postOrder, F&& f) {
    auto* clip = dynamic_cast<MovieClip*>(&node);
    if (clip && !postOrder) f(*clip);
    if (auto* c = dynamic_cast<Container*>(&node)) {
        // A copy, so the walk holds its nodes and is not disturbed if the callback changes the
        // children.
        auto kids = c->children();
        for (auto& k : kids) forEachClip(*k, postOrder, f);
    }
    if (clip && postOrder) f(*clip);
}

}  // namespace

MovieClip::MovieClip(const std::string& definitionName) : def_(lookup(definitionName)) { init(); }

MovieClip::MovieClip(std::shared_ptr<const ClipDefinition> definition) : def_(std::move(definition)) {
    if (!def_) def_ = lookup("");
    init();
}

void MovieClip::init() {
    name = "";
    timeline_.resize(def_->children.size());
    made_.assign(def_->children.size(), false);
    // Timeline clips made here list themselves before this clip does, which puts children first
    // for clips off the stage, where list order decides.
    updateTimelineChildren();
    pendingScript_ = 1;
    if (Runtime::exists()) Runtime::current().listPending(*this);
}

MovieClip::~MovieClip() {
    if (pendingIn_) pendingIn_->unlistPending(*this);
}

std::string MovieClip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    // Keeps the highest labelled frame not past the playhead, whatever order the labels come in:
    // with labels on frames 1 and 10, frame 7 gives the one on 1. Of two on the same frame, the
    // first met wins.
    for (auto& [label, f] : def_->labels)
        if (f <= frame_ && f > bestFrame) {
            best = label;
            bestFrame = f;
        }
    return best;
}

std::optional<int> MovieClip::resolve(const std::string& label) const {
    auto f = def_->frameOf(label);
    if (!f) std::fprintf(stderr, "tesk: clip \"%s\" has no label \"%s\"\n", def_->name.c_str(), label.c_str());
    return f;
}

void MovieClip::gotoAndPlay(const std::string& label) {
    // An unknown label changes nothing, not even whether the clip plays.
    if (auto f = resolve(label)) gotoFrame(*f, true);
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (auto f = resolve(label)) gotoFrame(*f, false);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void MovieClip::gotoFrame(int frame, bool play) {
    // Out-of-range frames go to the nearest end, so nextFrame on the last frame only stops the
    // clip.
    frame = std::clamp(frame, 1, def_->frames);
    playing_ = play;
    if (frame == frame_) return;
    setFrame(frame);
    pendingScript_ = 0;  // whatever was due is jumped over
    // With the pending script cancelled, the script phase would not clear this flag, and
    // advanceAll would hold the clip back for good.
    born_ = false;
    if (scriptDepth_ > 0)
        deferredGoto_ = frame;
    else
        runScript(frame);
}

void MovieClip::setFrame(int frame) {
    frame_ = frame;
    updateTimelineChildren();
}

void MovieClip::runScript(int frame) {
    auto keep = weak_from_this().lock();  // a script may remove and drop its own clip
    // If the script of frame 3 goes to 7, gotoFrame moves the playhead at once and stores 7; the
    // loop then runs the script of 7 after the first returns. Of several gotos in one script, only
    // the last destination's script runs.
    for (int f = frame; f != 0;) {
        deferredGoto_ = 0;
        auto it = scripts_.find(f);
        if (it != scripts_.end() && frame_ == f) {
            // A copy, because the script may replace its own entry through addFrameScript while it
            // runs.
            auto script = it->second;
            ++scriptDepth_;
            script();
            --scriptDepth_;
        }
        f = deferredGoto_;
        if (f != 0 && f != frame_) f = 0;  // overtaken by a later goto from outside
    }
    deferredGoto_ = 0;
}

void MovieClip::updateTimelineChildren() {
    for (std::size_t i = 0; i < def_->children.size(); ++i) {
        const TimelineChild& tc = def_->children[i];
        bool inSpan = tc.frames.contains(frame_);
        if (inSpan && !made_[i]) {
            auto node = makeTimelineChild(tc);
            // Stays set even if creation fails or code later removes the node, so the child is not
            // made again until the playhead has left its span and come back.
            made_[i] = true;
            if (!node) continue;
            // Above the timeline children defined before it, below code-added ones above them.
            std::size_t index = 0;
            // With earlier timeline children at indexes 0 and 2, the new one goes to 3. Those that
            // code has moved elsewhere are not counted.
            for (std::size_t j = 0; j < i; ++j)
                if (auto prev = timeline_[j].lock()) {
                    int at = getChildIndex(*prev);
                    if (at >= 0) index = std::max(index, static_cast<std::size_t>(at) + 1);
                }
            addChildAt(node, index);
            timeline_[i] = node;
        } else if (!inSpan && made_[i]) {
            made_[i] = false;
            // A node that code has given another parent is left there and merely forgotten.
            if (auto node = timeline_[i].lock(); node && node->parent() == this) removeChild(*node);
            timeline_[i].reset();
        }
        if (inSpan && !tc.keys.empty())
            if (auto node = timeline_[i].lock()) applyKeys(tc, *node);
    }
}

std::shared_ptr<DisplayObject> MovieClip::makeTimelineChild(const TimelineChild& tc) const {
    std::shared_ptr<DisplayObject> node;
    if (tc.isText) {
        auto t = std::make_shared<TextNode>();
        t->text = tc.text;
        // The box's offset goes into the node's position, so scale and rotation act about the
        // box's own corner.
        t->box = {0, 0, tc.textBox.width, tc.textBox.height};
        t->fontSize = tc.fontSize;
        t->color = tc.color;
        node = t;
        node->x = tc.x + tc.textBox.x;
        node->y = tc.y + tc.textBox.y;
    } else {
        node = ClipRegistry::create(tc.className);
        if (!node) return nullptr;
        node->x = tc.x;
        node->y = tc.y;
    }
    node->name = tc.name;
    node->scaleX = tc.scaleX;
    node->scaleY = tc.scaleY;
    node->rotation = tc.rotation;
    node->alpha = tc.alpha;
    node->visible = tc.visible;
    return node;
}

void MovieClip::applyKeys(const TimelineChild& tc, DisplayObject& node) const {
    // Linear motion between the key frames around the current frame; held before the first and after the last.
    auto value = [&](auto member, double base) {
        const KeyFrame* before = nullptr;
        const KeyFrame* after = nullptr;
        // Relies on keys in ascending frame order and skips those that do not set this property.
        // With x 10 on frame 1 and 50 on frame 5, frame 3 gives t 0.5 and x 30. Exactly on a key
        // both pointers meet, which avoids dividing by zero. A property without keys keeps the
        // node's present value.
        for (auto& k : tc.keys) {
            if (!(k.*member)) continue;
            if (k.frame <= frame_) before = &k;
            if (k.frame >= frame_ && !after) after = &k;
        }
        if (!before && !after) return base;
        if (!before) return *(after->*member);
        if (!after || after == before) return *(before->*member);
        double t = double(frame_ - before->frame) / double(after->frame - before->frame);
        return *(before->*member) + (*(after->*member) - *(before->*member)) * t;
    };
    node.x = value(&KeyFrame::x, node.x);
    node.y = value(&KeyFrame::y, node.y);
    node.scaleX = value(&KeyFrame::scaleX, node.scaleX);
    node.scaleY = value(&KeyFrame::scaleY, node.scaleY);
    node.rotation = value(&KeyFrame::rotation, node.rotation);
    node.alpha = value(&KeyFrame::alpha, node.alpha);
}

std::optional<Rect> MovieClip::contentBounds() const {
    std::optional<Rect> b;
    for (auto* a : currentArt()) uniteInto(b, a->bounds());
    if (def_->bounds) uniteInto(b, *def_->bounds);
    return b;
}

bool MovieClip::hitContent(Point local) const {
    for (auto* a : currentArt())
        if (a->contains(local)) return true;
    return false;
}

void MovieClip::advanceAll(Runtime& runtime) {
    // Gathered before any playhead moves, since entering a frame creates and drops clips. Weak
    // references let dropped ones go, and clips created meanwhile do not advance in this tick.
    std::vector<std::weak_ptr<EventDispatcher>> clips;
    forEachClip(runtime.stage(), false, [&](MovieClip& c) { clips.push_back(c.weak_from_this()); });
    for (auto& w : clips) {
        auto keep = w.lock();
        if (!keep) continue;
        auto& c = static_cast<MovieClip&>(*keep);
        // The stage is checked again here because a clip advanced earlier in the loop may have
        // removed this one.
        if (!c.playing_ || c.born_ || c.def_->frames <= 1 || !c.onStage()) continue;
        int next = c.frame_ >= c.def_->frames ? 1 : c.frame_ + 1;
        c.setFrame(next);
        runtime.listPending(c);
        c.pendingScript_ = next;
    }
}

void MovieClip::runPendingScripts(Runtime& runtime) {
    // Scripts can create clips whose first scripts are then due, so passes repeat until none is
    // listed. The limit stops a chain of clips that keep creating clips; what is left waits for
    // the next tick.
    for (int pass = 0; pass < 64 && !runtime.pending_.empty(); ++pass) {
        // Children before their parents on the stage, then clips off the stage in the order they came.
        std::vector<std::shared_ptr<EventDispatcher>> order;
        std::set<MovieClip*> seen;
        forEachClip(runtime.stage(), true, [&](MovieClip& c) {
            if (c.pendingScript_ == 0) return;
            if (auto s = c.weak_from_this().lock()) {
                order.push_back(s);
                seen.insert(&c);
            }
        });
        for (auto* c : runtime.takePending())
            if (!seen.count(c))
                if (auto s = c->weak_from_this().lock()) order.push_back(s);
        for (auto& s : order) {
            auto& c = static_cast<MovieClip&>(*s);
            // Read again at this point, as an earlier script in the pass may have sent this clip
            // elsewhere and cancelled its script.
            int f = c.pendingScript_;
            if (f == 0) continue;
            c.pendingScript_ = 0;
            c.born_ = false;
            c.runScript(f);
        }
    }
}

}  // namespace tesk
