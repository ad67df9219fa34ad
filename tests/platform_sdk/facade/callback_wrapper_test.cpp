/*
 * Sends messages to the scene node that receives platform results and checks which operation of
 * the game's callback is called, and with what values. A message travels by its name to a method
 * of CallbackWrapper, which reads the JSON text, converts the members and calls the object given
 * to SetCallback. Answers to named extension methods go first to a callback registered under that
 * name. How forgiving the conversion is differs from one message to another, and the tests are
 * grouped by those rules.
 */
#include "platform_sdk/callback_wrapper.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/engine/test_app.h"
#include "support/mock_callback.h"

namespace platform_sdk {
namespace {

using base::Json;
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using Text = OptionalText;

class Receiver : public testing::Test {
protected:
    // The app and the mock are members, so both are built before this body runs.
    Receiver() { CallbackWrapper::SetCallback(&game); }

    static void Send(const char* message, const char* text) {
        engine::The<engine::Scenes>().SendMessage("ZRSDKCallbackWrapper", message, text);
    }

    support::TestApp app;
    // Strict, so a call that no test expects is a failure. That is how dropped and malformed
    // messages are shown not to reach the game.
    testing::StrictMock<support::MockCallback> game;
};

TEST_F(Receiver, PlainMessagesReachTheOperationOfTheirName) {
    // The names in the list below must keep the order of these expectations.
    const testing::InSequence ordered;
    EXPECT_CALL(game, OnInitSuccess());
    EXPECT_CALL(game, OnLoginCancel());
    EXPECT_CALL(game, OnLogoutSuccess());
    EXPECT_CALL(game, OnExit());
    EXPECT_CALL(game, OnNoChannelExit());
    EXPECT_CALL(game, OnExchangeGiftCodeSuccess());
    EXPECT_CALL(game, OnSendBindCaptchaSuccess());
    EXPECT_CALL(game, OnBindMobileSuccess());
    EXPECT_CALL(game, OnShareSuccess());
    EXPECT_CALL(game, OnAddMask());
    EXPECT_CALL(game, OnRemoveMask());
    EXPECT_CALL(game, OnLoginSuccess(Text("{")));
    EXPECT_CALL(game, OnShareFail(Text("{")));
    EXPECT_CALL(game, OnRequestPermissionSuccess(Text("{")));
    EXPECT_CALL(game, OnGetAccountBehaviorSuccess(Text("{")));
    for (const char* message :
         {"OnInitSuccess", "OnLoginCancel", "OnLogoutSuccess", "OnExit", "OnNoChannelExit",
          "OnExchangeGiftCodeSuccess", "OnSendBindCaptchaSuccess", "OnBindMobileSuccess",
          "OnShareSuccess", "OnAddMask", "OnRemoveMask", "OnLoginSuccess", "OnShareFail",
          "OnRequestPermissionSuccess", "OnGetAccountBehaviorSuccess"}) {
        // A lone brace is not valid JSON. It shows that the operations without arguments ignore
        // their text and that the others hand it on unparsed.
        Send(message, "{");
    }
}

TEST_F(Receiver, StrictResultsConvertCodeMessageAndChannelCode) {
    // A missing channelCode becomes an empty text, not null.
    EXPECT_CALL(game, OnInitFail(1000, Text("x"), Text("")));
    Send("OnInitFail", R"({"code":1000,"msg":"x"})");
    // The code may be a number written as text, but a msg that is no string becomes null.
    EXPECT_CALL(game, OnInitFail(1000, Text(), Text("c")));
    Send("OnInitFail", R"({"code":"1000","msg":5,"channelCode":"c"})");
    // 2.5 gives 2. Unlike msg, channelCode accepts a number and turns it into text.
    EXPECT_CALL(game, OnLoginFail(2, Text(), Text("-7")));
    Send("OnLoginFail", R"({"code":2.5,"msg":null,"channelCode":-7})");
    // A null code counts as 0, and a channelCode of true becomes null.
    EXPECT_CALL(game, OnLoginFail(0, Text(""), Text()));
    Send("OnLoginFail", R"({"code":null,"msg":"","channelCode":true})");

    // 100000 is more than 16 bits can hold, so these codes must be read as wider integers.
    EXPECT_CALL(game, OnLogoutFail(100000, Text("m")));
    EXPECT_CALL(game, OnGetBindInfoByUid(100000, Text("m")));
    EXPECT_CALL(game, OnGetBindInfoByMobile(100000, Text("m")));
    for (const char* message : {"OnLogoutFail", "OnGetBindInfoByUid", "OnGetBindInfoByMobile"}) {
        Send(message, R"({"code":100000,"msg":"m"})");
    }
}

TEST_F(Receiver, LenientResultsFallBackAndDropAnEmptyText) {
    EXPECT_CALL(game, OnExchangeGiftCodeFail(9999, "Other error"));
    EXPECT_CALL(game, OnSendBindCaptchaFail(9999, "Other error"));
    EXPECT_CALL(game, OnBindMobileFail(9999, "Other error"));
    for (const char* message :
         {"OnExchangeGiftCodeFail", "OnSendBindCaptchaFail", "OnBindMobileFail"}) {
        // Each operation is expected once but sent two messages: the empty one is dropped without
        // a call, and the null code gives the fallback number and text.
        Send(message, "");
        Send(message, R"({"code":null})");
    }
    // Here a numeric msg is turned into text, where the strict results would give null.
    EXPECT_CALL(game, OnGetAccountBehaviorFail(12, "34"));
    Send("OnGetAccountBehaviorFail", R"({"code":12,"msg":34})");
}

TEST_F(Receiver, PaymentResultsBecomeRecords) {
    // The values follow the order of the record's fields. The code comes from text, the number 5
    // becomes "5", and true becomes "True" with a capital.
    const auto full = FieldsAre(2000, Text("m"), Text("G"), Text("T"), Text("5"), Text("True"));
    EXPECT_CALL(game, OnPaySuccess(full));
    EXPECT_CALL(game, OnPayCancel(full));
    EXPECT_CALL(game, OnPayOthers(full));
    EXPECT_CALL(game, OnPayProgress(full));
    for (const char* message : {"OnPaySuccess", "OnPayCancel", "OnPayOthers", "OnPayProgress"}) {
        Send(message, R"({"code":"2000","msg":"m","gameTradeNo":"G","zrTradeNo":"T",)"
                      R"("channelCode":5,"channelMsg":true})");
    }
    // A null code falls back to 9999, while null and missing texts both become empty ones.
    EXPECT_CALL(game, OnPayFail(FieldsAre(9999, Text(""), Text(""), Text(""), Text(""), Text(""))));
    Send("OnPayFail", R"({"code":null,"msg":null})");
}

TEST_F(Receiver, TheOtherResultsFollowTheirOwnRules) {
    // The name may come as plain text or inside a JSON object, and the game hears the same either
    // way.
    EXPECT_CALL(game, OnDoFreshQuestionnaire(Text("abc"))).Times(2);
    Send("OnDoFreshQuestionnaire", "abc");
    Send("OnDoFreshQuestionnaire", R"({"questionnaireName":"abc"})");
    EXPECT_CALL(game, OnDoFinishQuestionnaire(Text()));
    Send("OnDoFinishQuestionnaire", R"({"giftInfo":1})");

    EXPECT_CALL(game, OnRequestPermissionFail(1600, "camera"));
    Send("OnRequestPermissionFail", R"({"code":1600,"permissionName":"camera"})");

    // jsonParams is JSON inside a string and is parsed a second time. A value that is not a
    // string, like the 5 below, gives a null Json and no error.
    EXPECT_CALL(game, OnAnnounceResult(0, Text("m"), Json::Object({{"a", 1}})));
    Send("OnAnnounceResult", R"({"code":0,"msg":"m","jsonParams":"{\"a\":1}"})");
    EXPECT_CALL(game, OnAnnounceResult(0, Text("m"), Json()));
    Send("OnAnnounceResult", R"({"code":0,"msg":"m","jsonParams":5})");

    // In this message jsonParams is the array itself and not a string that holds one.
    EXPECT_CALL(game, OnProductsInfo(3, _, ElementsAre(Field(&ProductInfo::PormattedPrice, "¥6"))));
    Send("OnProductsInfo", R"({"code":3,"jsonParams":[{"PormattedPrice":"¥6"}]})");

    EXPECT_CALL(game, OnHeadsetAvailable(false));
    // The text FALSE is accepted as a boolean. The log writes it as False, and the two spaces
    // before it belong to the line.
    Send("OnHeadsetAvailable", R"({"isAvailable":"FALSE"})");
    EXPECT_EQ(app.log.Count("Plexa3D zrsdk : OnHeadsetAvailable,isAvailable =  False"), 1);
}

TEST_F(Receiver, AMalformedMessageIsOneErrorAndNeverReachesTheGame) {
    // Two cases sit just beyond a limit: 4294967296 is 2 to the power of 32, and 32768 is one more
    // than a signed 16-bit number can hold. Others lack a needed member or are no JSON object. An
    // empty text is an error for OnGetAccountBehaviorFail, although the three lenient failures
    // above drop it silently.
    const std::pair<const char*, const char*> cases[] = {
        {"OnInitFail", R"({"code":1000})"},
        {"OnLoginFail", R"({"code":"x","msg":""})"},
        {"OnLogoutFail", R"({"code":4294967296,"msg":""})"},
        {"OnPaySuccess", R"({"code":100000})"},
        {"OnPaySuccess", "[]"},
        {"OnBindMobileFail", R"({"code":32768})"},
        {"OnGetAccountBehaviorFail", ""},
        {"OnDoFreshQuestionnaire", "{oops"},
        {"OnRequestPermissionFail", R"({"code":1,"permissionName":null})"},
        {"OnAnnounceResult", R"({"code":0,"msg":""})"},
        {"OnHeadsetAvailable", "{}"},
    };
    for (const auto& [message, text] : cases) {
        Send(message, text);
        // Taking the errors also clears them, so each case is counted by itself.
        EXPECT_EQ(app.log.TakeErrors().size(), 1u) << message << ' ' << text;
    }
}

TEST_F(Receiver, ExtensionAnswersGoToTheLatestCallbackOfTheirName) {
    std::vector<std::string> heard;
    const auto listen = [&](std::string who) {
        CallbackWrapper::Instance()->AddZRMethodCallback(
            "verify",
            [&heard, who](int, const std::string& result) { heard.push_back(who + result); });
    };
    listen("first:");
    listen("second:");
    // Registering a null callback does not remove the one in place, and "second:" still hears both
    // answers. An answer does not use up its callback either.
    CallbackWrapper::Instance()->AddZRMethodCallback("verify", nullptr);
    Send("OnZRGenericCallBack", R"({"methodName":"verify","code":0,"result":"a"})");
    Send("OnZRGenericCallBack", R"({"methodName":"verify","code":0,"result":{"b":1}})");
    EXPECT_THAT(heard, ElementsAre("second:a", R"(second:{"b":1})"));

    // Without a registered callback the answer goes to the game, with an empty name if the message
    // has none.
    EXPECT_CALL(game, OnZRGenericCallBack(1, "", "r"));
    Send("OnZRGenericCallBack", R"({"code":1,"result":"r"})");
    EXPECT_CALL(game, OnZRGenericCallBack(1, "other", "r"));
    Send("OnZRGenericCallBack", R"({"methodName":"other","code":1,"result":"r"})");
}

TEST_F(Receiver, AFailedExtensionAnswerIsOnlyAWarning) {
    // Too long for the buffer inside a string object in the usual standard libraries, so the
    // captured text lives on the heap.
    const std::string message(100, 'x');
    CallbackWrapper::Instance()->AddZRMethodCallback("m", [message](int, const std::string&) {
        // What it captured must outlive its own replacement.
        CallbackWrapper::Instance()->AddZRMethodCallback("m", [](int, const std::string&) {});
        throw std::runtime_error(message);
    });
    Send("OnZRGenericCallBack", R"({"methodName":"m","code":0,"result":""})");
    Send("OnZRGenericCallBack", R"({"methodName":"m","code":0})");
    // The first answer fails because its callback throws and the second because it has no result.
    // The exception's text is logged just once.
    EXPECT_EQ(app.log.Count("OnZRGenericCallBack fail"), 2);
    EXPECT_EQ(app.log.Count(message), 1);
}

TEST_F(Receiver, TheFirstReceiverStaysAndOnlyItsCallbackChanges) {
    const auto first = CallbackWrapper::Instance();
    // Loads a second receiver into the scene, which must not take the place of the first.
    // SetCallback then still acts on the first one.
    app.LoadScene("- {name: Second, CallbackWrapper: {}}");
    testing::StrictMock<support::MockCallback> other;
    CallbackWrapper::SetCallback(&other);
    EXPECT_TRUE(CallbackWrapper::Instance() == first);
    EXPECT_CALL(other, OnExit());
    Send("OnExit", "");

    // Without a callback an operation throws instead of passing in silence. It is called directly
    // here, so the exception reaches the test.
    CallbackWrapper::SetCallback(nullptr);
    EXPECT_THROW(first->OnExit(), std::logic_error);
}

}  // namespace
}  // namespace platform_sdk
