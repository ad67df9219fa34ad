#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/services.h"
#include "engine/scene/routine.h"

namespace engine {

/// Resumes the running routines, oldest first. Components use Component::Start.
class RoutineRunner final : public Service {
public:
    /// Runs `routine` at once up to its first wait. It ends with `owner` at the latest.
    RoutineHandle Start(Ref<Object> owner, Routine routine);
    void StopAll(Ref<Object> owner);
    /// Frees the routines that have ended, and their locals. No routine may be running.
    void FreeEnded();
    void Clear() { runs.clear(); }

    void OnPhase(Phase phase) override;

private:
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
