#pragma once

#include <functional>
#include <sstream>

#include "engine/scene/scenes.h"
#include "replay/driver.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace support {

/// The whole game with a data folder of its own, played by replay commands (docs/replay.md).
/// A line that does not hold, or an error in the log that is not allowed, fails the test.
class Playtest {
public:
    /// Folders in `options` are filled in.
    explicit Playtest(replay::DriverOptions options = {});
    ~Playtest();

    /// Runs script lines; `include` looks in tests/walkthroughs.
    void Play(std::string_view script);
    std::string Query(std::string_view query) const;
    double Number(std::string_view query) const;

    /// Adds a resource, such as "Scenes/Test.yaml", in front of the game's own.
    void WriteAsset(const std::filesystem::path& name, std::string_view content) const;
    /// Writes a scene and starts in it.
    void StartScene(std::string_view yaml);
    /// Quits, and brings the program up again on the same data folder, after `meanwhile`.
    void Restart(const std::function<void()>& meanwhile = {});

    /// The node at a path as a script would write it; throws when there is none.
    engine::Ref<engine::Node> NodeAt(std::string_view path) const;
    template <typename T>
    engine::Ref<T> Get(std::string_view path) const {
        return NodeAt(path)->GetComponent<T>();
    }

    replay::Driver& GetDriver() { return *driver; }
    const std::filesystem::path& DataFolder() const { return options.game.dataFolder; }

    LogCapture log;

private:
    void Quit();

    TempFolder folder;
    replay::DriverOptions options;
    std::ostringstream output;
    std::unique_ptr<replay::Driver> driver;
};

}  // namespace support
