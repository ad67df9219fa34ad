#pragma once

#include <optional>
#include <vector>

#include "base/guarded_file.h"
#include "local_service/records.h"

namespace local_service {

/// The accounts with their passwords and tokens, of which only hashes are kept. Every change is
/// written to the file at once. Operations by passport id throw std::invalid_argument for an
/// unknown one.
class Accounts {
public:
    explicit Accounts(const std::filesystem::path& path);

    /// By passport id, or else by a phone number or the e-mail address.
    std::optional<Account> Find(std::string_view name) const;
    std::optional<Account> FindByToken(std::string_view token) const;
    Account Get(std::string_view passportId);
    /// Adds or replaces an account, and gives it a uid if it has none.
    Account Save(Account account);
    void PassFaceCheck(std::string_view passportId);

    void SetPassword(std::string_view passportId, std::string_view password);
    bool HasPassword(std::string_view passportId, std::string_view password);
    std::string IssueToken(std::string_view passportId);
    void RevokeTokens(std::string_view passportId);

private:
    struct Entry {
        Account account;
        std::string passwordHash;
        std::vector<std::string> tokenHashes;  // oldest first

        static void JsonFields(auto& self, auto field) {
            field("account", self.account);
            field("passwordHash", self.passwordHash);
            field("tokenHashes", self.tokenHashes);
        }
    };

    Entry* FindEntry(std::string_view passportId);
    Entry& EntryOf(std::string_view passportId);
    Entry& Add(std::string passportId);
    void Write();

    base::GuardedFile file;
    std::vector<Entry> entries;
};

/// Eleven digits, the first of them a 1.
bool IsPhoneNumber(std::string_view text);

/// A number with all but its first three and last four characters starred out.
std::string Masked(std::string number);

}  // namespace local_service
