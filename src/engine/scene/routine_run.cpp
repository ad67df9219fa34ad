/*
 * Drives a started routine as a stack of coroutine frames. Awaiting another routine pushes its
 * frame through Enter, and awaiting a Wait records it through Suspend; both return control to the
 * loop in Resume, which runs the top frame until a wait is set or the stack is empty. Poll then
 * tests that wait and resumes once it is over.
 */
#include "engine/scene/routine_run.h"

#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Durations are floats, so 0.1 s lies a hair beyond six frames of a sixtieth.
constexpr double Tolerance = 1e-5;

}  // namespace

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) {
    caller.promise().run->Enter(frame);
}

// Runs in the awaiting routine, so an exception climbs the stack one routine at a time until one
// catches it or Resume logs it for the outermost.
void Routine::await_resume() const {
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

void Wait::await_suspend(Routine::Frame caller) {
    caller.promise().run->Suspend(*this);
}

bool RoutineHandle::IsDone() const {
    const auto running = run.lock();
    return !running || running->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto running = run.lock()) {
        running->Stop();
    }
}

RoutineRun::RoutineRun(Ref<Object> owner, Routine routine)
    : owner(owner), outermost(std::move(routine)) {
    Enter(outermost.frame);
}

void RoutineRun::Resume() {
    // Taken first: the routine may destroy its owner, whose memory lasts to the frame's end.
    const Object* where = owner.Get();
    // The old Wait lives in the frame about to run on and dies there, so the pointer must go
    // first.
    wait = nullptr;
    while (wait == nullptr && !stack.empty()) {
        const Routine::Frame frame = stack.back();
        frame.resume();
        if (frame.done()) {
            // Only the pointer is dropped; the Routine object still owns the frame, whose error is
            // read afterwards.
            stack.pop_back();
        }
    }
    if (stack.empty()) {
        done = true;
        Guarded(where, [this] { outermost.await_resume(); });
    }
}

void RoutineRun::Poll(Phase phase) {
    if (IsDone()) {
        return;
    }
    bool isOver = false;
    // A condition that throws ends the routine. It may also stop the routine or destroy the owner,
    // hence the second IsDone.
    if (!Guarded(owner.Get(), [&] { isOver = IsWaitOver(phase); })) {
        Stop();
    }
    if (isOver && !IsDone()) {
        Resume();
    }
}

void RoutineRun::Enter(Routine::Frame frame) {
    frame.promise().run = this;
    stack.push_back(frame);
}

void RoutineRun::Suspend(Wait& next) {
    const Time& time = The<Time>();
    wait = &next;
    waitFrame = time.FrameCount();
    deadline = (next.kind == Wait::Kind::RealSeconds ? time.RealNow() : time.Now()) + next.amount;
}

bool RoutineRun::IsWaitOver(Phase phase) const {
    const Time& time = The<Time>();
    // Frames(3) begun in frame 10 ends in frame 13, and even Seconds(0) waits for frame 11.
    const bool isLaterFrame = phase == Phase::Routines && time.FrameCount() > waitFrame;
    switch (wait->kind) {
        case Wait::Kind::Frames:
            return isLaterFrame && time.FrameCount() - waitFrame >= wait->amount;
        case Wait::Kind::Seconds:
            return isLaterFrame && time.Now() + Tolerance >= deadline;
        case Wait::Kind::RealSeconds:
            return isLaterFrame && time.RealNow() + Tolerance >= deadline;
        case Wait::Kind::Condition:
            return isLaterFrame && wait->condition();
        case Wait::Kind::PhysicsStep:
            return phase == Phase::AfterPhysicsStep;
        case Wait::Kind::EndOfFrame:
            return phase == Phase::AfterDraw;
    }
    return false;
}

}  // namespace engine
