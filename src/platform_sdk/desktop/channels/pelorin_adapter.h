#pragma once

#include "platform_sdk/desktop/channels/passport_adapter.h"

namespace platform_sdk {

/// The channel "pelorin", which can also log in to the same game's iOS account.
class PelorinAdapter final : public PassportAdapter {
public:
    void Init() override;
    /// The option "platform" as "ios", in any case, asks for the iOS account.
    void Login(const Options& options) override;

private:
    void FollowAccountType(bool isIosLogin) override;

    bool currentIsiOSlogin = false;
    std::string androidPlanId;
};

/// The channel "pc_pelorin", which knows one kind of account.
class Pc_pelorinAdapter final : public PassportAdapter {
public:
    void Login(const Options& options) override;
};

}  // namespace platform_sdk
