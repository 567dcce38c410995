/*
 * Turns key/value records into one enciphered file and back, and decides what happens to a file
 * that fails. Saving encodes the records, enciphers the whole and hands it to private storage.
 * Loading reverses this and applies values as they are decoded, so they are already in place when
 * the damage list decides between Sound and keepAside. A process-wide set of held files links the
 * two paths: load fills or clears it, and save refuses whatever is in it.
 */
#include "core/save/SaveFile.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/save/CriptRC4.h"
#include "core/save/SaveSettings.h"
#include "platform/Printable.h"
#include "platform/Runtime.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {

namespace {
// Files left alone this run, by folder and name: a later save must not write over them.
std::set<std::string>& heldFiles() {
    // Shared by all SaveFile objects, so a hold set through one also stops a save through another
    // with the same folder and name.
    static std::set<std::string> held;
    return held;
}

std::string heldKey(const std::string& name) { return services::privateStorage().folder() + "/" + name; }

// A key out of a damaged file, fit for a terminal: short, control and broken bytes escaped.
std::string shown(const std::string& key) { return "\"" + printable(key, 32) + "\""; }

std::string joined(const std::vector<std::string>& lines, const char* separator = "; ") {
    std::string out;
    for (const auto& line : lines) {
        if (!out.empty()) out += separator;
        out += line;
    }
    return out;
}

std::string keptName(const std::string& name, int copy) {
    return copy == 0 ? name + ".bad" : name + ".bad." + std::to_string(copy);
}
}  // namespace

SaveFile::SaveFile(std::string name, std::string valueMember, std::vector<std::string> keys, Apply apply)
    : name_(std::move(name)), valueMember_(std::move(valueMember)), keys_(std::move(keys)), apply_(std::move(apply)) {}

std::string SaveFile::serialise(const std::vector<SaveRecord>& records) const {
    std::string plain;
    // A separate encode per record gives it fresh reference tables, matching the readRecord call
    // that reads it back.
    for (const auto& [key, value] : records)
        plain += amf3Encode(Amf3Value::object({{"Dif", Amf3Value::fromString(key)}, {valueMember_, value}}));
    return plain;
}

bool SaveFile::save(const std::vector<SaveRecord>& records) const {
    if (heldFiles().count(heldKey(name_))) {
        std::fprintf(stderr, "tesk: %s is not saved: it could not be read or kept aside at start, so it is left alone\n",
                     name_.c_str());
        return false;
    }
    std::string error;
    if (services::privateStorage().write(name_, CriptRC4(SaveSettings::key).cript(serialise(records)), &error)) {
        if (Runtime::exists()) Runtime::current().traceEvent("save", name_);
        return true;
    }
    std::fprintf(stderr, "tesk: cannot save %s: %s\n", name_.c_str(), error.c_str());
    return false;
}

std::vector<std::string> SaveFile::decode(const std::string& bytes) const {
    std::vector<std::string> damage;
    if (bytes.size() > MaxBytes) {
        damage.push_back("it is " + std::to_string(bytes.size()) + " bytes long, more than any save");
        return damage;
    }
    const std::string plain = CriptRC4(SaveSettings::key).cript(bytes);
    Amf3Reader reader(plain, MaxEntries);
    std::set<std::string> seen;
    try {
        // At most one record per expected key is read. A fifteenth record in a 14-key file is not
        // parsed and shows up below as leftover bytes.
        for (std::size_t index = 1; index <= keys_.size() && !reader.atEnd(); ++index) {
            Amf3Value record = reader.readRecord();
            const Amf3Value* key = record.find("Dif");
            const Amf3Value* value = record.find(valueMember_);
            // Tested before key and value are used, since find returns null for an absent member.
            // The throw ends the reading, but records applied earlier stay applied.
            if (record.type != Amf3Value::Type::Object || !key || key->type != Amf3Value::Type::String || !value)
                throw Amf3Error("record " + std::to_string(index) + " is not a \"Dif\" record");
            const std::string at = "record " + std::to_string(index);
            // An unknown or repeated key costs only its own record, and reading goes on. The first
            // of two equal keys wins, and a key whose value is refused still counts as seen, so it
            // is not also reported missing.
            if (std::find(keys_.begin(), keys_.end(), key->text) == keys_.end())
                damage.push_back(at + " has the unknown key " + shown(key->text));
            else if (!seen.insert(key->text).second)
                damage.push_back(at + " repeats the key " + shown(key->text));
            else
                apply_(key->text, *value, damage);
        }
        if (!reader.atEnd())
            damage.push_back(std::to_string(plain.size() - reader.position()) + " bytes follow the last record");
    } catch (const Amf3Error& e) {
        // Nothing after a broken record is read. With four keys in order and a break in the third
        // record, the list gets this message and then the last two keys as missing.
        damage.push_back(e.what());
    }
    std::vector<std::string> missing;
    for (const auto& key : keys_)
        if (!seen.count(key)) missing.push_back(shown(key));
    if (missing.size() == keys_.size())
        damage.push_back("no record could be read");
    else if (!missing.empty())
        damage.push_back("no record for " + joined(missing, ", "));
    return damage;
}

SaveFile::Loaded SaveFile::keepAside(const std::vector<std::string>& damage) const {
    const auto& storage = services::privateStorage();
    std::string why;
    for (int copy = 0; copy < MaxKeptCopies; ++copy) {
        const std::string kept = keptName(name_, copy);
        auto result = storage.keepCopy(name_, kept, &why);
        // Only a taken name leads to another try. With all ten taken, the reason ends up naming
        // the last one, ".bad.9".
        if (result == PrivateStorage::Keep::NameTaken) {
            why = "every name up to " + kept + " is taken";
            continue;
        }
        if (result == PrivateStorage::Keep::Failed) break;
        std::fprintf(stderr, "tesk: %s is damaged (%s); kept aside as %s, starting from what could be read\n",
                     name_.c_str(), joined(damage).c_str(), kept.c_str());
        return Loaded::Repaired;
    }
    // This damaged file could not be copied, so later saves have to be kept from replacing it.
    heldFiles().insert(heldKey(name_));
    std::fprintf(stderr,
                 "tesk: %s is damaged (%s) and cannot be kept aside (%s); playing on with what could be read, and "
                 "the file is left alone\n",
                 name_.c_str(), joined(damage).c_str(), why.c_str());
    return Loaded::Held;
}

SaveFile::Loaded SaveFile::load() const {
    const auto& storage = services::privateStorage();
    heldFiles().erase(heldKey(name_));
    storage.removeLeftoverTemporaries(name_);
    if (!storage.exists(name_)) return Loaded::Missing;

    FileRead file = storage.read(name_, MaxBytes);
    // Tested before ok, so an oversized file goes the way of a damaged one and not of an
    // unreadable one.
    if (file.tooLarge) return keepAside({"it is more than " + std::to_string(MaxBytes) + " bytes long, larger than any save"});
    if (!file.ok) {
        // Nothing was applied and the content may be intact, so a save of the current values must
        // not overwrite it.
        heldFiles().insert(heldKey(name_));
        std::fprintf(stderr,
                     "tesk: %s cannot be read (%s); playing on with its creation values, and the file is left alone\n",
                     name_.c_str(), file.error.c_str());
        return Loaded::Held;
    }
    std::vector<std::string> damage = decode(file.bytes);
    return damage.empty() ? Loaded::Sound : keepAside(damage);
}

}  // namespace tesk
