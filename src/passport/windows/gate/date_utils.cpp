#include "passport/windows/gate/date_utils.h"

#include "base/clock.h"
#include "engine/core/services.h"

namespace passport {

bool DateUtils::IsToday(std::int64_t unixMilliseconds) {
    using std::chrono::days;
    using std::chrono::milliseconds;

    const auto& clock = engine::The<base::Clock>();
    // The number comes from a file, and a wild one would overflow the conversions below.
    const std::int64_t now = clock.UnixMilliseconds();
    const std::int64_t reach = milliseconds(days(2)).count();
    if (unixMilliseconds < now - reach || unixMilliseconds > now + reach) {
        return false;
    }
    const base::LocalTime time = clock.ToLocal(base::WallTime(milliseconds(unixMilliseconds)));
    const auto midnight = std::chrono::floor<days>(clock.LocalNow());
    return midnight < time && time < midnight + days(1);
}

}  // namespace passport
