#pragma once

#include <map>
#include <stop_token>
#include <string>
#include <string_view>

namespace local_service {

using Params = std::map<std::string, std::string, std::less<>>;

/// The text members of a JSON object; none for anything else.
Params ReadJsonFields(std::string_view text);

/// One request, as it reached the service.
struct Request {
    std::string method;
    std::string path;
    std::string query;  // as it was sent, without the '?'
    /// The query, unescaped ('+' stays '+'), and the fields of a form or a flat JSON body.
    Params params;
    std::string body;
    /// Triggered when the client has gone, or the connection's time is up: nobody waits for an
    /// answer any longer.
    std::stop_token hungUp;

    /// Empty when the parameter is missing.
    std::string Param(std::string_view key) const;
    /// Whether the request is for that path or one below it. Every request is below "".
    bool IsFor(std::string_view wanted) const;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// The connection breaks off instead, which a client sees as a network error.
    bool broken = false;
};

}  // namespace local_service
