// The policy site, the game's site, and the pages that open in a browser.

#include <fmt/format.h>

#include "local_service/api/router.h"

namespace local_service {
namespace {

using base::Json;

struct Article {
    const char* path;
    const char* title;
    const char* content;
};

constexpr Article Articles[] = {
    {"/show-181-12-1.html", "User agreement",
     "This copy of Emberline runs on your own computer and needs no online account. Play it as "
     "you like. It comes without any warranty."},
    {"/show-181-13-1.html", "Privacy policy",
     "Nothing leaves this computer. Your progress, settings and local accounts are kept in the "
     "game's data folder, and deleting that folder removes them. The usage reports that the game "
     "writes go to a service inside the game, which forgets them when you quit."},
    {"/portal", "Emberline",
     "You need no phone app here. The game scans and confirms its own login code after a moment."},
    {"/support/toolbox", "Toolbox",
     "This copy of the game links to no outside site. If you are having a hard time, please talk "
     "to someone you trust, to a doctor, or to a helpline where you live."},
    {"/support/donate", "Donate",
     "This copy of the game links to no outside site and takes no money. Mental health charities "
     "near you will be glad of your help."},
    {"/cancel-account", "Cancel an account",
     "Accounts exist only on this computer. To remove them all, quit the game and delete the "
     "folder <code>local-service</code> in its data folder."},
    {"/pay/order", "Payment", "This is a stand-in for a payment page. It moves no money."},
};

Reply ArticleDetail(State& state, const Request& request) {
    const std::string path =
        fmt::format("/show-{}-{}-1.html", request.Param("catid"), request.Param("id"));
    Json found = Json::Array();
    for (const Article& article : Articles) {
        if (path == article.path) {
            found.Append(Json::Object(
                {{"title", article.title}, {"version", "1"}, {"url", state.url + path}}));
        }
    }
    return {.body = Json::Object({{"data", found}}).Dump()};
}

Reply RemoteSwitches(State&, const Request&) {
    return {.body = Json::Object({{"dbsa_switch", "1"}}).Dump()};
}

}  // namespace

void AddSites(Router& router) {
    router.Get("/api.php", ArticleDetail);
    router.Get("/api/config/tag/zt_game_config", RemoteSwitches);
    for (const Article& article : Articles) {
        router.Get(article.path, [&article](State&, const Request&) {
            return Page(article.title, article.content);
        });
    }
}

void FillAddresses(base::Deployment& deployment, const std::string& url) {
    for (std::string* server :
         {&deployment.authUrl, &deployment.rechargeUrl, &deployment.qrCodeUrl,
          &deployment.activityUrl, &deployment.dataUrl, &deployment.passportUrl,
          &deployment.passportChargeUrl, &deployment.policySiteUrl, &deployment.gameSiteUrl}) {
        *server = url;
    }
    deployment.monitorUrl = url + "/data/report";
    deployment.portalUrl = url + "/portal";
    deployment.supportToolboxUrl = url + "/support/toolbox";
    deployment.supportDonateUrl = url + "/support/donate";
}

Reply Page(std::string_view title, std::string_view content) {
    constexpr std::string_view Layout = R"(<!doctype html>
<html lang="en">
<title>{0}</title>
<body style="max-width: 34em; margin: 15vh auto; padding: 1em; font: 18px/1.6 Lato, sans-serif">
<h1 style="font-weight: 300; border-bottom: 3px solid #f15836">{0}</h1>
<p>{1}</p>
</body>
</html>
)";
    return {.body = fmt::format(Layout, title, content), .contentType = "text/html; charset=utf-8"};
}

}  // namespace local_service
