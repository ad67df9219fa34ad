#pragma once

#include <optional>

#include "platform_sdk/desktop/channels/channel_adapter.h"
#include "platform_sdk/desktop/http/responses.h"
#include "platform_sdk/singleton.h"

namespace platform_sdk {

/// The latest order made for the passport, to which its pay results refer.
struct CurrentPayment final : Singleton<CurrentPayment> {
    struct Record {
        PayInfo currentPayInfo;
        CreateOrderResponse createOrderResponse;
    };

    Record record;
};

/// Base of the adapters of the maker's own channels, which leave the work to the passport client.
/// It offers "verifySession" and "OnQrCodeLoginSuccess" by name.
class PassportAdapter : public IChannelAdapter {
public:
    void Init() override;
    void Login(const Options& options) override;
    void Logout(bool needReLogin) override;
    void Pay(const PayInfo& payInfo) override;
    std::string GetSdkVersion() const override;
    void OpenUserCenter() override;
    void EnterGame(const RoleInfo& roleInfo) override;
    bool CanAutoLogin() const override;

    /// Passes the platform's verdict on `argsDict["authInfo"]` to the callback, unread.
    void verifySession(const Options& argsDict, const CallZRMethodCallback& methodCallback);
    /// Lets the passport take over the stored QR-code login, for its welcome and its checks.
    void OnQrCodeLoginSuccess();

    /// Opens the passport's pay window for an order that the platform has created.
    static void OnOrderCreated(const PayInfo& payInfo, const CreateOrderResponse& response);

protected:
    PassportAdapter();

    void InitPassport(bool isIosLogin) const;
    /// For a channel that has an account of either kind of phone.
    virtual void FollowAccountType(bool /*isIosLogin*/) {}

private:
    std::string serverUrl;
};

}  // namespace platform_sdk
