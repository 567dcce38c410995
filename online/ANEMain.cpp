/*
 * Turns each public call into a named call through send(), which hooks up the context's answers on
 * first use and passes their type, code and level on to the wrapper's own listeners.
 */
#include "online/ANEMain.h"

#include "platform/services/NativeExtension.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {

ANEMain::ANEMain() : context(services::nativeExtension().createContext(NativeExtensionId)) {}

void ANEMain::send(const std::string& name, const std::vector<NativeArg>& args) {
    if (!context) return;
    // One listener serves all calls, as a second would deliver each answer twice. It is in place
    // before the call goes out, so an answer given during the call is not missed.
    if (!listening_) {
        listening_ = true;
        scope_.listen(*context, events::Status, [this](Event& e) {
            auto& answer = static_cast<StatusEvent&>(e);
            StatusEvent again(answer.type(), answer.code, answer.level);
            dispatchEvent(again);
        });
    }
    context->call(name, args, shared_from_this());
}

void ANEMain::callFocusChanged(int code) { send("funcFocus", {code}); }

void ANEMain::callReviewDialogShow() { send("funcReview", {}); }

void ANEMain::callShowDialog(const std::array<std::string, 4>& texts) {
    send("showDialog", {texts[0], texts[1], texts[2], texts[3]});
}

void ANEMain::callGetAndroidId() { send("getAndroidID", {0}); }

void ANEMain::callIntentListGet() { send("intentListGet", {0}); }

}  // namespace tesk
