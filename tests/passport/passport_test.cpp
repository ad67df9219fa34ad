#include "passport_test.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/input/simulated_input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "passport/windows/base_view.h"
#include "passport/windows/color_utils.h"

namespace passport {
namespace {

/// In the order in which they lie on the canvas, tips apart.
std::vector<engine::Ref<platform_sdk::BaseView>> OpenViews() {
    auto views =
        VTWinManager::Instance().RootCanvas()->GetComponentsInChildren<platform_sdk::BaseView>();
    std::erase_if(views,
                  [](const auto& view) { return !view->Available() || view->WinName() == "Tip"; });
    return views;
}

}  // namespace

void PassportTest::Begin() {
    game.GetDriver().SkipLaunch();
    Init();
    EXPECT_THAT(TakeResults(), ElementsAre("InitSuccess"));
    EXPECT_THAT(TakeReports(), ElementsAre("vtLaunch:success", "vtInit:success"));
}

void PassportTest::Init() {
    const base::Deployment deployment = Service().Deployment().production;
    Sdk().InitPassport("7", deployment.passportAppKey, deployment.passportUrl, true, false, host);
    Settle();
}

void PassportTest::Restart() {
    game.Restart();
    host = {};
    Begin();
}

void PassportTest::Settle() {
    game.GetDriver().Step(5);
}

void PassportTest::Login(const Json& options) {
    Sdk().Login(options);
    Settle();
}

void PassportTest::LoginByLauncher(std::string_view passportId) {
    Login(Json::Object({{"--launcher-channel", "tovlauncher"},
                        {"--launcher-token", Service().IssueToken(passportId)}}));
}

void PassportTest::AskForCode(std::string_view account) {
    Click("AccountInputPlane/AccountInputField");
    Type(account);
    Click("VTAgreementPanel/AgreementToggle");
    Click("LoginPlane/NextButton");
}

void PassportTest::DismissWelcome() {
    ASSERT_EQ(OpenWindows(), "OverLogin");
    game.Play("click");
    Settle();
}

std::string PassportTest::OpenWindows() const {
    std::vector<std::string> names;
    for (const auto& view : OpenViews()) {
        names.push_back(view->WinName());
        for (const auto& text : view->GetNode().GetComponentsInChildren<engine::Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->Path();
            EXPECT_EQ(text->MissingGlyphs(), "") << text->Path();
        }
    }
    return base::Join(names, " ");
}

std::string PassportTest::PathOf(std::string_view control) const {
    return fmt::format("{}/BackGround/{}", OpenViews().at(0)->GetNode().Path(), control);
}

void PassportTest::Click(std::string_view control) {
    game.Play("click " + PathOf(control));
    Settle();
}

void PassportTest::Type(std::string_view text) {
    game.Play(fmt::format("type {}", text));
    Settle();
}

void PassportTest::Fill(std::string_view field, std::string_view text) {
    Click(field);
    game.Get<engine::InputField>(PathOf(field))->SetText("");
    // Not by the script command, which would drop the spaces at the ends.
    engine::SimulateText(std::string(text));
    Settle();
}

bool PassportTest::IsRejected(std::string_view field) const {
    return game.Get<engine::Image>(PathOf(field))->GetColor() == ColorUtils::InputErrorColor;
}

bool PassportTest::IsShown(std::string_view control) const {
    return game.NodeAt(PathOf(control))->IsActiveInScene();
}

std::string PassportTest::TextOf(std::string_view control) const {
    return game.Get<engine::Text>(PathOf(control))->GetText();
}

std::string PassportTest::Tip() const {
    const auto tip = Windows().View("Tip");
    return tip ? tip->GetNode().GetComponentInChildren<engine::Text>()->GetText() : "";
}

void PassportTest::ExpectKeptSecret(const std::string& secret) const {
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(game.log.Count(secret), 0);
    EXPECT_FALSE(
        base::Contains(base::ReadFile(game.DataFolder() / "settings.json").value(), secret));
}

}  // namespace passport
