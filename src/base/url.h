#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// For one value inside a URL: percent-encodes all but letters, digits and "-._~".
std::string EscapeUrlComponent(std::string_view text);

/// For a whole URL: percent-encodes only what may not stand in one (spaces, control characters,
/// quotes, non-ASCII bytes, a '%' that starts no escape). '+', '/', '=' and '&' stay.
std::string EscapeUrl(std::string_view url);

/// Undoes percent-encoding. '+' stays '+'.
std::string UnescapeUrl(std::string_view text);

/// The host of a well-formed http or https address; nothing for any other text.
std::optional<std::string> WebUrlHost(std::string_view url);

std::string FileUrl(const std::filesystem::path& path);

/// The schemes to which a request for `url` may be redirected, as libcurl names them: a redirect
/// never leaves https, since the request may carry a session's auth info.
const char* RedirectSchemes(std::string_view url);

}  // namespace base
