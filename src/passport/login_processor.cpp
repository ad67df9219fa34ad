#include "passport/login_processor.h"

#include "base/settings_store.h"
#include "base/text.h"
#include "passport/setting_keys.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport/vt_game_sdk.h"
#include "passport/vt_reporter.h"

namespace passport {

void LoginProcessor::LoginProcess(const std::string& resultJson) {
    const base::Json answer = base::Json::ParseObject(resultJson);
    VantorelAccountData account;
    base::FromJson(answer, account);
    if (account.uid.empty() || account.token.empty()) {
        throw base::JsonError("The login answer names no account");
    }

    VTConfig& config = VTConfig::Instance();
    if (!answer["config"].IsNull()) {
        VTConfig merged = config.MergedWith(answer["config"]);
        merged.publickey = config.publickey;
        config = merged;
    }

    // The login window left the player's choice in the record that is now replaced.
    account.autoLogin = VantorelAccountData::Instance().autoLogin;
    VantorelAccountData::Instance() = account;
    VTGameSdk::Instance().SaveLoginToken(account.token);
    UserAccountDB::Instance().AddAccountData(account.passportId, account);
    engine::The<base::SettingsStore>().Set(setting_keys::autoLogin,
                                           base::BoolText(account.autoLogin));
    VTReporter::Instance().ReportVtLoginMessage("vtLoginResult", VTReporter::RESULT_SUCCESS);
}

}  // namespace passport
