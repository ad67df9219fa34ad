#pragma once

#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace support {

/// A virtual display and a data folder of their own, away from the keyring and the speakers of
/// whoever runs the programs.
struct DesktopOfItsOwn {
    explicit DesktopOfItsOwn(int width = 800, int height = 600);

    VirtualDisplay display;
    TempFolder home;
};

/// Plays one of the programs in a real window of the virtual display, by real key and pointer
/// events, as a player on a desktop would.
class WindowDriver {
public:
    /// Waits for the program's first scene and its window, and gives that window the focus.
    explicit WindowDriver(Process& game);

    /// From the first start to the first level: past the permission scene, the consent to the
    /// terms, the login card and the main menu. False when the game did not get there.
    bool LeadToTheFirstLevel();
    /// The steps of that way, one scene each.
    bool PassThePermissionScene();
    bool PassTheLoginCard();
    bool StartTheFirstLevel();
    /// From the main menu, where the save has passed a chapter: to the chapter selection.
    bool GoToTheChapters();
    /// Does what a window manager does when the close button is pressed.
    void AskToClose() const;

    /// Where the window stands on the desktop, and how large it is, as the X server has it.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Place WindowPlace() const;

private:
    /// Ticks the consent and agrees, by keys. A title without it takes them as taps.
    void AgreeToTheTerms() const;
    /// Repeats an input, as an impatient player would, until the game has gone on to `scene`.
    bool RepeatUntilScene(const std::vector<std::string>& input, const std::string& scene);

    Process& game;
    unsigned long window = 0;
};

/// Runs xdotool with these words, and gives what it printed. Throws when it fails.
std::string Xdotool(std::vector<std::string> words);

}  // namespace support
