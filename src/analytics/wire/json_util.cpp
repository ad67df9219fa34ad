/*
 * Writes JSON through a writer that can be swapped while other threads are using one.
 */
#include "analytics/wire/json_util.h"

#include <mutex>

namespace analytics {

namespace {

class CompactToJsoner final : public IToJsoner {
public:
    std::string ToJson(const base::Json& obj) const override { return obj.Dump(); }
};

std::mutex mutex;
std::shared_ptr<const IToJsoner> replacement;

}  // namespace

Text JsonUtil::ToJson(const base::Json& obj) {
    return obj.IsNull() ? std::nullopt : Text(ToJsoner()->ToJson(obj));
}

std::shared_ptr<const IToJsoner> JsonUtil::ToJsoner() {
    const std::scoped_lock lock(mutex);
    // The caller shares ownership, so a writer that SetToJsoner replaces stays alive until the
    // calls using it are done.
    return replacement ? replacement : std::make_shared<const CompactToJsoner>();
}

void JsonUtil::SetToJsoner(std::shared_ptr<const IToJsoner> toJsoner) {
    const std::scoped_lock lock(mutex);
    replacement = std::move(toJsoner);
}

}  // namespace analytics
