#include "app/frame_record.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace app {

void FrameRecord::OnPhase(engine::Phase phase) {
    // Scenes change at the frame's end; this sees it then or at the next one's, near enough.
    if (phase != engine::Phase::EndFrame || engine::The<engine::Scenes>().ActiveName() == scene)
        return;
    const engine::Time& time = engine::The<engine::Time>();
    scene = engine::The<engine::Scenes>().ActiveName();
    sceneFirstFrame = time.FrameCount() + 1;
    sceneStart = time.RealNow();
}

void FrameRecord::Log() const {
    const engine::Time& time = engine::The<engine::Time>();
    base::LogInfo("Drew {} frames in {:.1f} s, {} of them in the {:.1f} s of {}", time.FrameCount(),
                  time.RealNow(), time.FrameCount() - sceneFirstFrame + 1,
                  time.RealNow() - sceneStart, scene);
}

}  // namespace app
