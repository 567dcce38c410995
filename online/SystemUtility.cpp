#include "online/SystemUtility.h"

#include <string>

#include "core/Global.h"
#include "platform/Runtime.h"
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

bool SystemUtility::DateAfterChk(int days) const {
    if (!Global::G_INIT_SAVE_DATE) return false;
    return *Global::G_INIT_SAVE_DATE + DateSumGet(days) < static_cast<double>(Runtime::current().wallClock());
}

}  // namespace tesk
