#include "bosses/mc_confront_renda.h"

#include <cmath>

#include "bosses/ConfrontEffect.h"
#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {

// Only its contract: the battle makes the game with its scene, never by name.
const bool registered = ClipRegistry::add("mc_confront_renda", [] { return std::shared_ptr<MovieClip>(); }, {});

constexpr double CentreX = 320;

// The stage's record of the rapid-tap table and the word of its sink value; the push value follows it.
struct Tuning {
    const FixedArray<int, 9>& record;
    int sinkWord;
};
Tuning tuning() {
    switch (Global::G_STORY_EPISODES) {
        case 2: return {OtherParam::STAGE2_CONFRONT_RENDA_ARR, 4};
        case 4: return {OtherParam::STAGE4_CONFRONT_RENDA_ARR, 7};
        default: return {OtherParam::STAGE1_CONFRONT_RENDA_ARR, 1};
    }
}

}  // namespace

mc_confront_renda::mc_confront_renda(Container& scene) : ConfrontBase("mc_confront_renda", scene) {
    Tuning t = tuning();
    m_nSink = t.record[t.sinkWord];
    m_nPush = t.record[t.sinkWord + 1];

    mEffect = ClipRegistry::create("mc_confront_effect");
    mEffect->name = "mEffect";
    mEffect->x = CentreX;
    mEffect->y = 0;
    // Just below the HUD's top plate; on top when the scene has none.
    auto plate = scene.getChildByName("bg_ui");
    int at = plate ? scene.getChildIndex(*plate) : -1;
    scene.addChildAt(mEffect, at < 0 ? scene.numChildren() : static_cast<std::size_t>(at));

    enter_ = Callback([this] { EnterStep(); });
    play_ = Callback([this] { PlayStep(); });
    tap_ = Listener([this](Event&) { Tap(); });
    scope_.onFrame(enter_);
}

double mc_confront_renda::effectY() const { return mEffect ? mEffect->y : LimitLine; }

void mc_confront_renda::EnterStep() {
    if (Global::G_PAUSE_FLAG) {
        held_.freeze({mEffect});
        return;
    }
    held_.thaw();
    if (mEffect->y < LimitLine) {
        mEffect->y += DropStep;
        return;
    }
    mEffect->y = LimitLine;
    scope_.offFrame(enter_);
    Container* sc = scene();
    if (!sc) return;
    m_mTesk = sc->getChildByName("tesk");
    m_mBg = sc->getChildByName("bg_image");
    if (m_mTesk) m_pTeskPos = {m_mTesk->x, m_mTesk->y};
    if (m_mBg) m_pBgPos = {m_mBg->x, m_mBg->y};
    playing_ = true;
    scope_.onFrame(play_);

    m_mPressEffect = ClipRegistry::create("mc_taikou_renda_efect");
    m_mPressEffect->x = CentreX;
    m_mPressEffect->y = LimitLine;
    sc->addChildAt(m_mPressEffect, static_cast<std::size_t>(sc->getChildIndex(*mEffect) + 1));
    m_mWave = ClipRegistry::createAs<ConfrontEffect>("mc_white_wave");
    m_mRenda = ClipRegistry::create("mc_renda_object");
    for (const std::shared_ptr<MovieClip>& own : {std::static_pointer_cast<MovieClip>(m_mWave), m_mRenda}) {
        own->x = CentreX;
        own->y = LimitLine;
        addChild(own);
    }
    scope_.listen(*m_mRenda, events::Click, tap_);
}

void mc_confront_renda::PlayStep() {
    if (Global::G_PAUSE_FLAG) {
        // The pressure and the press effect wait on their first frame and stay stopped after the pause.
        mEffect->gotoAndStop(1);
        m_mPressEffect->gotoAndStop(1);
        held_.freeze({m_mWave, m_mRenda});
        return;
    }
    held_.thaw();
    if (m_iTimeCount <= 0) {
        End();
        return;
    }
    // It stops sinking once past the limit line, a little beyond it at most.
    if (mEffect->y < LimitLine) mEffect->y += m_nSink / 10;
    m_mPressEffect->y = mEffect->y;
    if (++m_iFrameCount >= Runtime::FramesPerSecond) {
        --m_iTimeCount;
        m_iFrameCount = 0;
    }
    Shake();
}

void mc_confront_renda::Shake() {
    double offset = std::floor(random() * 10) + m_iShakeBase;
    double sign = std::floor(random() * 9) + m_iShakeBase;
    if (sign == 2) offset = -offset;
    if (++m_iShakePhase == 1) {
        for (auto* node : {m_mTesk.get(), m_mBg.get()})
            if (node) node->y += offset;
    } else {
        putBack();
        m_iShakePhase = 0;
        m_iShakeBase = 1;
    }
}

void mc_confront_renda::putBack() {
    if (m_mTesk) m_mTesk->x = m_pTeskPos.x, m_mTesk->y = m_pTeskPos.y;
    if (m_mBg) m_mBg->x = m_pBgPos.x, m_mBg->y = m_pBgPos.y;
}

void mc_confront_renda::Tap() {
    if (Global::G_PAUSE_FLAG || !playing_) return;
    if (mEffect->y > TopStop) {
        mEffect->y -= m_nPush;
        m_mWave->replay();
        if (auto* s = sound()) s->Renda_Se_Play();
    } else {
        mEffect->y = TopStop;
        m_iShakeBase = 20;
    }
}

void mc_confront_renda::End() {
    playing_ = false;
    scope_.offFrame(play_);
    scope_.unlisten(*m_mRenda, events::Click, tap_);
    bool won = mEffect->y < SafeLine;
    leave();
    finish(won, "renda");
}

void mc_confront_renda::leave() {
    // The effects on the scene and the game's own go, and the shaken clips stand where they were.
    for (auto* onScene : {mEffect.get(), m_mPressEffect.get()})
        if (onScene && onScene->parent()) onScene->parent()->removeChild(*onScene);
    for (MovieClip* own : {static_cast<MovieClip*>(m_mWave.get()), m_mRenda.get()})
        if (own && own->parent() == this) removeChild(*own);
    putBack();
    for (auto* clip : {mEffect.get(), m_mPressEffect.get(), static_cast<MovieClip*>(m_mWave.get())})
        if (clip) clip->stop();
    playing_ = false;
    m_mTesk.reset();
    m_mBg.reset();
    m_mPressEffect.reset();
    m_mWave.reset();
    m_mRenda.reset();
}

}  // namespace tesk
