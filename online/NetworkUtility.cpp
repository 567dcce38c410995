// The request frame: modes, the device-id gate, the headers, sending and the outcome of a request.
#include "online/NetworkUtility.h"

#include <nlohmann/json.hpp>

#include "core/Global.h"
#include "core/trophy/TrophyParam.h"
#include "online/ANEMain.h"
#include "online/CheckAndroidProp.h"
#include "online/DialogStinrgParam.h"
#include "platform/Runtime.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/DeviceId.h"
#include "platform/services/ServiceAccess.h"
#include "shell/RootScene.h"

namespace tesk {

namespace {

bool successful(int status) { return status >= 200 && status < 300; }

// Statuses that the service answers on purpose; each has its own server-error dialog.
bool serverError(int status) {
    switch (status) {
    case 400: case 401: case 403: case 450: case 451: case 500: case 503:
    case 551: case 552: case 553: case 554: case 555: case 556: case 557: case 590: case 599:
        return true;
    default:
        return false;
    }
}

}  // namespace

NetworkUtility::NetworkUtility(RootScene& root, const std::string&) : m_mcStage(root.self()) {
    deviceIdListener_ = Listener([this](Event& e) { onDeviceId(e); });
}

NetworkUtility::~NetworkUtility() {
    // A client replaced mid-request lets its request go without an answer.
    if (send_lv) send_lv->abort();
}

std::shared_ptr<RootScene> NetworkUtility::root() const {
    return std::static_pointer_cast<RootScene>(m_mcStage.lock());
}

bool NetworkUtility::rootOn(const char* label) const {
    auto r = root();
    return r && r->currentLabel() == label;
}

void NetworkUtility::trace(int mode, const std::string& outcome) const {
    Runtime::current().traceEvent("net", std::to_string(mode) + " " + outcome);
}

void NetworkUtility::funcNetMode(int mode) {
    askedMode_ = mode;
    // A busy client keeps the exchange it runs; AndroidIdGetStart then refuses.
    if (busy_) return;
    m_iNetMode = mode;
    ane = std::make_shared<ANEMain>();
}

void NetworkUtility::AndroidIdGetStart() {
    if (busy_) {
        Refuse(askedMode_);
        return;
    }
    int mode = m_iNetMode;
    if (mode == MODE_DOMAIN && DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL.empty()) {
        // No server: the start-up exchange ends as a give-up does, once "auth" has hooked its handlers.
        busy_ = true;
        std::weak_ptr<NetworkUtility> weak = weak_from_this();
        Runtime::current().post([weak] {
            if (auto self = weak.lock()) {
                self->busy_ = false;
                self->trace(MODE_DOMAIN, "not_configured");
                self->GiveUp(MODE_DOMAIN);
            }
        });
        return;
    }
    if (mode != MODE_DOMAIN && DialogStinrgParam::DI_CONECT_DOMAIN.empty()) {
        bool configured = !DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL.empty();
        trace(mode, configured ? "unavailable" : "not_configured");
        NoticeDialog(mode, configured ? DialogStinrgParam::DI_UNAVAILABLE_MESSAGE_STR
                                      : DialogStinrgParam::DI_NOT_CONFIGURED_MESSAGE_STR);
        return;
    }
    if (!ane) ane = std::make_shared<ANEMain>();
    busy_ = true;
    scope_.listen(*ane, events::Status, deviceIdListener_);
    ane->callGetAndroidId();
}

// The first answer carries the device id; the exchange goes on only with readable build
// properties and an id of the right form, which is all that goes into the header.
void NetworkUtility::onDeviceId(Event& e) {
    scope_.unlisten(*e.currentTarget(), events::Status, deviceIdListener_);
    busy_ = false;
    const std::string& id = static_cast<StatusEvent&>(e).code;
    int mode = m_iNetMode;
    const char* fault = !CheckAndroidProp().isSuccess() ? "no_properties" : !isWellFormedDeviceId(id) ? "bad_device_id" : nullptr;
    if (fault) {
        trace(mode, fault);
        // Start-up passes on quietly; a player who asked is told.
        if (rootOn(RootScene::AUTH)) GiveUp(mode);
        else NoticeDialog(mode, DialogStinrgParam::DI_NO_DEVICE_MESSAGE_STR);
        return;
    }
    Global::G_DEVICE_ID = id;
    appVerion = {"X-App-Version", "1.0.0"};
    platForm = {"X-Platform", "Android"};
    deviceId = {"X-Device-Id", id};
    aplliId = {"X-App-Id", "2"};
    SwitchNetMode(mode);
}

void NetworkUtility::SwitchNetMode(int mode) {
    switch (mode) {
    case MODE_LINK_CHECK:
        Global::G_RANKING_SEND = false;
        Global::G_TROPHY_SEND = false;
        InitiateSendStart();
        break;
    case MODE_SCORE:
        Global::G_RANKING_SEND = true;
        InitiateSendStart();
        break;
    case MODE_TROPHY:
        Global::G_TROPHY_SEND = true;
        InitiateSendStart();
        break;
    case MODE_ADMOB: AdmobSendStart(); break;
    case MODE_TROPHY_LIST: TrophyCompSendStart(); break;
    case MODE_DOMAIN: DomainChangeSendStart(); break;
    case MODE_TERMS: WebConectChk(); break;
    default: break;
    }
}

void NetworkUtility::InitiateSendStart() {
    post(MODE_LINK_CHECK, DialogStinrgParam::DI_CONECT_DOMAIN, "/appi/game/game_initiate.php", "");
}

void NetworkUtility::ScoreSendStart() {
    nlohmann::json body = {{"appli_id", 2}, {"score", Global::G_ENDLESS_HISCORE_RANK_1}};
    post(MODE_SCORE, DialogStinrgParam::DI_CONECT_DOMAIN, "/appi/game/game_score_send.php", body.dump());
    Global::G_RANKING_SEND = false;
}

void NetworkUtility::TrophiySendStart() {
    post(MODE_TROPHY, DialogStinrgParam::DI_CONECT_DOMAIN, "/appi/game/trophy_puzzle_achieve_regist.php", trophyUploadBody());
    Global::G_TROPHY_SEND = false;
}

void NetworkUtility::AdmobSendStart() {
    post(MODE_ADMOB, DialogStinrgParam::DI_CONECT_DOMAIN, "/appi/admob_info.php", "");
}

void NetworkUtility::TrophyCompSendStart() {
    nlohmann::json body = {{"appli_id", 2}};
    post(MODE_TROPHY_LIST, DialogStinrgParam::DI_CONECT_DOMAIN, "/appi/trophy_puzzle_achieve_info.php", body.dump());
}

void NetworkUtility::DomainChangeSendStart() {
    DialogStinrgParam::DI_CONECT_DOMAIN = DialogStinrgParam::DI_DOMAIN_PRODUCTION_URL;
    post(MODE_DOMAIN, DialogStinrgParam::DI_CONECT_DOMAIN, "/appi/env_switch.php", "");
}

// The earned trophies as they stand now, in ascending order; they are what an answer marks known.
std::string NetworkUtility::trophyUploadBody() {
    sentTrophies_.clear();
    nlohmann::json list = nlohmann::json::array();
    for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id) {
        if (TrophyParam::T_SUCCESS_ARR[id] != 1) continue;
        sentTrophies_.push_back(id);
        list.push_back({{"achieve_id", id}});
    }
    nlohmann::json body = {{"appli_id", 2}, {"puzzle_id", 3}, {"list", list}};
    return body.dump();
}

// The device id goes only to an https base address, and the mode is fixed when the request leaves.
void NetworkUtility::post(int mode, const std::string& base, const std::string& path, std::string body) {
    m_iNetMode = mode;
    busy_ = true;
    if (send_lv) send_lv->abort();
    std::weak_ptr<NetworkUtility> weak = weak_from_this();
    if (!isHttpsBaseAddress(base)) {
        send_lv.reset();
        Runtime::current().post([weak, mode] {
            if (auto self = weak.lock()) self->onFailure(mode, HttpFailure::Security);
        });
    } else {
        HttpRequest request{HttpRequest::Method::Post, base + path, {appVerion, platForm, deviceId, aplliId}, std::move(body)};
        HttpHandlers handlers{
            [weak, mode](int status) {
                if (auto self = weak.lock()) self->onStatus(mode, status);
            },
            [weak, mode](const std::string& answer) {
                if (auto self = weak.lock()) self->onComplete(mode, answer);
            },
            [weak, mode](HttpFailure failure, const std::string&) {
                if (auto self = weak.lock()) self->onFailure(mode, failure);
            }};
        send_lv = services::http().send(request, std::move(handlers), AnswerCap);
    }
    if (mode == MODE_LINK_CHECK || mode == MODE_DOMAIN) showSpinner();
}

// The busy mark goes before the answer is handled, so that an answer can start the next mode.
void NetworkUtility::release() {
    busy_ = false;
    if (send_lv) send_lv->abort();
    send_lv.reset();
}

void NetworkUtility::onStatus(int mode, int status) {
    if (successful(status)) {
        // The uploads are done once the service takes them; the others wait for their answer.
        if (mode != MODE_SCORE && mode != MODE_TROPHY) return;
        release();
        trace(mode, "ok");
        LoaderSpinerClose();
        if (mode == MODE_SCORE) {
            Global::G_RANKING_SEND = false;
            ScoreSent();
        } else {
            Global::G_TROPHY_SEND = false;
            TrophySent();
        }
        return;
    }
    release();
    trace(mode, "status_" + std::to_string(status));
    if (serverError(status)) ServerErrorDialog(status);
    else ConectErrorDialog(mode);
}

void NetworkUtility::onComplete(int mode, const std::string& body) {
    release();
    // An upload is settled by its status; a body without one is no answer.
    if (mode == MODE_SCORE || mode == MODE_TROPHY) {
        trace(mode, "io_error");
        ConectErrorDialog(mode);
        return;
    }
    takeAnswer(mode, body);
}

void NetworkUtility::onFailure(int mode, HttpFailure failure) {
    release();
    trace(mode, failure == HttpFailure::Security ? "security_error" : "io_error");
    ConectErrorDialog(mode);
}

void NetworkUtility::showSpinner() { m_plProgDialog.show(DialogStinrgParam::DI_PROGLESS_STR); }

void NetworkUtility::LoaderSpinerClose() { m_plProgDialog.hide(); }

bool NetworkUtility::TrophySendCompChk() const {
    if (DialogStinrgParam::DI_CONECT_DOMAIN.empty()) return false;
    if (TrophyParam::T_UPDATE_TROPHY) return true;
    if (!Global::G_CONECT_SUCESS_FLAG) return false;
    for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id)
        if (TrophyParam::T_SUCCESS_ARR[id] == 1 && TrophyParam::T_CONECT_SUCCESS_ARR[id] == 0) return true;
    return false;
}

}  // namespace tesk
