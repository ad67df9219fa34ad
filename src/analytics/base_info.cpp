#include "analytics/base_info.h"

#include <algorithm>

namespace analytics {

void PutAll(AttributeMap& map, const AttributeMap& added) {
    if (added.IsNull()) {
        return;
    }
    for (const auto& [key, value] : added.AsObject()) {
        map.Set(key, value);
    }
}

void BaseInfo::SetAttribute(std::string_view key, base::Json value) {
    attributes.Set(key, std::move(value));
}

void BaseInfo::SetExt(AttributeMap ext) {
    if (std::ranges::any_of(retainKeys, [&](std::string_view key) { return ext.Has(key); })) {
        throw std::invalid_argument(
            "appId,appVersion,channel,deviceId,datasource,msgVersion,programLanguage,"
            "narwenSDKVersion,os,platform Are Retain Keys");
    }
    if (!ext.IsNull()) {
        SetAttribute("ext", std::move(ext));
    }
}

}  // namespace analytics
