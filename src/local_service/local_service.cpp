#include "local_service/local_service.h"

#include <fmt/format.h>

#include "local_service/api/router.h"
#include "local_service/script.h"
#include "local_service/web_server.h"

namespace local_service {
namespace {

base::Deployment DeploymentAt(const std::string& url, const std::filesystem::path& folder) {
    base::Deployment deployment = LoadSecrets(folder / "secrets.json");
    FillAddresses(deployment, url);
    return deployment;
}

template <typename T>
T& Existing(T* found, std::string_view what) {
    if (found == nullptr) {
        throw std::invalid_argument(fmt::format("The local service knows no such {}", what));
    }
    return *found;
}

}  // namespace

struct LocalService::Parts {
    /// Holds the state's lock until the end of the expression, or of the variable.
    struct LockedState {
        State* operator->() const { return &state; }

        std::scoped_lock<std::mutex> lock;
        State& state;
    };

    Parts(const std::filesystem::path& folder, const base::Clock& clock)
        : state{.clock = clock,
                .url = server->Url(),
                .deployment = DeploymentAt(server->Url(), folder),
                .accounts = Accounts(folder / "accounts.json")},
          script(clock) {
        server->Start([this](const Request& request) {
            return script.Serve(request, [this](const Request& passed) {
                return router.Serve(Lock().state, passed);
            });
        });
    }

    ~Parts() {
        // The server waits for its requests, so those that hang must be let go first.
        script.Add({.reply = Reply{.broken = true}});
        server.reset();
    }

    LockedState Lock() { return {std::scoped_lock(mutex), state}; }

    std::optional<WebServer> server{std::in_place};
    std::mutex mutex;
    State state;
    Router router;
    Script script;
};

LocalService::LocalService(const std::filesystem::path& folder, const base::Clock& clock)
    : parts(std::make_unique<Parts>(folder, clock)) {}

LocalService::~LocalService() = default;

base::DeploymentFile LocalService::Deployment() const {
    return {parts->state.deployment, parts->state.deployment};
}

std::string LocalService::Url(std::string_view path) const {
    return parts->state.url + std::string(path);
}

void LocalService::Answer(std::string path, std::string body, int status) {
    parts->script.Add({.path = std::move(path), .reply = Reply{status, std::move(body)}});
}

void LocalService::Amend(std::string path, std::function<void(base::Json&)> change) {
    parts->script.Add({.path = std::move(path), .change = std::move(change)});
}

void LocalService::Break(std::string path) {
    parts->script.Add({.path = std::move(path), .reply = Reply{.broken = true}});
}

void LocalService::Delay(std::string path, base::Duration delay) {
    parts->script.Add({.path = std::move(path), .delay = delay});
}

void LocalService::Hang(std::string path) {
    Delay(std::move(path), base::Duration::max());
}

void LocalService::Restore(std::string path) {
    parts->script.Remove(path);
}

int LocalService::HeldRequests() const {
    return parts->script.CountHeld(AnalyticsPath);
}

std::vector<Request> LocalService::Requests(std::string_view path) const {
    return parts->script.Requests(path);
}

bool LocalService::WaitForRequests(std::string_view path, size_t count,
                                   std::chrono::milliseconds limit) const {
    return parts->script.WaitForRequests(path, count, limit);
}

std::vector<base::Json> LocalService::Traces() const {
    return parts->Lock()->traces.All();
}

std::vector<base::Json> LocalService::Batches() const {
    return parts->Lock()->batches.All();
}

std::vector<base::Json> LocalService::Events() const {
    std::vector<base::Json> events;
    for (const base::Json& batch : Batches()) {
        std::ranges::copy(batch["content"].AsArray(), std::back_inserter(events));
    }
    return events;
}

Account LocalService::SaveAccount(Account account, std::string_view password) {
    const auto state = parts->Lock();
    account = state->accounts.Save(std::move(account));
    if (!password.empty()) {
        state->accounts.SetPassword(account.passportId, password);
    }
    return account;
}

std::optional<Account> LocalService::FindAccount(std::string_view passportId) const {
    return parts->Lock()->accounts.Find(passportId);
}

std::string LocalService::IssueToken(std::string_view passportId) {
    return parts->Lock()->accounts.IssueToken(passportId);
}

void LocalService::RevokeTokens(std::string_view passportId) {
    parts->Lock()->accounts.RevokeTokens(passportId);
}

void LocalService::PassFaceCheck(std::string_view passportId) {
    parts->Lock()->accounts.PassFaceCheck(passportId);
}

SentCode LocalService::LastCode() const {
    return Existing(parts->Lock()->codes.Last(), "code");
}

std::string LocalService::LastCaptcha() const {
    return Existing(parts->Lock()->captchas.Newest(), "captcha").digits;
}

void LocalService::PlayPhoneByHand() {
    parts->Lock()->phone.playedByHand = true;
}

void LocalService::SetPhoneAccount(std::string_view passportId) {
    const auto state = parts->Lock();
    state->phone.passportId = state->accounts.Get(passportId).passportId;
}

std::string LocalService::LastQrCode() const {
    return Existing(parts->Lock()->phone.Newest(), "QR code").text;
}

void LocalService::SetScanStatus(ScanStatus status, std::string_view qrCode) {
    const auto state = parts->Lock();
    Phone::Code* code = qrCode.empty() ? state->phone.Newest() : state->phone.Find(qrCode);
    Existing(code, "QR code").status = status;
}

std::vector<Order> LocalService::Orders() const {
    return parts->Lock()->orders.All();
}

void LocalService::PayOrder(std::string_view tradeNo) {
    const auto matches = [&](const Order& order) {
        return tradeNo.empty() || order.tradeNo == tradeNo;
    };
    Existing(parts->Lock()->orders.Find(matches), "order").paid = true;
}

void LocalService::SetSandboxPayments(bool on) {
    parts->Lock()->sandboxPayments = on;
}

}  // namespace local_service
