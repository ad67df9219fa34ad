#include "platform_sdk/android/android_api.h"

#include <gmock/gmock.h>

#include "engine/java/start_java.h"
#include "platform_sdk/channel_utils.h"
#include "platform_sdk/error_code.h"
#include "platform_sdk/zrsdk.h"
#include "support/engine/test_app.h"
#include "support/java_journal.h"
#include "support/mock_callback.h"

namespace platform_sdk {
namespace {

using base::Json;
using testing::_;
using testing::ElementsAre;

/// Expects that `call` reaches exactly one Java method, and with which arguments.
#define EXPECT_JAVA(call, expected) \
    EXPECT_EQ((call, support::TakeJavaCalls()), std::vector<std::string>{expected})

class AndroidBridge : public testing::Test {
protected:
    AndroidBridge() { sdk.Bind(LinkedBackend()); }

    support::TestApp app;
    ZRSDK& sdk = ZRSDK::Instance();
};

TEST_F(AndroidBridge, OperationsWithoutArgumentsReachTheirMethods) {
    EXPECT_JAVA(sdk.Exit(), "exit[]");
    EXPECT_JAVA(sdk.GetAdChannelId(), "getAdChannelId[]");
    EXPECT_JAVA(sdk.GetChannelId(), "getChannelId[]");
    EXPECT_JAVA(sdk.GetDeviceId(), "getDeviceId[]");
    EXPECT_JAVA(sdk.OpenUserCenter(), "openUserCenter[]");
    EXPECT_JAVA(sdk.TrackNewUserMission(), "trackNewUserMission[]");
    EXPECT_JAVA(sdk.GetUserState(), "getUserState[]");
    EXPECT_JAVA(sdk.TrackLoadResource(), "trackLoadResource[]");
    EXPECT_JAVA(sdk.TrackGameLoadConfig(), "trackGameLoadConfig[]");
    EXPECT_JAVA(sdk.TrackOpenAnnouncement(), "trackOpenAnnouncement[]");
    EXPECT_JAVA(sdk.TrackCloseAnnouncement(), "trackCloseAnnouncement[]");
    EXPECT_JAVA(sdk.HasPackedChannel(), "hasPackedChannel[]");
    EXPECT_JAVA(sdk.OpenSystemSettings(), "openSystemSettings[]");
    EXPECT_JAVA(sdk.TrackLogoutRole(), "trackLogoutRole[]");
    EXPECT_JAVA(sdk.GetZRAppId(), "getZRAppId[]");
    EXPECT_JAVA(sdk.HeadsetAvailable(), "headsetAvailable[]");
    EXPECT_JAVA(sdk.GetAppDownloadUrl(), "getAppDownloadUrl[]");
    EXPECT_JAVA(sdk.DeleteAccount(), "deleteAccount[]");
    EXPECT_JAVA(sdk.ResetPassword(), "resetPassword[]");
    EXPECT_JAVA(sdk.OnlineService(), "onlineService[]");
    EXPECT_JAVA(sdk.GetAccountBehavior(), "getAccountBehavior[]");
    EXPECT_JAVA(sdk.WriteReview("not handed on"), "writeReview[]");
    EXPECT_JAVA(AndroidApi::Instance().GetPushToken(), "getToken[]");
    EXPECT_JAVA(AndroidApi::Instance().OpenAnnounce(), "openAnnounce[]");
    EXPECT_JAVA(AndroidApi::Instance().GetAccountBindState(), "getAccountBindState[]");
}

TEST_F(AndroidBridge, TextsAndIntegersCrossInTheAgreedOrder) {
    EXPECT_JAVA(sdk.Logout(true), "logout[True]");
    EXPECT_JAVA(sdk.Logout(false), "logout[False]");
    EXPECT_JAVA(sdk.SwitchAccount(), "switchAccount[]");
    EXPECT_JAVA(sdk.TrackBeginMission("a", "b", 1, -2), "trackBeginMission[a, b, 1, -2]");
    EXPECT_JAVA(sdk.TrackMissionSuccess("a", "b", 1, 2), "trackMissionSuccess[a, b, 1, 2]");
    EXPECT_JAVA(sdk.TrackMissionFail("a", "b", 1, 2), "trackMissionFail[a, b, 1, 2]");
    EXPECT_JAVA(sdk.TrackUsePrivateFunCode("a", "b", "c", "d"),
                "trackUsePrivateFunCode[a, b, c, d]");
    EXPECT_JAVA(sdk.TrackUsePublicFunCode("a", "b", "c", "d"), "trackUsePublicFunCode[a, b, c, d]");
    EXPECT_JAVA(sdk.TrackSelectProduct("a"), "trackSelectProduct[a]");
    EXPECT_JAVA(sdk.AddEventCommonAttribute("a", "b"), "addCommonAttribute[a, b]");
    EXPECT_JAVA(sdk.GetBindInfoByUid("a"), "getBindInfoByUid[a]");
    EXPECT_JAVA(sdk.GetBindInfoByMobile("a"), "getBindInfoByMobile[a]");
    EXPECT_JAVA(sdk.OpenQuestionnaire(80, 60), "openZrQuestionnaire[80, 60]");
    EXPECT_JAVA(sdk.SwitchLanguage("a"), "switchLanguage[a]");
    EXPECT_JAVA(sdk.FollowWeibo("a"), "followWeibo[a]");
    EXPECT_JAVA(AndroidApi::Instance().IsMethodSupport("a"), "isMethodSupport[a]");
}

TEST_F(AndroidBridge, SomeRecordsCrossFieldByField) {
    EXPECT_JAVA(sdk.TrackVirtualCurrencyPurchase({1, "trade", "gems", 2}),
                "trackVirtualCurrencyPurchase[1, gems, 2, trade]");
    EXPECT_JAVA(sdk.TrackVirtualCurrencyReward({1, "gems", 2, "why", "how", "trade"}),
                "trackVirtualCurrencyReward[1, gems, 2, why, how, trade]");
    EXPECT_JAVA(sdk.TrackVirtualCurrencyConsume({"hat", 1, "unsent", "gems", 2, 3, "wear"}),
                "trackVirtualCurrencyConsume[1, gems, 2, hat, 3, wear]");
    EXPECT_JAVA(sdk.ExchangeGiftCode({"u", "r", "z", std::nullopt, "key", "custom", "url"}),
                "exchangeGiftCode[u, r, z, null, key, url, custom]");
    EXPECT_JAVA(AndroidApi::Instance().OpenActivityWeb({"u", "GIFT", "r", "z", "s"}),
                "openWebActivity[u, GIFT, r, z, s]");
}

TEST_F(AndroidBridge, OtherRecordsMapsAndListsCrossAsJson) {
    const RoleInfo role{.Uid = "u"};
    const PayInfo pay{.PayAmount = 6};
    const BindMobileInfo mobile{.Mobile = "1"};
    const Json options = Json::Object({{"a", 1}});
    EXPECT_JAVA(sdk.TrackCreateRole(role), "trackCreateRole[" + role.ToJson() + "]");
    EXPECT_JAVA(sdk.TrackEnterGame(role), "trackEnterGame[" + role.ToJson() + "]");
    EXPECT_JAVA(sdk.TrackRoleLevelUp(role), "trackRoleLevelUp[" + role.ToJson() + "]");
    EXPECT_JAVA(
        sdk.RefreshQuestionnaire(role, std::nullopt),
        "refreshQuestionnaireByQuestInfo[" + role.ToJson() + ", " + QuestInfo().ToJson() + "]");
    EXPECT_JAVA(sdk.Pay(pay), "pay[" + pay.ToJson() + "]");
    EXPECT_JAVA(sdk.TrackShipped(pay), "trackShipped[" + pay.ToJson() + "]");
    EXPECT_JAVA(sdk.Share({}), "share[" + ShareInfo().ToJson() + "]");
    EXPECT_JAVA(sdk.SendBindMobileCaptcha(mobile), "sendCaptcha[" + mobile.ToJson() + "]");
    EXPECT_JAVA(sdk.BindMobile(mobile, "42"), "bindMobile[" + mobile.ToJson() + ", 42]");
    EXPECT_JAVA(sdk.Login(nullptr), "login[null]");
    EXPECT_JAVA(sdk.CallZRMethod("m", options, {}), R"(callZRMethod[m, {"a":1}, m])");
    EXPECT_JAVA(sdk.TrackEvent("e", "d", 3, options), R"(onEvent[e, d, 3, {"a":1}])");
    EXPECT_JAVA(sdk.SetConfigProperties(options), R"(setConfigProperties[{"a":1}])");
    EXPECT_JAVA(sdk.BindAccount({{"a", "b"}}), R"(bindAccount[{"a":"b"}])");
    EXPECT_JAVA(sdk.ScanQRCode({}), "scanQRCode[{}]");
    EXPECT_JAVA(sdk.TrackCreateGameOrder({}), "trackCreateGameOrder[{}]");
    EXPECT_JAVA(sdk.JoinQQGroup("k", "g"), R"(joinQQGroup[{"key":"k","group":"g"}])");
    EXPECT_JAVA(sdk.RequestPermissions({"a.b"}), R"(requestPermissions[["a.b"]])");
    EXPECT_JAVA(sdk.GetProductsInfo({"a", "b"}), R"(getProductsInfo[["a","b"]])");
}

TEST_F(AndroidBridge, DeprecatedOperationsReachNoBackEnd) {
    sdk.TrackRegisterAccount("a");
    sdk.SetIDFA("b");
    EXPECT_THAT(support::TakeJavaCalls(), ElementsAre());
    EXPECT_EQ(app.log.Count("method deprecated"), 2);
}

TEST_F(AndroidBridge, TheStandInLogsAnAdultInAndAnswersInALaterFrame) {
    testing::StrictMock<support::MockCallback> game;
    std::string session;
    sdk.Init(&game);
    sdk.Login(nullptr);
    sdk.CallZRMethod("verifySession", Json::Object(),
                     [&](int, const std::string& result) { session = result; });
    EXPECT_EQ(session, "");

    OptionalText authInfo;
    const testing::InSequence ordered;
    EXPECT_CALL(game, OnInitSuccess());
    EXPECT_CALL(game, OnLoginSuccess(_)).WillOnce(testing::SaveArg<0>(&authInfo));
    app.Step();

    EXPECT_EQ(ChannelUtils::Instance().GetUidByAuthInfo(authInfo.value()), "local");
    EXPECT_EQ(app.log.Count(*authInfo), 0) << "the auth info is a credential";
    EXPECT_EQ(Json::ParseObject(session)["data"]["certification"], 2);
    EXPECT_EQ(sdk.GetChannelId(), "pelorin");
}

TEST_F(AndroidBridge, EveryAnswerOfTheStandInParses) {
    testing::StrictMock<support::MockCallback> game;
    sdk.Init(&game);
    sdk.Pay({});
    sdk.ExchangeGiftCode({});
    sdk.GetBindInfoByUid("u");
    sdk.GetProductsInfo({"p"});
    sdk.RequestPermissions({"android.permission.CAMERA"});
    sdk.CallZRMethod("odd \"name\"", nullptr, {});
    AndroidApi::Instance().OpenAnnounce();
    sdk.Exit();

    EXPECT_CALL(game, OnInitSuccess());
    EXPECT_CALL(game, OnPayFail(testing::Field(&PayResult::Code, ErrorCode::PAY_FAILED)));
    EXPECT_CALL(game, OnExchangeGiftCodeFail(ErrorCode::OTHER_ERROR, _));
    EXPECT_CALL(game, OnGetBindInfoByUid(ErrorCode::OTHER_ERROR, _));
    EXPECT_CALL(game, OnProductsInfo(0, _, testing::IsEmpty()));
    EXPECT_CALL(game, OnRequestPermissionSuccess(OptionalText("android.permission.CAMERA")));
    EXPECT_CALL(game, OnZRGenericCallBack(ErrorCode::OTHER_ERROR, "odd \"name\"", _));
    EXPECT_CALL(game, OnAnnounceResult(0, _, Json::Object()));
    EXPECT_CALL(game, OnNoChannelExit());
    app.Step();
}

/// The bridge over the wrapper in this folder's java/.
class AwkwardPlatformSide : public testing::Test {
protected:
    AwkwardPlatformSide() {
        const auto standIns = engine::ProgramJar();
        engine::StartJava({standIns.parent_path() / "awkward-platform.jar", standIns});
        sdk.Bind(LinkedBackend());
    }

    ZRSDK& Answering(const OptionalText& text) {
        const char* wrapper = "com.zrsdk.client.api.plexa3d.ZRSDKPlexa3DWrapper";
        engine::The<engine::JavaRuntime>().FindClass(wrapper)->Call("setAnswer", {text});
        return sdk;
    }

    support::TestApp app;
    ZRSDK& sdk = ZRSDK::Instance();
};

TEST_F(AwkwardPlatformSide, AFailedCallIsAWarningAndGivesTheDefault) {
    EXPECT_EQ(sdk.GetChannelId(), std::nullopt);
    EXPECT_THAT(app.log.Lines(),
                ElementsAre("Plexa3D zrsdk : call zrsdk GetChannelId...",
                            "call zrsdk callRetSdkApi...", "callback is ----------- getChannelId",
                            testing::StartsWith("Plexa3D zrsdk : java.lang.NoSuchMethodError"),
                            "Plexa3D zrsdk : The channelId is: "));

    EXPECT_FALSE(sdk.HeadsetAvailable());
    EXPECT_EQ(app.log.Count("IllegalStateException: no audio service\n  at com.zrsdk"), 1);
    sdk.Exit();
    EXPECT_EQ(app.log.Count("NoSuchMethodError"), 2);
}

TEST_F(AwkwardPlatformSide, TextAnswersAreConverted) {
    const std::string exotic("中😀\0z", 9);
    EXPECT_EQ(Answering(exotic).GetDeviceId(), exotic);

    EXPECT_EQ(Answering(" -2 ").GetUserState(), -2);
    EXPECT_EQ(Answering(std::nullopt).GetUserState(), 0);
    const std::pair<const char*, const char*> unusable[] = {
        {"abc", "does not hold an integer"},
        {"32768", "32768 does not fit in 16 bits"},
    };
    for (const auto& [answer, error] : unusable) {
        EXPECT_THAT([&] { Answering(answer).GetUserState(); },
                    testing::ThrowsMessage<base::JsonError>(testing::HasSubstr(error)));
    }

    EXPECT_TRUE(Answering("TRUE").HasPackedChannel());
    EXPECT_FALSE(Answering(" true").HasPackedChannel());
    EXPECT_FALSE(Answering(std::nullopt).HasPackedChannel());
}

TEST_F(AwkwardPlatformSide, AMessageFromAJavaThreadArrivesInTheNextFrame) {
    testing::StrictMock<support::MockCallback> game;
    sdk.Init(&game);
    sdk.Login(nullptr);
    EXPECT_CALL(game, OnLoginCancel());
    app.Step();
}

}  // namespace
}  // namespace platform_sdk
