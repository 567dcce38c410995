/*
 * Turns a text script of timed input into actions keyed by frame and feeds them to the input
 * router. load() reads the file up to a size cap and passes the text to parse(), which handles it
 * line by line; queueFrame() then queues the actions of one frame. Bad input ends in a
 * std::runtime_error: parse() names the line and load() puts the path in front.
 */
#include "platform/headless/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/Printable.h"
#include "platform/TextNumbers.h"

namespace tesk {

namespace {

// The words are views into the line, so they are valid only as long as its text. Counting '\r' as
// a blank lets files with CRLF line ends parse the same.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    const char* blanks = " \t\r";
    for (auto start = line.find_first_not_of(blanks); start != std::string_view::npos;
         start = line.find_first_not_of(blanks, start)) {
        // The last word has no blank after it; the npos found then is cut to the line's length.
        auto end = std::min(line.find_first_of(blanks, start), line.size());
        out.push_back(line.substr(start, end - start));
        start = end;
    }
    return out;
}

}  // namespace

InputScript InputScript::parse(const std::string& text) {
    InputScript script;
    std::string_view rest = text;
    long long lineNo = 0, lastFrame = 0;
    while (!rest.empty()) {
        ++lineNo;
        // A last line without a newline runs to the end of the text, and the min() below keeps the
        // removal from going past it.
        auto eol = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, eol);
        rest.remove_prefix(std::min(eol + 1, rest.size()));
        // Throws on every call, so code after a check may rely on what was checked.
        auto bad = [&](const std::string& why) {
            throw std::runtime_error("input line " + std::to_string(lineNo) + ": " + why + ": \"" + printable(line) +
                                     "\"");
        };
        if (line.size() > MaxLineLength) bad("longer than " + std::to_string(MaxLineLength) + " characters");
        // A '#' starts a comment anywhere in the line. Lines left empty are skipped but still
        // counted, so reported numbers match the file.
        auto w = words(line.substr(0, line.find('#')));
        if (w.empty()) continue;
        auto quoted = [](std::string_view word) {
            std::string q = "\"";  // appended, not "\"" + text: GCC 12 sees a false overlap there
            q += printable(word, 20);
            q += '"';
            return q;
        };

        long long frame = 0;
        if (!readWholeNumber(w[0], frame) || frame < 1) bad("expected a frame number of 1 or more");
        // Frames may repeat, for several actions in one tick, but not go back.
        if (frame < lastFrame) bad("frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame));
        lastFrame = frame;
        if (w.size() < 2) bad("expected an action");
        std::string_view verb = w[1];
        // Counts the words the action has consumed, frame and verb included, so that leftovers can
        // be refused: "5 press 10 20 7" uses 4 of 5 words and is refused for "7".
        std::size_t used = 2;
        InputAction a;
        if (verb == "press" || verb == "move" || verb == "release") {
            a.kind = verb == "press" ? InputAction::Kind::Press
                   : verb == "move"  ? InputAction::Kind::Move
                                     : InputAction::Kind::Release;
            // The size test comes first and keeps w[2] and w[3] from being read when they are
            // absent.
            if (w.size() < 4 || !readPlainDecimal(w[2], a.x) || !readPlainDecimal(w[3], a.y)) bad("expected x and y");
            used = 4;
        } else if (verb == "back") {
            a.kind = InputAction::Kind::Back;
        } else if (verb == "focus") {
            std::string_view which = w.size() > 2 ? w[2] : "";
            if (which == "out") a.kind = InputAction::Kind::FocusOut;
            else if (which == "in") a.kind = InputAction::Kind::FocusIn;
            else bad("expected focus out or focus in");
            used = 3;
        } else if (verb == "exit") {
            a.kind = InputAction::Kind::Exit;
        } else {
            bad("unknown action " + quoted(verb));
        }
        if (w.size() > used) bad("unexpected " + quoted(w[used]));
        // Frames do not decrease, so the end is the right place for the new entry and the hint
        // spares a search.
        script.actions.emplace_hint(script.actions.end(), frame, a);
    }
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::error_code ec;
    // With an error code the check does not throw; a path that does not exist passes on to the
    // open below, which reports it.
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error(printable(path) + ": is a folder, not an input file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(printable(path) + ": cannot read the input file");
    // Read in pieces and stop past the cap: a device such as /dev/zero never ends.
    std::string text;
    char piece[1 << 16];
    // The last read usually falls short and fails, yet has bytes to keep, hence the gcount() test.
    // A file of 70000 bytes comes as 65536 and then 4464.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MaxFileBytes)
            throw std::runtime_error(printable(path) + ": the input file is larger than " +
                                     std::to_string(MaxFileBytes >> 20) + " MiB");
    }
    // Reaching the end of the file sets the eof and fail bits but not bad, which marks a real read
    // error.
    if (in.bad()) throw std::runtime_error(printable(path) + ": cannot read the input file");
    try {
        return parse(text);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(printable(path) + ": " + e.what());
    }
}

void InputScript::queueFrame(long long frame, InputRouter& input) const {
    // A frame without actions gives an empty range and queues nothing.
    auto [from, to] = actions.equal_range(frame);
    for (auto it = from; it != to; ++it) input.queue(it->second);
}

}  // namespace tesk
