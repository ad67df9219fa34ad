#pragma once

#include <string_view>

#include "base/json.h"

namespace platform_sdk {

struct DictionaryUtils {
    /// Whether the key is there with a value other than null. Throws unless `dict` is an object.
    static bool DictContainsKey(const base::Json& dict, std::string_view key) {
        if (!dict.IsObject()) {
            throw base::JsonError("There is no map to look into");
        }
        return !dict[key].IsNull();
    }
};

}  // namespace platform_sdk
