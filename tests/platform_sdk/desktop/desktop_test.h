#pragma once

#include <gmock/gmock.h>

#include "base/json.h"
#include "local_service/local_service.h"
#include "platform_sdk/desktop/ui/win_manager.h"
#include "platform_sdk/zrsdk.h"
#include "support/game/playtest.h"
#include "support/mock_callback.h"

namespace platform_sdk {

/// The desktop back end against the local service, with a mock in the game's place.
class DesktopTest : public testing::Test {
protected:
    DesktopTest();

    /// Initialises the SDK and lets its first answers arrive.
    void Init();
    /// Starts the program anew on the same data folder, without Init.
    void Restart();
    void Wait(double seconds) { game.GetDriver().Wait(seconds); }
    /// Opens the QR-code window, and leaves the phone to the test.
    void OpenQrWindow();
    /// Clicks a control of that window.
    void Click(const std::string& control);
    /// Has the phone report a status, and waits for the poll that fetches it.
    void Scan(local_service::ScanStatus status);
    /// Lets time pass until the game has heard of a login, and gives its auth info decoded.
    base::Json AwaitLogin();
    base::Json LogIn(const Options& options = {});
    /// The analytics events so far, once one that holds `text` has arrived.
    std::vector<base::Json> EventsUpTo(std::string_view text);
    /// The traces as they were decrypted, in the order in which they were sent.
    std::vector<base::Json> Traces();

    /// Restarts, and gives all that the program has left in its log and its data folder.
    std::string EverythingWritten();

    std::string TextAt(const std::string& path) const { return game.Query(path + ":Text.Text"); }
    static bool IsOpen(const std::string& window) { return WinManager::Instance().IsOpen(window); }
    static ZRSDK& Sdk() { return ZRSDK::Instance(); }
    static local_service::LocalService& Service() {
        return engine::The<local_service::LocalService>();
    }

    static inline const std::string Card = "/ZRSDKLopper/ZRSDKQrCodeLoginPanel/BackGround/";
    static inline const std::string Toast = "/ZRSDKLopper/ZRSDKToastPanel/TipText";

    testing::NiceMock<support::MockCallback> callback;
    std::vector<std::string> authInfos;
    support::Playtest game;
};

/// What a phone reads off the screen; empty unless it finds exactly one code.
std::string CodeOnScreen();

/// What kind each event is of: its id, or its type and a mission's flag. Heartbeats are left out.
std::vector<std::string> NamesOf(const std::vector<base::Json>& events);

/// The first event of that name. Throws when there is none.
base::Json EventNamed(const std::vector<base::Json>& events, std::string_view name);

/// The keys of an object, in order, with blanks between them.
std::string KeysOf(const base::Json& object);

}  // namespace platform_sdk
