#pragma once

namespace platform_sdk {

/// What the QR-code service says of a code.
struct ScanStatus {
    static constexpr const char* Waiting = "0";
    static constexpr const char* Scanned = "1";
    static constexpr const char* Confirmed = "2";
    static constexpr const char* Expired = "11";
    static constexpr const char* Refused = "12";
    static constexpr const char* Failed = "13";
};

}  // namespace platform_sdk
