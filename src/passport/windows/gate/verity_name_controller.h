#pragma once

#include "passport/windows/controller.h"

namespace passport {

class VerifyNameWindow;

/// Sends a name and identity-card number, and puts the verdict into the current account.
class VerityNameController final : public Controller<VerifyNameWindow> {
public:
    using Controller::Controller;

    void VerityNameCall(const VerityNameBean& bean) const;
};

}  // namespace passport
