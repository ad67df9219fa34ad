#include "engine/scene/routine_runner.h"

#include "engine/scene/routine_run.h"

namespace engine {

RoutineHandle RoutineRunner::Start(Ref<Object> owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    runs.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void RoutineRunner::StopAll(Ref<Object> owner) {
    for (const auto& run : runs) {
        if (run->Owner() == owner) {
            run->Stop();
        }
    }
}

void RoutineRunner::FreeEnded() {
    // They die once the list is whole again, since a local's destructor may start or stop others.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    std::erase_if(runs, [&](const auto& run) {
        const bool isDone = run->IsDone();
        if (isDone) {
            ended.push_back(run);
        }
        return isDone;
    });
}

void RoutineRunner::OnPhase(Phase phase) {
    if (phase != Phase::Routines && phase != Phase::AfterPhysicsStep && phase != Phase::AfterDraw) {
        return;
    }
    // Routines started from here on have just run, and wait for the next round.
    const size_t count = runs.size();
    for (size_t i = 0; i < count; ++i) {
        runs[i]->Poll(phase);
    }
    FreeEnded();
}

}  // namespace engine
