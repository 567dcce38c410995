/*
 * Plays the game by reading the display tree and queuing input, one decision per call of step().
 * step() tries the situations in a fixed order and acts on the first that fits: a stroke under
 * way, a pause, an alert, the opening screens, training, then battle. Confrontations, combo games
 * and the choice of boss target are left to the player objects. Strokes and pauses span several
 * calls, so their state lives in members. The phase moves from before the run to in the run when a
 * battle or training appears, and to done when the title returns.
 */
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "bosses/BossBase.h"
#include "bosses/ConfrontBase.h"
#include "bosses/FinishTechnique.h"
#include "combo/ComboBase.h"
#include "combo/mc_combo_cutin.h"
#include "combo/mc_iai_object.h"
#include "combo/mc_rengeki_object.h"
#include "combo/mc_shingan_object.h"
#include "enemies/EnemyBase.h"
#include "hud/CutinBase.h"
#include "platform/MovieClip.h"
#include "platform/TextNode.h"
#include "platform/services/DialogLayer.h"

namespace tesk {

namespace {
constexpr Point Hero{320, 600}, Centre{320, 480};
// Where a stroke may start and members are worth chasing: clear of the HUD's plates.
constexpr Rect Field{20, 80, 600, 800};
constexpr double StrokeRun = 100;  // from the press to the target: well past the 60 px that arm the blade
// Counted in calls of step(): after a tap with a pause of 8, the next eight calls only count down
// and the ninth looks at the tree again.
constexpr int TapPause = 8, TitlePause = 10;

template <class Pred>
std::shared_ptr<DisplayObject> childWhere(const Container& c, Pred pred) {
    // Looks at direct children only and returns the first match in child order, or null.
    for (auto& child : c.children())
        if (pred(*child)) return child;
    return nullptr;
}

// Compares the clip's class name, not its C++ type; children that are not MovieClips never match.
std::shared_ptr<DisplayObject> childOfClass(const Container& c, const std::string& className) {
    return childWhere(c, [&](const DisplayObject& n) {
        auto* clip = dynamic_cast<const MovieClip*>(&n);
        return clip && clip->className() == className;
    });
}

// Wave members are named "<kind>_<row>".
bool waveMemberName(const std::string& name) {
    // One digit, an underscore and at least one more digit: "3_12" passes, while "12_3", "3_" and
    // "3_a" fail. The casts matter because isdigit is undefined for negative char values.
    auto under = name.find('_');
    if (under != 1 || !std::isdigit(static_cast<unsigned char>(name[0])) || under + 1 >= name.size()) return false;
    return std::all_of(name.begin() + 2, name.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

Point centreOf(const DisplayObject& node) {
    Rect r = node.getBounds();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Point clampToField(Point p) {
    return {std::clamp(p.x, Field.x, Field.right()), std::clamp(p.y, Field.y, Field.bottom())};
}
}  // namespace

AutoplayBot::AutoplayBot(Runtime& rt, AutoplayMode mode)
    : rt_(rt), mode_(std::move(mode)), confront_(rt.input()), rengeki_(rt.input()), iai_(rt.input()),
      shingan_(rt.input()), boss_(Field, Hero) {}

void AutoplayBot::press(Point p) { rt_.input().queue(InputAction::Kind::Press, p); }
void AutoplayBot::move(Point p) { rt_.input().queue(InputAction::Kind::Move, p); }
void AutoplayBot::release(Point p) { rt_.input().queue(InputAction::Kind::Release, p); }

// Press and release are queued together. Callers that want another pause set wait_ after this
// call, since it overwrites the value.
void AutoplayBot::tap(Point p) {
    press(p);
    release(p);
    wait_ = TapPause;
}

void AutoplayBot::tap(const DisplayObject& node) { tap(centreOf(node)); }

// The returned pointer does not own the clip; the stage does. It is fetched anew on each step and
// not kept.
MovieClip* AutoplayBot::rootScene() const {
    auto root = childOfClass(rt_.stage(), "RootScene");
    return dynamic_cast<MovieClip*>(root.get());
}

void AutoplayBot::step() {
    MovieClip* root = rootScene();
    auto host = root ? std::dynamic_pointer_cast<MovieClip>(childOfClass(*root, "mc_main_object")) : nullptr;
    // Runs before any early return, so the start or end of a battle is noticed even during a
    // stroke or a pause.
    trackBattle(host.get());
    // A stroke under way finishes whatever comes up meanwhile.
    if (stroke_ != Stroke::None) {
        continueStroke();
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // Comes before the test for done(), so alerts are still answered after the run is over.
    if (auto layer = rt_.stage().child<Container>(DialogLayer::Name))
        if (auto alert = layer->child<Container>("alert")) {
            answerAlert(*alert);
            return;
        }
    if (!root || done()) return;
    if (auto logo = root->getChildByName("logoMc")) {
        tap(Centre);
        return;
    }
    if (auto title = std::dynamic_pointer_cast<Container>(childOfClass(*root, "mc_title_object"))) {
        chooseOnTitle(*title);
        return;
    }
    if (auto start = root->getChildByName("start_btn")) {
        tap(*start);
        return;
    }
    if (root->getChildByName("story_end")) {
        tap(Centre);
        return;
    }
    if (auto scene = std::dynamic_pointer_cast<Container>(childOfClass(*root, "mc_treaning_object"))) {
        playTraining(*root, *scene);
        return;
    }
    if (host) play(*host);
}

// A battle is told by its host's address: a new address ends the old battle and starts the next,
// and null only ends it. host_ is compared but never dereferenced, as the old clip may be gone.
void AutoplayBot::trackBattle(MovieClip* host) {
    if (host == host_) return;
    auto now = std::chrono::steady_clock::now();
    if (host_) {
        long long frames = rt_.frame() - hostFrom_;
        // Example: 900 frames at 30 a second are 30 s of play; if they took 0.5 s, the line
        // reports 60 times real time.
        double wall = std::chrono::duration<double>(now - hostWall_).count();
        double played = static_cast<double>(frames) / Runtime::FramesPerSecond;
        std::printf("autoplay: battle %d: %lld frames (%.1f s of play) in %.3f s, %.0f times real time\n", battles_,
                    frames, played, wall, wall > 0 ? played / wall : 0.0);
        std::fflush(stdout);
    }
    host_ = host;
    if (host) {
        ++battles_;
        hostFrom_ = rt_.frame();
        hostWall_ = now;
        phase_ = Phase::InRun;
    }
}

// The terms are accepted; any other question gets its last button (the review: later).
void AutoplayBot::answerAlert(Container& alert) {
    std::shared_ptr<DisplayObject> choice;
    auto title = alert.getChildByName("title");
    bool terms = false;
    if (auto* t = dynamic_cast<TextNode*>(title.get())) terms = t->text == "利用規約";
    // The first missing number ends the loop. With button0 and button1 present, the terms take
    // button0 and any other alert takes button1; with no button at all nothing is tapped.
    for (int i = 0;; ++i) {
        auto button = alert.getChildByName("button" + std::to_string(i));
        if (!button) break;
        choice = button;
        if (terms) break;
    }
    if (choice) tap(*choice);
}

void AutoplayBot::chooseOnTitle(Container& title) {
    // Back at the title after the run: the bot has played its mode.
    if (phase_ == Phase::InRun) {
        phase_ = Phase::Done;
        return;
    }
    struct Choice {
        const char* titleButton;
        const char* dialog;
        std::string dialogButton;
    };
    // Pairs the title's button with the dialog looked for and the button to press in it. A kind
    // that is neither story nor training gets the endless row.
    Choice choice = mode_.kind == AutoplayMode::Kind::Story      ? Choice{"story_btn", "mc_story_dialog", mode_.difficultyButton}
                    : mode_.kind == AutoplayMode::Kind::Training ? Choice{"treaning_btn", "mc_treaning_dialog", mode_.trainingButton()}
                                                                 : Choice{"endless_btn", "mc_endless_dialog", "text_1"};
    // Choosing takes two visits: the first taps the title's button, and a later one finds the
    // dialog and taps inside it. The dialog is therefore looked for first.
    if (auto dialog = std::dynamic_pointer_cast<Container>(childOfClass(title, choice.dialog))) {
        if (auto button = dialog->getChildByName(choice.dialogButton)) tap(*button);
        wait_ = TitlePause;
        return;
    }
    auto* clip = dynamic_cast<MovieClip*>(&title);
    if (clip && clip->currentFrame() < clip->totalFrames()) return;  // its buttons come in first
    if (auto button = title.getChildByName(choice.titleButton)) tap(*button);
    wait_ = TitlePause;
}

void AutoplayBot::play(Container& host) {
    if (auto result = std::dynamic_pointer_cast<Container>(childOfClass(host, "mc_result_object"))) {
        auto next = result->getChildByName("next_btn");
        if (next && next->visible) tap(*next);
        else tap(Centre);
        // Replaces the longer pause set by tap(), so the result is tapped through faster.
        wait_ = 3;
        return;
    }
    if (auto over = std::dynamic_pointer_cast<MovieClip>(childOfClass(host, "mc_gameover_object"))) {
        auto yes = over->getChildByName("yes");
        // Only a visible yes under the "continue" label is pressed; in any other state a tap in
        // the centre moves things on.
        if (yes && yes->visible && over->currentLabel() == "continue") tap(*yes);
        else tap(Centre);
        return;
    }
    if (playCombo(host)) return;
    if (auto game = childWhere(host, [](const DisplayObject& n) { return dynamic_cast<const ConfrontBase*>(&n) != nullptr; })) {
        // The predicate has just confirmed the type with dynamic_cast, so the static_cast holds.
        confront_.step(static_cast<const ConfrontBase&>(*game));
        return;
    }
    if (auto technique = childWhere(host, [](const DisplayObject& n) { return dynamic_cast<const FinishTechnique*>(&n) != nullptr; })) {
        confront_.step(static_cast<const FinishTechnique&>(*technique));
        return;
    }
    // A talk cut-in waits for taps.
    if (childWhere(host, [](const DisplayObject& n) { return dynamic_cast<const CutinBase*>(&n) != nullptr; })) {
        tap(Centre);
        return;
    }
    // On its last endless stage the bot stands by and lets the hero fall.
    if (mode_.fallOnStage > 0 && battles_ >= mode_.fallOnStage) return;
    // Counts the wave members in the field, plus one for a boss target. It only decides whether
    // the skill button is worth pressing.
    int live = 0;
    auto target = liveTarget(host, &live);
    if (auto boss = childWhere(host, [](const DisplayObject& n) { return dynamic_cast<const BossBase*>(&n) != nullptr; }))
        if (auto part = boss_.target(static_cast<const BossBase&>(*boss))) {
            // A boss target takes precedence over the nearest wave member.
            target = part;
            ++live;
        }
    if (auto button = std::dynamic_pointer_cast<Container>(childOfClass(host, "mc_skill_btn"))) {
        auto* clip = dynamic_cast<MovieClip*>(button.get());
        // Past its first frame the button has a technique ready; live keeps it from being spent on
        // an empty field.
        if (clip && clip->currentFrame() > 1 && live > 0)
            if (auto touch = button->getChildByName("mc_btn")) {
                tap(*touch);
                return;
            }
    }
    if (target) startStroke(target);
}

// A combo chance: its title cut-in waits for a press once it stands still; then its game is played.
bool AutoplayBot::playCombo(Container& host) {
    if (auto cutin = std::dynamic_pointer_cast<MovieClip>(childOfClass(host, "mc_combo_cutin"))) {
        // Returns true even while the cut-in is still moving, so that play() starts no stroke
        // behind it.
        if (cutin->currentFrame() >= mc_combo_cutin::WaitFrame) tap(*cutin);
        return true;
    }
    auto game = childWhere(host, [](const DisplayObject& n) { return dynamic_cast<const ComboBase*>(&n) != nullptr; });
    if (!game) return false;
    // Any ComboBase claims the step, even one that none of the three players takes.
    if (auto* rengeki = dynamic_cast<const mc_rengeki_object*>(game.get())) rengeki_.step(*rengeki);
    else if (auto iai = std::dynamic_pointer_cast<const mc_iai_object>(game)) iai_.step(iai);
    else if (auto shingan = std::dynamic_pointer_cast<const mc_shingan_object>(game)) shingan_.step(shingan);
    return true;
}

// Training: the games are played one after another; once TrainingRounds have ended and the next
// one runs (the menu button is locked until then), the bot leaves through the pause menu.
void AutoplayBot::playTraining(MovieClip& root, Container& scene) {
    // Set here as well as in trackBattle, so that the title's return ends a training run too.
    phase_ = Phase::InRun;
    auto game = childWhere(scene, [](const DisplayObject& n) { return dynamic_cast<const ComboBase*>(&n) != nullptr; });
    // The weak pointer lets each game be counted once, however many steps it lasts. With
    // TrainingRounds at 3 the count passes it when the fourth game appears, which shows that three
    // have ended.
    if (game && game != trainingGame_.lock()) {
        trainingGame_ = game;
        ++trainingGames_;
    }
    if (trainingGames_ > TrainingRounds) {
        // Looked for before the menu button: once the menu is open, the next thing to press is
        // inside it.
        if (auto menu = std::dynamic_pointer_cast<Container>(childOfClass(root, "mc_menu_object"))) {
            if (auto back = menu->getChildByName("Btn_4")) tap(*back);
            return;
        }
        if (auto button = scene.getChildByName("menu"); button && game) {
            tap(*button);
            return;
        }
    }
    playCombo(scene);
}

// The live member nearest the hero within the field.
std::shared_ptr<DisplayObject> AutoplayBot::liveTarget(Container& host, int* count) const {
    std::shared_ptr<DisplayObject> best;
    double bestDistance = 1e9;
    for (auto& child : host.children()) {
        auto* member = dynamic_cast<EnemyBase*>(child.get());
        // Hidden members, those with the hit flag down and enemies not named as wave members are
        // neither counted nor chosen.
        if (!member || !member->visible || !member->m_bHitFlag || !waveMemberName(member->name)) continue;
        Point c = centreOf(*member);
        if (!Field.contains(c)) continue;
        if (count) ++*count;
        double d = std::hypot(c.x - Hero.x, c.y - Hero.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = child;
        }
    }
    return best;
}

// Pressed on the far side of the target from the hero, so that the finger runs through it.
void AutoplayBot::startStroke(const std::shared_ptr<DisplayObject>& target) {
    Point t = centreOf(*target);
    double dx = t.x - Hero.x, dy = t.y - Hero.y, d = std::hypot(dx, dy);
    // A target within 1 px of the hero gives no usable direction, so straight up is taken, which
    // also avoids dividing by zero.
    Point away = d > 1 ? Point{dx / d, dy / d} : Point{0, -1};
    Point from = clampToField({t.x + away.x * StrokeRun, t.y + away.y * StrokeRun});
    // Clamping can leave too short a run. For a target at (320, 100) the start (320, 0) is clamped
    // to (320, 80), only 20 px away and under the limit of 80, so the stroke starts on the hero's
    // side at (320, 200).
    if (std::hypot(from.x - t.x, from.y - t.y) < StrokeRun * 0.8)
        from = clampToField({t.x - away.x * StrokeRun, t.y - away.y * StrokeRun});
    press(from);
    pressedAt_ = from;
    target_ = target;
    stroke_ = Stroke::Pressed;
}

// Press, move and release fall on three successive steps. If the target has left the tree after
// the press, the move is skipped, but the release is still queued so that the finger does not stay
// down.
void AutoplayBot::continueStroke() {
    auto target = target_.lock();
    if (stroke_ == Stroke::Pressed && target && target->parent()) {
        move(centreOf(*target));
        stroke_ = Stroke::Moved;
        return;
    }
    // A target that no longer exists has no centre, so the finger lifts where it was pressed. No
    // pause is set, and the next step may start another stroke.
    Point at = target ? centreOf(*target) : pressedAt_;
    release(at);
    stroke_ = Stroke::None;
}

}  // namespace tesk
