#include "analytics/client_fixture.h"

namespace analytics {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::HasSubstr;

class Events : public ClientFixture {
protected:
    Events() {
        const auto config = NewConfig();
        config->BatchSize = 1000;
        config->SendIntervalSeconds = 1000;
        NSDK::InitNarwenSDK(config);
    }

    /// All but the heartbeats, whose place among the others is up to their thread.
    Json::Items Messages() {
        Json::Items messages = FinishAndCollect();
        std::erase_if(messages, [](const Json& m) { return m["msgType"] == "device.heartbeat"; });
        return messages;
    }

    /// Each message's own part: its JSON text up to where the common attributes begin.
    std::vector<std::string> OwnParts() {
        std::vector<std::string> parts;
        for (const Json& message : Messages()) {
            parts.push_back(OwnPart(message));
        }
        return parts;
    }

    static std::string OwnPart(const Json& message) {
        std::string text;
        for (const auto& [key, value] : message.AsObject()) {
            if (key == "msgId") {
                break;
            }
            text += fmt::format("{}{}={}", text.empty() ? "" : " ", key,
                                value.IsString() ? value.AsString() : value.Dump());
        }
        return text;
    }

    static MissionInfo Mission(const std::string& id) {
        MissionInfo mission;
        mission.SetMissionId(id);
        return mission;
    }
};

TEST_F(Events, CommonAttributesFollowTheEventsOwnInAFixedOrder) {
    NSDK::OnAccountLogin("a");
    NSDK::AddAttribute(Json::Object({{"mode", "hard"}, {"roleLevel", -1}}));
    NSDK::onScanResultSuccess(std::nullopt, Json::Object({{"phone", "p1"}}));
    NSDK::OnRoleLogin(NewRole("r"), Json::Object({{"from", "door"}}));
    NSDK::OnDeviceConnect();

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(KeysOf(messages[0]),
              "msgType loginFlag msgId timestamp accountId nDeviceId isGetNDeviceId");
    EXPECT_EQ(KeysOf(messages[2]),
              "msgType loginFlag roleId roleLevel ext phone msgId timestamp accountId "
              "onlineSessionId nDeviceId isGetNDeviceId mode");
    EXPECT_EQ(KeysOf(messages[3]),
              "msgType phone msgId timestamp accountId onlineSessionId nDeviceId isGetNDeviceId "
              "mode roleLevel roleId");
    EXPECT_EQ(messages[3]["roleLevel"], 1);
}

TEST_F(Events, AccountsAndRolesComeAndGo) {
    NSDK::OnRoleLevelUp(9);
    NSDK::OnAccountLogin("a");
    NSDK::OnRoleLogin(NewRole("r1"));
    NSDK::OnRoleLogin(NewRole("r2"));
    NSDK::OnRoleLevelUp(5);
    EXPECT_EQ(NSDK::Role()->RoleLevel(), 5);

    RoleInfo registered = NewRole("r3");
    registered.SetAccountId("c");
    NSDK::onRegister(registered);
    NSDK::OnAccountLogin("b");
    EXPECT_FALSE(NSDK::Role());
    NSDK::OnAccountLogout();
    NSDK::OnDeviceConnect();

    std::vector<std::string> seen;
    for (const Json& message : Messages()) {
        seen.push_back(OwnPart(message) + " by " + message["accountId"].IfString().value_or("-"));
    }
    EXPECT_THAT(
        seen,
        ElementsAre("msgType=account.login loginFlag=login by a",
                    "msgType=role.login loginFlag=login roleId=r1 roleLevel=1 by a",
                    "msgType=role.level roleId=r1 roleLevel=5 by a",
                    "msgType=custom.event EventBody={} eventId=qxRegister "
                    "eventDesc=创建角色(买量注册) roleId=r1 roleLevel=5 accountId=c by c",
                    "msgType=account.login loginFlag=login by b", "msgType=device.connect by -"));
    EXPECT_EQ(log.Count("Role[r2] has logined"), 1);
}

TEST_F(Events, ARetainedKeyStopsTheEventButNotTheLogin) {
    NSDK::OnAccountLogin("a", Json::Object({{"channel", "x"}}));
    NSDK::OnDeviceConnect();
    EXPECT_THAT(log.Errors(), ElementsAre("NSDK.OnAccountLogin():appId,appVersion,channel,deviceId,"
                                          "datasource,msgVersion,programLanguage,narwenSDKVersion,"
                                          "os,platform Are Retain Keys"));
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["accountId"], "a");
}

TEST_F(Events, MissionsAreTimedFromTheirFirstBegin) {
    NSDK::OnMissionBegin(Mission("m1"));
    clock.Advance(1s);
    NSDK::OnMissionBegin(Mission("m1"));
    NSDK::OnMissionBegin(Mission("m2"));
    clock.Advance(999ms);
    NSDK::OnMissionSuccess(Mission("m1"));
    NSDK::OnMissionSuccess(Mission("m1"));
    NSDK::OnMissionFail(Mission("m2"));
    NSDK::OnMissionBegin(Mission("m1"));
    EXPECT_THAT(
        OwnParts(),
        ElementsAre("missionId=m1 msgType=role.mission missionFlag=enter",
                    "missionId=m2 msgType=role.mission missionFlag=enter",
                    "missionId=m1 msgType=role.mission missionFlag=success missionDuration=1",
                    "missionId=m2 msgType=role.mission missionFlag=failed missionDuration=0",
                    "missionId=m1 msgType=role.mission missionFlag=enter"));
}

TEST_F(Events, IncompleteCallsSendNothing) {
    NSDK::OnAccountLogin(std::nullopt);
    NSDK::OnRoleLogin(std::nullopt);
    NSDK::OnEvent("", "no id");
    NSDK::OnEvent(std::nullopt);
    NSDK::OnMissionBegin(Mission(""));
    NSDK::OnMissionFail(MissionInfo());
    NSDK::OnVirtualCurrencyGainForPurchased(VirtualCurrencyInfo(), "");
    NSDK::OnItemGain(std::nullopt);
    NSDK::OnPayFail(std::nullopt);
    NSDK::onRegister(std::nullopt);
    NSDK::onPublicFunCodeUse(std::nullopt);
    NSDK::AddAttribute({});
    NSDK::Send(std::nullopt);
    EXPECT_THAT(Messages(), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Events, RecordsGoOutUnderTheirKindWithTheRole) {
    NSDK::OnRoleLogin(RoleInfo());
    NSDK::OnRoleLevelUp(2);
    VirtualCurrencyConsumeInfo spent;
    spent.SetItmeNum(3);
    spent.SetAmount(1.5);
    spent.SetItemName(std::nullopt);
    NSDK::OnVirtualCurrencyConsume(spent);
    NSDK::OnVirtualCurrencyGain(VirtualCurrencyGainInfo());
    NSDK::OnVirtualCurrencyGainForPurchased(VirtualCurrencyInfo(), "t1");
    NSDK::OnItemGain(ItemGainInfo());
    NSDK::OnItemConsume(ItemConsumeInfo());
    NSDK::OnPayFinish(PayInfo());
    NSDK::OnPrivateFunCodeUse(FunCodeInfo());
    NSDK::onPublicFunCodeUse(FunCodeInfo());

    EXPECT_THAT(
        OwnParts(),
        ElementsAre(
            HasSubstr("role.login"), HasSubstr("role.level"),
            "itmeNum=3 amount=1.5 itemName=null msgType=virtualcurrency.consume roleLevel=2",
            "msgType=virtualcurrency.reward roleLevel=2",
            "msgType=virtualcurrency.purchase gameTradeNo=t1 roleLevel=2",
            "msgType=item.change roleLevel=2", "msgType=item.change roleLevel=2",
            "msgType=role.recharge roleLevel=2",
            "msgType=funcode.use funCodeScope=private roleLevel=2",
            "msgType=funcode.use funCodeScope=public roleLevel=2"));
    EXPECT_THROW(spent.VirtualCurrencyTotal(), base::JsonError);
}

TEST_F(Events, CustomEventsCarryTheirArgumentsWhereTheServerLooks) {
    PayInfo pay;
    pay.SetMoney(600);
    const Json phone = Json::Object({{"phone", "p1"}});
    NSDK::OnPaySuccess(pay);
    NSDK::onScanResultFail("7", std::nullopt, phone);
    NSDK::onClickDownloadLink(phone);
    NSDK::onGameCreateOrderResult("p", "s", "t", std::nullopt, "m");
    NSDK::onScanResultSuccess("a", phone);
    NSDK::onScanResultSuccess(std::nullopt, "not a map");
    NSDK::onQxGameZrPay("t");

    const auto custom = [](std::string_view body, std::string_view rest) {
        return fmt::format("msgType=custom.event EventBody={{{}}} eventId={}", body, rest);
    };
    EXPECT_THAT(
        OwnParts(),
        ElementsAre(
            custom("", "zr_pay/success eventDesc=支付/成功 money=600"),
            custom(R"("msgCode":"7","msg":"")", "qxScanResultFail eventDesc=扫码授权失败 phone=p1"),
            custom("", "qxClickDownloadLink eventDesc=点击下载手机版链接 phone=p1"),
            custom(R"("productId":"p","gameTradeNo":"t","nOrderCreateCode":"",)"
                   R"("szOrderCreateMsg":"m","state":"s")",
                   "qxGameCreateOrderResult eventDesc=选择商品后，游戏创建订单时上报"),
            custom(R"("accountId":"a")", "qxScanResultSuccess eventDesc=扫码授权成功 phone=p1"),
            custom(R"("accountId":"")", "qxScanResultSuccess eventDesc=扫码授权成功 phone=p1"),
            custom(R"("gameTradeNo":"t")", "qxGameZrPay eventDesc=游戏调用泽瑞充值接口 phone=p1")));
}

}  // namespace
}  // namespace analytics
