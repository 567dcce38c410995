#pragma once
// The native extension on a desktop: the device id from private storage, the prompts as in-game
// dialogs, the companion app and the terms page through the URL opener.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AlertDialog.h"
#include "platform/services/NativeExtension.h"
#include "platform/services/PrivateStorage.h"
#include "platform/services/UrlOpener.h"

namespace tesk {

struct DesktopNativeSettings {
    std::string termsPageUrl;              // opened by focus code 8 and the terms screen
    std::string companionScheme = "spvrim";
};

class DesktopNativeExtension : public NativeExtension {
public:
    DesktopNativeExtension(const PrivateStorage& storage, UrlOpener& opener, DesktopNativeSettings settings = {});
    std::shared_ptr<NativeContext> createContext(const std::string& extensionId) override;

    // Focus codes.
    static constexpr int FocusLinkCode = 6, FocusTermsPage = 8, FocusTermsScreen = 9, FocusCompanion = 100,
                         FocusResume = 1000;

private:
    class Context;
    struct Waiting {
        std::shared_ptr<NativeContext> context;
        std::shared_ptr<void> keepAlive;
    };
    void focus(Context& from, int code, std::shared_ptr<void> keepAlive);
    // An alert whose button index maps to the answer code; the caller is kept until then.
    void prompt(Context& from, std::shared_ptr<void> keepAlive, const std::string& title, const std::string& message,
                std::vector<std::string> labels, std::vector<std::string> codes);
    void showTermsScreen();
    bool companionInstalled() const;

    const PrivateStorage& storage_;
    UrlOpener& opener_;
    DesktopNativeSettings settings_;
    std::shared_ptr<AlertDialog> termsScreen_;  // one at most
    std::vector<Waiting> termsWaiting_;
};

}  // namespace tesk
