/*
 * Runs the options dialog: the waiting frame builds a slider from the stored volume and hooks the
 * buttons, and closing removes the slider before playing "close". The slider and the mute switch
 * both write trans.volume, which applyTrans hands to the sound device. The chosen volume stays in
 * G_VOLUME_NUM, apart from G_SOUND_FLAG, where 1 means muted and -1 means sound on, so that
 * unmuting can bring it back.
 */
#include "shell/options/mc_option_object.h"

#include "core/Global.h"
#include "core/events/SliderEvent.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "platform/sound/SoundDevice.h"
#include "shell/RootScene.h"
#include "online/NetworkUtility.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_option_object, DialogClip::contract(mc_option_object::WAIT_FRAME, mc_option_object::LAST_FRAME,
                                                         {"sound_btn", "delete_btn", "policy"}));

namespace {
// Frame 1 sound on, frame 2 muted.
const bool soundButtonRegistered = registerStillClip("mc_option_sound_btn", {.minFrames = 2, .labels = {}, .children = {}});
}  // namespace

mc_option_object::mc_option_object() : DialogClip("mc_option_object", WAIT_FRAME, LAST_FRAME) {
    volume_ = Listener([this](Event& e) { onVolume(e); });
    soundDown_ = Listener([this](Event&) { onSoundSwitch(); });
    policyUp_ = Listener([this](Event&) { onPolicy(); });
    closeClick_ = Listener([this](Event&) { onClose(); });
}

// The scope is the base's: its listeners reach into the slider and this class's handlers.
mc_option_object::~mc_option_object() { m_scope.clear(); }

void mc_option_object::onWait() {
    // The global holds a fraction while the slider works in percent, so 0.5 becomes 50 here and
    // onVolume divides by 100 on the way back.
    slider = std::make_shared<Slider>(0, 100, Global::G_VOLUME_NUM * 100, stage());
    m_scope.listen(*slider, SliderEvent::CHANGE, volume_);
    addChild(slider);
    trans.volume = SoundDevice::exists() ? soundDevice().volume() : 1;
    if (auto b = getChildByName("sound_btn")) m_scope.listen(*b, events::Press, soundDown_);
    if (auto b = getChildByName("delete_btn")) m_scope.listen(*b, events::Click, closeClick_);
    if (auto b = getChildByName("policy")) m_scope.listen(*b, events::Release, policyUp_);
    // Only the button's look and trans are brought up to date; opening the dialog sends nothing to
    // the mixer.
    showSwitch();
}

// Muted: the volume is kept, the mixer stays silent until the switch goes back on.
void mc_option_object::onVolume(Event& e) {
    trans.volume = static_cast<SliderEvent&>(e).value / 100;
    Global::G_VOLUME_NUM = trans.volume;
    if (Global::G_SOUND_FLAG == -1) applyTrans();
}

void mc_option_object::onSoundSwitch() {
    // Flipping the sign works as a toggle only while the flag is 1 or -1. showSwitch has to run
    // before applyTrans, because it works out the volume that applyTrans sends.
    Global::G_SOUND_FLAG *= -1;
    showSwitch();
    applyTrans();
}

void mc_option_object::showSwitch() {
    bool muted = Global::G_SOUND_FLAG == 1;
    trans.volume = muted ? 0 : Global::G_VOLUME_NUM;
    if (auto b = child<MovieClip>("sound_btn")) b->gotoAndStop(muted ? 2 : 1);
}

void mc_option_object::applyTrans() {
    if (SoundDevice::exists()) soundDevice().setVolume(trans.volume);
}

// The root's client checks that the terms page can be reached, then offers to open it.
void mc_option_object::onPolicy() {
    auto* root = RootScene::of(*this);
    if (!root || !root->m_nNetWork) return;
    // The mode is set first, because asking for the device id is what starts the exchange.
    root->m_nNetWork->funcNetMode(NetworkUtility::MODE_TERMS);
    if (Global::G_IOS_PUB_FLAG || Global::G_IPHONE5_FLAG) root->m_nNetWork->iOSUIIDGetStart();
    else root->m_nNetWork->AndroidIdGetStart();
}

void mc_option_object::onClose() {
    if (auto* sound = soundOf(*this)) sound->Cansel_Se_Play();
    removeSlider();
    // With the click unhooked, a second press during the closing frames cannot start "close"
    // again.
    if (auto b = getChildByName("delete_btn")) m_scope.unlisten(*b, events::Click, closeClick_);
    if (auto b = getChildByName("sound_btn")) m_scope.unlisten(*b, events::Press, soundDown_);
    gotoAndPlay("close");
}

void mc_option_object::removeSlider() {
    // Both onClose and onRemoved come here, so on a normal close the second call finds no slider
    // and returns.
    if (!slider) return;
    if (slider->parent() == this) removeChild(*slider);
    slider = nullptr;
}

}  // namespace tesk
