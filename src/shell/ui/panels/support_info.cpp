/*
 * Holds the support organisation's text and addresses, which start from built-in and deployment
 * values and may be replaced by a JSON answer. Nothing is replaced unless the answer turns the
 * entry on.
 */
#include "shell/ui/panels/support_info.h"

#include "base/deployment.h"
#include "base/json.h"
#include "base/log.h"
#include "shell/prelude.h"

namespace shell {
namespace {

constexpr std::string_view BuiltInText =
    "The Depression and Bipolar Support Alliance (DBSA) is a leading national organization "
    "focusing on mood disorders including depression and bipolar disorder, which affect over 21 "
    "million Americans, account for over 50% of the nation’s suicides every year, and cost $23 "
    "billion in lost workdays and other workplace losses.";

void ReplaceIfGiven(std::string& text, const base::Json& replacement) {
    // A replacement that is not a string, or is empty, keeps the present value.
    if (replacement.IsString() && !replacement.AsString().empty()) {
        text = replacement.AsString();
    }
}

}  // namespace

SupportInfo::SupportInfo()
    : DBSA_TEXT(BuiltInText),
      DBSA_WTB(The<base::DeploymentFile>().production.supportToolboxUrl),
      DBSA_DN(The<base::DeploymentFile>().production.supportDonateUrl) {}

bool SupportInfo::ReadRemoteSwitch(std::string_view answer) {
    // An answer that does not parse becomes a JSON null, which lacks the switch, so the next test
    // returns false.
    const base::Json config = base::Json::Parse(answer).value_or(nullptr);
    if (!config.Has("dbsa_switch")) {
        return false;
    }
    // The switch is compared as a string: "1" goes on to the replacements, while "0" returns false
    // and leaves the values alone.
    if (config["dbsa_switch"].IfString() != "1") {
        base::LogInfo("后台已关闭DBSA入口");
        return false;
    }
    ReplaceIfGiven(DBSA_TEXT, config["dbsa_text"]);
    ReplaceIfGiven(DBSA_WTB, config["dbsa_wtb"]);
    ReplaceIfGiven(DBSA_DN, config["dbsa_dn"]);
    base::LogInfo("后台开启DBSA入口");
    return true;
}

}  // namespace shell
