#pragma once

#include <gmock/gmock.h>

#include "local_service/local_service.h"
#include "passport/vt_game_sdk.h"
#include "passport/windows/vt_win_manager.h"
#include "recording_host.h"
#include "support/game/playtest.h"

namespace passport {

using base::Json;
using engine::The;
using testing::ElementsAre;
using testing::IsEmpty;

/// The passport client alone, initialised against the local service, with a host that takes notes.
/// Controls are named by their path below the card of the window that is open.
class PassportTest : public testing::Test {
protected:
    PassportTest() { Begin(); }

    static local_service::LocalService& Service() { return The<local_service::LocalService>(); }
    static VTGameSdk& Sdk() { return VTGameSdk::Instance(); }
    static VTWinManager& Windows() { return VTWinManager::Instance(); }

    /// Calls InitPassport and waits for its answer.
    void Init();
    /// Another run on the same data folder.
    void Restart();
    /// Lets answers arrive and windows follow them.
    void Settle();
    void Wait(double seconds) { game.GetDriver().Wait(seconds); }

    void Login(const Json& options = {});
    /// Logs in as a launcher would have it, up to the welcome window.
    void LoginByLauncher(std::string_view passportId);
    /// From the login window up to the window that follows.
    void AskForCode(std::string_view account);
    void DismissWelcome();

    /// The names of the open windows, the spinner last, as in "Login WaitForNet". Fails the test
    /// when one of their texts does not fit or lacks a glyph.
    std::string OpenWindows() const;
    std::string PathOf(std::string_view control) const;
    void Click(std::string_view control);
    void Type(std::string_view text);
    /// Clicks a field, and types `text` in place of what it held.
    void Fill(std::string_view field, std::string_view text);
    bool IsRejected(std::string_view field) const;
    bool IsShown(std::string_view control) const;
    std::string TextOf(std::string_view control) const;
    std::string Tip() const;

    std::vector<std::string> TakeResults() { return std::exchange(host.results, {}); }
    std::vector<std::string> TakeReports() { return std::exchange(host.reports, {}); }
    /// In neither the log nor the client's settings.
    void ExpectKeptSecret(const std::string& secret) const;

    RecordingHost host;
    support::Playtest game;

private:
    void Begin();
};

}  // namespace passport
