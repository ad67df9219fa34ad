#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/services.h"
#include "engine/scene/routine.h"

namespace engine {

/// One started routine, with those that it awaits in turn.
class RoutineRun {
public:
    RoutineRun(Ref<Object> owner, Routine routine);

    /// Runs up to the next wait.
    void Resume();
    /// Resumes if the wait is one that ends in `phase`, and is over.
    void Poll(Phase phase);
    void Stop() { done = true; }
    bool IsDone() const { return done || !owner; }
    Ref<Object> Owner() const { return owner; }

    void Enter(Routine::Frame frame);
    void Suspend(Wait& next);

private:
    bool IsWaitOver(Phase phase) const;

    Ref<Object> owner;
    Routine outermost;
    // Nested routines are resumed from this stack and not by symmetric transfer, which g++ 12
    // turns into real calls below -O2.
    std::vector<Routine::Frame> stack;
    Wait* wait = nullptr;  // lives in the suspended coroutine
    int64_t waitFrame = 0;
    double deadline = 0;
    bool done = false;
};

}  // namespace engine
