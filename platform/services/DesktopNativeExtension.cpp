/*
 * Answers the game's native calls by name, either straight away with a code or through an alert
 * whose pressed button picks the code. A context forwards the work to the extension that made it,
 * and answers go back through that same context together with the caller's keepAlive. Contexts and
 * the terms listener refer to the extension without owning it, so it must outlive them. Requests
 * for the terms screen share one alert and are answered together on acceptance.
 */
#include "platform/services/DesktopNativeExtension.h"

#include <cstdio>

#include "platform/services/DeviceId.h"

namespace tesk {

namespace {
// What the desktop shows for the prompts the phone would show natively.
const char* const ReviewTitle = "レビューのお願い";
const char* const ReviewMessage = "いつも遊んでいただきありがとうございます。\nよろしければレビューをお願いします。";
const char* const TermsTitle = "利用規約";
const char* const TermsMessage = "ご利用の前に利用規約をお読みいただき、\n同意のうえでお進みください。";
const char* const LinkTitle = "Vrim！連携";
const char* const LinkMessage = "連携コードの入力はVrim！アプリで行ってください。";
}  // namespace

class DesktopNativeExtension::Context : public NativeContext {
public:
    explicit Context(DesktopNativeExtension& owner) : owner_(owner) {}
    using NativeContext::postAnswer;

    // Some calls get no answer: an unknown name, a showDialog short of texts and several focus
    // codes post nothing back.
    void call(const std::string& name, const std::vector<NativeArg>& args, std::shared_ptr<void> keepAlive) override {
        if (name == "getAndroidID") {
            postAnswer(loadOrMakeDeviceId(owner_.storage_), keepAlive);
        } else if (name == "funcFocus") {
            const int* code = intArg(args, 0);
            // A missing code counts as 1, which has no case in focus, so nothing happens.
            owner_.focus(*this, code ? *code : 1, keepAlive);
        } else if (name == "funcReview") {
            // Labels and codes pair up by position: pressing the second label, index 1, answers
            // "after".
            owner_.prompt(*this, keepAlive, ReviewTitle, ReviewMessage, {"レビューする", "あとで", "閉じる"},
                          {"review", "after", "dismiss"});
        } else if (name == "showDialog") {
            const std::string *yes = textArg(args, 0), *no = textArg(args, 1), *title = textArg(args, 2),
                              *message = textArg(args, 3);
            if (!yes || !no || !title || !message) {
                std::fprintf(stderr, "tesk: native showDialog needs four texts (yes, no, title, message)\n");
                return;
            }
            // The yes text becomes the alert's close button, index 0, so closing answers "yes".
            owner_.prompt(*this, keepAlive, *title, *message, {*yes, *no}, {"yes", "no"});
        } else if (name == "intentListGet") {
            postAnswer(owner_.companionInstalled() ? "success" : "not_installed", keepAlive);
        } else {
            std::fprintf(stderr, "tesk: native call \"%s\" is not available on this system\n", name.c_str());
        }
    }

private:
    DesktopNativeExtension& owner_;
};

DesktopNativeExtension::DesktopNativeExtension(const PrivateStorage& storage, UrlOpener& opener,
                                               DesktopNativeSettings settings)
    : storage_(storage), opener_(opener), settings_(std::move(settings)) {}

std::shared_ptr<NativeContext> DesktopNativeExtension::createContext(const std::string& extensionId) {
    if (extensionId != NativeExtensionId) return nullptr;
    return std::make_shared<Context>(*this);
}

bool DesktopNativeExtension::companionInstalled() const { return opener_.hasHandler(settings_.companionScheme); }

void DesktopNativeExtension::focus(Context& from, int code, std::shared_ptr<void> keepAlive) {
    switch (code) {
    case FocusResume:
        // The window has its focus back by the time the game asks.
        from.postAnswer("do_yes", keepAlive);
        break;
    case FocusTermsScreen:
        // Queued before the screen is shown: if it is already up, showTermsScreen returns at once
        // and this request waits with the others.
        termsWaiting_.push_back({std::static_pointer_cast<NativeContext>(from.shared_from_this()), keepAlive});
        showTermsScreen();
        break;
    case FocusCompanion:
        // Without an app that handles the scheme this does nothing.
        if (companionInstalled()) opener_.open(settings_.companionScheme + "://");
        break;
    case FocusTermsPage:
        opener_.open(settings_.termsPageUrl);
        break;
    case FocusLinkCode: {
        // The local pointer may go at the end of the case, as the shown alert is held by its
        // display node.
        auto note = std::make_shared<AlertDialog>(LinkTitle, LinkMessage, "OK");
        note->show();
        break;
    }
    default:
        break;
    }
}

void DesktopNativeExtension::prompt(Context& from, std::shared_ptr<void> keepAlive, const std::string& title,
                                    const std::string& message, std::vector<std::string> labels,
                                    std::vector<std::string> codes) {
    // AlertDialog takes the close label separately and puts it back at index 0, so button indexes
    // still match the codes. The labels must not be empty, since front and erase need an element.
    std::string close = labels.front();
    labels.erase(labels.begin());
    auto alert = std::make_shared<AlertDialog>(title, message, close, labels);
    auto context = std::static_pointer_cast<Context>(from.shared_from_this());
    // The listener holds the context and the caller's wrapper until the answer; the alert holds the listener.
    alert->addEventListener(AlertCloseEvent::Type, Listener([context, keepAlive, codes](Event& e) {
                                auto index = std::stoul(static_cast<AlertCloseEvent&>(e).index);
                                if (index < codes.size()) context->postAnswer(codes[index], keepAlive);
                            }));
    alert->show();
}

void DesktopNativeExtension::showTermsScreen() {
    if (termsScreen_ && termsScreen_->showing()) return;
    termsScreen_ = std::make_shared<AlertDialog>(TermsTitle, TermsMessage, "同意する", std::vector<std::string>{"利用規約を読む"});
    termsScreen_->addEventListener(AlertCloseEvent::Type, Listener([this](Event& e) {
                                       if (static_cast<AlertCloseEvent&>(e).index == "1") {
                                           // Reading the terms leaves the screen up until they are accepted.
                                           opener_.open(settings_.termsPageUrl);
                                           // An answered alert cannot be shown again, so a new one
                                           // replaces it. The posted answer still holds the old
                                           // one, so its running listener survives the reset, and
                                           // termsWaiting_ stays as it was.
                                           termsScreen_.reset();
                                           showTermsScreen();
                                           return;
                                       }
                                       termsScreen_.reset();
                                       // The list is emptied before answering, so a request that
                                       // comes in later starts a new wait.
                                       auto waiting = std::move(termsWaiting_);
                                       termsWaiting_.clear();
                                       for (auto& w : waiting)
                                           std::static_pointer_cast<Context>(w.context)->postAnswer("policy", w.keepAlive);
                                   }));
    termsScreen_->show();
}

}  // namespace tesk
