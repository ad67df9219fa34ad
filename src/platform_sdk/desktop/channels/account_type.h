#pragma once

#include <string>

namespace platform_sdk {

/// Sets the channel and plan to those of the iOS or the Android account, and has analytics follow.
void SwitchChannelToAccountType(bool isIos, const std::string& androidPlanId);

}  // namespace platform_sdk
