/*
 * Checks how a payment becomes an order at the service, and how failures and the later order
 * search are reported to the game. Pay sends the request; the service checks its signature and
 * counts the order only if it fits. Results reach the tests as lines from TakeResults, with the
 * last one kept in lastResult. The clock is manual, so time stamps and the block on repeats can be
 * checked to the millisecond.
 */
#include "base/clock.h"
#include "passport/windows/vt_win_manager.h"
#include "pay_test.h"
#include "platform_sdk/desktop/config/channel_config_manager.h"
#include "platform_sdk/desktop/pay/order_service.h"
#include "platform_sdk/desktop/pay/search_order.h"

namespace platform_sdk {
namespace {

using base::Json;
using Orders = PayTest;

base::ManualClock& Clock() {
    // Throws std::bad_cast if the running clock is not the manual one.
    return dynamic_cast<base::ManualClock&>(engine::The<base::Clock>());
}

TEST_F(Orders, TheRequestCarriesThePaymentAndLeavesOutWhatIsEmpty) {
    Clock().SetLocalNow({2024, 6, 1, 14, 5, 9});
    ChannelConfig().Set("adChannelId", "ad7");
    Pay();

    ASSERT_EQ(Service().Orders().size(), 1) << "the service checks the signature";
    const local_service::Request request = Service().Requests(OrderPath).at(0);
    EXPECT_EQ(request.path, "/pay/create-order/pelorin/" + ChannelConfig().GetZrAppId());
    // The hour of ts runs on a twelve-hour clock, so 14:05:09 is sent as 020509. The role name
    // holds characters with a meaning in a query, and must arrive unchanged.
    const local_service::Params expected{{"type", "create-order"}, {"roleName", "a&b=c #1"},
                                         {"paidAmount", "601"},    {"roleLevel", "0"},
                                         {"ts", "20240601020509"}, {"adChannelId", "ad7"}};
    EXPECT_THAT(request.params, testing::IsSupersetOf(expected));
    for (const char* absent : {"channelAppId", "zrCustomInfo", "gameCallbackUrl"}) {
        EXPECT_FALSE(request.params.contains(absent)) << absent;
    }
}

TEST_F(Orders, AnotherAppsIdsGoIntoTheQueryAndItsKeySigns) {
    const auto create = [this](const std::string& appKey) {
        OrderService::Instance().CreateOrder(
            "c", "p", "ca", "7", appKey, goods, [](const auto&, const auto&) {}, "note");
        Wait(0.1);
    };
    create("not the service's key");
    // The callback passed above does nothing, so this failure reaches the game by another way.
    EXPECT_THAT(TakeResults(), testing::ElementsAre(testing::StartsWith("fail")));
    create(ChannelConfig().GetZrAppKey());
    EXPECT_EQ(Service().Orders().size(), 1);

    const local_service::Request request = Service().Requests(OrderPath).back();
    // The path takes the other channel "c" but keeps the SDK's own app id; the foreign id 7
    // travels as zrAppId in the query.
    EXPECT_EQ(request.path, "/pay/create-order/c/" + ChannelConfig().GetZrAppId());
    const local_service::Params expected{
        {"zrAppId", "7"}, {"planId", "p"}, {"channelAppId", "ca"}, {"zrCustomInfo", "note"}};
    EXPECT_THAT(request.params, testing::IsSupersetOf(expected));
}

TEST_F(Orders, ARepeatIsRefusedForTenSecondsUnlessAResultHasCome) {
    // No frame runs here, so only the clock moves and no order is answered.
    Sdk().Pay(goods);
    Clock().Advance(std::chrono::milliseconds(10'001));
    Sdk().Pay(goods);
    EXPECT_EQ(TakeResults(), Lines{});

    // Exactly 10,000 ms after the second order a third one is still refused, while 10,001 ms were
    // enough before.
    Clock().Advance(std::chrono::milliseconds(10'000));
    goods.GameTradeNo = "G3";
    Sdk().Pay(goods);
    EXPECT_EQ(TakeResults(), Lines{"fail 2070"});
    EXPECT_EQ(lastResult.Msg, "[ZR]pay fail repeat.G3");

    // The refusal was itself a result and ends the block, so this payment goes through at once. It
    // is the third order, after the first two.
    Pay();
    EXPECT_EQ(TakeResults(), Lines{});
    EXPECT_EQ(Service().Orders().size(), 3);
}

TEST_F(Orders, AnOrderThatIsNotCreatedFailsThePaymentAndOpensNoWindow) {
    const auto expectFailure = [this](const std::string& result) {
        Pay();
        EXPECT_EQ(TakeResults(), Lines{result});
        EXPECT_FALSE(passport::VTWinManager::Instance().IsOpen("Pay"));
    };
    // A code given as text is passed on together with the service's message.
    Service().Answer(OrderPath, R"({"code":"1001","msg":"sold out"})");
    expectFailure("fail 1001");
    EXPECT_EQ(lastResult.Msg, "sold out");

    // A code that is a number or empty, or data of the wrong type, ends in the general failure
    // 2010 with the order's number. The payments can follow each other at once because each
    // failure lifts the block on repeats.
    for (const char* unreadable : {"<html>", R"({"code":1001,"msg":""})", R"({"code":"","msg":""})",
                                   R"({"code":"0","msg":"","data":[]})"}) {
        SCOPED_TRACE(unreadable);
        Service().Answer(OrderPath, unreadable);
        expectFailure("fail 2010 G1");
    }
    // Starts from the service's own good answer and takes away only tokenUrl, so this one field
    // decides the result.
    Service().Amend(OrderPath, [](Json& answer) {
        Json data = answer["data"];
        data.Remove("tokenUrl");
        answer.Set("data", data);
    });
    expectFailure("fail 2010 G1");

    Service().Answer(OrderPath, "", 500);
    expectFailure("fail 2010 G1");
    EXPECT_EQ(lastResult.Msg, "NetWork Error");
}

TEST_F(Orders, OnlyAPaidStatusCountsAsPaid) {
    // An empty verdict means that neither callback ran: a status of the wrong type, an HTTP error
    // or HTML says nothing about the payment. A code other than 0 outweighs a status of 1.
    const struct {
        const char* answer;
        int httpStatus;
        const char* verdict;
    } cases[] = {
        {R"({"code":0,"data":{"status":1}})", 200, "paid"},
        {R"({"code":0,"data":{"status":2}})", 200, "paid"},
        {R"({"code":0,"data":{"status":3}})", 200, "not paid"},
        {R"({"code":0})", 200, "not paid"},
        {R"({"code":7,"data":{"status":1}})", 200, "not paid"},
        {R"({"code":0,"data":{"status":true}})", 200, ""},
        {R"({"code":0,"data":{"status":1}})", 500, ""},
        {"<html>", 200, ""},
    };
    for (const auto& test : cases) {
        std::string verdict;
        Service().Answer(SearchPath, test.answer, test.httpStatus);
        // The callbacks append, so a second call would show up as "paidpaid". They refer to a
        // local of this round, so the answer has to arrive within the wait below.
        SearchOrderPresenter::SearchOrder(
            "1", [&] { verdict += "paid"; }, [&] { verdict += "not paid"; });
        Wait(0.1);
        EXPECT_EQ(verdict, test.verdict) << test.answer;
    }
}

}  // namespace
}  // namespace platform_sdk
