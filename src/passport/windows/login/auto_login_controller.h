#pragma once

#include "passport/windows/controller.h"

namespace passport {

/// A window that logs in with a saved token.
class IAutoLoginView : public virtual IBaseView {
public:
    virtual void AutoLoginSuccess(const std::string& resultJson) = 0;
    virtual void AutoLoginFail(const std::string& errorMsg) = 0;

protected:
    ~IAutoLoginView() = default;
};

/// The request of a login by saved token.
class AutoLoginController final : public Controller<IAutoLoginView> {
public:
    using Controller::Controller;

    void AutoLoginCall(const std::string& token) const;
};

}  // namespace passport
