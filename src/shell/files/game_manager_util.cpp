/*
 * Converts between local times and whole seconds, both measured from the local reading of the same
 * default WallTime, so that one direction undoes the other's shift.
 */
#include "shell/files/game_manager_util.h"

#include <stdexcept>

namespace shell::GameFrame {

int GameManagerUtil::DateTimeToUnixTime(base::LocalTime dateTime, const base::Clock& clock) {
    const base::Duration sinceEpoch = dateTime - clock.ToLocal(base::WallTime());
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

base::LocalTime GameManagerUtil::UnixTimeToDateTime(int time, const base::Clock& clock) {
    if (time < 0) {
        throw std::out_of_range("time is out of range");
    }
    return clock.ToLocal(base::WallTime()) + std::chrono::seconds(time);
}

}  // namespace shell::GameFrame
