#pragma once
// A contact sheet of clip definitions: each clip's name, then its frames side by side, drawn by the
// game's renderer into PNG pages. Only the definitions are drawn (no clip class's code runs), with each
// timeline child at the frame it would have reached playing since its span began.
#include <string>
#include <vector>

namespace tesk {

struct ContactSheetLayout {
    int framesPerClip = 24;  // longer clips are sampled (see sampleFrames)
    int pageWidth = 1280, pageHeight = 1920;  // pixels; the page is laid out on the 640 x 960 stage
};

class ContactSheet {
public:
    explicit ContactSheet(ContactSheetLayout layout = {}) : layout_(layout) {}

    // Draws the named clips of the clip library, in order, into `outDir/sheet_001.png` and on (the
    // folder is made if missing); returns the pages written. Throws std::runtime_error when a page
    // cannot be written.
    std::vector<std::string> write(const std::vector<std::string>& clipNames, const std::string& outDir) const;

private:
    ContactSheetLayout layout_;
};

}  // namespace tesk
