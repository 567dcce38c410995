/*
 * Splits the properties text into lines and files each value under the key its line begins with.
 * Prefixes and the Index enum grow from the same macro list, so position i means the same key in
 * both. A key that is not found keeps an empty value.
 */
#include "online/CheckAndroidProp.h"

#include "platform/services/ServiceAccess.h"

namespace tesk {

namespace {
constexpr const char* Prefixes[] = {
#define TESK_PROPERTY_PREFIX(prefix, name) prefix,
    TESK_BUILD_PROPERTIES(TESK_PROPERTY_PREFIX)
#undef TESK_PROPERTY_PREFIX
};
}  // namespace

CheckAndroidProp::CheckAndroidProp() : CheckAndroidProp(services::buildProperties().value_or("")) {}

CheckAndroidProp::CheckAndroidProp(const std::string& text) {
    isSuccess_ = !text.empty();
    if (isSuccess_) parse(text);
}

std::vector<std::string> CheckAndroidProp::convertStringToArray(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Steps over the LF of a CR LF pair, which would otherwise end an extra empty line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // Keeps a last line without a line end; a text that closes with one yields a final empty line.
    lines.push_back(std::move(line));
    return lines;
}

// The first prefix a line begins with takes it; its value runs from the first "=" to the next.
void CheckAndroidProp::parse(const std::string& text) {
    for (const std::string& line : convertStringToArray(text)) {
        for (int i = 0; i < PropertyCount; ++i) {
            if (!line.starts_with(Prefixes[i])) continue;
            auto eq = line.find('=');
            if (eq != std::string::npos) {
                auto next = line.find('=', eq + 1);
                // With "ro.build.id=AB=CD", eq is 11 and next is 14, so two characters are taken:
                // "AB". If a key comes twice, the later line wins.
                values_[i] = line.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
            } else {
                values_[i].clear();
            }
            break;
        }
    }
}

}  // namespace tesk
