// What holds for every template in assets/Panel, also those still to come.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/base_panel.h"
#include "shell/ui/panel_manager.h"
#include "support/game/playtest.h"

namespace shell {
namespace {

// Runs one check against each panel template that the resources list, so a new template is covered
// without being named here.
class EveryPanel : public testing::Test {
protected:
    EveryPanel() {
        // The log console brings out the developer options, so the checks cover those controls
        // too.
        game.Play("start MainMenu\ncall GameManager.PassedChapter 1");
        Instantiate("Prefab/LogConsole");
    }

    void ForEachPanel(const std::function<void(BasePanel&)>& check) {
        for (const std::string& name : The<Resources>().List("Panel", ".yaml")) {
            SCOPED_TRACE(name);
            // The folder is cut off the listed name. For a name without a slash, find gives npos,
            // and npos + 1 wraps to 0, which keeps the whole name.
            const Ref<BasePanel> panel =
                PanelManager::Instance->LoadPanel(name.substr(name.find('/') + 1), 3);
            game.Play("wait 0.1");
            check(*panel);
            // The panel goes, and the game runs on a little, before the next one loads, so that
            // two panels do not compete for the selection.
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

// Measures the lower corner from the screen's origin and the upper one from its far corner, with
// less than one unit of tolerance. On a screen 1280 wide, a right edge at 1280.5 gives 0.5 and
// passes, while 1281 gives 1 and fails.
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
        // Each panel stays loaded while the languages change, so its texts have to follow a change
        // and not just load correctly.
        ForEachPanel([](BasePanel& panel) {
            for (const auto& [language, name] : LocalizationManager::LanguageMap()) {
                SCOPED_TRACE(name);
                GameManager::Instance->localizationManager->SetLanguage(language);
                // The manager is switched directly, so the event is raised by hand. It comes
                // second, so that its listeners find the new language in place.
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
    // The set is both the result and the guard: a path already in it ends the recursion, so
    // neighbours that lead to each other cause no endless loop. A key that leaves no selection
    // ends it too.
    if (!from || !reached.insert(from->Path()).second) {
        return;
    }
    EventSystem& events = The<EventSystem>();
    for (const Direction way :
         {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        // The recursion below leaves the selection elsewhere, so each direction has to start from
        // this node again.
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
        // The walk starts at the panel itself, so the keys must also find their way from it to a
        // first control.
        Explore(panel.GetNode(), reached);
        for (const Ref<Selectable>& control :
             panel.GetNode().GetComponentsInChildren<Selectable>()) {
            if (control->IsInteractable() && control->Navigation != NavigationMode::None) {
                EXPECT_TRUE(reached.contains(control->GetNode().Path())) << control->Path();
            }
        }
    });
}

/// How far the centre of `to` lies from that of `from` in a direction, and how far off it.
struct Bearing {
    // Negative when the other centre lies the opposite way; aside is a plain distance and never
    // negative.
    float ahead;
    float aside;
};

// The vertical axis points up. From (100, 100) to (160, 80) the offset is (60, -20), which gives
// 60 ahead and 20 aside for Right, -60 and 20 for Left, and 20 and 60 for Down.
Bearing BearingOf(const Node& from, const Node& to, Direction way) {
    const Vec2 offset = CentreOnScreen(to) - CentreOnScreen(from);
    const bool across = way == Direction::Left || way == Direction::Right;
    const float sign = way == Direction::Down || way == Direction::Left ? -1.f : 1.f;
    return across ? Bearing{sign * offset.x, std::abs(offset.y)}
                  : Bearing{sign * offset.y, std::abs(offset.x)};
}

// A key leads to a control that lies that way, never round to the far side; and where a control
// lies plainly that way, the key leads somewhere.
TEST_F(EveryPanel, MovesTheSelectionOnlyWhereTheKeysPoint) {
    const std::pair<Direction, const char*> ways[] = {{Direction::Up, "up"},
                                                      {Direction::Down, "down"},
                                                      {Direction::Left, "left"},
                                                      {Direction::Right, "right"}};
    for (const std::string screen : {"1280 720", "1024 768"}) {
        game.Play("screen " + screen);
        ForEachPanel([&](BasePanel& panel) {
            std::vector<Ref<Selectable>> controls;
            for (const Ref<Selectable>& control :
                 panel.GetNode().GetComponentsInChildren<Selectable>()) {
                // The panel can be a selectable itself. It is left out, so it serves neither as a
                // start nor as a control that a key should have reached.
                if (control != &panel && control->IsInteractable() &&
                    control->Navigation != NavigationMode::None) {
                    controls.push_back(control);
                }
            }
            EventSystem& events = The<EventSystem>();
            for (const Ref<Selectable>& from : controls) {
                for (const auto& [way, name] : ways) {
                    const bool across = way == Direction::Left || way == Direction::Right;
                    if (across && from->GetNode().GetComponent<Scrollbar>()) {
                        continue;  // a slider takes these keys itself
                    }
                    // The previous key may have moved the selection, so it is set again for each
                    // direction.
                    events.SelectControl(from);
                    Deliver(&from->GetNode(), &SelectionHandler::OnMove, way);
                    const Ref<Node> to = events.Selected();
                    const std::string trace = from->Path() + " " + name + " ";
                    if (to == &panel.GetNode()) {
                        continue;  // a panel that acts as one button as a whole
                    }
                    if (to && to != &from->GetNode()) {
                        // A key that moved the selection needs only a target that is ahead at all,
                        // however far aside it lies.
                        EXPECT_GT(BearingOf(from->GetNode(), *to, way).ahead, 0)
                            << trace << to->Path();
                        continue;
                    }
                    for (const Ref<Selectable>& other : controls) {
                        const Bearing bearing = BearingOf(from->GetNode(), other->GetNode(), way);
                        // A control counts as plainly that way when it is further ahead than
                        // aside, within 45 degrees. With 60 ahead and 20 aside the test fails;
                        // with 20 and 60 the key may do nothing. The starting control has 0 ahead
                        // and so never counts.
                        EXPECT_FALSE(bearing.ahead > 0 && bearing.aside < bearing.ahead)
                            << trace << "reaches nothing, but " << other->Path() << " lies there";
                    }
                }
            }
        });
    }
}

}  // namespace
}  // namespace shell
