// Captions that pick their frame from the game state, and the stage-number layouts.
#include <gtest/gtest.h>

#include "HudTest.h"
#include "hud/Timeline_494.h"
#include "hud/mc_stage_str_273.h"
#include "platform/ClipRegistry.h"

namespace tesk::testing {
namespace {

// Sets the global game state, makes a clip by its registered name, and reads back the frame or the
// digit layout it settled on. The state has to be set before made() is called, because the clip
// makes its choice by the end of its first tick. The stage-number tests build on the same helper:
// they read the four digit places of the live clip and compare them with the positions stored in
// the clip library.
class CaptionsTest : public HudTest {
protected:
    // A fresh caption as its holder's timeline would make it, after its first frame.
    std::shared_ptr<MovieClip> made(const std::string& name) {
        auto clip = ClipRegistry::create(name);
        scene->addChild(clip);
        ticks(1);
        return clip;
    }
};

TEST_F(CaptionsTest, EachCaptionShowsTheFrameOfItsCase) {
    struct Case {
        const char* clip;
        int mode, episode, mainState, gameoverState;
        int frame;
    };
    constexpr int S = Global::G_STORY_MODE, E = Global::G_ENDLESS_MODE;
    // Several captions follow the episode by a fixed offset: mc_cutin_tesk_serif_179 shows episode
    // + 1, so 3 gives 4, and mc_enemy_defeat_str_272 shows episode + 2 after a boss, so 5 gives 7,
    // but frame 2 after an enemy whatever the 5 says. Others give a frame of their own to some
    // episodes and fall back to 1, as mc_boss_start_serif_191 does for episode 5.
    const Case cases[] = {
        {"mc_base_enemy_dis_28", S, 1, Global::G_ENEMY_MODE, 0, 2},
        {"mc_base_enemy_dis_28", S, 1, Global::G_BOSS_MODE, 0, 3},
        {"mc_base_enemy_dis_28", S, 1, Global::G_START_MODE, 0, 1},
        {"mc_boss_start_serif_191", S, 1, 0, 0, 1},
        {"mc_boss_start_serif_191", S, 3, 0, 0, 3},
        {"mc_boss_start_serif_191", S, 5, 0, 0, 1},
        {"mc_cutin_boss_text_178", S, 3, 0, 0, 4},
        {"mc_cutin_tesk_serif_179", S, 3, 0, 0, 4},
        {"mc_cutin_tesk_serif_179", S, 5, 0, 0, 6},
        {"mc_cutin_serif_2_177", S, 2, 0, 0, 2},
        {"mc_cutin_serif_2_177", S, 3, 0, 0, 1},
        {"mc_cutin_serif_2_177", S, 4, 0, 0, 3},
        {"mc_enemy_defeat_str_272", S, 5, 0, Global::G_ENEMY_MODE, 2},
        {"mc_enemy_defeat_str_272", S, 5, 0, Global::G_BOSS_MODE, 7},
        {"mc_enemy_defeat_str_272", S, 1, 0, Global::G_BOSS_MODE, 3},
        {"mc_result_stage_num_274", S, 3, 0, 0, 4},
        {"mc_result_stage_num_274", E, 3, 0, 0, 1},
        {"mc_skill_charge_453", S, 3, 0, 0, 1},
    };
    for (auto& c : cases) {
        // All four globals are written for each case, so no value left by the case before can pick
        // the frame.
        Global::G_MODE_STATE = c.mode;
        Global::G_STORY_EPISODES = c.episode;
        Global::G_MAIN_STATE = c.mainState;
        Global::G_GAMEOVER_STATE = c.gameoverState;
        auto clip = made(c.clip);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.clip << " episode " << c.episode;
        // A caption that was not stopped would have run on to a later frame by now.
        ticks(3);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.clip << " stands still";
    }
}

class StageNumberTest : public CaptionsTest {
protected:
    // Frame 1 of a digit clip shows 0, so digit is the frame less one: frame 8 reads as 7.
    struct Place {
        bool visible;
        double x;
        int digit;
    };
    // sou, hund, ten, one as they stand.
    std::vector<Place> places(const MovieClip& clip) {
        std::vector<Place> out;
        for (const char* name : {"sou", "hund", "ten", "one"}) {
            auto d = clip.child<MovieClip>(name);
            out.push_back({d->visible, d->x, d->currentFrame() - 1});
        }
        return out;
    }
    // The places of the art, before any layout.
    std::vector<double> artX(const std::string& name) {
        // Looping over the names on the outside gives the order sou, hund, ten, one, whatever the
        // order of the children, so an index here means the same place as in places(). That holds
        // only while the art has each name exactly once.
        std::vector<double> xs;
        auto def = ClipLibrary::global().find(name);
        for (const char* place : {"sou", "hund", "ten", "one"})
            for (auto& c : def->children)
                if (c.name == place) xs.push_back(c.x);
        return xs;
    }
};

TEST_F(StageNumberTest, EndlessCountersAreLaidOutByTheirLength) {
    Global::G_MODE_STATE = Global::G_ENDLESS_MODE;
    for (auto [name, single] : {std::pair{"Timeline_494", 381.0}, {"mc_stage_str_273", 476.0}}) {
        SCOPED_TRACE(name);
        auto x = artX(name);
        // Makes a new clip for each number, since an instance keeps its first layout.
        auto shownFor = [&](int n) {
            Global::G_ENDLESS_STAGE_NUM = n;
            return places(*made(name));
        };
        auto seven = shownFor(7);
        EXPECT_FALSE(seven[0].visible || seven[1].visible || seven[2].visible);
        EXPECT_TRUE(seven[3].visible);
        EXPECT_EQ(seven[3].x, single);
        EXPECT_EQ(seven[3].digit, 7);

        auto twelve = shownFor(12);
        EXPECT_FALSE(twelve[0].visible || twelve[1].visible);
        // Two digits move one place to the left: the ten stands where the art has hund, and the
        // one where it has ten.
        EXPECT_EQ(twelve[2].x, x[1]);
        EXPECT_EQ(twelve[2].digit, 1);
        EXPECT_EQ(twelve[3].x, x[2]);
        EXPECT_EQ(twelve[3].digit, 2);

        auto hundreds = shownFor(123);
        EXPECT_FALSE(hundreds[0].visible);
        for (int i = 1; i < 4; ++i) {
            // Three digits keep their own places but shift 23 px left. For 123, index 2 is the
            // ten, which shows 2.
            EXPECT_EQ(hundreds[std::size_t(i)].x, x[std::size_t(i)] - 23);
            EXPECT_EQ(hundreds[std::size_t(i)].digit, i);
        }

        auto thousands = shownFor(1234);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(thousands[std::size_t(i)].visible);
            EXPECT_EQ(thousands[std::size_t(i)].x, x[std::size_t(i)]);
            EXPECT_EQ(thousands[std::size_t(i)].digit, i + 1);
        }

        auto tooLong = shownFor(12345);  // left as the art has it
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tooLong[std::size_t(i)].x, x[std::size_t(i)]);
    }
}

TEST_F(StageNumberTest, StoryModeShowsTheEpisodeAlone) {
    Global::G_MODE_STATE = Global::G_STORY_MODE;
    Global::G_STORY_EPISODES = 3;
    auto banner = places(*made("Timeline_494"));
    auto result = places(*made("mc_stage_str_273"));
    for (auto* p : {&banner, &result}) {
        EXPECT_FALSE((*p)[0].visible || (*p)[1].visible || (*p)[2].visible);
        EXPECT_TRUE((*p)[3].visible);
        EXPECT_EQ((*p)[3].digit, 3);
    }
    EXPECT_EQ(banner[3].x, 381);
    // The two clips differ here: the banner uses the same x as a lone endless digit, the result
    // the art's place for hund.
    EXPECT_EQ(result[3].x, artX("mc_stage_str_273")[1]);
}

TEST_F(StageNumberTest, ALayoutIsMadeOncePerInstance) {
    Global::G_MODE_STATE = Global::G_ENDLESS_MODE;
    Global::G_ENDLESS_STAGE_NUM = 123;
    auto clip = std::static_pointer_cast<StageNumberClip>(made("Timeline_494"));
    auto once = places(*clip);
    // A second layout would show 4, 5, 6 or shift the places by another 23 px.
    clip->ReadyStageNumSet(456);
    auto again = places(*clip);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(again[i].x, once[i].x);
        EXPECT_EQ(again[i].digit, once[i].digit);
    }
}

}  // namespace
}  // namespace tesk::testing
