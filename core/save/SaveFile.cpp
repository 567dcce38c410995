#include "core/save/SaveFile.h"

#include <cstdio>

#include "core/save/CriptRC4.h"
#include "core/save/SaveSettings.h"
#include "platform/Runtime.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {

SaveFile::SaveFile(std::string name, std::string valueMember, int recordCount)
    : name_(std::move(name)), valueMember_(std::move(valueMember)), recordCount_(recordCount) {}

std::string SaveFile::serialise(const std::vector<SaveRecord>& records) const {
    std::string plain;
    for (const auto& [key, value] : records)
        plain += amf3Encode(Amf3Value::object({{"Dif", Amf3Value::fromString(key)}, {valueMember_, value}}));
    return plain;
}

bool SaveFile::save(const std::vector<SaveRecord>& records) const {
    std::string error;
    if (services::privateStorage().write(name_, CriptRC4(SaveSettings::key).cript(serialise(records)), &error)) {
        if (Runtime::exists()) Runtime::current().traceEvent("save", name_);
        return true;
    }
    std::fprintf(stderr, "tesk: cannot save %s: %s\n", name_.c_str(), error.c_str());
    return false;
}

void SaveFile::refuse(const std::string& key) const {
    std::fprintf(stderr, "tesk: %s: the value of \"%s\" is out of range; it keeps its default\n", name_.c_str(),
                 key.c_str());
}

SaveFile::Loaded SaveFile::load() const {
    Loaded out;
    const auto& storage = services::privateStorage();
    if (!storage.exists(name_)) return out;
    out.existed = true;

    std::string problem;
    FileRead file = storage.read(name_);
    if (!file.ok) {
        problem = file.error;
    } else {
        std::string plain = CriptRC4(SaveSettings::key).cript(file.bytes);
        Amf3Reader reader(plain);
        try {
            while (!reader.atEnd() && static_cast<int>(out.records.size()) < recordCount_) {
                Amf3Value record = reader.readRecord();
                const Amf3Value* key = record.find("Dif");
                const Amf3Value* value = record.find(valueMember_);
                if (record.type != Amf3Value::Type::Object || !key || key->type != Amf3Value::Type::String || !value)
                    throw Amf3Error("record " + std::to_string(out.records.size() + 1) + " is not a \"Dif\" record");
                out.records.emplace_back(key->text, *value);
            }
            if (static_cast<int>(out.records.size()) < recordCount_)
                problem = "it holds " + std::to_string(out.records.size()) + " of its " + std::to_string(recordCount_) +
                          " records";
        } catch (const Amf3Error& e) {
            problem = e.what();
        }
    }
    if (problem.empty()) return out;

    std::string kept = name_ + ".bad";
    std::string error;
    if (!file.ok)
        std::fprintf(stderr, "tesk: %s cannot be read (%s); starting from its creation values\n", name_.c_str(),
                     problem.c_str());
    else if (!storage.write(kept, file.bytes, &error))
        std::fprintf(stderr, "tesk: %s is damaged (%s) and could not be kept aside: %s\n", name_.c_str(),
                     problem.c_str(), error.c_str());
    else {
        out.keptAside = true;
        std::fprintf(stderr, "tesk: %s is damaged (%s); kept aside as %s, starting from what could be read\n",
                     name_.c_str(), problem.c_str(), kept.c_str());
    }
    return out;
}

}  // namespace tesk
