#pragma once

#include <functional>

#include "engine/prelude.h"
#include "platform_sdk/singleton.h"

namespace passport {

/// The callbacks that run once a frame, in the order of their registering.
class Timer final : public platform_sdk::Singleton<Timer>, public engine::Object {
public:
    using UpdateCallBack = std::function<void()>;

    engine::ListenerId Register(UpdateCallBack cb) {
        return m_UpdateDeleget.Add(this, std::move(cb));
    }
    void UnReigster(engine::ListenerId cb) { m_UpdateDeleget.Remove(cb); }
    void Loop() const { m_UpdateDeleget.Raise(); }

    std::string Path() const override { return "the passport's timer"; }

private:
    engine::Event<> m_UpdateDeleget;
};

/// On the root canvas: runs the Timer.
class TimerDriver final : public engine::Component {
public:
    void OnFrame() override { Timer::Instance().Loop(); }
};

}  // namespace passport
