#pragma once
// The game's door to the app's native extension: one native context per wrapper, named calls
// through it, and every status answer of the context dispatched again from the wrapper, where
// the caller listens and reads the code. Make it with std::make_shared: a call keeps its wrapper
// alive until the answer has been delivered.
#include <array>
#include <vector>
#include <memory>
#include <string>

#include "platform/Events.h"
#include "platform/Scope.h"
#include "platform/services/NativeExtension.h"

namespace tesk {


class ANEMain : public EventDispatcher {
public:
    ANEMain();

    // "funcFocus": 1000 answers "do_yes" once the app has its focus back, 9 answers "policy" once
    // the terms are accepted; 6, 8 and 100 open the link-code entry, the terms page, the companion app.
    void callFocusChanged(int code = 1);
    // "funcReview": "review", "after" or "dismiss".
    void callReviewDialogShow();
    // "showDialog" with the yes label, the no label, the title and the message: "yes" or "no".
    void callShowDialog(const std::array<std::string, 4>& texts);
    // "getAndroidID": the answer's code is the device id.
    void callGetAndroidId();
    // "intentListGet": "success" when the companion app is installed.
    void callIntentListGet();

    // Null when this build has no such extension; calls then do nothing and nothing answers.
    std::shared_ptr<NativeContext> context;

private:
    void send(const std::string& name, const std::vector<NativeArg>& args);
    Scope scope_;
    bool listening_ = false;
};

}  // namespace tesk
