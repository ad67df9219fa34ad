#include "local_service/phone.h"

#include "local_service/secrets.h"

namespace local_service {

std::string Phone::NewCode(Purpose purpose) {
    return codes.Add({RandomText(24), purpose, clock.Monotonic() + std::chrono::minutes(5)}).text;
}

ScanStatus Phone::Poll(Purpose purpose, std::string_view text) {
    Code* code = Find(text);
    if (code == nullptr || code->purpose != purpose || clock.Monotonic() >= code->expiry) {
        return ScanStatus::Expired;
    }
    if (purpose == Purpose::Login && !playedByHand) {
        if (code->status == ScanStatus::Waiting) {
            code->status = ScanStatus::Scanned;
        } else if (code->status == ScanStatus::Scanned) {
            code->status = ScanStatus::Confirmed;
        }
    }
    return code->status;
}

Phone::Code* Phone::Find(std::string_view text) {
    return codes.Find([&](const Code& code) { return code.text == text; });
}

}  // namespace local_service
