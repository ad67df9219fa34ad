#pragma once

#include <string>

#include "base/clock.h"
#include "base/json.h"

namespace analytics {

/// One link of the sender chain. A message is an attribute map, or the JSON text of a stored
/// batch; a null one is ignored.
class IMessageSender {
public:
    virtual ~IMessageSender() = default;
    virtual void Send(base::Json msg) = 0;
};

/// A link that can be told to keep its messages off the network for a while.
class IQuietableMessageSender : public IMessageSender {
public:
    virtual void Quiet() = 0;
    virtual void EndQuiet() = 0;
};

/// The present moment, as messages and batches are stamped with it.
inline std::string Timestamp(const base::Clock& clock) {
    return base::FormatTime(clock.LocalNow(), "yyyy-MM-dd HH:mm:ss.fff");
}

}  // namespace analytics
