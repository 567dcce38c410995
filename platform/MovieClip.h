#pragma once
// Timeline clips: numbered frames from 1, labels, frame scripts and timeline children.
//
// A goto runs the destination frame's script before it returns; from a script of the same
// clip, right after that script returns. Frames jumped over run nothing; a goto to the current
// frame runs nothing. A playing clip wraps from its last frame to frame 1 and runs frame 1's
// script. A new clip runs its first frame's script in the next script phase and does not
// advance before it; new timeline children run theirs before their parent's.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClipDefinition.h"
#include "platform/DisplayObject.h"

namespace tesk {

class Runtime;

class MovieClip : public Container {
public:
    // Takes the named definition from the clip library (an empty one-frame clip, reported on
    // stderr, when there is none).
    explicit MovieClip(const std::string& definitionName);
    explicit MovieClip(std::shared_ptr<const ClipDefinition> definition);
    ~MovieClip() override;

    const ClipDefinition& definition() const { return *def_; }
    const std::shared_ptr<const ClipDefinition>& definitionPtr() const { return def_; }
    const std::string& className() const { return def_->name; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->frames; }
    // The label of the last labelled frame at or before the current one.
    std::string currentLabel() const;
    // The label standing on the current frame, or empty.
    std::string frameLabel() const { return def_->labelOn(frame_); }
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame) { gotoFrame(frame, true); }
    void gotoAndStop(int frame) { gotoFrame(frame, false); }
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(const std::string& label);
    void nextFrame() { gotoFrame(frame_ + 1, false); }
    void prevFrame() { gotoFrame(frame_ - 1, false); }

    // Code of the clip's class, run when the playhead enters the frame.
    void addFrameScript(int frame, std::function<void()> script);

    // The art standing on the current frame.
    const FrameArt& currentArt() const { return def_->artOn(frame_); }
    std::optional<Rect> contentBounds() const override;
    bool hitContent(Point local) const override;

    // The tick's steps 2 and 4.
    static void advanceAll(Runtime& runtime);
    static void runPendingScripts(Runtime& runtime);

private:
    void init();
    void gotoFrame(int frame, bool play);
    void setFrame(int frame);
    void runScript(int frame);
    void updateTimelineChildren();
    void applyKeys(const TimelineChild& def, DisplayObject& node) const;
    std::shared_ptr<DisplayObject> makeTimelineChild(const TimelineChild& def) const;
    std::optional<int> resolve(const std::string& label) const;

    std::shared_ptr<const ClipDefinition> def_;
    int frame_ = 1;
    bool playing_ = true;
    bool born_ = true;       // first frame's script not run yet
    int pendingScript_ = 0;  // frame whose script is due in the script phase
    int scriptDepth_ = 0;    // inside one of this clip's own scripts
    int deferredGoto_ = 0;   // destination of a goto made from inside a script
    std::map<int, std::function<void()>> scripts_;
    std::vector<std::weak_ptr<DisplayObject>> timeline_;  // per timeline child of the definition
    std::vector<bool> made_;
    friend class Runtime;
    Runtime* pendingIn_ = nullptr;  // the runtime whose script phase runs pendingScript_
};

}  // namespace tesk
