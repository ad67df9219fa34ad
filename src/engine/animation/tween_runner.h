#pragma once

#include "engine/animation/tween_run.h"
#include "engine/core/services.h"

namespace engine {

/// Owns the running tweens and advances them, oldest first, so that the newest wins a shared value.
class TweenRunner final : public Service {
public:
    void Add(std::shared_ptr<TweenRun> run) { runs.push_back(std::move(run)); }
    void ForEach(Ref<Object> target, void (*change)(TweenRun&));
    void KillAll();

    void OnPhase(Phase phase) override;

private:
    void Advance(bool isPhysicsStep);

    std::vector<std::shared_ptr<TweenRun>> runs;
};

}  // namespace engine
