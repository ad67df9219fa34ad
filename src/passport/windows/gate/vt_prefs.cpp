/*
 * Keeps the time of the last reminder in the settings store under a key that ends in the passport
 * id, so accounts do not share it.
 */
#include "passport/windows/gate/vt_prefs.h"

#include "base/clock.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "passport/vantorel_account_data.h"

namespace passport {
namespace {

using engine::The;

std::string RemindTimeKey() {
    return VTPrefs::SHOW_ANTI_ADDICTION_TIME + VantorelAccountData::Instance().passportId;
}

}  // namespace

std::int64_t VTPrefs::GetLastShowAntiAddictionTime() const {
    // Text that is no number gives 0, which IsToday rejects, so the reminder is shown.
    return base::ParseInt<std::int64_t>(The<base::SettingsStore>().Get(RemindTimeKey()))
        .value_or(0);
}

void VTPrefs::SetLastShowAntiAddictionTime() {
    The<base::SettingsStore>().Set(RemindTimeKey(),
                                   std::to_string(The<base::Clock>().UnixMilliseconds()));
}

}  // namespace passport
