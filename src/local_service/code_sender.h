#pragma once

#include "base/clock.h"
#include "local_service/recent.h"
#include "local_service/records.h"

namespace local_service {

enum class CodePurpose { Login, BindPhone, ResetPassword };

/// "Sends" six-digit codes by printing them on the console, and checks them when they come back.
class CodeSender {
public:
    explicit CodeSender(const base::Clock& clock) : clock(clock) {}

    /// Replaces the earlier code for the same purpose and account.
    void Send(CodePurpose purpose, std::string_view passportId, std::string to);
    /// A code is good once, for five minutes, and until five wrong ones were tried.
    bool Redeem(CodePurpose purpose, std::string_view passportId, const SentCode& given);
    /// Nullptr before the first.
    const SentCode* Last();

private:
    struct Pending {
        CodePurpose purpose;
        std::string passportId;
        SentCode sent;
        base::Duration expiry;
        int triesLeft = 5;
    };

    const base::Clock& clock;
    Recent<Pending, 64> pending;
};

}  // namespace local_service
