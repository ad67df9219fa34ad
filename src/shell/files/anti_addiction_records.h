#pragma once

#include <map>
#include <string>

namespace shell {

/// What the platform service last said about one user's play time.
struct LoginUserInfoBasic {
    std::string UserID;
    int UserState = 0;
    /// 1: verified as a minor. 2: exempt from the local check. -1: the service did not say.
    int Certification = 0;
    int ResCode = 0;
    int LastCountTimeUnix = 0;
    int LastLoginTimeUnix = 0;
    int TotalAllowedSeconds = 0;
    int TotalOnlineSeconds = 0;
    int DailyOnlineSeconds = 0;

    bool operator==(const LoginUserInfoBasic&) const = default;
};

/// The content of "anti-addiction.dat".
struct AntiAddictionRecords {
    /// By user id.
    std::map<std::string, LoginUserInfoBasic> Records;

    bool operator==(const AntiAddictionRecords&) const = default;
};

}  // namespace shell
