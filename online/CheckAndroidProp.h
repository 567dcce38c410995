#pragma once
// The device's system build properties, read anew for each reader. The service client sends
// nothing unless they can be read; the game reads none of the values themselves.
#include <string>
#include <vector>

namespace tesk {

// key prefix, getter
#define TESK_BUILD_PROPERTIES(X)                                      \
    X("ro.build.id", build_id)                                        \
    X("ro.build.display.id", build_display_id)                        \
    X("ro.build.version.incremental", build_version_incremental)      \
    X("ro.build.version.sdk", build_version_sdk)                      \
    X("ro.build.version.codename", build_version_codename)            \
    X("ro.build.version.release", build_version_release)              \
    X("ro.build.date=", build_date)                                   \
    X("ro.build.date.utc", build_date_utc)                            \
    X("ro.build.type", build_type)                                    \
    X("ro.build.user", build_user)                                    \
    X("ro.build.host", build_host)                                    \
    X("ro.build.tags", build_tags)                                    \
    X("ro.build.description", build_description)                      \
    X("ro.build.fingerprint", build_fingerprint)                      \
    X("ro.product.model", product_model)                              \
    X("ro.product.brand", product_brand)                              \
    X("ro.product.name", product_name)                                \
    X("ro.product.device", product_device)                            \
    X("ro.product.board", product_board)                              \
    X("ro.product.cpu.abi=", product_cpu_abi)                         \
    X("ro.product.cpu.abi2", product_cpu_abi2)                        \
    X("ro.product.manufacturer", product_manufacturer)                \
    X("ro.product.locale.language", product_locale_language)          \
    X("ro.product.locale.region", product_locale_region)

class CheckAndroidProp {
public:
    // Reads the properties from the installed source at once.
    CheckAndroidProp();
    // Parses the given text as the properties file.
    explicit CheckAndroidProp(const std::string& text);

    // The properties could be read and were not empty.
    bool isSuccess() const { return isSuccess_; }

#define TESK_PROPERTY_GETTER(prefix, name) \
    const std::string& name() const { return values_[Index_##name]; }
    TESK_BUILD_PROPERTIES(TESK_PROPERTY_GETTER)
#undef TESK_PROPERTY_GETTER

    // The text's lines: CR LF, a lone CR and a lone LF each end one.
    static std::vector<std::string> convertStringToArray(const std::string& text);

private:
    enum Index {
#define TESK_PROPERTY_INDEX(prefix, name) Index_##name,
        TESK_BUILD_PROPERTIES(TESK_PROPERTY_INDEX)
#undef TESK_PROPERTY_INDEX
        PropertyCount
    };
    void parse(const std::string& text);

    bool isSuccess_ = false;
    std::string values_[PropertyCount];
};

}  // namespace tesk
