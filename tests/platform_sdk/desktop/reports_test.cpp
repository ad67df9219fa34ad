/*
 * Checks the two kinds of report that go out while a game runs: traces, fetched by Traces, and
 * analytics events, fetched by EventsUpTo with a text that the last one holds. A test calls the
 * facade or the passport's callback directly, or plays the game itself, and then compares names,
 * keys and single members. Callback expectations stand before the call that meets them, as the
 * mock requires.
 */
#include "base/encoding.h"
#include "base/text.h"
#include "desktop_test.h"
#include "platform_sdk/desktop/channels/passport_adapter.h"
#include "platform_sdk/desktop/channels/vt_callback_impl.h"
#include "platform_sdk/desktop/windows_callback_wrapper.h"

namespace platform_sdk {
namespace {

using base::Json;
using testing::ElementsAre;
using Reports = DesktopTest;

// Compared as one text with what KeysOf gives, so the order counts: a trace's own keys come first
// and these last.
const std::string CommonKeys =
    "msg_id uid action_time device_os device_id api_version channel_id zr_appid sdk_version";

/// The platform's own traces, without the passport's, as "action result uid".
std::vector<std::string> Milestones(const std::vector<Json>& traces) {
    std::vector<std::string> lines;
    for (const Json& trace : traces) {
        if (trace["action"].AsString().starts_with("zr")) {
            // A trace without a result text gets "-", and an empty uid leaves a trailing space, so
            // a launch reads "zrLaunch - ".
            const std::string result = trace["result"].IfString().value_or("-");
            lines.push_back(trace["action"].AsString() + " " + result + " " +
                            trace["uid"].AsString());
        }
    }
    return lines;
}

/// Compares the members that `expected`, a JSON object, has. A null stands for one that is absent.
void ExpectMembers(const Json& event, std::string_view expected) {
    const Json members = Json::ParseObject(expected);
    for (const auto& [key, value] : members.AsObject()) {
        // Comparing dumped text keeps types apart, so "1" does not match 1, and makes the order
        // inside nested objects count. Members that only the event has are not looked at.
        EXPECT_EQ(event[key].Dump(), value.Dump()) << key << " of " << event.Dump();
    }
}

TEST_F(Reports, ALaunchALoginAndAPlayedLevelArriveInOrder) {
    // This time the game itself launches, and takes the mock's place.
    game.Restart();
    game.Play(R"(
        until scene == LoginScene
        include menus/agree.replay
        until scene == MainMenu
        until GameManager.IsLoading == false
        tap submit
        include Level1-1.replay
        until GameManager.IsLoading == false
        tap cancel
        wait 1
        click ToTitle
        wait 0.3
        click LeaveLevelPanel/Accept
        until scene == MainMenu)");

    const std::vector<Json> traces = Traces();
    ASSERT_THAT(Milestones(traces),
                ElementsAre("zrLaunch - ", "zrInit success ", "zrLoginBegin - ",
                            "zrChannelLoginBegin - ", "zrChannelLoginResult success 10001"));
    // Dereferenced without a check, which holds because the assertion above has already found
    // zrLaunch among the traces.
    const Json launch = *std::ranges::find(traces, "zrLaunch", [](auto& t) { return t["action"]; });
    EXPECT_EQ(KeysOf(launch), "data_type action " + CommonKeys);
    EXPECT_EQ(launch["device_id"], Sdk().GetDeviceId());
    EXPECT_EQ(launch["sdk_version"], "5.0.1");

    // The login renews the analytics senders, and the old ones' last batch may be overtaken.
    EventsUpTo("qxScanResultSuccess");
    std::vector<Json> events = EventsUpTo(R"("failed")");
    // Events with the same stamp keep the order in which they came. The stamps are compared as
    // text, which follows time as long as they have equally many digits.
    std::ranges::stable_sort(events, {},
                             [](const Json& event) { return event["timestamp"].AsString(); });
    EXPECT_THAT(NamesOf(events),
                ElementsAre("device.connect", "qxScanResultSuccess", "role.login", "account.login",
                            "pelorin_verify", "role.mission enter", "role.mission success",
                            "role.mission enter", "role.mission failed"));
    // Before the account login the id is the prefixed pelorin__10001, while the mission events
    // after it carry the bare 10001.
    ExpectMembers(
        EventNamed(events, "role.login"),
        R"({"accountId":"pelorin__10001","roleId":"0","roleName":"Default","server":"1"})");
    // The game enters as its role before the account's login is reported, which ends that role.
    const Json passed = EventNamed(events, "role.mission success");
    ExpectMembers(passed, R"({"missionId":"Level1-1","missionName":"Level1-1","doMissionTimes":1,
        "roleCurrentPower":100,"accountId":"10001","moAccountId":"10001","roleId":null})");
    EXPECT_GT(passed["missionDuration"].ToInt32(), 20) << "seconds";
    EXPECT_EQ(EventNamed(events, "role.mission failed")["missionId"], "Level1-2");

    const std::string authInfo =
        Service().Requests("/account/verify-session").at(0).Param("authInfo");
    const Json token = Json::ParseObject(base::FromBase64(authInfo).value()).At("authToken");
    const std::string written = EverythingWritten();
    EXPECT_FALSE(base::Contains(written, token.AsString()));
    // The encoded form is searched by its first 60 characters, so a copy cut short after them is
    // found too.
    EXPECT_FALSE(base::Contains(written, authInfo.substr(0, 60)));
}

TEST_F(Reports, EachTrackingCallBecomesItsOwnEvent) {
    Init();
    // Level 40000 does not fit a signed 16-bit number, so a narrowing on the way would show.
    const RoleInfo role{.Uid = "u", .RoleId = "r", .RoleLevel = 40000, .ServerId = "s1"};
    // Lacks msg at first, so that the first call throws. That call must send nothing: the list of
    // names has a single qxGameCreateOrderResult.
    TextMap order{{"productId", "p"}, {"state", "s"}, {"gameTradeNo", "g"}, {"code", "c"}};
    Sdk().AddEventCommonAttribute("mood", "calm");
    Sdk().TrackCreateRole(role);
    Sdk().TrackEnterGame(role);
    Sdk().TrackRoleLevelUp(role);
    Sdk().TrackNewUserMission();
    Sdk().TrackLoadResource();
    Sdk().TrackGameLoadConfig();
    Sdk().TrackOpenAnnouncement();
    Sdk().TrackCloseAnnouncement();
    Sdk().TrackVirtualCurrencyPurchase({.Amount = 1, .GameTradeNo = "g"});
    Sdk().TrackVirtualCurrencyReward({.Amount = 2, .Reason = "gift", .GainChannelType = "mail"});
    Sdk().TrackVirtualCurrencyConsume({.ItemName = "lamp", .Amount = 3, .ItemNum = 4});
    Sdk().TrackUsePrivateFunCode("a", "", "", "");
    Sdk().TrackUsePublicFunCode("b", "", "", "");
    Sdk().TrackSelectProduct("p");
    EXPECT_THROW(Sdk().TrackCreateGameOrder(order), std::out_of_range);
    order["msg"] = "m";
    Sdk().TrackCreateGameOrder(order);
    Sdk().TrackShipped({.PayAmount = 601, .CurrencyName = "gem", .GameTradeNo = "g"});
    Sdk().TrackLogoutRole();
    // Marks the end for EventsUpTo. It comes after TrackLogoutRole, so its roleId is absent, and z
    // stands before a to show that the given order is kept.
    Sdk().TrackEvent("last", "", 7, Json::Object({{"z", 1}, {"a", 2}}));

    const std::vector<Json> events = EventsUpTo(R"("last")");
    EXPECT_EQ(base::Join(NamesOf(events), " "),
              "device.connect qxRegister role.login role.level narwensdk.newusermission.finish "
              "narwensdk.gameresource.load narwensdk.gameconfig.load narwensdk.announcement.open "
              "narwensdk.announcement.close virtualcurrency.purchase virtualcurrency.reward "
              "virtualcurrency.consume funcode.use funcode.use qxSelectProduct "
              "qxGameCreateOrderResult role.recharge last");
    // Some names change on the way: Reason leaves as gainChannel, and an order's code and msg as
    // nOrderCreateCode and szOrderCreateMsg. Two funcode.use events went out, and the one looked
    // up is the first, with code a.
    const std::pair<const char*, const char*> members[] = {
        {"role.level", R"({"roleLevel":40000,"server":"s1","mood":"calm"})"},
        {"virtualcurrency.reward", R"({"gainChannel":"gift","gainChannelType":"mail"})"},
        {"virtualcurrency.consume", R"({"amount":3,"itemName":"lamp","itmeNum":4})"},
        {"funcode.use", R"({"code":"a","funCodeScope":"private"})"},
        {"qxGameCreateOrderResult", R"({"EventBody":{"productId":"p","gameTradeNo":"g",
            "nOrderCreateCode":"c","szOrderCreateMsg":"m","state":"s"}})"},
        {"role.recharge", R"({"money":601,"currency":"gem","gameTradeNo":"g"})"},
        {"last", R"({"EventBody":{"z":1,"a":2},"roleId":null})"},
    };
    for (const auto& [name, expected] : members) {
        ExpectMembers(EventNamed(events, name), expected);
    }
}

TEST_F(Reports, AFailedLoginIsToldToTheGameAndBothServices) {
    Init();
    LogIn();
    Sdk().Logout(false);
    EXPECT_CALL(callback, OnLoginFail(1100, OptionalText("LoginFail"), OptionalText("3")));
    // Calls the passport's callback straight. The game hears 1100 with the 3 as text, while the
    // trace keeps 3 as a number, and its uid is empty because of the logout before.
    VTCallbackImpl::Instance().OnLoginFail(3, "LoginFail");

    const Json trace = Traces().back();
    EXPECT_EQ(KeysOf(trace), "code result remark data_type action " + CommonKeys);
    EXPECT_EQ(trace["code"], 3);
    EXPECT_EQ(trace["uid"], "");
    EXPECT_EQ(EventsUpTo("LoginFail").back()["EventBody"].Dump(),
              R"({"verify_action_id":7,"action_result":2,"action_time":-1,"is_autoLogin":3,)"
              R"("fail_reason":"LoginFail"})");
}

TEST_F(Reports, APayResultRefersToTheLatestOrder) {
    Init();
    // The cancel below passes no payment data itself, so both trade numbers and the amount have to
    // come from this record.
    CurrentPayment::Instance().record.currentPayInfo = {.PayAmount = 101, .GameTradeNo = "g1"};
    CurrentPayment::Instance().record.createOrderResponse.Data.emplace().TradeNo = "z1";
    EXPECT_CALL(callback, OnPayCancel(testing::FieldsAre(2100, OptionalText("Pay canceled"),
                                                         OptionalText("g1"), OptionalText("z1"),
                                                         testing::_, testing::_)));
    VTCallbackImpl::Instance().OnPayCancel();

    const Json trace = Traces().back();
    EXPECT_EQ(KeysOf(trace),
              "trade_no paid_amount code result remark data_type action " + CommonKeys);
    EXPECT_EQ(trace["paid_amount"], 101);
    EXPECT_EQ(trace["result"], "cancelled");
}

TEST_F(Reports, ATraceServiceThatIsDownGoesUnnoticed) {
    // Broken before Init, so the traces of the start fail as well as those of the login. A toast
    // view would mean that the player was told.
    Service().Break("/data/report");
    Init();
    LogIn();
    EXPECT_FALSE(WinManager::Instance().View("Toast"));
}

}  // namespace
}  // namespace platform_sdk
