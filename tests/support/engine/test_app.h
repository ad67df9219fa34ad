#pragma once

#include <string_view>

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace support {

/// A running engine without the game around it, stepped by the test at 60 frames a second.
/// It sees the game's assets, and before them those that the test writes. An error that is
/// logged and not taken with `log.TakeErrors()` fails the test.
class TestApp {
public:
    explicit TestApp(uint32_t seed = 1);
    ~TestApp();

    /// Adds a resource, such as "Prefab/Lamp.yaml".
    void WriteAsset(const std::filesystem::path& name, std::string_view content) const;
    /// Changes to a scene with this content, which takes one frame. Its components are then
    /// created and enabled, and start in the next.
    void LoadScene(std::string_view yaml);

    void Step(int frames = 1);
    void Run(double seconds);

    /// The node at a path as data would write it; throws when there is none.
    engine::Ref<engine::Node> NodeAt(std::string_view path) const;
    template <typename T>
    engine::Ref<T> Get(std::string_view path) const {
        return NodeAt(path)->GetComponent<T>();
    }

    engine::Services& Services() { return app->GetServices(); }

    LogCapture log;

private:
    TempFolder folder;
    std::unique_ptr<engine::Application> app;
};

}  // namespace support
