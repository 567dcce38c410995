#pragma once
// Small device services: platform detection at start-up, the review prompt's day check and the
// hint to reclaim memory.
namespace tesk {

class SystemUtility {
public:
    // From the device's OS name: "iPhone5" forces the 640 x 1136 screen and the iPhone 5 flag,
    // another "iPhone" sets the iOS flag, anything else clears it.
    void DeviceChk();
    // Whether the saved review date plus `days` lies strictly before now (false with no date).
    bool DateAfterChk(int days) const;
    static double DateSumGet(int days) { return 24.0 * days * 60 * 60 * 1000; }
    // Memory goes back as soon as its last reference is dropped, so there is nothing left to
    // collect here; the callers mark where large objects are built or dropped.
    static void GcWakeUp() {}
};

}  // namespace tesk
