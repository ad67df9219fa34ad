#pragma once

#include "analytics/base_info.h"

namespace analytics {

/// A message whose first attribute names its kind.
class BaseEvent : public BaseInfo {
public:
    explicit BaseEvent(std::string_view msgType) { SetAttribute("msgType", msgType); }
};

class AccountLoginEvent : public BaseEvent {
public:
    AccountLoginEvent() : BaseEvent("account.login") { SetAttribute("loginFlag", "login"); }
};

class RoleLoginEvent : public BaseEvent {
public:
    RoleLoginEvent() : BaseEvent("role.login") { SetAttribute("loginFlag", "login"); }
};

class DeviceConnectEvent : public BaseEvent {
public:
    DeviceConnectEvent() : BaseEvent("device.connect") {}
};

class HeartbeatEvent : public BaseEvent {
public:
    HeartbeatEvent() : BaseEvent("device.heartbeat") {}
};

/// An event of the caller's own kind, with a body that the caller fills in place.
class CustomEvent : public BaseEvent {
public:
    CustomEvent() : BaseEvent("custom.event") { SetAttribute("EventBody", AttributeMap::Object()); }

    CustomEvent(const Text& eventId, const Text& eventDesc) : CustomEvent() {
        SetEventId(eventId);
        SetEventDesc(eventDesc);
    }

    Text EventId() const { return GetText("eventId"); }
    void SetEventId(const Text& value) { SetAttribute("eventId", value); }

    Text EventDesc() const { return GetText("eventDesc"); }
    void SetEventDesc(const Text& value) { SetAttribute("eventDesc", value); }

    /// The reference lasts until the event's next attribute is set.
    AttributeMap& EventBody() { return Edit("EventBody"); }
};

}  // namespace analytics
