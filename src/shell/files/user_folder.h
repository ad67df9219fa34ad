#pragma once

#include <string>
#include <string_view>

namespace shell {

/// The user id before any login.
inline constexpr std::string_view AnonymousUser = "anonymity";

/// The name of a user's folder inside the data folder. An ordinary id is its own name. Ids come
/// from outside, so any that could lead elsewhere, or is no legal or free name, becomes "%" and
/// its SHA-256 digest. No two ids share a name.
std::string UserFolderName(std::string_view userId);

}  // namespace shell
