// How exchanges fail and end: the communication-error and server-error dialogs, the notices for a
// service that cannot be reached this run, giving up, and refusing a second exchange.
#include "core/Global.h"
#include "online/DialogStinrgParam.h"
#include "online/NetworkUtility.h"
#include "platform/services/AlertDialog.h"
#include "shell/RootScene.h"

namespace tesk {

// Shows a failure to the player and closes the exchange it belongs to. The dialogs all go through
// showAlert, which passes the chosen index to a handler. A communication error can send the same
// mode again; a server error or a notice can only be acknowledged. GiveUp does what the mode still
// owes, such as finishing start-up, and EndExchange clears the flags in Global that the exchange
// held.
void NetworkUtility::showAlert(const std::string& title, const std::string& message, const std::string& close,
                               std::vector<std::string> buttons, std::function<void(const std::string&)> onClose) {
    auto alert = std::make_shared<AlertDialog>(title, message, close, std::move(buttons));
    std::weak_ptr<NetworkUtility> weak = weak_from_this();
    // A client that is gone by the answer has nothing left to do.
    alert->addEventListener(AlertCloseEvent::Type, Listener([weak, onClose = std::move(onClose)](Event& e) {
                                // Handlers capture a bare this; the lock taken here keeps the
                                // client alive until the handler returns.
                                if (auto self = weak.lock()) onClose(static_cast<AlertCloseEvent&>(e).index);
                            }));
    m_plAlertDialog = alert;
    alert->show();
}

void NetworkUtility::ConectErrorDialog(int mode) {
    std::string message = DialogStinrgParam::DI_CONECT_ERROR_TITLE_MESSAGE;
    if (mode == MODE_DOMAIN) message += DialogStinrgParam::DI_CONECT_ERROR_DOMAIN_MESSAGE;
    showAlert(DialogStinrgParam::DI_CONECT_ERROR_TITLE_STR, message, DialogStinrgParam::DI_RECONECT_STR,
              {DialogStinrgParam::DI_NO_RECONECT_STR}, [this, mode](const std::string& index) {
                  LoaderSpinerClose();
                  // "0" is the close label, which here means reconnect; any other index gives up.
                  if (index != "0") {
                      GiveUp(mode);
                      return;
                  }
                  // Again with the headers already built; G_DIALOG_OPEN stays, the exchange goes on.
                  switch (mode) {
                  case MODE_LINK_CHECK: InitiateSendStart(); break;
                  case MODE_SCORE: ScoreSendStart(); break;
                  case MODE_TROPHY: TrophiySendStart(); break;
                  case MODE_ADMOB: AdmobSendStart(); break;
                  case MODE_TROPHY_LIST: TrophyCompSendStart(); break;
                  case MODE_DOMAIN: DomainChangeSendStart(); break;
                  default: break;
                  }
              });
}

void NetworkUtility::ServerErrorDialog(int status) {
    std::string title = DialogStinrgParam::DI_SERVER_ERROR_TITLE_STR + std::to_string(status);
    const char* message = DialogStinrgParam::DI_SERVER_ERROR_MESSAGE_STR;
    // 450 replaces the whole title, so no number shows; 503 changes only the message and keeps its
    // status in the title.
    if (status == 450) {
        title = DialogStinrgParam::DI_UPDATE_TITLE_STR;
        message = DialogStinrgParam::DI_UPDATE_MESSAGE_STR;
    } else if (status == 503) {
        message = DialogStinrgParam::DI_MAINTENANCE_MESSAGE_STR;
    }
    // The run goes on without a server once one of these ends the start-up exchange.
    showAlert(title, message, DialogStinrgParam::DI_OK_STR, {}, [this](const std::string&) {
        LoaderSpinerClose();
        if (rootOn(RootScene::AUTH)) {
            // With an empty base address, AndroidIdGetStart shows a notice instead of sending any
            // mode but MODE_DOMAIN, and TrophySendCompChk answers false.
            DialogStinrgParam::DI_CONECT_DOMAIN.clear();
            StartUpEnd();
        }
        EndExchange();
    });
}

void NetworkUtility::NoticeDialog(int mode, const std::string& message) {
    showAlert(DialogStinrgParam::DI_NO_SERVICE_TITLE_STR, message, DialogStinrgParam::DI_OK_STR, {},
              [this, mode](const std::string&) { GiveUp(mode); });
}

void NetworkUtility::GiveUp(int mode) {
    LoaderSpinerClose();
    bool startUp = mode == MODE_LINK_CHECK || mode == MODE_ADMOB || mode == MODE_TROPHY_LIST || mode == MODE_DOMAIN;
    if (startUp && rootOn(RootScene::AUTH)) {
        if (mode == MODE_DOMAIN) DialogStinrgParam::DI_CONECT_DOMAIN.clear();
        StartUpEnd();
    } else if (mode == MODE_TROPHY) {
        // The root gets the end-of-upload event after a failed upload too.
        SendComp();
    }
    EndExchange();
}

void NetworkUtility::EndExchange() {
    Global::G_DIALOG_OPEN = false;
    Global::G_RANKING_SEND = false;
    // LinkCheckAnswer tests this flag before G_RANKING_SEND, so a stale one would turn a later
    // score request into a trophy upload.
    Global::G_TROPHY_SEND = false;
    Global::G_VRIM_BUTTON_TOUCH = false;
}

void NetworkUtility::Refuse(int mode) {
    trace(mode, "refused");
    // The upload flags are left alone: the exchange still running may need them when its link
    // check is answered.
    Global::G_DIALOG_OPEN = false;
    Global::G_VRIM_BUTTON_TOUCH = false;
}

}  // namespace tesk
