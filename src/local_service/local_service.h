#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/deployment.h"
#include "base/json.h"
#include "local_service/exchange.h"
#include "local_service/records.h"

namespace local_service {

/// Stands in for all of the maker's servers, on one free loopback port (docs/deployment.md).
/// The program needs only the first group of operations; the others let a test play the world
/// outside. All are safe on any thread, and throw std::invalid_argument for an account, code or
/// order that does not exist.
class LocalService {
public:
    /// Secrets and accounts are kept in `folder`.
    LocalService(const std::filesystem::path& folder, const base::Clock& clock);
    ~LocalService();

    /// The addresses and secrets that lead a client here.
    base::DeploymentFile Deployment() const;
    /// "http://127.0.0.1:PORT", followed by `path`.
    std::string Url(std::string_view path = "") const;

    // Scripted answers. A rule holds for a path and those below it ("/v3", or "" for all) until
    // `Restore`; of two that match, the later counts.

    void Answer(std::string path, std::string body, int status = 200);
    /// Gives the real answer after `change` has edited it. `change` must not call the service.
    void Amend(std::string path, std::function<void(base::Json& answer)> change);
    /// Breaks the connection off: a network error.
    void Break(std::string path);
    /// Gives the real answer that much later, by the service's clock.
    void Delay(std::string path, base::Duration delay);
    /// Keeps requests waiting until their path is restored or gets another rule.
    void Hang(std::string path);
    void Restore(std::string path = "");
    /// How many requests, analytics uploads apart, a delay or a hang is keeping back. A driver
    /// that holds time still for the network must not wait for these.
    int HeldRequests() const;

    // What arrived, oldest first. Only the most recent are kept.

    std::vector<Request> Requests(std::string_view path = "") const;
    /// Blocks until `count` requests for `path` have arrived. False when `limit` passed first.
    bool WaitForRequests(std::string_view path, size_t count = 1,
                         std::chrono::milliseconds limit = std::chrono::minutes(1)) const;
    /// The decrypted trace reports.
    std::vector<base::Json> Traces() const;
    /// The decrypted analytics batches, each {"head": ..., "content": [...]}.
    std::vector<base::Json> Batches() const;
    /// The messages of all those batches.
    std::vector<base::Json> Events() const;

    // Accounts, by passport id.

    /// Adds or replaces an account; a password that is left empty stays as it was.
    Account SaveAccount(Account account, std::string_view password = "");
    std::optional<Account> FindAccount(std::string_view passportId) const;
    /// A valid token, as an earlier login or a launcher would hold it.
    std::string IssueToken(std::string_view passportId);
    void RevokeTokens(std::string_view passportId);
    /// Does what opening the face-check page does. Until then a state refresh is refused.
    void PassFaceCheck(std::string_view passportId);
    /// The latest code sent by SMS or e-mail.
    SentCode LastCode() const;
    /// The digits in the latest image captcha.
    std::string LastCaptcha() const;

    // The phone. Left alone, it scans a login code at the first poll and confirms it at the next.

    /// From now on only `SetScanStatus` moves a code.
    void PlayPhoneByHand();
    void SetPhoneAccount(std::string_view passportId);
    /// The latest login or pay code.
    std::string LastQrCode() const;
    /// Without a code, the latest.
    void SetScanStatus(ScanStatus status, std::string_view qrCode = "");

    // Payment. No order is ever paid by itself.

    std::vector<Order> Orders() const;
    /// Without a trade number, the latest order.
    void PayOrder(std::string_view tradeNo = "");
    /// Makes the passport ask for a sandbox confirmation in place of a pay code.
    void SetSandboxPayments(bool on);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace local_service
