#pragma once

#include "analytics/narwen_sdk_config.h"

namespace analytics {

/// Turns several messages into one.
class IBatchMessageBuilder {
public:
    virtual ~IBatchMessageBuilder() = default;
    virtual base::Json BuildBatchMessage(base::Json::Items msgs) = 0;
};

/// A batch that is just the list of its messages.
class DefaultBatchMessageBuilder final : public IBatchMessageBuilder {
public:
    base::Json BuildBatchMessage(base::Json::Items msgs) override {
        return base::Json::Array(std::move(msgs));
    }
};

/// The batch that the server takes: a header, fixed at the first batch, and the messages.
class BatchMessageBuilder final : public IBatchMessageBuilder {
public:
    explicit BatchMessageBuilder(const NarwenSDKConfig& config) : config(config) {}

    base::Json BuildBatchMessage(base::Json::Items msgs) override;

private:
    void initMessageHeader();

    const NarwenSDKConfig& config;
    AttributeMap header;
};

}  // namespace analytics
