#pragma once
// Opening addresses in the system: store pages, the terms page, the companion app's "spvrim://".
#include <string>
#include <vector>

namespace tesk {

// http, https and "spvrim://" only; no control characters, no leading '-'.
bool isOpenableUrl(const std::string& url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (and nothing started) for a URL that isOpenableUrl refuses or that could not be handed on.
    virtual bool open(const std::string& url) = 0;
    // Whether some program is registered for the scheme ("spvrim").
    virtual bool hasHandler(const std::string& scheme) const = 0;
};

// Starts `xdg-open URL` with an argument vector, never through a shell.
class SystemUrlOpener : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string openProgram = "xdg-open", std::string queryProgram = "xdg-mime")
        : open_(std::move(openProgram)), query_(std::move(queryProgram)) {}
    bool open(const std::string& url) override;
    // Asks `xdg-mime query default x-scheme-handler/SCHEME`.
    bool hasHandler(const std::string& scheme) const override;

private:
    std::string open_, query_;
};

// Headless: keeps the URLs instead of opening them, and traces them.
class RecordingUrlOpener : public UrlOpener {
public:
    explicit RecordingUrlOpener(std::vector<std::string> handledSchemes = {}) : handled_(std::move(handledSchemes)) {}
    bool open(const std::string& url) override;
    bool hasHandler(const std::string& scheme) const override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> handled_;
    std::vector<std::string> opened_;
};

}  // namespace tesk
