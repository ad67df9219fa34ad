#include "base/settings_store.h"
#include "passport/action_callback.h"
#include "passport/login_processor.h"
#include "passport/user_account_db.h"
#include "passport/vt_config.h"
#include "passport_test.h"

namespace passport {
namespace {

using testing::Key;
using PassportFacade = PassportTest;

VantorelAccountData Saved(const std::string& passportId, std::int64_t time) {
    VantorelAccountData account;
    account.passportId = passportId;
    account.token = "token-of-" + passportId;
    account.idNumber = "110101199001010000";
    account.loginTimeStamp = time;
    UserAccountDB::Instance().AddAccountData(passportId, account);
    return account;
}

TEST_F(PassportFacade, EveryBadConfigurationAnswerGivesOneInitResult) {
    game.Play("allow ZR_VT");
    const std::string publickey = VTConfig::Instance().publickey;
    const std::tuple<std::string, int, std::string> cases[] = {
        {R"({"code":9,"msg":"维护中"})", 200, "InitFail 9 维护中"},
        {R"({"code":1})", 500, "InitFail 2000 网络异常"},
        {"", 200, "InitFail 2000 网络异常"},
        {"<html>", 200, "InitFail 2000 网络异常"},
        {R"({"msg":"x"})", 200, "InitFail 2000 网络异常"},
        {R"({"code":1,"config":{"loginType":3}})", 200, "InitFail 2000 网络异常"}};
    for (const auto& [body, status, expected] : cases) {
        Service().Answer("/v3/config", body, status);
        Init();
        EXPECT_THAT(TakeResults(), ElementsAre(expected)) << body;
    }
    Service().Break("/v3/config");
    Init();
    EXPECT_THAT(TakeResults(), ElementsAre("InitFail 2000 网络异常"));
    EXPECT_EQ(VTConfig::Instance().publickey, publickey);
}

TEST_F(PassportFacade, ALoginsConfigurationCannotReplaceKeysOrServer) {
    const VTConfig before = VTConfig::Instance();
    LoginProcessor::LoginProcess(R"({"code":1,"uid":"1","token":"t","passportId":"ann","config":
        {"hideAgreement":true,"publickey":"x","appKey":"x","serverUrl":"x","enableQRLogin":false}})");

    const VTConfig& after = VTConfig::Instance();
    EXPECT_TRUE(after.hideAgreement);
    EXPECT_THAT(after.loginType, IsEmpty());
    EXPECT_EQ(std::tie(after.publickey, after.appKey, after.serverUrl, after.enableQRLogin),
              std::tie(before.publickey, before.appKey, before.serverUrl, before.enableQRLogin));
}

TEST_F(PassportFacade, GoesOnlineAndOfflineAndForgetsTheTokenOnlyWhenAsked) {
    LoginByLauncher("player");
    DismissWelcome();
    TakeResults();
    Sdk().EnterGame();
    Settle();
    Sdk().Logout("False");
    Settle();

    const auto posts = Service().Requests("/v3/gameLoginLogout");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].Param("onLineTag") + posts[1].Param("onLineTag"), "10");
    EXPECT_EQ(posts[1].Param("uid"), "10001");
    EXPECT_EQ(VantorelAccountData::Instance().uid, "");
    EXPECT_TRUE(Sdk().HasLoginToken());

    Sdk().Logout("True");
    EXPECT_FALSE(Sdk().HasLoginToken());
    EXPECT_THAT(TakeResults(), ElementsAre("LogoutFinish", "LogoutFinish"));
}

TEST_F(PassportFacade, APendingResultGoesOutOnce) {
    ActionCallback::SetCallback(ActionCallback::LOGINCANCEL);
    ActionCallback::SendCallback();
    ActionCallback::SendCallback();
    EXPECT_THAT(TakeResults(), ElementsAre("LoginCancel 4 LoginCancel"));
}

TEST_F(PassportFacade, SavedAccountsLastNewestFirstWithTheirSecretsEncrypted) {
    Saved("ann", 1);
    const VantorelAccountData barred = Saved("b|b", 2);
    Saved("cy", 2);
    Saved("ann", 3);
    Restart();

    UserAccountDB& store = UserAccountDB::Instance();
    EXPECT_THAT(store.GetAccountList(), ElementsAre(Key("ann"), Key("b|b"), Key("cy")));
    EXPECT_EQ(store.GetAccountData("b|b")->GetAccountDataJsonString(),
              barred.GetAccountDataJsonString());
    ExpectKeptSecret("token-of-");
    ExpectKeptSecret(barred.idNumber);

    for (const auto& [passportId, account] : store.GetAccountList()) {
        store.RemoveAccountData(passportId);
    }
    EXPECT_FALSE(The<base::SettingsStore>().Has("AccountsData"));
}

TEST_F(PassportFacade, ReadsPlainTokensOfOldAndStopsAtABrokenRecord) {
    game.Play("allow ZR_VT");
    auto& settings = The<base::SettingsStore>();
    settings.Set("AccountsData", R"({"passportId":"ann","token":"old"}|{oops|{"passportId":"cy"})");
    settings.Set("vtLoginToken", "old");
    settings.Set("vtAutoLogin", "True");

    EXPECT_EQ(Sdk().GetLoginToken(), "old");
    EXPECT_THAT(UserAccountDB::Instance().GetAccountList(), ElementsAre(Key("ann")));
    EXPECT_EQ(UserAccountDB::Instance().GetAccountData("ann")->token, "old");
    EXPECT_EQ(game.log.Errors().size(), 1u);
}

TEST_F(PassportFacade, AnItemDeletesItsAccountUnlessThatIsTheChosenOne) {
    game.WriteAsset("Prefabs/Item.yaml", R"(
Rectangle: {Size: [200, 40]}
Button:
DropItem: {m_ParentDropDown: ../..}
children:
  - Text:
  - {name: Delete, Rectangle: {Anchor: right, Size: [30, 30]}, Button: {OnClick: "..:DropItem.Delete"}}
)");
    game.WriteAsset("Scenes/List.yaml", R"(
- Canvas:
  children:
    - name: Accounts
      Rectangle: {Size: [200, 40]}
      Dropdown: {Options: [ann, bob, cy], Value: 1, Caption: Caption, Item: Prefabs/Item}
      children: [{name: Caption, Text: }]
)");
    for (const char* passportId : {"ann", "bob", "cy"}) {
        Saved(passportId, 1);
    }
    The<engine::Scenes>().Load("List");
    game.Play(R"(
        wait 0.1
        click Accounts
        click Accounts/List/Item0/Delete
        expect Dropdown.Value == 0
        click Accounts
        click Accounts/List/Item0/Delete
        click Accounts
        expect Accounts/List/Item1:exists == false)");

    EXPECT_THAT(UserAccountDB::Instance().GetAccountList(), ElementsAre(Key("bob"), Key("cy")));
}

}  // namespace
}  // namespace passport
