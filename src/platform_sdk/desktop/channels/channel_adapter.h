#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform_sdk/account_records.h"
#include "platform_sdk/pay_records.h"
#include "platform_sdk/types.h"

namespace platform_sdk {

/// What the desktop back end needs of a sales channel. Results go to WindowsCallbackWrapper.
class IChannelAdapter {
public:
    virtual ~IChannelAdapter() = default;

    virtual void Init() = 0;
    virtual void Login(const Options& options) = 0;
    virtual void Logout(bool needReLogin) = 0;
    virtual void Pay(const PayInfo& payInfo) = 0;
    virtual std::string GetSdkVersion() const = 0;

    /// Calls the operation offered under exactly that name, which answers the callback itself.
    virtual void CallZRMethod(const std::string& methodName, const Options& argsDict,
                              const CallZRMethodCallback& methodCallback);
    virtual void OpenUserCenter();
    virtual void SwitchAccount();
    virtual void BindAccount(const TextMap& options);
    virtual void EnterGame(const RoleInfo& /*roleInfo*/) {}
    virtual void CreateRole(const RoleInfo& /*roleInfo*/) {}
    virtual void RoleLevelUp(const RoleInfo& /*roleInfo*/) {}
    virtual void SwitchLanguage(const std::string& /*language*/) {}
    virtual bool CanAutoLogin() const { return false; }
    virtual void Exit();

protected:
    using NamedOperation = std::function<void(const Options&, const CallZRMethodCallback&)>;

    void Offer(const std::string& methodName, NamedOperation operation);

private:
    std::map<std::string, NamedOperation> namedOperations;
};

}  // namespace platform_sdk
