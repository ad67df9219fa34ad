/*
 * Opens SDK windows, toasts and tips in a running test game and checks the nodes, the window
 * stack, the log and the mask signals. The SdkWindows fixture supplies two extra panels and
 * records the signals. Callbacks that go through the message queue are delivered as frames run, so
 * tests step with Drain or Wait before they look at the results. The last two tests need no game
 * and cover pixel conversion and the queue shared between threads.
 */
#include <thread>

#include "base/settings_store.h"
#include "desktop_test.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "platform_sdk/common/fade_image.h"
#include "platform_sdk/desktop/ui/language_manager.h"
#include "platform_sdk/desktop/ui/transform_type_utils.h"

namespace platform_sdk {
namespace {

using testing::ElementsAre;

// Starts the SDK with two more panels, A and B, built on the tips panel, so text passed to ShowUI
// can be read at their Tips node.
class SdkWindows : public DesktopTest {
protected:
    SdkWindows() {
        for (const char* name : {"A", "B"}) {
            game.WriteAsset(std::string("Prefabs/ZRSDK") + name + "Panel.yaml",
                            "template: Prefabs/ZRSDKTipsPanel");
        }
        // ON_CALL only supplies an action. It neither demands nor limits the signals, so each test
        // judges them by comparing masks.
        ON_CALL(callback, OnAddMask).WillByDefault([this] { masks += '+'; });
        ON_CALL(callback, OnRemoveMask).WillByDefault([this] { masks += '-'; });
        Init();
    }

    /// Runs a frame, and tells what the game has heard of its mask since the last time.
    std::string Drain() {
        game.GetDriver().Step();
        return std::exchange(masks, "");
    }

    WinManager& windows = WinManager::Instance();
    // One sign for each signal in order of arrival, + for added and - for removed.
    std::string masks;
};

TEST_F(SdkWindows, AWindowReplacesTheOneBelowWhichComesBackWithoutData) {
    windows.ShowUI("A", std::string("first"));
    EXPECT_TRUE(IsOpen("A"));
    EXPECT_EQ(Drain(), "+");
    EXPECT_EQ(TextAt("ZRSDKAPanel/BackGround/MiddlePanel/Tips"), "first");

    windows.ShowUI("B");
    // The mask of A goes before that of B comes. A is closed but keeps its place in the stack,
    // which is how closing B can bring it back.
    EXPECT_EQ(Drain(), "-+");
    EXPECT_FALSE(IsOpen("A"));
    EXPECT_THAT(windows.Stack(), ElementsAre("A", "B"));

    windows.CloseUI("B");
    EXPECT_EQ(Drain(), "-+");
    EXPECT_TRUE(IsOpen("A"));
    EXPECT_EQ(TextAt("ZRSDKAPanel/BackGround/MiddlePanel/Tips"), "");

    windows.CloseAllUI("A");
    EXPECT_EQ(Drain(), "-");
    EXPECT_TRUE(windows.Stack().empty());
}

TEST_F(SdkWindows, TheSpinnerOpensOverAWindowAndGivesUpAfterTenSeconds) {
    windows.ShowUI("A");
    // Empties the record, so that the last check shows that the spinner changes no mask, neither
    // when it opens nor when it gives up.
    Drain();
    windows.ShowUI("WaitForNet");
    // The two waits add up to 10.1 seconds and so enclose the limit of ten.
    Wait(9.9);
    EXPECT_TRUE(IsOpen("WaitForNet"));
    Wait(0.2);
    EXPECT_FALSE(IsOpen("WaitForNet"));
    EXPECT_TRUE(IsOpen("A"));
    EXPECT_EQ(TextAt(Toast), "网络访问超时");
    EXPECT_EQ(masks, "");
}

TEST_F(SdkWindows, AToastStaysForASecondOfScaledTime) {
    const std::string alpha = "ZRSDKToastPanel:CanvasGroup.Alpha";
    windows.ShowToast("hello");
    // Waits until the toast is fully visible and then for 0.9 of its one second.
    game.Play("wait 0.1 \n until " + alpha + " == 1 within 2 \n wait 0.9");
    // At scale 0 the remaining 0.1 second does not run down, however long the wait. Once the scale
    // is back, the fade must begin within 0.2.
    engine::The<engine::Time>().SetScale(0);
    Wait(3);
    EXPECT_EQ(game.Number(alpha), 1);
    engine::The<engine::Time>().SetScale(1);
    game.Play("until " + alpha + " < 1 within 0.2 \n until " + alpha + " == 0 within 2");
}

TEST_F(SdkWindows, ConfirmingATipHidesItAndFreesTheKeys) {
    windows.ShowTips("read this");
    game.Play("wait 0.1 \n tap submit \n wait 0.1");
    // The tip is hidden by a scale of zero and still counts as open, so IsOpen does not tell
    // whether it can be seen.
    EXPECT_EQ(game.NodeAt("ZRSDKTipsPanel")->LocalScale().x, 0);
    EXPECT_TRUE(IsOpen("Tips"));
}

TEST_F(SdkWindows, AFailingCallbackCostsTheRestOneFrameAndTearDownEndsDelivery) {
    game.Play("allow boom");
    std::string heard;
    const auto queue = [&](MsgCallBack call) {
        windows.SendMsg(WinOperation::CallBack, std::move(call), "", std::string("x"));
    };
    const auto hear = [&](const UserData& data) { heard += TextOf(data); };
    // The exception ends delivery for this frame, and the second callback has to wait for the next
    // one. What that callback queues is still delivered in the same frame, hence the x after the
    // second Drain.
    queue([](const UserData&) { throw std::runtime_error("boom"); });
    queue([&](const UserData&) { queue(hear); });
    Drain();
    EXPECT_EQ(heard, "");
    Drain();
    EXPECT_EQ(heard, "x");

    // Delivery hangs on this node. Once it is gone, even a direct call of the manager's own Drain
    // runs nothing, and heard keeps its single x.
    game.NodeAt("/ZRSDKLopper")->DestroyNow();
    queue(hear);
    windows.Drain();
    EXPECT_EQ(heard, "x");
}

TEST_F(SdkWindows, AMissingTemplateIsLoggedAndOpensNothing) {
    game.Play("allow Can't find");
    windows.ShowUI("Nothing");
    windows.CloseUI("Nothing");
    Drain();
    EXPECT_EQ(game.log.Count("Can't find res from path:Prefabs/ZRSDKNothingPanel"), 2);
    EXPECT_EQ(game.log.Count("Can't find window:Nothing"), 1);
}

TEST_F(SdkWindows, TheLanguageIsRememberedAndFallsBackOnChinese) {
    LanguageManager& texts = LanguageManager::Instance();
    const OptionalText chinese = texts.GetValue("NetWorkError");
    game.WriteAsset("Language/zrsdk-xx.txt", "a=b=c\n");
    // The switch throws, yet the new texts are already in use. Of a=b=c only the part between the
    // two equals signs becomes the value.
    EXPECT_THROW(Sdk().SwitchLanguage("xx"), std::runtime_error);
    EXPECT_EQ(texts.GetValue("a"), "b");

    Sdk().SwitchLanguage("en");
    EXPECT_NE(texts.GetValue("NetWorkError").value(), chinese);
    Sdk().SwitchLanguage("yy");
    EXPECT_EQ(texts.GetValue("NetWorkError"), chinese.value());
    // The setting keeps the language that was asked for, although the texts shown are the Chinese
    // ones.
    EXPECT_EQ(engine::The<base::SettingsStore>().Get("zrsdkLanguage"), "yy");
}

TEST_F(SdkWindows, ADiagonalFadeIsHalfWayAtTheOtherTwoCorners) {
    game.WriteAsset("Fade.yaml", "ZRFadeImage: {FadeMode: LeftUpTORightDown}");
    std::vector<long> alphas;
    for (const auto& corner : engine::Instantiate("Fade")->GetComponent<FadeImage>()->Corners()) {
        alphas.push_back(std::lround(corner.color.a * 255));
    }
    // An alpha of exactly 0.5 would round to 128, so half way is a little less here.
    EXPECT_THAT(alphas, ElementsAre(127, 0, 127, 255));
}

TEST(TransformTypeUtils, LeavesOutAnIncompletePixel) {
    // The fifth byte begins a pixel that lacks three more and is dropped, so converting back gives
    // four bytes. An empty text gives no value at all instead of an empty list.
    const auto pixels = TransformTypeUtils::ConvertByteArrayToColor32Array("\1\2\3\4\5").value();
    EXPECT_THAT(pixels, ElementsAre(engine::Pixel{1, 2, 3, 4}));
    EXPECT_EQ(TransformTypeUtils::ConvertColor32ArrayToByteArray(pixels), "\1\2\3\4");
    EXPECT_FALSE(TransformTypeUtils::ConvertByteArrayToColor32Array(""));
}

TEST(PairThdSafeQueue, KeepsEachProducersOrder) {
    constexpr int Producers = 4;
    constexpr int Items = 2000;
    PairThdSafeQueue<std::pair<int, int>> queue;
    // Declared after the queue, so the threads are joined before the queue is destroyed, even if
    // the assertion below leaves the test early.
    std::vector<std::jthread> threads;
    for (int producer = 0; producer < Producers; ++producer) {
        threads.emplace_back([&queue, producer] {
            for (int i = 0; i < Items; ++i) {
                queue.Enqueue({producer, i});
            }
        });
    }
    std::vector<int> next(Producers);
    for (int taken = 0; taken < Producers * Items;) {
        // An empty result only means that the producers are behind for the moment, so the loop
        // counts items and not attempts, up to 8000.
        if (const auto item = queue.Dequeue()) {
            // Items of different producers may mix freely, but those of one producer must arrive
            // as 0, 1, 2 and so on. A lost or repeated item breaks that count.
            ASSERT_EQ(item->second, next[item->first]++);
            ++taken;
        }
    }
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
}  // namespace platform_sdk
