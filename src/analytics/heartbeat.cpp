#include "analytics/heartbeat.h"

#include "base/guid.h"

namespace analytics {

Heartbeat::Heartbeat(INarwenSDK& narwenSDK, const base::Clock& clock, std::recursive_mutex& mutex)
    : narwenSDK(narwenSDK), clock(clock), mutex(mutex) {}

void Heartbeat::Start() {
    const std::scoped_lock lock(mutex);
    if (started) {
        return;
    }
    lastHeartbeatTime = clock.LocalNow();
    lastPauseTime.reset();
    workers.remove_if([](const Worker& worker) { return !worker.IsRunning(); });
    workers.emplace_back([this](const std::stop_token& stop) { Run(stop); }).Start();
    started = true;

    // A resume before the login has left `beating` set, and the new session would get no id.
    beating = false;
    sessionId.reset();
    ResumeBeating();
}

void Heartbeat::Stop() {
    const std::scoped_lock lock(mutex);
    if (!started) {
        return;
    }
    workers.back().RequestStop();
    started = false;
    beating = false;
    sessionId.reset();
    lastPauseTime.reset();
}

void Heartbeat::StopAndJoin() {
    Stop();
    workers.clear();
}

void Heartbeat::PauseBeating() {
    const std::scoped_lock lock(mutex);
    if (beating) {
        lastPauseTime = clock.LocalNow();
        beating = false;
    }
}

void Heartbeat::ResumeBeating() {
    const std::scoped_lock lock(mutex);
    if (beating) {
        return;
    }
    const bool expired =
        !lastPauseTime || clock.LocalNow() - *lastPauseTime > DEFAULT_SESSION_DURATION_SECONDS;
    if (!sessionId || expired) {
        sessionId = base::NewGuid();
    }
    beating = true;
}

Text Heartbeat::getSessionId() const {
    const std::scoped_lock lock(mutex);
    return sessionId;
}

void Heartbeat::Run(const std::stop_token& stop) {
    bool first = true;
    do {
        const std::scoped_lock lock(mutex);
        if (!stop.stop_requested() && (first || (beating && isTimeToBeat()))) {
            sendHeartbeat();
        }
        first = false;
    } while (clock.SleepFor(DEFAULT_SLEEP_DURATION_SECONDS, stop));
}

bool Heartbeat::isTimeToBeat() const {
    return clock.LocalNow() - lastHeartbeatTime > DEFAULT_BEAT_DURATION_SECONDS;
}

void Heartbeat::sendHeartbeat() {
    if (!narwenSDK.Role()) {
        return;
    }
    try {
        narwenSDK.Send(HeartbeatEvent());
        lastHeartbeatTime = clock.LocalNow();
    } catch (const std::exception&) {
        // The beat stays due, so the next poll tries again.
    }
}

}  // namespace analytics
