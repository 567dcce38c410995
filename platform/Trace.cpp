/*
 * Formats events as lines and sends them to memory, to a file, to both or to neither, the two
 * being independent.
 */
#include "platform/Trace.h"

namespace tesk {

bool Trace::open(const std::string& path) {
    failed_ = false;
    // Opening empties an existing file and replaces the stream used before.
    out_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*out_) {
        out_.reset();
        return false;
    }
    return true;
}

void Trace::write(long long frame, const std::string& subject, const std::string& value) {
    std::string line = std::to_string(frame) + " " + subject + " " + value;
    if (memory_) lines_.push_back(line);
    if (out_) {
        *out_ << line << '\n';
        out_->flush();  // a crash still leaves the lines written so far
        if (!*out_) {
            // Without the stream, later writes skip the file; failed_ stays set until the next
            // open().
            out_.reset();
            failed_ = true;
        }
    }
}

}  // namespace tesk
