#include "passport/user_account_db.h"

#include <algorithm>

#include "base/credential_vault.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "passport/setting_keys.h"
#include "passport/vt_log.h"

namespace passport {
namespace {

using engine::The;

constexpr std::array secrets{&VantorelAccountData::token, &VantorelAccountData::idNumber};

std::string ToStoredText(VantorelAccountData account) {
    for (const auto secret : secrets) {
        if (!(account.*secret).empty()) {
            account.*secret = The<base::CredentialVault>().Protect(account.*secret);
        }
    }
    // A bar parts the records. Inside one it can only stand in a string, where an escape will do.
    return base::ReplaceAll(account.GetAccountDataJsonString(), "|", "\\u007c");
}

/// An account whose key is gone stays in the list, and must log in again.
VantorelAccountData FromStoredText(std::string_view text) {
    auto account = base::ParseRecord<VantorelAccountData>(text);
    for (const auto secret : secrets) {
        account.*secret = The<base::CredentialVault>().Reveal(account.*secret).value_or("");
    }
    return account;
}

}  // namespace

UserAccountDB::UserAccountDB() {
    const auto stored = The<base::SettingsStore>().Find(setting_keys::accountsData);
    if (!stored) {
        base::LogInfo("无登录用户缓存数据");
        return;
    }
    try {
        Load(*stored);
    } catch (const std::exception& error) {
        VTLog::LogError(error.what());
    }
}

void UserAccountDB::AddAccountData(const std::string& passport,
                                   const VantorelAccountData& accountData) {
    const auto known = std::ranges::find(m_Accounts, passport, &Entry::first);
    if (known == m_Accounts.end()) {
        m_Accounts.emplace_back(passport, accountData);
    } else {
        known->second = accountData;
    }
    Save();
}

void UserAccountDB::RemoveAccountData(const std::string& passport) {
    const auto known = std::ranges::find(m_Accounts, passport, &Entry::first);
    if (known != m_Accounts.end()) {
        m_Accounts.erase(known);
        Save();
    }
}

std::optional<VantorelAccountData> UserAccountDB::GetAccountData(const std::string& key) const {
    const auto known = std::ranges::find(m_Accounts, key, &Entry::first);
    return known == m_Accounts.end() ? std::nullopt : std::optional(known->second);
}

std::vector<UserAccountDB::Entry> UserAccountDB::GetAccountList() const {
    std::vector<Entry> list = m_Accounts;
    std::ranges::stable_sort(list, std::greater(),
                             [](const Entry& entry) { return entry.second.loginTimeStamp; });
    return list;
}

void UserAccountDB::Load(const std::string& stored) {
    for (const std::string& piece : base::Split(stored, "|")) {
        const VantorelAccountData account = FromStoredText(piece);
        if (GetAccountData(account.passportId)) {
            throw std::runtime_error("An account is saved twice");
        }
        m_Accounts.emplace_back(account.passportId, account);
    }
}

void UserAccountDB::Save() const {
    auto& settings = The<base::SettingsStore>();
    if (m_Accounts.empty()) {
        settings.Remove(setting_keys::accountsData);
        return;
    }
    std::vector<std::string> pieces;
    for (const auto& [passport, account] : m_Accounts) {
        pieces.push_back(ToStoredText(account));
    }
    settings.Set(setting_keys::accountsData, base::Join(pieces, "|"));
}

}  // namespace passport
