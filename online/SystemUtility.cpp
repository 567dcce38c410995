/*
 * Sets the global device flags from the OS name, compares a saved date with the clock, and fills a
 * clip with debug text fields. The text setters have something to write to only once DebugTextSet
 * has built the fields; before that their text is dropped.
 */
#include "online/SystemUtility.h"

#include <cmath>
#include <string>

#include "core/Global.h"
#include "platform/DisplayObject.h"
#include "platform/Runtime.h"
#include "platform/TextNode.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {

void SystemUtility::DeviceChk() {
    const std::string& os = services::device().osName;
    if (os.find("iPhone") == std::string::npos) {
        Global::G_IOS_PUB_FLAG = false;
    } else if (os.find("iPhone5") != std::string::npos) {
        Global::G_RESOLUTION_X = 640;
        Global::G_RESOLUTION_Y = 1136;
        Global::G_IPHONE5_FLAG = true;
        Global::G_IOS_PUB_FLAG = false;
    } else {
        Global::G_IOS_PUB_FLAG = true;
    }
}

// Times are in milliseconds: a `days` of 2 adds 172,800,000 to the saved moment, while 0 or less
// compares the saved moment itself.
bool SystemUtility::DateAfterChk(int days) const {
    if (!Global::G_INIT_SAVE_DATE) return false;
    std::int64_t moment = std::llround(*Global::G_INIT_SAVE_DATE);
    if (days > 0) moment += DateSumGet(days);
    return moment < Runtime::current().wallClock();
}

void SystemUtility::DebugTextSet(Container& clip) {
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        auto field = std::make_shared<TextNode>();
        field->fontSize = 30;
        field->color = {1, 0, 0, 1};
        field->box = {0, 0, 500, 50};
        field->y = 200 + 50 * static_cast<double>(n);
        // Indexes 6 and 7, at y 500 and 550.
        field->visible = n >= 6;
        clip.addChild(field);
        fields_[n] = field;
    }
}

void SystemUtility::setText(std::size_t field, const std::string& text) {
    if (fields_[field]) fields_[field]->text = text;
}

}  // namespace tesk
