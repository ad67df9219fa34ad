#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "passport/vantorel_account_data.h"
#include "platform_sdk/singleton.h"

namespace passport {

/// The accounts that have logged in on this device, by passport id. Read from the settings at its
/// first use, and written through, with each account's secrets encrypted.
class UserAccountDB final : public platform_sdk::Singleton<UserAccountDB> {
public:
    using Entry = std::pair<std::string, VantorelAccountData>;

    UserAccountDB();

    /// Replaces a record of the same passport id.
    void AddAccountData(const std::string& passport, const VantorelAccountData& accountData);
    void RemoveAccountData(const std::string& passport);
    std::optional<VantorelAccountData> GetAccountData(const std::string& key) const;
    /// The latest login first.
    std::vector<Entry> GetAccountList() const;

private:
    void Load(const std::string& stored);
    void Save() const;

    std::vector<Entry> m_Accounts;
};

}  // namespace passport
