/*
 * Runs an engine on temporary folders and advances it in fixed frames, so that a test decides how
 * much time passes. Scenes are written as assets first and then loaded by name.
 */
#include "support/engine/test_app.h"

#include <gmock/gmock.h>

#include "engine/core/asset_folders.h"
#include "engine/scene/node_path.h"
#include "engine/scene/scenes.h"

namespace support {

TestApp::TestApp(uint32_t seed) {
    engine::AppOptions options{engine::AssetFolders(), folder.Path() / "data", seed};
    options.assetFolders.insert(options.assetFolders.begin(), folder.Path() / "assets");
    app = std::make_unique<engine::Application>(options);
}

TestApp::~TestApp() {
    // The engine ends before the log is read, so errors from its shutdown count too.
    app.reset();
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "errors were logged";
}

void TestApp::WriteAsset(const std::filesystem::path& name, std::string_view content) const {
    folder.Write("assets" / name, content);
}

void TestApp::LoadScene(std::string_view yaml) {
    WriteAsset("Scenes/Test.yaml", yaml);
    engine::The<engine::Scenes>().Load("Test");
    Step();
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app->RunFrame(1.0 / 60);
    }
}

void TestApp::Run(double seconds) {
    // Rounds to whole frames: 0.9 s is 54 steps, and less than half a frame runs none.
    Step(std::lround(seconds * 60));
}

engine::Ref<engine::Node> TestApp::NodeAt(std::string_view path) const {
    const auto node = engine::FindNode(path);
    if (!node) {
        throw std::runtime_error("there is no node " + std::string(path));
    }
    return node;
}

}  // namespace support
