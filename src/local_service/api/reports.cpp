// Trace reports and analytics batches. Their senders look at nothing but the status.

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/log.h"
#include "local_service/api/router.h"

namespace local_service {
namespace {

using base::Json;

Json Parsed(const std::optional<std::string>& text) {
    return Json::Parse(text.value_or("")).value_or(Json());
}

Reply Refuse(std::string_view what) {
    base::LogWarning("The local service refused {}", what);
    return {.status = 400};
}

Reply Accept() {
    return {.body = Json::Object({{"code", 0}, {"msg", "success"}}).Dump()};
}

Reply Trace(State& state, const Request& request) {
    const std::string key = state.deployment.traceKey.substr(0, base::aesBlockSize);
    const std::string cipher = base::FromBase64(request.Param("data")).value_or("");
    Json trace = Parsed(base::AesCbcDecrypt(key, state.deployment.traceIv, cipher));
    if (!trace.Has("action")) {
        return Refuse("a trace that it cannot read");
    }
    state.traces.Add(std::move(trace));
    return Accept();
}

Reply Batch(State& state, const Request& request) {
    const std::string key =
        base::ToHex(base::Md5(request.Param("appId") + state.deployment.analyticsSalt));
    if (request.Param("sign") != base::ToHex(base::HmacSha1(key, request.body))) {
        return Refuse("an analytics batch with a wrong signature");
    }
    Json batch = Parsed(base::AesEcbDecrypt(key.substr(0, base::aesBlockSize), request.body));
    if (request.Param("crypto") != "1" || !batch["content"].IsArray()) {
        return Refuse("an analytics batch that it cannot read");
    }
    state.batches.Add(std::move(batch));
    return Accept();
}

}  // namespace

void AddReports(Router& router) {
    router.Post("/data/report", Trace);
    router.Post(AnalyticsPath, Batch);
}

}  // namespace local_service
