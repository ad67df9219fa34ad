#include "local_service/accounts.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/json_mapper.h"
#include "base/log.h"
#include "local_service/secrets.h"

namespace local_service {
namespace {

// Save folders are named after the uid, so the local player, who comes first, must always get
// the same one: also after the accounts file was lost.
constexpr size_t FirstUid = 10001;
constexpr size_t TokensPerAccount = 16;

std::string HashToken(std::string_view token) {
    return base::ToHex(base::Sha256(token));
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& path) : file(path, base::FileAccess::OwnerOnly) {
    file.Load([&](std::string_view text) {
        std::vector<Entry> stored;
        base::FromJson(base::Json::ParseObject(text).At("accounts"), stored);
        entries = std::move(stored);
    });
    if (FindEntry(LocalPlayer) == nullptr) {
        Account& player = Add(LocalPlayer).account;
        player.phone = "10000000001";
        player.idNumber = Masked(std::string(18, '0'));
    }
}

std::optional<Account> Accounts::Find(std::string_view name) const {
    if (name.empty()) {
        return std::nullopt;
    }
    for (const auto key :
         {&Account::passportId, &Account::phone, &Account::boundPhone, &Account::email}) {
        for (const Entry& entry : entries) {
            if (entry.account.*key == name) {
                return entry.account;
            }
        }
    }
    return std::nullopt;
}

std::optional<Account> Accounts::FindByToken(std::string_view token) const {
    const std::string hash = HashToken(token);
    for (const Entry& entry : entries) {
        if (std::ranges::count(entry.tokenHashes, hash) > 0) {
            return entry.account;
        }
    }
    return std::nullopt;
}

Account Accounts::Get(std::string_view passportId) {
    return EntryOf(passportId).account;
}

Account Accounts::Save(Account account) {
    Entry* known = FindEntry(account.passportId);
    Entry& entry = known != nullptr ? *known : Add(account.passportId);
    if (account.uid.empty()) {
        account.uid = entry.account.uid;
    }
    entry.account = account;
    Write();
    return account;
}

void Accounts::PassFaceCheck(std::string_view passportId) {
    EntryOf(passportId).account.needsFaceCheck = false;
    Write();
}

void Accounts::SetPassword(std::string_view passportId, std::string_view password) {
    EntryOf(passportId).passwordHash = HashPassword(password);
    Write();
}

bool Accounts::HasPassword(std::string_view passportId, std::string_view password) {
    return IsPasswordOf(EntryOf(passportId).passwordHash, password);
}

std::string Accounts::IssueToken(std::string_view passportId) {
    std::vector<std::string>& hashes = EntryOf(passportId).tokenHashes;
    if (hashes.size() >= TokensPerAccount) {
        hashes.erase(hashes.begin());
    }
    const std::string token = RandomText(32);
    hashes.push_back(HashToken(token));
    Write();
    return token;
}

void Accounts::RevokeTokens(std::string_view passportId) {
    EntryOf(passportId).tokenHashes.clear();
    Write();
}

Accounts::Entry* Accounts::FindEntry(std::string_view passportId) {
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.account.passportId == passportId; });
    return found == entries.end() ? nullptr : &*found;
}

Accounts::Entry& Accounts::EntryOf(std::string_view passportId) {
    Entry* entry = FindEntry(passportId);
    if (entry == nullptr) {
        throw std::invalid_argument(fmt::format("There is no account \"{}\"", passportId));
    }
    return *entry;
}

Accounts::Entry& Accounts::Add(std::string passportId) {
    const std::string uid = std::to_string(FirstUid + entries.size());
    entries.push_back({.account = {.passportId = std::move(passportId), .uid = uid}});
    return entries.back();
}

void Accounts::Write() {
    try {
        file.Save(base::Json::Object({{"accounts", base::ToJson(entries)}}).Dump());
    } catch (const base::FileError& error) {
        // A full disk must not keep the player from logging in.
        base::LogWarning("The local service could not store its accounts: {}", error.what());
    }
}

bool IsPhoneNumber(std::string_view text) {
    return text.size() == 11 && text[0] == '1' && text.find_first_not_of(Digits) == text.npos;
}

std::string Masked(std::string number) {
    for (size_t i = 3; i + 4 < number.size(); ++i) {
        number[i] = '*';
    }
    return number;
}

}  // namespace local_service
