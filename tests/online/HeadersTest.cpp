// What goes on the wire: the four headers of every service request, in order and alone beside
// the transport's own, the bodies of each mode, and pictures and the terms page without them.
#include "CompanionFixture.h"

namespace tesk::testing {
namespace {

using companion::CompanionService;
using ::testing::ElementsAre;

class HeadersTest : public CompanionFixture {
protected:
    static std::vector<std::string> names(const RecordedRequest& r) {
        std::vector<std::string> out;
        for (auto& [name, value] : r.headers) out.push_back(name);
        return out;
    }
};

TEST_F(HeadersTest, EveryModeSendsTheFourHeadersAndPicturesAndTermsNone) {
    service->setAdverts(1);
    bootWithService();
    // The score upload (mode 1), the trophy upload (mode 2) and the terms check (mode 6) too.
    Global::G_ENDLESS_HISCORE_RANK_1 = 4321;
    auto endless = openOnTitle("endless_btn");
    ASSERT_TRUE(endless);
    tap(*endless->getChildByName("text_2"));
    untilAlertOr("none");
    answer("スコア送信完了", 0);
    TrophyParam::T_SUCCESS_ARR.set(4, 1);
    TrophyParam::T_SUCCESS_ARR.set(11, 1);
    root->m_nNetWork->funcNetMode(NetworkUtility::MODE_TROPHY);
    root->m_nNetWork->AndroidIdGetStart();
    untilAlertOr("none");
    answer("トロフィー情報送信完了", 0);
    root->m_nNetWork->funcNetMode(NetworkUtility::MODE_TERMS);
    root->m_nNetWork->AndroidIdGetStart();
    untilAlertOr("none");
    answer("利用規約画面", 1);

    std::map<std::string, std::string> bodies;
    int serviceRequests = 0, plain = 0;
    for (const RecordedRequest& r : service->requests()) {
        SCOPED_TRACE(r.target);
        if (r.target.starts_with("/appi/")) {
            ++serviceRequests;
            EXPECT_EQ(r.method, "POST");
            EXPECT_THAT(names(r), ElementsAre("Host", "X-App-Version", "X-Platform", "X-Device-Id", "X-App-Id", "Content-Length"));
            EXPECT_EQ(r.header("X-App-Version"), "1.0.0");
            EXPECT_EQ(r.header("X-Platform"), "Android");
            EXPECT_EQ(r.header("X-Device-Id"), DeviceId);
            EXPECT_EQ(r.header("X-App-Id"), "2");
            bodies[r.target] = r.body;
        } else {
            ++plain;
            EXPECT_EQ(r.method, "GET");
            EXPECT_THAT(names(r), ElementsAre("Host")) << "no service headers on pictures and pages";
        }
    }
    EXPECT_EQ(plain, 2) << "the advert picture and the terms page";
    EXPECT_EQ(serviceRequests, 8) << "switch, link check, trophy list, adverts; each upload with its link check";
    EXPECT_EQ(bodies[CompanionService::EnvSwitch], "");
    EXPECT_EQ(bodies[CompanionService::Initiate], "");
    EXPECT_EQ(bodies[CompanionService::AdmobInfo], "");
    EXPECT_EQ(nlohmann::json::parse(bodies[CompanionService::TrophyInfo]), nlohmann::json({{"appli_id", 2}}));
    EXPECT_EQ(nlohmann::json::parse(bodies[CompanionService::ScoreSend]), nlohmann::json({{"appli_id", 2}, {"score", 4321}}));
    EXPECT_EQ(nlohmann::json::parse(bodies[CompanionService::TrophyRegist]),
              nlohmann::json::parse(R"({"appli_id":2,"puzzle_id":3,"list":[{"achieve_id":4},{"achieve_id":11}]})"));
    // The device id is never written to the trace.
    for (const std::string& line : rt->trace().lines()) EXPECT_EQ(line.find(DeviceId), std::string::npos) << line;
}

}  // namespace
}  // namespace tesk::testing
