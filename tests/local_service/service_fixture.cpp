/*
 * Runs a local service on a folder and clock of the test's own and speaks to it over HTTP as a
 * game client would. Platform and Passport each build a signed query, fetch it and parse the
 * answer, but they sign in different ways with different keys. Both sign the plain values and
 * escape them only for the address.
 */
#include "local_service/service_fixture.h"

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/text.h"
#include "base/url.h"

namespace local_service {
namespace {

constexpr std::string_view TestKeys = R"({
    "appKey": "009e604a6e419cd6a010ed980eea3d8a",
    "passportAppKey": "PassportTestKeyA",
    "iosPassportAppKey": "iostestkey",
    "traceKey": "101112131415161718191a1b1c1d1e1f",
    "traceIv": "TraceTestVectorA",
    "analyticsSalt": "202122232425262728292a2b2c2d2e2f"})";

// Joins the parameters in the order of the map. Signatures need the plain form, addresses the
// escaped one; a signature over escaped values would differ as soon as a value holds a character
// such as '&'.
std::string Pairs(const Params& params, bool escaped) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params) {
        pairs.push_back(key + "=" + (escaped ? base::EscapeUrlComponent(value) : value));
    }
    return base::Join(pairs, "&");
}

}  // namespace

ServiceFixture::ServiceFixture() {
    // The keys have to be in the folder before the service starts on it.
    folder.Write("secrets.json", TestKeys);
    Restart();
}

void ServiceFixture::Restart() {
    // emplace destroys the running service before it starts the next, which gets the same folder
    // and clock.
    service.emplace(folder.Path(), clock);
}

base::HttpResponse ServiceFixture::Fetch(std::string_view target) const {
    return base::SendBlocking(base::HttpRequest::Get(service->Url(target)));
}

base::HttpResponse ServiceFixture::Post(std::string_view target, std::string body,
                                        std::string contentType) const {
    return base::SendBlocking(
        base::HttpRequest::Post(service->Url(target), std::move(body), std::move(contentType)));
}

Json ServiceFixture::Platform(std::string_view path, Params params) const {
    return Json::ParseObject(Fetch(fmt::format("{}?{}", path, Pairs(Signed(params), true))).body);
}

Json ServiceFixture::Passport(std::string_view name, Params params, std::string_view method) const {
    // The signed text is the pairs, the method and the key, joined by colons. The method is the
    // path's name unless the caller gives another, as for "player/refresh".
    const std::string text =
        fmt::format("{}:{}:{}", Pairs(params, false), method.empty() ? name : method,
                    service->Deployment().production.passportAppKey);
    // Added after the text is made, since the signature can't cover itself.
    params["sign"] = base::ToBase64(base::ToHex(base::Md5(text)));
    return Json::ParseObject(Fetch(fmt::format("/v3/{}?{}", name, Pairs(params, true))).body);
}

Params ServiceFixture::Signed(Params params) const {
    const std::string key = service->Deployment().production.appKey;
    // The pairs are joined before the new entry goes in, so they don't hold it. A "sign" that the
    // caller gave would be kept.
    params.emplace("sign", base::ToHex(base::HmacSha1(key, Pairs(params, false))));
    return params;
}

std::string ServiceFixture::SignedJson(Params params) const {
    Json object;
    for (const auto& [key, value] : Signed(std::move(params))) {
        object.Set(key, value);
    }
    return object.Dump();
}

std::string ServiceFixture::Encrypted(std::string_view password) const {
    // Asks the running service for its public key each time, so the password fits the key pair in
    // use.
    const std::string key = Passport("config")["config"]["publickey"].AsString();
    return base::ToBase64(base::RsaEncrypt(base::FromBase64(key).value(), password));
}

int Code(const Json& answer) {
    return answer.At("code").ToInt32();
}

}  // namespace local_service
