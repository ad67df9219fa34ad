#pragma once

#include <list>
#include <mutex>

#include "analytics/i_narwen_sdk.h"
#include "analytics/worker.h"
#include "base/clock.h"

namespace analytics {

/// Tells the server once a minute that a role is online, and names the online session.
class Heartbeat {
public:
    static constexpr std::chrono::seconds DEFAULT_BEAT_DURATION_SECONDS{60};
    /// A longer pause ends the session.
    static constexpr std::chrono::seconds DEFAULT_SESSION_DURATION_SECONDS{60};
    static constexpr std::chrono::seconds DEFAULT_SLEEP_DURATION_SECONDS{1};

    /// `mutex` is the one that guards the client's state; every operation here takes it.
    Heartbeat(INarwenSDK& narwenSDK, const base::Clock& clock, std::recursive_mutex& mutex);

    /// Begins a session and beats at once, unless it is started already.
    void Start();
    /// No beat follows. It does not wait for the worker, so the caller may hold the mutex.
    void Stop();
    /// The caller must not hold the mutex.
    void StopAndJoin();

    void PauseBeating();
    void ResumeBeating();
    Text getSessionId() const;

private:
    void Run(const std::stop_token& stop);
    bool isTimeToBeat() const;
    void sendHeartbeat();

    INarwenSDK& narwenSDK;
    const base::Clock& clock;
    std::recursive_mutex& mutex;

    Text sessionId;
    bool started = false;
    bool beating = false;
    base::LocalTime lastHeartbeatTime;
    std::optional<base::LocalTime> lastPauseTime;
    /// While started, the last one beats; the others were stopped and have yet to be joined.
    std::list<Worker> workers;
};

}  // namespace analytics
