#pragma once

#include "base/clock.h"
#include "local_service/recent.h"
#include "local_service/records.h"

namespace local_service {

/// The login and pay codes that are on screen, and the phone that scans them.
class Phone {
public:
    enum class Purpose { Login, Pay };

    struct Code {
        std::string text;
        Purpose purpose;
        base::Duration expiry;
        ScanStatus status = ScanStatus::Waiting;
    };

    explicit Phone(const base::Clock& clock) : clock(clock) {}

    std::string NewCode(Purpose purpose);
    /// A client asks after a code, which is when the phone takes its next step by itself.
    /// An unknown code counts as expired.
    ScanStatus Poll(Purpose purpose, std::string_view text);
    /// Nullptr when there is none.
    Code* Find(std::string_view text);
    Code* Newest() { return codes.Newest(); }

    bool playedByHand = false;
    std::string passportId = LocalPlayer;

private:
    const base::Clock& clock;
    Recent<Code, 64> codes;
};

}  // namespace local_service
