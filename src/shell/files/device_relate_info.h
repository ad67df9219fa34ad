#pragma once

#include <string>

#include "shell/files/config_file.h"
#include "shell/ui/language.h"

namespace shell {

/// What all users of a device share: the content of the device file.
struct DeviceRelateInfo {
    static DeviceRelateInfo Default(const ConfigFile& config, LanguageEnum systemLanguage) {
        return {.language = config.defaultLanguageSetSystemLanguage ? systemLanguage
                                                                    : config.defaultLanguage};
    }

    bool confirmedPrivacy = false;
    /// The versions of the end-user agreement and of the privacy policy that were last seen.
    std::string eulaVersion;
    std::string policyVersion;
    LanguageEnum language = LanguageEnum::en_us;

    bool operator==(const DeviceRelateInfo&) const = default;
};

}  // namespace shell
