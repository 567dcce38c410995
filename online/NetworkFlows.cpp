// What the client does with each answer, and the flows built from its modes: the start-up
// exchange, the companion-app step, the uploads, the house adverts and the terms check.
#include "core/Global.h"
#include "core/events/NetworkEvents.h"
#include "core/save/TrophySaveData.h"
#include "core/trophy/TrophyParam.h"
#include "online/ANEMain.h"
#include "online/DialogStinrgParam.h"
#include "online/NetworkUtility.h"
#include "platform/DisplayObject.h"
#include "platform/Runtime.h"
#include "platform/services/PageCheck.h"
#include "platform/services/PictureLoader.h"
#include "platform/services/ServiceAccess.h"
#include "shell/RootScene.h"
#include "shell/TitleScreen.h"
#include "shell/title/AdmobSlots.h"

namespace tesk {

namespace {

// Carries an exchange from a parsed answer to its next request, dialog or screen. At start-up the
// domain answer leads to the link check; a linked player's trophy list comes next, then the
// adverts, while an unlinked player goes straight to the adverts, and StartUpEnd closes the chain.
// The same link check also serves the uploads and the companion button, so flags in Global decide
// where its answer goes. Handlers run after release() has cleared the busy mark, which lets them
// start the next request themselves.
constexpr int FocusLinkCode = 6, FocusTermsPage = 8, FocusCompanion = 100;

// A wrapper made for this one call; nothing waits for an answer.
void focus(int code) { std::make_shared<ANEMain>()->callFocusChanged(code); }

// The request paths begin with a slash, so a base ending in "//" must lose both to avoid doubled
// slashes when they are joined.
std::string withoutTrailingSlash(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

void NetworkUtility::takeAnswer(int mode, const std::string& body) {
    // Returns true once the answer was readable and handed on, whatever it said: an unlinked
    // player is still a taken answer.
    auto taken = [this, mode](const auto& answer, auto handle) {
        if (!answer.ok) return false;
        trace(mode, "ok");
        (this->*handle)(answer);
        return true;
    };
    // Each reader is paired with its handler, and only the reader of the current mode runs. A mode
    // without a pair yields false and ends in the error dialog.
    bool ok = mode == MODE_LINK_CHECK    ? taken(ReadLinkAnswer(body), &NetworkUtility::LinkCheckAnswer)
              : mode == MODE_ADMOB       ? taken(ReadAdmobAnswer(body), &NetworkUtility::AdmobListTake)
              : mode == MODE_TROPHY_LIST ? taken(ReadTrophyListAnswer(body, TrophyParam::TROPHY_COUNT),
                                                 &NetworkUtility::TrophyListTake)
                                         : mode == MODE_DOMAIN && taken(ReadDomainAnswer(body), &NetworkUtility::DomainAnswerTake);
    if (ok) return;
    // Never a spinner left for an answer that cannot be taken.
    trace(mode, "bad_answer");
    ConectErrorDialog(mode);
}

void NetworkUtility::LinkCheckAnswer(const LinkAnswer& answer) {
    Global::G_CONECT_SUCESS_FLAG = answer.linked;
    // The companion button comes before the upload flags. If the player has left the title
    // meanwhile, the step is dropped and the flags are cleared.
    if (Global::G_VRIM_BUTTON_TOUCH) {
        if (rootOn(RootScene::TITLE)) {
            VrimAppliStep();
        } else {
            LoaderSpinerClose();
            EndExchange();
        }
        return;
    }
    if (answer.linked) {
        // The link check showed the spinner and the uploads show none of their own, so it is
        // hidden before they start. The start call clears the upload flag itself.
        if (Global::G_TROPHY_SEND) {
            LoaderSpinerClose();
            TrophiySendStart();
        } else if (Global::G_RANKING_SEND) {
            LoaderSpinerClose();
            ScoreSendStart();
        } else {
            TrophyCompSendStart();
        }
        return;
    }
    if (Global::G_TROPHY_SEND) {
        // The link check's post() left m_iNetMode at MODE_LINK_CHECK; from here the client counts
        // as being in the upload's mode.
        m_iNetMode = MODE_TROPHY;
        Global::G_TROPHY_SEND = false;
        showAlert(DialogStinrgParam::DI_TROPHY_NO_CONECT_1_STR, DialogStinrgParam::DI_TROPHY_NO_CONECT_2_STR,
                  DialogStinrgParam::DI_OK_STR, {}, [this](const std::string&) {
                      LoaderSpinerClose();
                      // Nothing was sent, yet the end-of-upload event still goes out, as it does
                      // after a real upload.
                      SendComp();
                      Global::G_DIALOG_OPEN = false;
                  });
    } else if (Global::G_RANKING_SEND) {
        Global::G_RANKING_SEND = false;
        showAlert(DialogStinrgParam::DI_SCORE_NO_CONECT_1_STR, DialogStinrgParam::DI_SCORE_NO_CONECT_2_STR,
                  DialogStinrgParam::DI_OK_STR, {}, [this](const std::string&) {
                      LoaderSpinerClose();
                      Global::G_DIALOG_OPEN = false;
                  });
    } else {
        // An unlinked player skips the trophy list. The link check's spinner stays up until the
        // advert step hides it.
        AdmobSendStart();
    }
}

// The base address named by the service is taken only when it is an https address of a server.
void NetworkUtility::DomainAnswerTake(const DomainAnswer& answer) {
    // Without a usable address the base stays at the production address that DomainChangeSendStart
    // put there, and the link check runs against that.
    if (answer.url && isHttpsBaseAddress(*answer.url)) DialogStinrgParam::DI_CONECT_DOMAIN = withoutTrailingSlash(*answer.url);
    else if (answer.url) trace(MODE_DOMAIN, "address_refused");
    LoaderSpinerClose();
    // The link check passes the device-id gate again, which rebuilds the headers and clears both
    // upload flags in SwitchNetMode. This needs the busy mark already gone, or AndroidIdGetStart
    // would refuse.
    funcNetMode(MODE_LINK_CHECK);
    AndroidIdGetStart();
}

void NetworkUtility::TrophyListTake(const TrophyListAnswer& answer) {
    if (answer.listed) {
        for (int id : answer.ids) {
            // The lists are merged, not replaced: an id the server names becomes both earned and
            // known here, and trophies it does not name keep their state. If it names 5, both
            // arrays hold 1 at 5, and TrophySendCompChk no longer counts 5 as waiting.
            TrophyParam::T_CONECT_SUCCESS_ARR.set(id, 1);
            TrophyParam::T_SUCCESS_ARR.set(id, 1);
        }
        if (auto r = root(); r && r->m_mTrophyData) r->m_mTrophyData->TrophySave();
    }
    // AdmobEnd sets this flag. Once the pictures are in, a later trophy list goes straight to the
    // screen step below.
    if (!Global::G_ADMOB_GET_COMP) {
        AdmobSendStart();
        return;
    }
    LoaderSpinerClose();
    if (rootOn(RootScene::TITLE) && !Global::G_VRIM_BUTTON_TOUCH) showTitleAdverts();
    if (rootOn(RootScene::AUTH)) StartUpEnd();
}

void NetworkUtility::AdmobListTake(const AdmobAnswer& answer) {
    // G_ADMOB_GET_COMP is not set on this path, so the next trophy list asks for adverts again.
    if (answer.entries.empty()) {
        LoaderSpinerClose();
        if (rootOn(RootScene::TITLE)) {
            if (Global::G_VRIM_BUTTON_TOUCH) VrimAppliStep();
            else showTitleAdverts();
        }
        if (rootOn(RootScene::AUTH)) StartUpEnd();
        return;
    }
    // The title shows the first slots only; pictures it would never show are not fetched.
    m_aAdmobInfo.assign(answer.entries.begin(),
                        answer.entries.begin() + std::min<std::size_t>(answer.entries.size(), ADMOB_SLOTS));
    m_iImageCount = static_cast<int>(m_aAdmobInfo.size());
    // The entries, pictures and link addresses are lists of equal length sharing the index
    // m_iAdmobCount, so they must be sized together.
    m_aLoadImage.assign(m_aAdmobInfo.size(), nullptr);
    Global::G_ADMOB_IMAGE_URL.assign(m_aAdmobInfo.size(), "");
    m_iAdmobCount = 0;
    AdmobImageLoad();
}

// One picture at a time, in list order, fetched like any picture: no service headers.
void NetworkUtility::AdmobImageLoad() {
    // m_iAdmobCount must be below m_iImageCount here; the callers see to that by handling an empty
    // list apart and testing the count before each further load.
    const AdmobEntry& entry = m_aAdmobInfo[static_cast<std::size_t>(m_iAdmobCount)];
    Global::G_ADMOB_IMAGE_URL[static_cast<std::size_t>(m_iAdmobCount)] = entry.linkUrl;
    // The previous answer's release() cleared the mark; setting it again makes the client refuse
    // other exchanges between pictures too.
    busy_ = true;
    std::weak_ptr<NetworkUtility> weak = weak_from_this();
    send_lv = PictureLoader(services::http()).load(
        entry.imageUrl,
        [weak](std::shared_ptr<BitmapData> picture) {
            if (auto self = weak.lock()) self->AdmobImageDone(std::move(picture));
        },
        [weak](const std::string&) {
            if (auto self = weak.lock()) self->AdmobImageDone(nullptr);
        });
}

// A picture that fails leaves its slot empty, so the lists stay aligned and the banner skips it.
void NetworkUtility::AdmobImageDone(std::shared_ptr<BitmapData> picture) {
    release();
    trace(MODE_ADMOB, picture ? "picture_ok" : "picture_failed");
    m_aLoadImage[static_cast<std::size_t>(m_iAdmobCount)] = std::move(picture);
    // With three entries, the counts 1 and 2 load the next picture, and 3 ends the run.
    if (++m_iAdmobCount < m_iImageCount) {
        AdmobImageLoad();
        return;
    }
    AdmobEnd();
}

void NetworkUtility::AdmobEnd() {
    // The global list shares ownership of the pictures, so they outlast this client.
    Global::G_ADMOB_IMAGE_LOADER = m_aLoadImage;
    Global::G_ADMOB_GET_COMP = true;
    LoaderSpinerClose();
    m_iAdmobCount = 0;
    int loaded = 0;
    // Adds 1 for each picture that arrived: three slots with one failure trace as 2.
    for (auto& p : m_aLoadImage) loaded += p != nullptr;
    Runtime::current().traceEvent("advert", std::to_string(loaded));
    if (rootOn(RootScene::TITLE) && !Global::G_VRIM_BUTTON_TOUCH) showTitleAdverts();
    if (rootOn(RootScene::AUTH)) StartUpEnd();
}

void NetworkUtility::showTitleAdverts() {
    auto r = root();
    // Does nothing when the root is gone or its title is absent or of another type.
    if (auto* title = r ? dynamic_cast<TitleScreen*>(r->mc_Title.get()) : nullptr) title->AdmobSetUpShow();
}

void NetworkUtility::SendComp() {
    if (auto r = root()) {
        NetworkEvents done(NetworkEvents::SEND_COMP);
        r->dispatchEvent(done);
    }
}

void NetworkUtility::StartUpEnd() {
    LoaderSpinerClose();
    if (Global::_stage) {
        // The event goes out before the root leaves its present label for LOGO.
        NetworkEvents comp(NetworkEvents::COMP);
        Global::_stage->dispatchEvent(comp);
    }
    if (auto r = root()) r->gotoAndStop(RootScene::LOGO);
}

// After the companion button's link check: the link-code entry, or the companion app or its store page.
void NetworkUtility::VrimAppliStep() {
    if (!Global::G_CONECT_SUCESS_FLAG) {
        showAlert(DialogStinrgParam::DI_LINK_CODE_TITLE_STR, DialogStinrgParam::DI_LINK_CODE_MESSAGE_STR,
                  DialogStinrgParam::DI_YES_STR, {DialogStinrgParam::DI_NO_STR}, [this](const std::string& index) {
                      LoaderSpinerClose();
                      // Yes leaves G_VRIM_BUTTON_TOUCH set while the link-code step goes on; only
                      // No clears it.
                      if (index == "0") focus(FocusLinkCode);
                      else Global::G_VRIM_BUTTON_TOUCH = false;
                      Global::G_DIALOG_OPEN = false;
                  });
        return;
    }
    // Kept in the member so that the wrapper lives until its status event arrives.
    ane = std::make_shared<ANEMain>();
    appCheckListener_ = Listener([this](Event& e) {
        // Taken off first, so that one check reacts to a single status event; anything but
        // "success" leads to the store offer.
        scope_.unlisten(*e.currentTarget(), events::Status, appCheckListener_);
        if (static_cast<StatusEvent&>(e).code != "success") {
            VrimAppliGetDialog();
            return;
        }
        LoaderSpinerClose();
        showAlert(DialogStinrgParam::DI_APP_START_TITLE_STR, DialogStinrgParam::DI_APP_START_MESSAGE_STR,
                  DialogStinrgParam::DI_YES_STR, {DialogStinrgParam::DI_NO_STR}, [](const std::string& index) {
                      if (index == "0") focus(FocusCompanion);
                      else Global::G_VRIM_BUTTON_TOUCH = false;
                      Global::G_DIALOG_OPEN = false;
                  });
    });
    // Listening starts before the call, so an answer given during the call is not missed.
    scope_.listen(*ane, events::Status, appCheckListener_);
    ane->callIntentListGet();
}

void NetworkUtility::VrimAppliGetDialog() {
    LoaderSpinerClose();
    showAlert(DialogStinrgParam::DI_APP_MISSING_TITLE_STR, DialogStinrgParam::DI_APP_MISSING_MESSAGE_STR,
              DialogStinrgParam::DI_CLOSE_STR, {DialogStinrgParam::DI_STORE_STR}, [](const std::string& index) {
                  // Index "0" is the close label and "1" the store button. Opening the store
                  // leaves the button flag set, as Yes does in the other companion dialogs.
                  if (index == "1") services::urlOpener().open(DialogStinrgParam::DI_VRIM_STORE_URL);
                  else Global::G_VRIM_BUTTON_TOUCH = false;
                  Global::G_DIALOG_OPEN = false;
              });
}

// Reached from onStatus on any 2xx status; the answer's body is not read.
void NetworkUtility::ScoreSent() {
    showAlert(DialogStinrgParam::DI_CONECT_SUCESS_SCORE, "", DialogStinrgParam::DI_OK_STR, {}, [this](const std::string&) {
        LoaderSpinerClose();
        Global::G_DIALOG_OPEN = false;
    });
}

// Only the trophies this upload carried become known to the server.
void NetworkUtility::TrophySent() {
    showAlert(DialogStinrgParam::DI_CONECT_SUCESS_TROPHY, "", DialogStinrgParam::DI_OK_STR, {}, [this](const std::string&) {
        LoaderSpinerClose();
        Global::G_DIALOG_OPEN = false;
        SendComp();
    });
    // Marked and saved at once, without waiting for the dialog to close. If 2 and 5 were sent and
    // 7 was earned meanwhile, 7 stays unknown to the server and can go with a later upload.
    for (int id : sentTrophies_) TrophyParam::T_CONECT_SUCCESS_ARR.set(id, 1);
    if (auto r = root(); r && r->m_mTrophyData) r->m_mTrophyData->TrophySave();
}

// The terms page is loaded off-screen, without the service headers, only to see that it loads.
void NetworkUtility::WebConectChk() {
    // This check does not go through post(), so it sets the mode and busy mark and aborts the old
    // transfer itself.
    m_iNetMode = MODE_TERMS;
    busy_ = true;
    if (send_lv) send_lv->abort();
    std::weak_ptr<NetworkUtility> weak = weak_from_this();
    send_lv = checkPage(services::http(), DialogStinrgParam::DI_CONECT_DOMAIN + "/terms/terms_list.php?id=5",
                        [weak](bool loaded, const std::string&) {
                            if (auto self = weak.lock()) self->TermsChecked(loaded);
                        });
    showSpinner();
}

// A failed check gets a plain notice with no offer to reconnect, unlike the modes that end in
// ConectErrorDialog.
void NetworkUtility::TermsChecked(bool loaded) {
    release();
    trace(MODE_TERMS, loaded ? "ok" : "failed");
    if (loaded) {
        showAlert(DialogStinrgParam::DI_TERMS_TITLE_STR, DialogStinrgParam::DI_TERMS_MESSAGE_STR, DialogStinrgParam::DI_YES_STR,
                  {DialogStinrgParam::DI_NO_STR}, [this](const std::string& index) {
                      LoaderSpinerClose();
                      if (index == "0") focus(FocusTermsPage);
                      Global::G_DIALOG_OPEN = false;
                  });
    } else {
        showAlert(DialogStinrgParam::DI_CONECT_ERROR_TITLE_STR, DialogStinrgParam::DI_TERMS_ERROR_MESSAGE_STR,
                  DialogStinrgParam::DI_CLOSE_STR, {}, [this](const std::string&) { LoaderSpinerClose(); });
    }
}

}  // namespace tesk
