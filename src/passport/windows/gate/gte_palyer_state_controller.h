#pragma once

#include "passport/windows/controller.h"

namespace passport {

/// A window that waits for the player's state.
class IGetPlayerStateView : public virtual IBaseView {
public:
    virtual void GetPlayerStateSuccess() = 0;
    /// The player has been told why.
    virtual void GetPlayerStateFail() = 0;

protected:
    ~IGetPlayerStateView() = default;
};

/// Asks what the service now holds of the current account's age and play time.
class GtePalyerStateController final : public Controller<IGetPlayerStateView> {
public:
    using Controller::Controller;

    /// An answer that finds another account current is dropped.
    void GtePalyerState(const std::string& passportId) const;
};

}  // namespace passport
