#include "platform/headless/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tesk {

InputScript InputScript::parse(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream ls(line);
        long long frame = 0;
        std::string verb;
        auto bad = [&](const std::string& why) {
            throw std::runtime_error("input line " + std::to_string(lineNo) + ": " + why + ": \"" + line + "\"");
        };
        if (!(ls >> frame) || frame < 1) bad("expected a frame number of 1 or more");
        if (!(ls >> verb)) bad("expected an action");
        InputAction a;
        if (verb == "press" || verb == "move" || verb == "release") {
            a.kind = verb == "press" ? InputAction::Kind::Press
                   : verb == "move"  ? InputAction::Kind::Move
                                     : InputAction::Kind::Release;
            if (!(ls >> a.x >> a.y) || !std::isfinite(a.x) || !std::isfinite(a.y)) bad("expected x and y");
        } else if (verb == "back") {
            a.kind = InputAction::Kind::Back;
        } else if (verb == "focus") {
            std::string which;
            ls >> which;
            if (which == "out") a.kind = InputAction::Kind::FocusOut;
            else if (which == "in") a.kind = InputAction::Kind::FocusIn;
            else bad("expected focus out or focus in");
        } else if (verb == "exit") {
            a.kind = InputAction::Kind::Exit;
        } else {
            bad("unknown action \"" + verb + "\"");
        }
        std::string extra;
        if (ls >> extra) bad("unexpected \"" + extra + "\"");
        script.actions.emplace(frame, a);
    }
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read the input file");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return parse(ss.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

void InputScript::queueFrame(long long frame, InputRouter& input) const {
    auto [from, to] = actions.equal_range(frame);
    for (auto it = from; it != to; ++it) input.queue(it->second);
}

}  // namespace tesk
