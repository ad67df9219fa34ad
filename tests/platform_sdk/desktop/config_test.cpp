/*
 * Checks where the SDK's settings come from and what happens when a source is bad: the properties
 * file, the built-in configuration, the sandbox and the server's game configuration. Most tests
 * prepare a file, a singleton or an answer, then call Init and look at the getters, the log and
 * the traces. The preparation has to come first, because Init is what reads it.
 */
#include "base/deployment.h"
#include "desktop_test.h"
#include "platform_sdk/desktop/class_registry.h"
#include "platform_sdk/desktop/config/built_in_config.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/config/game_config_manager.h"
#include "platform_sdk/desktop/config/properties_file.h"
#include "platform_sdk/desktop/services/questionnaire_manager.h"

namespace platform_sdk {
namespace {

using Configuration = DesktopTest;

constexpr const char* PropertiesPath = "StreamingAssets/sdk_config.properties";

TEST(PropertiesFile, SplitsLines) {
    // Only the first separator counts, so "a==1" gives "=1", and blanks after the value stay. A
    // slash keeps the next separator in the key, but two slashes do not: "a/=b=c" has the key
    // "a/=b", and "a//=b" the key "a//". An empty key becomes "#". Lines starting with "#" are
    // entries like others, and a repeated one gets another "#": "#n=1" twice gives "#n=1" and
    // "#n=1#".
    const std::pair<const char*, TextMap> cases[] = {
        {"a = 1 ", {{"a", "1 "}}},
        {"\xEF\xBB\xBF"
         "a:1\r\nb 2\rc",
         {{"a", "1"}, {"b", "2"}, {"c", ""}}},
        {"a==1", {{"a", "=1"}}},
        {"a \t= = 1", {{"a", "= 1"}}},
        {" a=1", {{"#", "a=1"}}},
        {"a/=b=c", {{"a/=b", "c"}}},
        {"a//=b", {{"a//", "b"}}},
        {"url=scheme://host:1/x", {{"url", "scheme://host:1/x"}}},
        {"#n=1\n#n=1\n\n", {{"#n=1", ""}, {"#n=1#", ""}, {"#", ""}}},
    };
    for (const auto& [text, expected] : cases) {
        TextMap entries;
        ReadProperties(text, entries);
        EXPECT_EQ(entries, expected) << text;
    }
}

TEST_F(Configuration, ADuplicateKeyEndsInitHalfWay) {
    game.WriteAsset(PropertiesPath, "ZrChannelId=a\nZrChannelId=b\nZrAppId=1");
    EXPECT_THROW(Init(), std::runtime_error);
    // The first value stays and reading stops at the second line, so ZrAppId is never stored.
    EXPECT_EQ(ChannelConfig().ChannelConfigDictionary(), (TextMap{{"ZrChannelId", "a"}}));
    EXPECT_FALSE(Sdk().HasPackedChannel());
}

TEST_F(Configuration, AFileReplacesAllDefaultsAndCannotTurnTheSandboxOn) {
    game.WriteAsset(PropertiesPath, "ZrChannelId=PELORIN\nZrAppId=1\nSandBoxEnable=true");
    Init();
    EXPECT_TRUE(Sdk().HasPackedChannel());
    // In the sandbox this would be 91000184, as in the next test; the file's own id shows that its
    // SandBoxEnable had no effect. The plan id is empty because the file does not name one and no
    // default fills the gap.
    EXPECT_EQ(Sdk().GetZRAppId(), "1");
    EXPECT_EQ(ChannelConfig().GetZrPlanId(), "");
    EXPECT_EQ(game.log.Count("[ZRTrace]"), 0) << "there is no address for traces";
}

TEST_F(Configuration, TheSandboxHasNoAdapterAndSkipsTheQrCode) {
    ZRSDKConfig::Instance().SandBoxEnable = "TRUE";
    engine::The<base::DeploymentFile>().sandbox.activityUrl = "sandbox";
    Init();
    EXPECT_EQ(Sdk().GetZRAppId(), "91000184");
    EXPECT_EQ(ChannelConfig().GetZrActivityUrl(), "sandbox");
    EXPECT_EQ(game.log.Count("获取ZRSDK3.ZrtestAdapter适配器失败"), 1);
    EXPECT_TRUE(Traces().at(0).At("sdk_version").IsNull());

    EXPECT_CALL(callback, OnBindMobileSuccess);
    EXPECT_CALL(callback, OnNoChannelExit).Times(0);
    Sdk().BindMobile({}, "");
    Sdk().Exit();
    Sdk().Login(nullptr);
    EXPECT_FALSE(IsOpen("QrCodeLogin"));
}

TEST_F(Configuration, AnAdapterThatFailsStillLetsTheLaunchBeTraced) {
    // An unfinished JSON text makes the adapter's start fail, yet Init must go on to send its
    // trace.
    ZRVTConfig::Instance().sdk_env = "{";
    Init();
    EXPECT_EQ(game.log.Count("WindowsApi Init Fail. "), 1);
    EXPECT_EQ(Traces().at(0)["action"], "zrLaunch");
}

struct MockQuestionnaire : IQuestionnaireAdapter {
    MOCK_METHOD(void, Init, (), (override));
    MOCK_METHOD(void, OnLoginSuccess, (), (override));
    MOCK_METHOD(void, OnEnterGame, (const RoleInfo&), (override));
    MOCK_METHOD(void, RefreshQuestionnaire, (const RoleInfo&, const std::optional<QuestInfo>&),
                (override));
    MOCK_METHOD(void, OpenQuestionnaire, (), (override));
};

TEST_F(Configuration, AQuestionnairePlugInIsFoundByNameAndFollowsThePlayer) {
    // The plug-in is made only when the SDK looks it up by this name, and belongs to the SDK from
    // then on, so its expectations have to be set inside the factory. The sequence object is
    // needed only while they are being set; the order holds after it is gone.
    ClassRegistry<IQuestionnaireAdapter>::Instance().Add("ZRSDK3.QuestionnaireAdapter", [] {
        auto plugin = std::make_unique<MockQuestionnaire>();
        const testing::InSequence inOrder;
        EXPECT_CALL(*plugin, Init);
        EXPECT_CALL(*plugin, OnLoginSuccess);
        EXPECT_CALL(*plugin, OnEnterGame);
        EXPECT_CALL(*plugin, RefreshQuestionnaire);
        EXPECT_CALL(*plugin, OpenQuestionnaire);
        return plugin;
    });
    Init();
    // If the factory never ran, there would be no expectations to fail, so the log is checked as
    // well.
    EXPECT_EQ(game.log.Count("问卷功能初始化失败"), 0);
    LogIn();
    Sdk().TrackEnterGame({});
    Sdk().RefreshQuestionnaire({}, std::nullopt);
    Sdk().OpenQuestionnaire(80, 80);
}

TEST_F(Configuration, OnlyAGoodAnswerReplacesTheGameConfiguration) {
    game.Play("allow JSON \n allow no code");
    Init();
    GameConfigManager& config = GameConfigManager::Instance();
    EXPECT_EQ(KeysOf(base::Json::ParseObject(Service().Requests("/getGameConfig").at(0).body)),
              "channelId planId productId sign ts zrAppId");
    EXPECT_EQ(config.GetAppName(), "Emberline");

    // An empty text, HTML, an object without a code, a failure code with a valid list, and a
    // success whose loginType is a number: after each of them login by QR code must still be
    // enabled.
    for (const char* bad : {"", "<html>", "{}", R"({"code":1,"data":{"loginType":[]}})",
                            R"({"code":0,"data":{"loginType":7}})"}) {
        Service().Answer("/getGameConfig", bad);
        config.Init();
        Wait(0.1);
        EXPECT_TRUE(config.EnableQrLogin()) << bad;
    }

    // This answer is valid and leaves out the QR code, so the next login opens the passport's
    // panel.
    Service().Answer("/getGameConfig", R"({"code":0,"data":{"loginType":["channel"]}})");
    config.Init();
    Wait(0.1);
    Sdk().Login(nullptr);
    game.Play("wait 0.1 \n expect VTLoginPanel:exists == true");
    EXPECT_FALSE(IsOpen("QrCodeLogin"));
}

}  // namespace
}  // namespace platform_sdk
