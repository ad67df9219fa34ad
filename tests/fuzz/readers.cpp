#include "fuzz/readers.h"

#include <sstream>

#include "base/settings_store.h"
#include "engine/scene/scenes.h"
#include "local_service/local_service.h"
#include "passport/wire/base_response.h"
#include "platform_sdk/callback_wrapper.h"
#include "platform_sdk/desktop/config/game_config.h"
#include "platform_sdk/desktop/config/properties_file.h"
#include "platform_sdk/desktop/qr_login/qr_code_login_response.h"
#include "replay/driver.h"
#include "shell/files/nrbf/graph.h"
#include "shell/files/policy_site.h"
#include "shell/files/record_codec.h"
#include "shell/flow/game_manager.h"
#include "support/temp_folder.h"

namespace fuzz {
namespace {

void Require(bool rule, const char* broken) {
    if (!rule) {
        throw std::logic_error(broken);
    }
}

/// Runs a reader that refuses bad input with an Error, and with nothing else.
template <typename Error, typename Read>
void MayRefuse(Read read) {
    try {
        read();
    } catch (const Error&) {
    }
}

/// The first line, and the rest.
std::pair<std::string, std::string> SplitHead(std::string_view bytes) {
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    return {std::string(bytes.substr(0, end)),
            std::string(bytes.substr(std::min(end + 1, bytes.size())))};
}

/// The game on a data folder of its own, with the play-time rules switched on. It may log errors.
struct Game {
    Game() {
        folder.Write("assets/StreamingAssets/config.json", R"({"enableAntiAddiction": true})");
        replay::DriverOptions options;
        options.game.dataFolder = folder.Path() / "data";
        options.game.extraAssetFolders = {folder.Path() / "assets"};
        driver.emplace(options, output);
        driver->Errors().Allow("");
    }

    support::TempFolder folder;
    std::ostringstream output;
    std::optional<replay::Driver> driver;
};

/// One game serves all inputs of a process, since starting takes far longer than reading one.
void KeepGameRunning() {
    static std::optional<Game> game;
    if (!game) {
        game.emplace().driver->RunScript("start MainMenu", "fuzz");
        // Registered last, so that the game ends before the statics that it has brought up.
        std::atexit([] { game.reset(); });
    }
}

template <typename Record>
void ReadRecord(std::string_view bytes) {
    std::optional<Record> record;
    MayRefuse<shell::nrbf::FormatError>([&] { record = shell::DecodeRecord<Record>(bytes); });
    if (record) {
        Require(shell::DecodeRecord<Record>(shell::EncodeRecord(*record)) == *record,
                "a record changed by being saved and loaded");
    }
}

void ReadFiles(std::string_view bytes) {
    ReadRecord<shell::SaveFile>(bytes);
    ReadRecord<shell::DeviceRelateInfo>(bytes);
    ReadRecord<shell::AntiAddictionRecords>(bytes);
}

void ReadProperties(std::string_view bytes) {
    std::map<std::string, std::string> entries;
    MayRefuse<std::runtime_error>([&] { platform_sdk::ReadProperties(bytes, entries); });
}

void ReadSettings(std::string_view bytes) {
    const support::TempFolder folder;
    const auto file = folder.Write("settings.json", bytes);
    base::SettingsStore(file).Set("key", "value");
    Require(base::SettingsStore(file).Get("key") == "value", "the store lost a new value");
}

void ReadLanguage(std::string_view bytes) {
    shell::LocalizationManager::Parse(bytes);
}

/// A message's name on the first line, then its text.
void ReadMessage(std::string_view bytes) {
    KeepGameRunning();
    const auto [method, text] = SplitHead(bytes);
    engine::The<engine::Scenes>().SendMessage(platform_sdk::CallbackWrapper::NodeName, method,
                                              text);
    engine::App().RunFrame(1.0 / replay::Driver::FramesPerSecond);
}

void ReadAnswer(std::string_view bytes) {
    using platform_sdk::ParseResponse;
    KeepGameRunning();
    MayRefuse<base::JsonError>([&] { ParseResponse<platform_sdk::GameConfigResponse>(bytes); });
    MayRefuse<base::JsonError>([&] { ParseResponse<platform_sdk::QrCodeLoginResponse>(bytes); });
    MayRefuse<base::JsonError>([&] { passport::ReadResponse(bytes); });
    shell::GetPolicyContent(bytes, "version");
    if (const std::optional<base::Json> json = base::Json::Parse(bytes)) {
        Require(base::Json::Parse(json->Dump()).has_value(), "the JSON writer wrote no JSON");
    }
}

/// A path on the first line, then what the service answers there during a launch and a login.
void LogInWithAnswer(std::string_view bytes) {
    Game game;
    const auto [path, body] = SplitHead(bytes);
    engine::The<local_service::LocalService>().Answer(path, body);
    game.driver->RunScript("wait 25", "login");
}

}  // namespace

const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers{
        {"files", ReadFiles},       {"properties", ReadProperties}, {"settings", ReadSettings},
        {"language", ReadLanguage}, {"messages", ReadMessage},      {"answers", ReadAnswer},
        {"login", LogInWithAnswer},
    };
    return readers;
}

}  // namespace fuzz
