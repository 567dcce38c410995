#pragma once
// The companion service's answers, read without trusting them: an answer that is not JSON, or
// whose members have the wrong type, is refused (`ok` false) rather than half taken. The text
// "null" and members that are absent mean that there is nothing to take.
#include <optional>
#include <string>
#include <vector>

namespace tesk {

// The link check: "regist_status" 1, as a number or a text, means linked; anything else does not.
struct LinkAnswer {
    bool ok = false;
    bool linked = false;
};
LinkAnswer ReadLinkAnswer(const std::string& body);

// The base-address switch: the "url" to use from now on, when there is one.
struct DomainAnswer {
    bool ok = false;
    std::optional<std::string> url;
};
DomainAnswer ReadDomainAnswer(const std::string& body);

// The server's trophy list: the ids of "achieve_id_list" in the first element of "puzzle_list",
// those from 1 to 16 only; `listed` says whether that member was there at all.
struct TrophyListAnswer {
    bool ok = false;
    bool listed = false;
    std::vector<int> ids;
};
TrophyListAnswer ReadTrophyListAnswer(const std::string& body, int maxId);

// The house adverts of "list", in list order; absent texts are empty.
struct AdmobEntry {
    std::string imageUrl;  // "admob_image_url"
    std::string linkUrl;   // "admob_url"
};
struct AdmobAnswer {
    bool ok = false;
    std::vector<AdmobEntry> entries;
};
AdmobAnswer ReadAdmobAnswer(const std::string& body);

}  // namespace tesk
