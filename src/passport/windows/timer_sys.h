#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace passport {

enum class PETimeTaskUnit { Millisecond, Second, Minute, Hour, Day };

/// Something to do at a real time. Times are milliseconds since the application began.
struct PETimeTask {
    std::string taskID;
    float firstDelayTime;  // when it is due next
    std::function<void()> callback;
    float delayTime;
    int count;  // runs left; 0 is for ever
};

/// Something to do in a frame.
struct PEFrameTask {
    std::string taskID;
    int firstDelayFrame;  // when it is due next
    std::function<void()> callback;
    int delayFrame;
    int count;
};

/// Runs delayed and repeating tasks, also while the game is paused. A task runs once a frame at
/// most, and may add, replace and delete tasks, itself included.
class TimerSys final : public engine::Component {
public:
    using Action = std::function<void()>;

    static inline engine::Ref<TimerSys> Instance;

    /// Gives the task's id.
    std::string AddTimeTask(Action callback, float firstDelay, float delayTime,
                            PETimeTaskUnit timeUnit, int count);
    /// The new task has an id of its own.
    bool ReplaceTimeTask(const std::string& taskID, Action callback, float firstDelayTime,
                         float delayTime, PETimeTaskUnit timeUnit, int count);
    bool DeleteTimeTask(const std::string& taskID);
    bool DeleteAllTimeTask();

    std::string AddFrameTask(Action callback, int firstDelayFrame, int delayFrame, int count);
    bool ReplaceFrameTask(const std::string& taskID, Action callback, int firstDelayFrame,
                          int delayFrame, int count);
    bool DeleteFrameTask(const std::string& taskID);

    void OnStart() override;
    void OnFrame() override;

private:
    PEFrameTask MakeFrameTask(Action callback, int firstDelay, int delay, int count) const;

    std::vector<PETimeTask> taskTimeList;
    std::vector<PEFrameTask> taskFrameList;
    int frameCount = 0;
};

}  // namespace passport
