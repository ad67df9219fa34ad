#pragma once

#include <cstdint>
#include <string>

#include "engine/core/services.h"

namespace app {

/// Counts the frames that the program draws, in all and in the scene shown last, and logs them as
/// the program ends: a game that could not keep up with its display shows there, and not only in
/// how little processor time it took.
class FrameRecord final : public engine::Service {
public:
    void OnPhase(engine::Phase phase) override;
    /// "Drew 905 frames in 15.1 s, 600 of them in the 10.0 s of Level1-1".
    void Log() const;

private:
    std::string scene;
    std::int64_t sceneFirstFrame = 0;
    double sceneStart = 0;
};

}  // namespace app
