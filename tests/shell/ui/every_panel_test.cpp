// What holds for every template in assets/Panel, also those still to come.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/base_panel.h"
#include "shell/ui/panel_manager.h"
#include "support/game/playtest.h"

namespace shell {
namespace {

class EveryPanel : public testing::Test {
protected:
    EveryPanel() {
        game.Play("start MainMenu\ncall GameManager.PassedChapter 1");
        Instantiate("Prefab/LogConsole");
    }

    void ForEachPanel(const std::function<void(BasePanel&)>& check) {
        for (const std::string& name : The<Resources>().List("Panel", ".yaml")) {
            SCOPED_TRACE(name);
            const Ref<BasePanel> panel =
                PanelManager::Instance->LoadPanel(name.substr(name.find('/') + 1), 3);
            game.Play("wait 0.1");
            check(*panel);
            panel->DestroyPanel(0);
            game.Play("wait 0.1");
        }
    }

    support::Playtest game;
};

void ExpectLegible(const Text& text) {
    EXPECT_FALSE(text.Overflows()) << text.Path() << ": " << text.GetText();
    EXPECT_EQ(text.MissingGlyphs(), "") << text.Path();
}

void ExpectOnScreen(const Node& node) {
    const Rect area = node.GetComponent<Rectangle>()->Area();
    const Vec2 low = node.ToWorld(area.min);
    const Vec2 high = node.ToWorld(area.max) - Vec2(The<Screen>().Size());
    EXPECT_TRUE(low.x > -1 && low.y > -1 && high.x < 1 && high.y < 1) << node.Path();
}

TEST_F(EveryPanel, ShowsItsTextsWholeInEveryLanguageAndScreenShape) {
    for (const std::string screen : {"1280 720", "1680 720", "1024 768"}) {
        SCOPED_TRACE(screen);
        game.Play("screen " + screen);
        ForEachPanel([](BasePanel& panel) {
            for (const auto& [language, name] : LocalizationManager::LanguageMap()) {
                SCOPED_TRACE(name);
                GameManager::Instance->localizationManager->SetLanguage(language);
                GameManager::Instance->OnSetLanguage.Raise(language);
                for (const Ref<Text>& text : panel.GetNode().GetComponentsInChildren<Text>()) {
                    ExpectLegible(*text);
                    ExpectOnScreen(text->GetNode());
                }
            }
        });
    }
}

/// The controls to which the direction keys lead from `from`, by their paths.
void Explore(Ref<Node> from, std::set<std::string>& reached) {
    if (!from || !reached.insert(from->Path()).second) {
        return;
    }
    EventSystem& events = The<EventSystem>();
    for (const Direction way :
         {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        events.Select(from);
        Deliver(from, &SelectionHandler::OnMove, way);
        Explore(events.Selected(), reached);
    }
}

TEST_F(EveryPanel, LetsTheKeysReachEveryControl) {
    ForEachPanel([](BasePanel& panel) {
        if (panel.GetNode().Name() == "LoginPanel") {
            return;  // Its keys stay with the answer; the options lead to the same two pages.
        }
        std::set<std::string> reached;
        Explore(panel.GetNode(), reached);
        for (const Ref<Selectable>& control :
             panel.GetNode().GetComponentsInChildren<Selectable>()) {
            if (control->IsInteractable() && control->Navigation != NavigationMode::None) {
                EXPECT_TRUE(reached.contains(control->GetNode().Path())) << control->Path();
            }
        }
    });
}

}  // namespace
}  // namespace shell
