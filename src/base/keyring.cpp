#include "base/keyring.h"

#include <libsecret/secret.h>

#include <future>
#include <thread>

namespace base {
namespace {

const SecretSchema schema = {
    "emberline.CredentialKey", SECRET_SCHEMA_NONE, {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void ThrowIfSet(GError* error) {
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw KeyringError(message);
    }
}

std::optional<std::string> Lookup(GCancellable* cancel) {
    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&schema, cancel, &error, "purpose", "logins", nullptr),
        secret_password_free);
    ThrowIfSet(error);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void Store(const std::string& secret, GCancellable* cancel) {
    GError* error = nullptr;
    const bool stored =
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Emberline saved logins",
                                   secret.c_str(), cancel, &error, "purpose", "logins", nullptr);
    ThrowIfSet(error);
    if (!stored) {
        throw KeyringError("the entry was not accepted");
    }
}

class DesktopKeyring final : public Keyring {
public:
    explicit DesktopKeyring(std::chrono::milliseconds patience) : patience(patience) {}

    std::optional<std::string> Read() override { return WithinPatience(Lookup); }

    void Write(const std::string& secret) override {
        WithinPatience([secret](GCancellable* cancel) { Store(secret, cancel); });
    }

private:
    /// libsecret hangs on a bus that does not answer, so each call gets a thread that owns all it
    /// touches and can be left behind.
    template <typename Call>
    std::invoke_result_t<Call, GCancellable*> WithinPatience(Call call) const {
        const std::shared_ptr<GCancellable> cancel(g_cancellable_new(), g_object_unref);
        std::packaged_task<std::invoke_result_t<Call, GCancellable*>()> task(
            [call, cancel] { return call(cancel.get()); });
        auto result = task.get_future();
        std::thread thread(std::move(task));
        if (result.wait_for(patience) != std::future_status::ready) {
            g_cancellable_cancel(cancel.get());
            thread.detach();
            throw KeyringError("no answer in time");
        }
        thread.join();
        return result.get();
    }

    std::chrono::milliseconds patience;
};

}  // namespace

std::unique_ptr<Keyring> MakeDesktopKeyring(std::chrono::milliseconds patience) {
    return std::make_unique<DesktopKeyring>(patience);
}

}  // namespace base
