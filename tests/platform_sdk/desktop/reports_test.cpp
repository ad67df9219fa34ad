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

const std::string CommonKeys =
    "msg_id uid action_time device_os device_id api_version channel_id zr_appid sdk_version";

/// The platform's own traces, without the passport's, as "action result uid".
std::vector<std::string> Milestones(const std::vector<Json>& traces) {
    std::vector<std::string> lines;
    for (const Json& trace : traces) {
        if (trace["action"].AsString().starts_with("zr")) {
            const std::string result = trace["result"].IfString().value_or("-");
            lines.push_back(trace["action"].AsString() + " " + result + " " +
                            trace["uid"].AsString());
        }
    }
    return lines;
}

std::vector<std::string> NamesOf(const std::vector<Json>& events) {
    std::vector<std::string> names;
    for (const Json& event : events) {
        if (event["msgType"] != "device.heartbeat") {
            names.push_back(event["eventId"].IfString().value_or(event["msgType"].AsString()));
        }
    }
    return names;
}

TEST_F(Reports, ALaunchALoginAndALevelArriveInOrder) {
    Init();
    LogIn();
    Sdk().TrackEnterGame({.Uid = "u", .RoleId = "0", .ServerId = "s1", .ServerName = "n"});
    Sdk().TrackBeginMission("Level1-1", "Level1-1", 1, 100);
    Sdk().TrackMissionSuccess("Level1-1", "Level1-1", 1, 100);
    Sdk().TrackEvent("last", "", 7, Json::Object({{"z", 1}, {"a", 2}}));

    const std::vector<Json> traces = Traces();
    ASSERT_THAT(Milestones(traces),
                ElementsAre("zrLaunch - ", "zrInit success ", "zrLoginBegin - ",
                            "zrChannelLoginBegin - ", "zrChannelLoginResult success 10001"));
    const Json launch = *std::ranges::find(traces, "zrLaunch", [](auto& t) { return t["action"]; });
    EXPECT_EQ(KeysOf(launch), "data_type action " + CommonKeys);
    EXPECT_EQ(launch["device_id"], Sdk().GetDeviceId());
    EXPECT_EQ(launch["sdk_version"], "5.0.1");

    const std::vector<Json> events = EventsUpTo(R"("last")");
    EXPECT_THAT(NamesOf(events), ElementsAre("device.connect", "qxScanResultSuccess",
                                             "account.login", "pelorin_verify", "role.login",
                                             "role.mission", "role.mission", "last"));
    const auto last = std::ranges::find(events, "last", [](auto& e) { return e["eventId"]; });
    EXPECT_EQ((*last)["EventBody"].Dump(), R"({"z":1,"a":2})");
    EXPECT_EQ((*last)["server"], "s1");
}

TEST_F(Reports, AFailedLoginIsToldToTheGameAndBothServices) {
    Init();
    LogIn();
    Sdk().Logout(false);
    EXPECT_CALL(callback, OnLoginFail(1100, OptionalText("LoginFail"), OptionalText("3")));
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
    Service().Break("/data/report");
    Init();
    LogIn();
    EXPECT_FALSE(WinManager::Instance().View("Toast"));
}

}  // namespace
}  // namespace platform_sdk
