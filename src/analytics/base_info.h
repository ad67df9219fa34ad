#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace analytics {

/// A JSON object, whose order of insertion is the order on the wire. Null stands for "no map".
using AttributeMap = base::Json;

/// A text that may be absent. Stored in an attribute, an absent one goes out as null.
using Text = std::optional<std::string>;

inline bool IsEmpty(const Text& text) {
    return !text || text->empty();
}

/// Puts every entry of `added` into `map`. A key that is there already keeps its place.
void PutAll(AttributeMap& map, const AttributeMap& added);

/// The bag of attributes that every record and event is.
class BaseInfo {
public:
    /// Keys of the batch header, which an "ext" map may not shadow.
    static constexpr std::array<std::string_view, 10> retainKeys = {
        "datasource", "msgVersion", "programLanguage", "narwenSDKVersion",
        "appId",      "appVersion", "channel",         "deviceId",
        "os",         "platform"};

    const AttributeMap& Attributes() const& { return attributes; }
    AttributeMap Attributes() && { return std::move(attributes); }

    void SetAttribute(std::string_view key, base::Json value);
    /// Null when there is no such attribute.
    const base::Json& GetAttribute(std::string_view key) const { return attributes[key]; }
    void AddAttributes(const AttributeMap& added) { PutAll(attributes, added); }

    const AttributeMap& Ext() const { return GetAttribute("ext"); }
    /// Throws, storing nothing, when `ext` holds one of the retained keys. Ignores an absent map.
    void SetExt(AttributeMap ext);

protected:
    Text GetText(std::string_view key) const { return GetAttribute(key).IfString(); }
    // These throw when the number was never set.
    std::int32_t GetInt(std::string_view key) const { return attributes.At(key).ToInt32(); }
    double GetDouble(std::string_view key) const { return attributes.At(key).AsNumber(); }

    /// An attribute that exists, for changing in place.
    base::Json& Edit(std::string_view key) { return const_cast<base::Json&>(attributes.At(key)); }

private:
    AttributeMap attributes = AttributeMap::Object();
};

}  // namespace analytics
