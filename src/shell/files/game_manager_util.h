#pragma once

#include "base/clock.h"

namespace shell::GameFrame {

/// The time stamps of the play-time records: seconds from the epoch as the device's clock showed
/// it, that is with the time zone's offset of 1970.
struct GameManagerUtil {
    /// Truncates toward zero.
    static int DateTimeToUnixTime(base::LocalTime dateTime, const base::Clock& clock);
    /// Throws std::out_of_range for a negative time.
    static base::LocalTime UnixTimeToDateTime(int time, const base::Clock& clock);
};

}  // namespace shell::GameFrame
