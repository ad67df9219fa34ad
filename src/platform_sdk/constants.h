#pragma once

namespace platform_sdk {

/// Values that the platform side knows.
struct Constants {
    static constexpr const char* ACTIVITY_TYPE_GIFT = "GIFT";
    static constexpr const char* ACTIVITY_TYPE_MOBILE_BIND = "MOBILE_BIND";
    static constexpr int LIVE_STATE_SAVEFILES = 4112;
    static constexpr int LIVE_STATE_UPLOAD = 4113;
    static constexpr int LIVE_STATE_UPLOAD_SAVEFILES = 4114;
};

}  // namespace platform_sdk
