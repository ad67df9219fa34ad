/*
 * Wraps a replay driver so that a test can play script lines against the whole game. The options
 * are kept with the temporary folders filled in, which lets Restart build a second driver on the
 * same data.
 */
#include "support/game/playtest.h"

#include <gtest/gtest.h>

#include "engine/scene/node_path.h"
#include "replay/query.h"
#include "support/source_folder.h"

namespace support {

Playtest::Playtest(replay::DriverOptions wanted) : options(std::move(wanted)) {
    base::SetConsoleLogLevel(base::LogLevel::Warning);
    options.game.dataFolder = folder.Path() / "data";
    options.game.extraAssetFolders.push_back(folder.Path() / "assets");
    driver = std::make_unique<replay::Driver>(options, output);
}

Playtest::~Playtest() {
    Quit();
}

void Playtest::Play(std::string_view script) {
    driver->RunScript(script, SourceFolder() / "tests/walkthroughs/(inline)");
}

std::string Playtest::Query(std::string_view query) const {
    return replay::Query(query);
}

double Playtest::Number(std::string_view query) const {
    // Throws when the answer does not begin with a number.
    return std::stod(Query(query));
}

void Playtest::WriteAsset(const std::filesystem::path& name, std::string_view content) const {
    folder.Write("assets" / name, content);
}

void Playtest::StartScene(std::string_view yaml) {
    WriteAsset("Scenes/Test.yaml", yaml);
    Play("start Test");
}

void Playtest::Restart(const std::function<void()>& meanwhile) {
    // The old game must be gone before `meanwhile` runs, so that it can change the data folder
    // undisturbed.
    Quit();
    if (meanwhile) {
        meanwhile();
    }
    driver = std::make_unique<replay::Driver>(options, output);
}

engine::Ref<engine::Node> Playtest::NodeAt(std::string_view path) const {
    const auto node = engine::FindNode(path);
    if (!node) {
        throw std::runtime_error("there is no node " + std::string(path));
    }
    return node;
}

void Playtest::Quit() {
    // The destructor comes through here, and an exception leaving it would end the whole test
    // program; this makes it a failed expectation instead.
    EXPECT_NO_THROW(driver->Finish());
    driver.reset();
}

}  // namespace support
