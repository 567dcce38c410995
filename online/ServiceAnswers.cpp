#include "online/ServiceAnswers.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace tesk {

namespace {

using nlohmann::json;

// The answer as an object, or null for "nothing to take"; discarded when it is neither.
json parseAnswer(const std::string& body) {
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !(j.is_object() || j.is_null())) return json(json::value_t::discarded);
    return j;
}

// The member, or null when it is absent (or the answer has none).
const json& member(const json& object, const char* name) {
    static const json none;
    if (!object.is_object()) return none;
    auto it = object.find(name);
    return it == object.end() ? none : *it;
}

// A text member: absent is "", another type is refused.
bool textOf(const json& object, const char* name, std::string& out) {
    const json& m = member(object, name);
    if (m.is_null()) out.clear();
    else if (m.is_string()) out = m.get<std::string>();
    else return false;
    return true;
}

// A trophy id given as a number or as a text of digits; nothing when absent, "" or a text that is no number.
bool idOf(const json& value, std::optional<long long>& out) {
    out.reset();
    if (value.is_number_integer()) {
        out = value.get<long long>();
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) out = static_cast<long long>(d);
    } else if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        long long n = 0;
        auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (!s.empty() && err == std::errc() && end == s.data() + s.size()) out = n;
    } else {
        return value.is_null();
    }
    return true;
}

}  // namespace

LinkAnswer ReadLinkAnswer(const std::string& body) {
    json j = parseAnswer(body);
    if (j.is_discarded()) return {};
    const json& status = member(j, "regist_status");
    bool linked = (status.is_number() && status.get<double>() == 1) || (status.is_string() && status.get<std::string>() == "1");
    return {true, linked};
}

DomainAnswer ReadDomainAnswer(const std::string& body) {
    json j = parseAnswer(body);
    if (j.is_discarded()) return {};
    const json& url = member(j, "url");
    if (url.is_null()) return {true, std::nullopt};
    if (!url.is_string()) return {};
    return {true, url.get<std::string>()};
}

TrophyListAnswer ReadTrophyListAnswer(const std::string& body, int maxId) {
    json j = parseAnswer(body);
    if (j.is_discarded()) return {};
    TrophyListAnswer out{true, false, {}};
    const json& puzzles = member(j, "puzzle_list");
    if (puzzles.is_null() || (puzzles.is_array() && puzzles.empty())) return out;
    if (!puzzles.is_array() || !(puzzles[0].is_object() || puzzles[0].is_null())) return {};
    const json& list = member(puzzles[0], "achieve_id_list");
    if (list.is_null()) return out;
    if (!list.is_array()) return {};
    out.listed = true;
    for (const json& entry : list) {
        if (!entry.is_object()) return {};
        std::optional<long long> id;
        if (!idOf(member(entry, "achieve_id"), id)) return {};
        // The trophy flags have slots 1 to maxId only.
        if (id && *id >= 1 && *id <= maxId) out.ids.push_back(static_cast<int>(*id));
    }
    return out;
}

AdmobAnswer ReadAdmobAnswer(const std::string& body) {
    json j = parseAnswer(body);
    if (j.is_discarded()) return {};
    AdmobAnswer out{true, {}};
    const json& list = member(j, "list");
    if (list.is_null()) return out;
    if (!list.is_array()) return {};
    for (const json& entry : list) {
        if (!entry.is_object()) return {};
        AdmobEntry e;
        if (!textOf(entry, "admob_image_url", e.imageUrl) || !textOf(entry, "admob_url", e.linkUrl)) return {};
        out.entries.push_back(std::move(e));
    }
    return out;
}

}  // namespace tesk
