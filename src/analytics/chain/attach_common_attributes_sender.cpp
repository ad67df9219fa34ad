#include "analytics/chain/attach_common_attributes_sender.h"

#include "analytics/narwen_sdk.h"
#include "base/guid.h"

namespace analytics {

void AttachCommonAttributesSender::Send(base::Json msg) {
    if (!msg.IsNull()) {
        putCommonAttributes(msg);
        messageSender.Send(std::move(msg));
    }
}

void AttachCommonAttributesSender::putCommonAttributes(AttributeMap& msg) const {
    msg.Set("msgId", base::NewGuid());
    msg.Set("timestamp", Timestamp(clock));
    if (const Text accountId = sdk.AccountId(); !IsEmpty(accountId)) {
        msg.Set("accountId", accountId);
    }
    if (const Text sessionId = sdk.OnlineSessionId(); !IsEmpty(sessionId)) {
        msg.Set("onlineSessionId", sessionId);
    }
    sdk.PutHeaderAttrAndRole(msg);
}

}  // namespace analytics
