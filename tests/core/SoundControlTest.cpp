/*
 * Drives SoundControl against a NullSoundDevice and judges it by the records that device leaves:
 * which sounds were played, stopped or ended, in what order and from which position. Time moves
 * only through ticks(), 30 to the second, so a track's end arrives after a known number of ticks.
 * The music tests cover resuming, looping and switching tracks, and the rest cover the effects and
 * which of them cut each other. Global state such as the stage number is reset around each test,
 * because it decides which track is chosen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/sound/SoundControl.h"
#include "platform/sound/NullSoundDevice.h"

namespace tesk::testing {
namespace {

using Kind = SoundRecord::Kind;

// The last field is the length in milliseconds, which the tick counts below depend on: 2000 ms is
// 60 ticks, and the 500 ms of slot 35 is 15.
SoundLibrary library() {
    SoundLibrary lib;
    for (const char* track : {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "ji_0"}) lib.add({track, "", 2000});
    // Slots without a sound get no entry, so the library holds just the effects that SoundParam
    // knows.
    for (int slot = 0; slot < SoundParam::SLOT_COUNT; ++slot)
        if (SoundParam::hasSound(slot)) lib.add({"se_" + std::to_string(slot), "", slot == 35 ? 500.0 : 300.0});
    return lib;
}

class SoundControlTest : public RuntimeTest {
protected:
    void SetUp() override { resetCoreState(); }
    void TearDown() override { resetCoreState(); }

    // Declared before sound, so it is built first and destroyed last. A new pair is made for each
    // test, which therefore starts with no records.
    NullSoundDevice device{*rt, library()};
    SoundControl sound;

    // Copies the matching records in the order they were made. An empty name matches every sound,
    // and the copies stay valid after clearRecords().
    std::vector<SoundRecord> of(Kind kind, const std::string& name = "") const {
        std::vector<SoundRecord> out;
        for (const auto& r : device.records())
            if (r.kind == kind && (name.empty() || r.sound == name)) out.push_back(r);
        return out;
    }
    // The empty check keeps back() off an empty list; when nothing was played the result is an
    // empty name.
    std::string lastPlayed() const { return of(Kind::Play).empty() ? "" : of(Kind::Play).back().sound; }
};

// The value of a Play record is the start position in milliseconds. After 30 ticks the track
// stands at 1000, and that is where NowBgmPlay picks it up.
TEST_F(SoundControlTest, StopThenNowBgmPlayResumesWhereItStopped) {
    sound.EnemyBgmSet();
    ticks(30);  // one second
    sound.StopBgm();
    // These 500 ms pass while the track is stopped and must not count: the resume is expected at
    // 1000, not 1500.
    ticks(15);
    sound.NowBgmPlay();
    auto plays = of(Kind::Play, "bg_1");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].value, 0);
    EXPECT_NEAR(plays[1].value, 1000, 1);
    EXPECT_NEAR(sound.m_nPosition, 1000, 1);

    // Every setter starts its track at 0.
    ticks(10);
    // The stop leaves a position well past 1000 ms, so a start at 0 shows that BossBgmSet does not
    // reuse it.
    sound.StopBgm();
    sound.BossBgmSet();
    EXPECT_EQ(of(Kind::Play).back().sound, "bg_2");
    EXPECT_EQ(of(Kind::Play).back().value, 0);
}

TEST_F(SoundControlTest, ATrackThatEndsStartsAgainFromZero) {
    sound.TitleBgmSet();
    ticks(61);  // 2 s: the end arrives, and the restart runs between ticks
    ticks(1);
    auto plays = of(Kind::Play, "bg_0");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].value, 0);
    EXPECT_EQ(of(Kind::End, "bg_0").size(), 1u);
    // One more length of 2000 ms takes 60 ticks, so 62 allow for exactly one further restart, the
    // third play.
    ticks(62);
    EXPECT_EQ(of(Kind::Play, "bg_0").size(), 3u);
}

TEST_F(SoundControlTest, AStoppedTrackNeverRestartsByItself) {
    sound.EnemyBgmSet();
    ticks(10);
    sound.StopBgm();
    // 120 ticks are 4 s, twice the track's length. A stop must not be recorded as an End, since an
    // End is what leads to a restart.
    ticks(120);
    EXPECT_EQ(of(Kind::Play, "bg_1").size(), 1u);
    EXPECT_TRUE(of(Kind::End).empty());
}

TEST_F(SoundControlTest, StopBgmBeforeAnyTrackAndNowBgmPlayWithoutOneDoNothing) {
    sound.StopBgm();
    sound.NowBgmPlay();
    EXPECT_TRUE(device.records().empty());
}

TEST_F(SoundControlTest, TheFifthStageHasItsOwnMusic) {
    Global::G_STORY_EPISODES = 5;
    sound.EnemyBgmSet();
    EXPECT_EQ(lastPlayed(), "bg_3");
    sound.BossBgmSet();
    EXPECT_EQ(lastPlayed(), "bg_4");
    EXPECT_EQ(of(Kind::Stop, "bg_3").size(), 1u) << "a new track stops the old one";
}

// 200 ticks are more than three lengths of the 2 s track, so a loop would show as extra plays. The
// position of 0 at the end shows that nothing is left of the place where bg_1 was stopped.
TEST_F(SoundControlTest, TheContinueMusicPlaysOnceAndEndsTheLoop) {
    sound.EnemyBgmSet();
    ticks(5);
    sound.StopBgm();
    sound.ContinueBgmSet();
    ticks(200);
    EXPECT_EQ(of(Kind::Play, "bg_5").size(), 1u);
    EXPECT_EQ(of(Kind::Play, "bg_1").size(), 1u);
    EXPECT_EQ(sound.m_nPosition, 0);
}

// A second call while the loop runs must not stack another play. StopLoopSE both ends the repeats,
// checked over 60 ticks or four lengths, and lets the next call start the loop afresh.
TEST_F(SoundControlTest, TheCountUpLoopStartsOnceAndAgainAfterItsStop) {
    sound.Result_Score_Se_Play();
    sound.Result_Score_Se_Play();
    EXPECT_EQ(of(Kind::Play, "se_35").size(), 1u);
    ticks(16);  // 500 ms: it ends and plays again
    EXPECT_EQ(of(Kind::Play, "se_35").size(), 2u);
    sound.StopLoopSE();
    ticks(60);
    EXPECT_EQ(of(Kind::Play, "se_35").size(), 2u);
    sound.Result_Score_Se_Play();
    EXPECT_EQ(of(Kind::Play, "se_35").size(), 3u);
}

TEST_F(SoundControlTest, EnemyObjectJudgeByKind) {
    struct Case {
        const char* kind;
        std::set<std::string> sounds;
    } cases[] = {
        {"0", {"se_4", "se_5", "se_6"}}, {"8", {"se_4", "se_5", "se_6"}}, {"3", {"se_9"}},
        {"6", {"se_7"}},                 {"7", {"se_7"}},                 {"1", {"se_7"}},
        {"", {"se_7"}},
    };
    // Kinds "0" and "8" draw one of three slash sounds, so each case accepts a set. Clearing first
    // makes the count of one play belong to this kind alone.
    for (const auto& c : cases) {
        device.clearRecords();
        sound.EnemyObjectJudge(c.kind);
        ASSERT_EQ(of(Kind::Play).size(), 1u) << c.kind;
        EXPECT_TRUE(c.sounds.count(lastPlayed())) << c.kind << " played " << lastPlayed();
    }
}

// Comparing whole sets checks both sides: no slot outside 4 to 6 is played, and each of the three
// turns up. With an even draw, 300 tries make a missing slot practically impossible.
TEST_F(SoundControlTest, TheRandomSlashPicksOnlySlotsFourToSix) {
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) sound.RandomEnemySlashSE();
    for (const auto& r : of(Kind::Play)) seen.insert(r.sound);
    EXPECT_EQ(seen, (std::set<std::string>{"se_4", "se_5", "se_6"}));
    device.clearRecords();
    for (int i = 0; i < 50; ++i) sound.RandomObjSlashSE();
    for (const auto& r : of(Kind::Play)) EXPECT_EQ(r.sound, "se_7");
}

TEST_F(SoundControlTest, TheTrackedChannel) {
    sound.Zephan_Se_Play();
    sound.Vusk_Se_Play();
    EXPECT_EQ(of(Kind::Stop, "se_20").size(), 1u) << "the level-1 technique cuts the level-3 sound";

    // Forgets the stop of se_20 recorded above, so the checks below see only what follows.
    device.clearRecords();
    sound.Result_Se_Play();
    sound.Zephan_Se_Play();
    EXPECT_TRUE(of(Kind::Stop).empty()) << "the level-3 sound does not cut the result sound";
    // Se_Stop cuts only the sound tracked last. Zephan_Se_Play took that place from the result
    // sound, so se_20 stops and se_34 plays on.
    sound.Se_Stop();
    EXPECT_EQ(of(Kind::Stop, "se_20").size(), 1u) << "but it became the tracked one";
    EXPECT_TRUE(of(Kind::Stop, "se_34").empty());
    sound.Quarn_Se_Play();
    EXPECT_EQ(lastPlayed(), "se_19");
}

TEST_F(SoundControlTest, SingleSlotEffects) {
    struct Case {
        void (SoundControl::*op)();
        const char* sound;
    } cases[] = {
        {&SoundControl::Judge_1_Se_Play, "se_0"},       {&SoundControl::Judge_2_Se_Play, "se_1"},
        {&SoundControl::Cansel_Se_Play, "se_2"},        {&SoundControl::Ready_Fight_Se_Play, "se_3"},
        {&SoundControl::SlashSE, "se_5"},               {&SoundControl::Boss_Landing_Se_Play, "se_8"},
        {&SoundControl::Barrel_Slash_Se_Play, "se_9"},  {&SoundControl::Tesk_Damage_Se_Play, "se_10"},
        {&SoundControl::LifeUp_Get_Se_Play, "se_12"},   {&SoundControl::Coriv_Get_Se_Play, "se_15"},
        {&SoundControl::Tesk_Cutin_Se_Play, "se_16"},   {&SoundControl::SkillUp_Se_Play, "se_17"},
        {&SoundControl::Don_Se_Play, "se_25"},          {&SoundControl::Cutin_Se_1_Play, "se_26"},
        {&SoundControl::Cutin_Se_2_Play, "se_27"},      {&SoundControl::Renda_Se_Play, "se_28"},
        {&SoundControl::Renda_Success_Se_Play, "se_29"}, {&SoundControl::Renda_Failed_Se_Play, "se_30"},
        {&SoundControl::Finish_Se_Play, "se_31"},       {&SoundControl::Finish_Skill_Se_Play, "se_32"},
        {&SoundControl::Boss_Move_Se_Play, "se_36"},    {&SoundControl::Result_Ji_Play, "ji_0"},
    };
    for (const auto& c : cases) {
        device.clearRecords();
        (sound.*c.op)();
        // Stops the test here if nothing was played, which keeps the [0] below within bounds.
        ASSERT_EQ(of(Kind::Play).size(), 1u) << c.sound;
        EXPECT_EQ(lastPlayed(), c.sound);
        EXPECT_EQ(of(Kind::Play)[0].value, 0);
    }
}

}  // namespace
}  // namespace tesk::testing
