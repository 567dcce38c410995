// Reading the service's answers: what each mode takes, and what it refuses as malformed.
#include <gmock/gmock.h>

#include "online/CheckAndroidProp.h"
#include "online/ServiceAnswers.h"

namespace tesk {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A body is refused only when it is not JSON or its top level is neither an object nor null.
// Anything else is a valid answer, and a value that is not one merely means "not linked", so ok
// and linked have to be checked apart.
TEST(ServiceAnswersTest, TheLinkCheckIsLinkedOnlyForOneAsANumberOrAText) {
    struct Case {
        const char* body;
        bool ok, linked;
    };
    // 1.0 compares equal to one and counts as linked, while true is not taken for a number and
    // does not.
    for (const Case& c : {Case{R"({"regist_status":1})", true, true}, Case{R"({"regist_status":"1"})", true, true},
                          Case{R"({"regist_status":1.0})", true, true}, Case{R"({"regist_status":0})", true, false},
                          Case{R"({"regist_status":"yes"})", true, false}, Case{R"({"regist_status":true})", true, false},
                          Case{R"({})", true, false}, Case{"null", true, false}, Case{"", false, false},
                          Case{"<html>", false, false}, Case{"[1]", false, false}, Case{"1", false, false}}) {
        LinkAnswer a = ReadLinkAnswer(c.body);
        EXPECT_EQ(a.ok, c.ok) << c.body;
        EXPECT_EQ(a.linked, c.linked) << c.body;
    }
}

// The url is optional: null and {} are good answers that name no address, which a caller must tell
// from a refused answer by looking at ok.
TEST(ServiceAnswersTest, TheSwitchTakesATextUrlAndNothingFromNull) {
    EXPECT_EQ(ReadDomainAnswer(R"({"url":"https://a.example"})").url, "https://a.example");
    EXPECT_TRUE(ReadDomainAnswer("null").ok);
    EXPECT_FALSE(ReadDomainAnswer("null").url);
    EXPECT_FALSE(ReadDomainAnswer("{}").url);
    // Stricter than the link check, where an odd value is only "not linked": here a number in
    // place of a text refuses the whole answer.
    EXPECT_FALSE(ReadDomainAnswer(R"({"url":7})").ok);
    EXPECT_FALSE(ReadDomainAnswer(R"({"url":)").ok);
}

TEST(ServiceAnswersTest, TheTrophyListTakesIdsOneToSixteenAsNumbersOrTexts) {
    // The second argument is the highest id taken. Of the nine entries, 2, "7" and 16.0 are kept,
    // the last because it is a whole number; the empty text, 0, 17, "x", -3 and the entry without
    // an id are passed over without refusing the answer. The 5 sits in the second element of
    // puzzle_list and is not read.
    auto a = ReadTrophyListAnswer(
        R"({"puzzle_list":[{"achieve_id_list":[{"achieve_id":2},{"achieve_id":"7"},{"achieve_id":""},{"achieve_id":0},
            {"achieve_id":17},{"achieve_id":"x"},{"achieve_id":-3},{"achieve_id":16.0},{"other":1}]},
            {"achieve_id_list":[{"achieve_id":5}]}]})",
        16);
    ASSERT_TRUE(a.ok);
    EXPECT_TRUE(a.listed);
    EXPECT_THAT(a.ids, ElementsAre(2, 7, 16)) << "the first element only; ids outside 1..16 and empty ids skipped";

    struct Case {
        const char* body;
        bool ok, listed;
    };
    // listed tells an empty list from no list: an empty achieve_id_list is listed with no ids,
    // while {} in its place is a good answer that lists nothing. A wrong type at any level, from
    // puzzle_list down to a single id, refuses the answer.
    for (const Case& c : {Case{"null", true, false}, Case{R"({"puzzle_list":[]})", true, false},
                          Case{R"({"puzzle_list":[{}]})", true, false},
                          Case{R"({"puzzle_list":[{"achieve_id_list":[]}]})", true, true},
                          Case{R"({"puzzle_list":{}})", false, false}, Case{R"({"puzzle_list":[3]})", false, false},
                          Case{R"({"puzzle_list":[{"achieve_id_list":"2"}]})", false, false},
                          Case{R"({"puzzle_list":[{"achieve_id_list":[2]}]})", false, false},
                          Case{R"({"puzzle_list":[{"achieve_id_list":[{"achieve_id":[2]}]}]})", false, false}}) {
        auto r = ReadTrophyListAnswer(c.body, 16);
        EXPECT_EQ(r.ok, c.ok) << c.body;
        EXPECT_EQ(r.listed, c.listed) << c.body;
        EXPECT_THAT(r.ids, IsEmpty()) << c.body;
    }
}

TEST(ServiceAnswersTest, TheAdvertListKeepsOrderAndRefusesWrongTypes) {
    auto a = ReadAdmobAnswer(R"({"list":[{"admob_image_url":"https://a/1.png","admob_url":"https://a/1"},
                                          {"admob_image_url":"https://a/2.png"}]})");
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.entries.size(), 2u);
    EXPECT_EQ(a.entries[0].imageUrl, "https://a/1.png");
    EXPECT_EQ(a.entries[0].linkUrl, "https://a/1");
    EXPECT_EQ(a.entries[1].linkUrl, "") << "an absent link is none";
    for (const char* nothing : {"null", "{}", R"({"list":[]})"}) {
        EXPECT_TRUE(ReadAdmobAnswer(nothing).ok) << nothing;
        EXPECT_THAT(ReadAdmobAnswer(nothing).entries, IsEmpty()) << nothing;
    }
    // "nul" is a cut-off literal and fails to parse, where "null" above is a good answer with no
    // adverts.
    for (const char* bad : {R"({"list":"x"})", R"({"list":[1]})", R"({"list":[{"admob_image_url":5}]})", "nul"})
        EXPECT_FALSE(ReadAdmobAnswer(bad).ok) << bad;
}

TEST(CheckAndroidPropTest, EmptyOrUnreadablePropertiesAreNoSuccess) {
    EXPECT_FALSE(CheckAndroidProp("").isSuccess());
    EXPECT_TRUE(CheckAndroidProp("\n").isSuccess()) << "a file with a line in it was read";
}

TEST(CheckAndroidPropTest, EachLineGoesToTheFirstPrefixItBeginsWith) {
    // ro.build.date also begins the ro.build.date.utc line, and ro.product.cpu.abi the abi2 line.
    // Were such a line taken for the shorter key, the getter of the longer one would come back
    // empty. The text also mixes CRLF, CR and LF endings.
    CheckAndroidProp p("ro.build.date.utc=1700000000\r\n"
                       "ro.build.date=Tue Nov 14\r"
                       "ro.product.cpu.abi2=armeabi\n"
                       "ro.product.cpu.abi=arm64-v8a\n"
                       "ro.product.model=Desk=Top\n"
                       "ro.build.id=A1\n"
                       "ro.build.id=B2\n"
                       "ro.build.display.id=display\n"
                       "# ro.product.brand=comment\n");
    ASSERT_TRUE(p.isSuccess());
    EXPECT_EQ(p.build_date_utc(), "1700000000");
    EXPECT_EQ(p.build_date(), "Tue Nov 14");
    EXPECT_EQ(p.product_cpu_abi2(), "armeabi");
    EXPECT_EQ(p.product_cpu_abi(), "arm64-v8a");
    EXPECT_EQ(p.product_model(), "Desk") << "up to the second =";
    EXPECT_EQ(p.build_id(), "B2") << "a later line replaces the value";
    EXPECT_EQ(p.build_display_id(), "display");
    EXPECT_EQ(p.product_brand(), "");
    // CRLF counts as one break: "a\r\nb" gives a and b with no empty line between them.
    EXPECT_THAT(CheckAndroidProp::convertStringToArray("a\r\nb\rc\nd"), ElementsAre("a", "b", "c", "d"));
}

}  // namespace
}  // namespace tesk
