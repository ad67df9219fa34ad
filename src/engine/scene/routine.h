#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineRun;

/// Work spread over time, written as a coroutine and run by Component::Start. It may `co_await`
/// the waits below, or another Routine. Take parameters by value: a reference dies at the first
/// wait. With g++ 12, give a temporary that owns memory a name before it stands in a `co_await`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Wait(Kind kind, double amount) : kind(kind), amount(amount) {}
    explicit Wait(std::function<bool()> condition)
        : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    friend class RoutineRun;

    Kind kind;
    double amount = 0;
    std::function<bool()> condition;
};

inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

inline Wait NextFrame() {
    return Frames(1);
}

/// Scaled time. Like every wait for time, it lasts one frame at least.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Goes on while the game is paused.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Until the solver has run next.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Tests `condition` now, and then once a frame. Capture by reference, or `this`.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// Until a request, a scene load or anything else with an IsDone() is done.
template <typename Work>
Wait Done(Work& work) {
    return Until([&work] { return work.IsDone(); });
}

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsDone() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
