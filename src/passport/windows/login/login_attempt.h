#pragma once

#include <string>

#include "passport/vt_reporter.h"

namespace passport {

/// A window's try at logging in: times it, ends it, and reports how it went.
class LoginAttempt {
public:
    explicit LoginAttempt(AutoLogin kind) : kind(kind) {}

    void Begin();
    /// Takes the answer's account, and opens the welcome window.
    void Succeed(const std::string& resultJson) const;
    void Fail(const std::string& reason) const;

private:
    AutoLogin kind;
    ActionTimer startAcitonTime;
};

}  // namespace passport
