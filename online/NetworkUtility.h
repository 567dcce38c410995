#pragma once
// The game's client of the companion service. A client sends one request at a time in one of
// seven modes; before a caller's exchange it asks the native extension for the device id and
// reads the build properties, and only then builds the four headers and sends. Answers are read
// as JSON; failures end in alert dialogs; a spinner covers the screen while an exchange runs.
// The flows that chain the modes (start-up, companion button, uploads, adverts, terms) are in
// NetworkFlows.cpp, the failure dialogs in NetworkFailures.cpp. Make it with std::make_shared.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/ServiceAnswers.h"
#include "platform/Events.h"
#include "platform/Scope.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ProgressSpinner.h"

namespace tesk {

class ANEMain;
class AlertDialog;
class BitmapData;
class DisplayObject;
class RootScene;

class NetworkUtility : public std::enable_shared_from_this<NetworkUtility> {
public:
    static constexpr int MODE_LINK_CHECK = 0, MODE_SCORE = 1, MODE_TROPHY = 2, MODE_ADMOB = 3, MODE_TROPHY_LIST = 4,
                         MODE_DOMAIN = 5, MODE_TERMS = 6;
    // The largest service answer taken; a longer one is a communication error.
    static constexpr std::size_t AnswerCap = 256 * 1024;

    // The second argument is not used; callers pass "".
    explicit NetworkUtility(RootScene& root, const std::string& unused = "");
    ~NetworkUtility();
    NetworkUtility(const NetworkUtility&) = delete;
    NetworkUtility& operator=(const NetworkUtility&) = delete;

    // Remembers the mode for the next exchange and makes a fresh wrapper for its device-id request.
    void funcNetMode(int mode);
    // Asks for the device id; its answer starts the remembered mode (the device-id gate).
    void AndroidIdGetStart();
    // No exchange starts on iOS.
    void iOSUIIDGetStart() {}
    // Starts a mode at once with the headers already built.
    void SwitchNetMode(int mode);

    // The request starters.
    void InitiateSendStart();
    void ScoreSendStart();
    void TrophiySendStart();
    void AdmobSendStart();
    void TrophyCompSendStart();
    void DomainChangeSendStart();
    void WebConectChk();

    // Hides the spinner shown last; nothing when none shows.
    void LoaderSpinerClose();
    // Whether trophies wait to be uploaded; never while no server can be reached this run.
    bool TrophySendCompChk() const;
    // The companion app is missing: offers its store page.
    void VrimAppliGetDialog();

    bool spinnerShowing() const { return m_plProgDialog.showing(); }
    // A request, device-id question, picture or page check is in flight.
    bool busy() const { return busy_; }

    // The four headers, rebuilt at each device-id answer.
    using Header = std::pair<std::string, std::string>;
    Header appVerion, platForm, deviceId, aplliId;
    int m_iAdmobCount = 0;
    int m_iNetMode = MODE_LINK_CHECK;
    std::shared_ptr<ANEMain> ane;
    std::shared_ptr<AlertDialog> m_plAlertDialog;
    int m_iImageCount = 0;
    std::vector<std::shared_ptr<BitmapData>> m_aLoadImage;
    std::vector<AdmobEntry> m_aAdmobInfo;

private:
    // The root while it lives.
    std::shared_ptr<RootScene> root() const;
    bool rootOn(const char* label) const;
    void trace(int mode, const std::string& outcome) const;

    // Device-id gate and sending (NetworkUtility.cpp).
    void onDeviceId(Event& e);
    void post(int mode, const std::string& base, const std::string& path, std::string body);
    void onStatus(int mode, int status);
    void onComplete(int mode, const std::string& body);
    void onFailure(int mode, HttpFailure failure);
    void release();
    void showSpinner();
    std::string trophyUploadBody();

    // Answers and flows (NetworkFlows.cpp).
    void takeAnswer(int mode, const std::string& body);
    void LinkCheckAnswer(const LinkAnswer& answer);
    void DomainAnswerTake(const DomainAnswer& answer);
    void TrophyListTake(const TrophyListAnswer& answer);
    void AdmobListTake(const AdmobAnswer& answer);
    void AdmobImageLoad();
    void AdmobImageDone(std::shared_ptr<BitmapData> picture);
    // The advert pictures are all in (or there were none): the title or the logo next.
    void AdmobEnd();
    void showTitleAdverts();
    void VrimAppliStep();
    void ScoreSent();
    void TrophySent();
    void TermsChecked(bool loaded);
    // The start-up exchange is over: "comp_events" on the stage, the root to "logo".
    void StartUpEnd();
    // A trophy upload is over: "send_comp_events" on the root.
    void SendComp();

    // Dialogs and endings (NetworkFailures.cpp).
    void showAlert(const std::string& title, const std::string& message, const std::string& close,
                   std::vector<std::string> buttons, std::function<void(const std::string& index)> onClose);
    void ConectErrorDialog(int mode);
    void ServerErrorDialog(int status);
    void NoticeDialog(int mode, const std::string& message);
    // The exchange ends without its work: what giving up after a communication error does.
    void GiveUp(int mode);
    // The flags of the exchange that ends: it owns them either way.
    static void EndExchange();
    // Refuses to start a mode; the caller's flags go.
    void Refuse(int mode);

    std::weak_ptr<DisplayObject> m_mcStage;
    std::shared_ptr<HttpTransfer> send_lv;
    ProgressSpinner m_plProgDialog;
    Listener deviceIdListener_;
    Scope scope_;
    bool busy_ = false;
    // The mode the last caller asked for, refused or not.
    int askedMode_ = MODE_LINK_CHECK;
    Listener appCheckListener_;
    // The ids the trophy upload in flight sends.
    std::vector<int> sentTrophies_;
};

}  // namespace tesk
