/*
 * Turns a user id into a folder name. An id that passes every test is used unchanged; any other is
 * replaced by a percent sign and the hex digits of its SHA-256 digest.
 */
#include "shell/files/user_folder.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/encoding.h"

namespace shell {
namespace {

constexpr std::size_t MaxNameSize = 255;
constexpr char DigestMark = '%';

// The parameter is unsigned because bytes of non-ASCII UTF-8 text could be negative as plain char
// and would then count as control characters.
bool IsForbidden(unsigned char c) {
    return c < 0x20 || c == '/' || c == '\\';
}

/// The data folder also holds the program's own files and folders.
bool IsReserved(std::string_view name) {
    const auto extensions = {".dat", ".json", ".key", ".log", ".properties", ".tmp"};
    const auto folders = {"device-relate", "local-service", "narwensdk-cs"};
    return std::ranges::count(folders, name) > 0 ||
           std::ranges::any_of(extensions, [&](const char* end) { return name.ends_with(end); });
}

// Ids that begin with the digest mark are refused, so nobody can choose an id that equals another
// user's digest name.
bool IsOrdinary(std::string_view id) {
    return !id.empty() && id.size() <= MaxNameSize && id != "." && id != ".." &&
           !id.starts_with(DigestMark) && !IsReserved(id) && std::ranges::none_of(id, IsForbidden);
}

}  // namespace

std::string UserFolderName(std::string_view userId) {
    return IsOrdinary(userId) ? std::string(userId)
                              : DigestMark + base::ToHex(base::Sha256(userId));
}

}  // namespace shell
