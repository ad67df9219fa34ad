#pragma once

#include <string>

#include "passport/vt_reporter.h"

namespace passport {

/// A window's try at logging in: times it, ends it, and reports how it went.
class LoginAttempt {
public:
    explicit LoginAttempt(AutoLogin kind) : kind(kind) {}

    /// Turns an incomplete form away with a tip, before any request.
    static void Refuse(const std::string& reason);

    void Begin();
    /// For a try that no press of the player's began.
    void BeginUnreported() { startAcitonTime.Restart(); }
    /// Takes the answer's account, and opens the welcome window.
    void Succeed(const std::string& resultJson) const;
    void Fail(const std::string& reason) const;

private:
    AutoLogin kind;
    ActionTimer startAcitonTime;
};

}  // namespace passport
