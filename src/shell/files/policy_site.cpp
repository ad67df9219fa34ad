/*
 * Gives each legal text a default page address and asks the policy site's API for its current
 * version and page. A fetch starts one HTTP request and waits for it; on failure the article stays
 * as it was, and otherwise two fields of the answer's first entry are copied in.
 */
#include "shell/files/policy_site.h"

#include "base/deployment.h"
#include "base/http_client.h"
#include "base/json.h"
#include "base/log.h"
#include "shell/files/web_failure.h"

namespace shell {
namespace {

const std::string& SiteUrl() {
    return The<base::DeploymentFile>().production.policySiteUrl;
}

}  // namespace

std::optional<std::string> GetPolicyContent(std::string_view response, std::string_view key) {
    const base::Json answer = base::Json::Parse(response).value_or(nullptr);
    const base::Json& articles = answer["data"];
    if (!articles.IsArray() || articles.AsArray().empty() || !articles.AsArray()[0].Has(key)) {
        return std::nullopt;
    }
    return articles.AsArray()[0][key].IfString().value_or("");
}

// The kind's number goes into the path, so Eula gives "/show-181-12-1.html" after the site's
// address.
PolicyArticle::PolicyArticle(Kind kind)
    : kind(kind), url(fmt::format("{}/show-181-{}-1.html", SiteUrl(), static_cast<int>(kind))) {}

Routine PolicyArticle::Fetch() {
    const std::string address =
        fmt::format("{}/api.php?op=search_api&action=get_article_detail&catid=181&id={}&is_more=1",
                    SiteUrl(), static_cast<int>(kind));
    base::HttpTransfer transfer = The<base::HttpClient>().Start(base::HttpRequest::Get(address));
    co_await Done(transfer);

    const base::HttpResponse& response = transfer.Response();
    if (const std::optional<std::string> failure = FailureOf(response)) {
        base::Log(base::LogLevel::Info, *failure);
        co_return;
    }
    // The two fields treat absence differently: a missing version clears the one held, while a
    // missing or empty page leaves the earlier address in place.
    version = GetPolicyContent(response.body, "version").value_or("");
    if (const auto page = GetPolicyContent(response.body, "url"); page && !page->empty()) {
        url = *page;
    }
    base::Log(base::LogLevel::Info, kind == Eula ? "获取EULA成功" : "获取PRIVACY_POLICY成功");
}

}  // namespace shell
