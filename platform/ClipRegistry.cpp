/*
 * Keeps one process-wide table from class name to factory and contract, and makes clips from it.
 * Creation asks the table first and falls back to the clip library, so a registered class takes
 * precedence over a plain definition of the same name. The problem report works the other way
 * round: it starts from the library's definition and runs the registered contract over it.
 * Creation itself does not run that check.
 */
#include "platform/ClipRegistry.h"

#include <cstdio>
#include <set>

#include "platform/MovieClip.h"

namespace tesk {

namespace {
struct Entry {
    ClipRegistry::Factory factory;
    ClipContract contract;
};
// Built on the first call, so registrations made while statics are being initialised find it ready
// in whatever order they run.
std::map<std::string, Entry>& table() {
    static std::map<std::string, Entry> t;
    return t;
}
}  // namespace

std::vector<std::string> ClipContract::check(const ClipDefinition& def) const {
    std::vector<std::string> problems;
    if (def.frames < minFrames)
        problems.push_back("has " + std::to_string(def.frames) + " frames, needs at least " + std::to_string(minFrames));
    for (auto& l : labels) {
        auto f = def.frameOf(l.label);
        if (!f)
            problems.push_back("has no label \"" + l.label + "\"");
        else if (*f < l.minFrame || *f > l.maxFrame)
            problems.push_back("label \"" + l.label + "\" is on frame " + std::to_string(*f) + ", needs " +
                               (l.minFrame == l.maxFrame ? std::to_string(l.minFrame)
                                                         : std::to_string(l.minFrame) + "-" + std::to_string(l.maxFrame)));
    }
    for (auto& c : children) {
        bool found = false;
        // Several timeline entries may share a name with different spans; one that covers the
        // frame is enough.
        for (auto& tc : def.children)
            if (tc.name == c.name && tc.frames.contains(c.frame)) found = true;
        if (!found) problems.push_back("has no child \"" + c.name + "\" on frame " + std::to_string(c.frame));
    }
    if (minWidth > 0 || minHeight > 0) {
        std::optional<Rect> b = def.bounds;
        // Declared bounds win; otherwise the art on frame 1 is united, children not counted. Two
        // 50-wide items side by side give 100, which meets a minWidth of 100. No bounds at all
        // fails.
        if (!b)
            for (auto& a : def.art)
                if (a.frames.contains(1)) uniteInto(b, a.bounds());
        if (!b || b->width < minWidth || b->height < minHeight)
            problems.push_back("is smaller than " + std::to_string(minWidth) + " x " + std::to_string(minHeight));
    }
    return problems;
}

bool ClipRegistry::add(const std::string& className, Factory factory, ClipContract contract) {
    // A later registration under the same name replaces the earlier one. The constant result lets
    // a static initialiser make the call.
    table()[className] = Entry{std::move(factory), std::move(contract)};
    return true;
}

bool ClipRegistry::has(const std::string& className) { return table().count(className) > 0; }

std::shared_ptr<MovieClip> ClipRegistry::create(const std::string& className) {
    auto it = table().find(className);
    if (it != table().end()) return it->second.factory();
    if (auto def = ClipLibrary::global().find(className)) return std::make_shared<MovieClip>(def);
    static std::set<std::string> reported;
    if (reported.insert(className).second) std::fprintf(stderr, "tesk: no clip class or definition \"%s\"\n", className.c_str());
    return nullptr;
}

std::vector<std::string> ClipRegistry::classNames() {
    std::vector<std::string> out;
    for (auto& [n, e] : table()) out.push_back(n);
    return out;
}

const ClipContract* ClipRegistry::contract(const std::string& className) {
    auto it = table().find(className);
    return it == table().end() ? nullptr : &it->second.contract;
}

std::vector<std::string> ClipRegistry::problems(const std::string& className) {
    auto def = ClipLibrary::global().find(className);
    if (!def) return {"has no loaded definition"};
    const ClipContract* c = contract(className);
    return c ? c->check(*def) : std::vector<std::string>{};
}

}  // namespace tesk
