/*
 * Percent-encodes and decodes text, and examines web addresses. Escape does the encoding for
 * components, whole URLs and file paths, which differ only in the characters they spare.
 * LeadingEscape recognises an existing escape for both directions. WebUrlHost escapes its input
 * before libcurl parses it.
 */
#include "base/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "base/encoding.h"
#include "base/text.h"

namespace base {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

/// The byte that a percent-escape at the start of `text` stands for.
std::optional<std::string> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') {
        return std::nullopt;
    }
    return FromHex(text.substr(1, 2));
}

/// A '%' among the `spared` characters is spared only where it starts an escape.
std::string Escape(std::string_view text, std::string_view spared) {
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool isSpared = spared.find(c) != spared.npos;
        // With '%' spared, "%41" stays as it is, while the sign in "100%" becomes "%25".
        if (IsUnreserved(c) || (isSpared && (c != '%' || LeadingEscape(text.substr(i))))) {
            escaped += c;
        } else {
            // Without the cast, a byte such as 0xC3 could be a negative char and would not come
            // out as "%C3".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeUrlComponent(std::string_view text) {
    // No '%' is spared, so text that is already escaped gets escaped again: "%20" becomes "%2520".
    return Escape(text, "");
}

std::string EscapeUrl(std::string_view url) {
    return Escape(url, ":/?#[]@!$&'()*+,;=%");
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = LeadingEscape(text);
        // Decoded bytes are not looked at again, so "%2541" gives "%41" and not "A".
        plain += byte ? byte->front() : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::optional<std::string> WebUrlHost(std::string_view url) {
    const std::string escaped = EscapeUrl(url);
    const std::string lower = ToLower(escaped);
    // Checked here because libcurl also parses URLs of other schemes.
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        return std::nullopt;
    }
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl allocated the text, so curl_free must release it; the return copies it first.
    const std::unique_ptr<char, decltype(&curl_free)> host(part, curl_free);
    return host.get();
}

const char* RedirectSchemes(std::string_view url) {
    return ToLower(url.substr(0, 8)) == "https://" ? "https" : "http,https";
}

std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + Escape(std::filesystem::absolute(path).string(), "/");
}

}  // namespace base
