#include "local_service/code_sender.h"

#include <fmt/format.h>

#include "local_service/secrets.h"

namespace local_service {

void CodeSender::Send(CodePurpose purpose, std::string_view passportId, std::string to) {
    const SentCode sent{std::move(to), RandomText(6, Digits)};
    pending.Add(
        {purpose, std::string(passportId), sent, clock.Monotonic() + std::chrono::minutes(5)});
    // Past the log, whose listeners pass lines on to the crash reporter.
    std::fputs(fmt::format("Message to {}: your code is {}\n", sent.to, sent.code).c_str(), stderr);
}

bool CodeSender::Redeem(CodePurpose purpose, std::string_view passportId, const SentCode& given) {
    Pending* latest = pending.Find([&](const Pending& code) {
        return code.purpose == purpose && code.passportId == passportId;
    });
    if (latest == nullptr || latest->triesLeft == 0 || clock.Monotonic() >= latest->expiry) {
        return false;
    }
    const bool right = latest->sent.to == given.to && latest->sent.code == given.code;
    latest->triesLeft = right ? 0 : latest->triesLeft - 1;
    return right;
}

const SentCode* CodeSender::Last() {
    const Pending* newest = pending.Newest();
    return newest != nullptr ? &newest->sent : nullptr;
}

}  // namespace local_service
