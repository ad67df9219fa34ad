/*
 * Implements the fixture that drives the SDK against the local service, and the helpers that read
 * its events, logs and screen. Time passes for the game only through Wait, so the helpers that
 * await something wait in short steps up to a limit. Logins arrive through the mock callback in
 * authInfos, which AwaitLogin empties again; tests rely on this when they check that no further
 * login came.
 */
#include "desktop_test.h"

#include <zbar.h>

#include <thread>

#include "base/encoding.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/render/graphics.h"

namespace platform_sdk {

using base::Json;

namespace {

// An event with the msgType "mission" and the missionFlag "start", for example, is named "mission
// start".
std::string NameOf(const Json& event) {
    const std::string name = event["eventId"].IfString().value_or(event["msgType"].AsString());
    return event.Has("missionFlag") ? name + " " + event["missionFlag"].AsString() : name;
}

}  // namespace

DesktopTest::DesktopTest() {
    game.GetDriver().SkipLaunch();
    // A default action, so it still collects the auth info when a test sets an expectation on this
    // call without an action of its own.
    ON_CALL(callback, OnLoginSuccess).WillByDefault([this](const OptionalText& authInfo) {
        authInfos.push_back(authInfo.value());
    });
}

void DesktopTest::Init() {
    Sdk().Init(&callback);
    Wait(0.1);
}

void DesktopTest::Restart() {
    game.Restart();
    // The new run needs this again, as in the constructor. The callback and authInfos belong to
    // the fixture and outlive the restart.
    game.GetDriver().SkipLaunch();
}

void DesktopTest::OpenQrWindow() {
    // Has to come before Login, or the phone could answer the code before the test does.
    Service().PlayPhoneByHand();
    Sdk().Login(nullptr);
    Wait(0.2);
}

void DesktopTest::Click(const std::string& control) {
    game.Play("click " + Card + control);
    Wait(0.2);
}

void DesktopTest::Scan(local_service::ScanStatus status) {
    // Both of a showing's two requests get a code, so the polls must tell which one is shown.
    const size_t polls = Service().Requests("/account/qrcode/status").size();
    // Waits up to 6 seconds of game time for a new poll; the newest one names the code now on the
    // screen.
    for (int i = 0; i < 60 && Service().Requests("/account/qrcode/status").size() == polls; ++i) {
        Wait(0.1);
    }
    const auto requests = Service().Requests("/account/qrcode/status");
    // Guards the call to back() below. A failure leaves only this method, and the test itself goes
    // on.
    ASSERT_GT(requests.size(), polls);
    Service().SetScanStatus(status, requests.back().Param("qrcode"));
    Wait(1.2);
}

Json DesktopTest::AwaitLogin() {
    for (int i = 0; i < 150 && authInfos.empty(); ++i) {
        Wait(0.1);
    }
    // Taking the list empties it, so the next call waits for a new login. If none came within 15
    // seconds, at(0) throws.
    const std::string authInfo = std::exchange(authInfos, {}).at(0);
    return Json::ParseObject(base::FromBase64(authInfo).value());
}

Json DesktopTest::LogIn(const Options& options) {
    Sdk().Login(options);
    return AwaitLogin();
}

std::vector<Json> DesktopTest::EventsUpTo(std::string_view text) {
    // The limit is in real time, since the game's clock runs ahead of it in the loop.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!base::Contains(Json::Array(Service().Events()).Dump(), text)) {
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error("no event holds " + std::string(text));
        }
        // The senders sleep on the game's clock, but need real time for their work.
        Wait(0.5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Service().Events();
}

std::vector<Json> DesktopTest::Traces() {
    Wait(0.1);
    const std::vector<Json> arrived = Service().Traces();
    std::vector<Json> ordered;
    // The log gives the order of sending, which may differ from that of arrival. A trace whose
    // msg_id is in no line is left out.
    for (const std::string& line : game.log.Lines()) {
        std::ranges::copy_if(arrived, std::back_inserter(ordered), [&](const Json& trace) {
            return base::Contains(line, trace["msg_id"].AsString());
        });
    }
    return ordered;
}

std::string DesktopTest::EverythingWritten() {
    Restart();
    std::string written = base::Join(game.log.Lines(), "\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
        written += entry.is_regular_file() ? base::ReadFile(entry.path()).value() : "";
    }
    return written;
}

std::vector<std::string> NamesOf(const std::vector<Json>& events) {
    std::vector<std::string> names;
    std::ranges::transform(events, std::back_inserter(names), NameOf);
    std::erase(names, "device.heartbeat");
    return names;
}

Json EventNamed(const std::vector<Json>& events, std::string_view name) {
    // Without a match the index equals the size, and at() throws.
    return events.at(std::ranges::find(events, name, NameOf) - events.begin());
}

std::string CodeOnScreen() {
    const engine::Bitmap screen = engine::The<engine::Graphics>().Capture();
    std::vector<std::uint8_t> grey;
    // The code is black on white, so one colour channel is enough for the grey image, at one byte
    // per pixel.
    for (const engine::Pixel& pixel :
         std::span(screen.Pixels(), screen.Width() * screen.Height())) {
        grey.push_back(pixel.g);
    }
    zbar::Image image(screen.Width(), screen.Height(), "Y800", grey.data(), grey.size());
    zbar::ImageScanner scanner;
    // A random code may happen to hold a bar code.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    return scanner.scan(image) == 1 ? image.symbol_begin()->get_data() : "";
}

std::string KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.AsObject()) {
        keys.push_back(member.first);
    }
    return base::Join(keys, " ");
}

}  // namespace platform_sdk
