#pragma once
// One line per event of interest: "<frame> <subject> <value>".
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tesk {

class Trace {
public:
    // Opens the file; returns false when it cannot be written.
    bool open(const std::string& path);
    void keepInMemory(bool on) { memory_ = on; }
    // After a failed write the file is let go and `failed()` is true; the lines still go to memory.
    void write(long long frame, const std::string& subject, const std::string& value);
    bool failed() const { return failed_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::unique_ptr<std::ofstream> out_;
    bool memory_ = false;
    bool failed_ = false;
    std::vector<std::string> lines_;
};

}  // namespace tesk
