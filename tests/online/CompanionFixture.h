#pragma once
// A root scene with the companion service running in-process: the game's HTTP client trusts the
// service's certificate and waits for answers each tick, the service's address is the production
// setting, and the native fake answers every device-id request with one well-formed id.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CompanionService.h"
#include "online/DialogStinrgParam.h"
#include "online/NetworkUtility.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/HttpClient.h"
#include "shell/RootFixture.h"

namespace tesk::testing {

class CompanionFixture : public RootFixture {
protected:
    static constexpr const char* DeviceId = "0123456789abcdef0123456789abcdef";
    static constexpr const char* BuildProps = "ro.build.id=TESK1\nro.product.model=desk\n";

    static const TestCertificate& certificate() {
        static TempFolder dir;
        static TestCertificate cert = TestCertificate::make(dir.path(), "companion");
        return cert;
    }

    std::unique_ptr<companion::CompanionService> service;
    std::shared_ptr<HttpClient> http;

    void SetUp() override {
        RootFixture::SetUp();
        DialogStinrgParam::reset();
        service = std::make_unique<companion::CompanionService>(certificate());
        HttpSettings s;
        s.caFile = certificate().certFile;
        s.waitEachTick = true;
        s.connectTimeoutMs = 1000;
        s.totalTimeoutMs = 1000;
        http = std::make_shared<HttpClient>(*rt, s);
        services::install(http);
        services::install(BuildPropertiesSource([] { return std::optional<std::string>(BuildProps); }));
        native->answerAlways("getAndroidID", DeviceId);
        DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL = service->url();
    }
    void TearDown() override {
        RootFixture::TearDown();
        http.reset();
        service.reset();
        DialogStinrgParam::reset();
    }
    std::shared_ptr<NetworkUtility> client() const { return root->m_nNetWork; }
    // The client's alert on show, or null.
    std::shared_ptr<AlertDialog> shownAlert() const {
        auto c = client();
        return c && c->m_plAlertDialog && c->m_plAlertDialog->showing() ? c->m_plAlertDialog : nullptr;
    }
    // Presses a button of the alert on show, which must have that title; the answer is taken.
    void answer(const std::string& title, int index) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "no alert up; expected \"" << title << "\"";
        ASSERT_EQ(alert->title(), title);
        tap(*alert->button(static_cast<std::size_t>(index)));
        ticks(1);
    }
    // Ticks until an alert of the client is up or the root stands on the label.
    void untilAlertOr(const std::string& label, int limit = 60) {
        for (int i = 0; i < limit && !shownAlert() && root->currentLabel() != label; ++i) ticks(1);
    }
    // Ticks until the client has nothing in flight.
    void settle(int limit = 60) {
        for (int i = 0; i < limit && client() && client()->busy(); ++i) ticks(1);
        ticks(1);
    }
    // The requests that reached the service, as their paths.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (auto& r : service->requests()) out.push_back(r.target.substr(0, r.target.find('?')));
        return out;
    }
    // The first run to the title with the service in place.
    void bootWithService() {
        bootToTitle();
        settle();
    }
    // The title's dialog opened by its button, standing on its waiting frame.
    std::shared_ptr<MovieClip> openOnTitle(const char* titleButton) {
        auto title = titleAtRest();
        if (!title) return nullptr;
        tap(*title->getChildByName(titleButton));
        auto dialog = std::dynamic_pointer_cast<MovieClip>(title->getChildAt(title->numChildren() - 1));
        for (int i = 0; dialog && i < 20 && dialog->currentFrame() != 6; ++i) ticks(1);
        return dialog;
    }
    // The app goes away and comes back; the native side answers that the focus is back.
    void leaveAndReturn() {
        rt->input().focus(false);
        ticks(1);
        native->queueAnswer("funcFocus", "do_yes");
        rt->input().focus(true);
        ticks(2);
    }
    // The title with its intro over.
    std::shared_ptr<MovieClip> titleAtRest() {
        auto title = root->mc_Title;
        for (int i = 0; title && i < 40 && title->currentFrame() < title->totalFrames(); ++i) ticks(1);
        return title;
    }
};

}  // namespace tesk::testing
