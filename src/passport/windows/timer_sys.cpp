/*
 * Runs callbacks after a delay, measured in real time or in frames, once, several times or without
 * end. Each task holds the moment it is next due, and OnFrame hands both lists to RunDue, which
 * calls what is due and moves that moment on by the period. The id returned on adding a task is
 * the handle for deleting it.
 */
#include "passport/windows/timer_sys.h"

#include <algorithm>

#include "base/guid.h"
#include "base/log.h"
#include "engine/scene/type_info.h"

namespace passport {
namespace {

float RealMilliseconds() {
    return static_cast<float>(engine::The<engine::Time>().RealNow() * 1000);
}

float MillisecondsIn(PETimeTaskUnit unit) {
    switch (unit) {
        case PETimeTaskUnit::Millisecond:
            return 1;
        case PETimeTaskUnit::Second:
            return 1000;
        case PETimeTaskUnit::Minute:
            return 1000 * 60;
        case PETimeTaskUnit::Hour:
            return 1000 * 60 * 60;
        case PETimeTaskUnit::Day:
            return 1000 * 60 * 60 * 24;
    }
    // Reached only by a value outside the enum, which then counts as milliseconds.
    base::LogInfo("时间格式错误");
    return 1;
}

PETimeTask MakeTimeTask(TimerSys::Action callback, float firstDelay, float delay,
                        PETimeTaskUnit unit, int count) {
    // Turns the first delay into a moment and the period into a length. With 2 and 3 seconds at
    // 5000 ms, the task is first due at 7000 and then every 3000.
    const float factor = MillisecondsIn(unit);
    return {base::NewGuid(), firstDelay * factor + RealMilliseconds(), std::move(callback),
            delay * factor, count};
}

template <typename Task>
Task* Find(std::vector<Task>& tasks, const std::string& id) {
    // The pointer holds only until the list next changes.
    const auto found = std::ranges::find(tasks, id, &Task::taskID);
    return found == tasks.end() ? nullptr : &*found;
}

template <typename Task>
bool Replace(std::vector<Task>& tasks, const std::string& id, Task replacement) {
    Task* task = Find(tasks, id);
    if (task != nullptr) {
        *task = std::move(replacement);
    }
    return task != nullptr;
}

template <typename Task>
bool Delete(std::vector<Task>& tasks, const std::string& id) {
    return std::erase_if(tasks, [&](const Task& task) { return task.taskID == id; }) > 0;
}

/// Goes by ids and looks each up anew, since a callback may change the list.
template <typename Task, typename Moment>
void RunDue(const TimerSys& owner, std::vector<Task>& tasks, Moment now, Moment Task::*due,
            Moment Task::*period) {
    // Ids are gathered before any callback runs, so a task that a callback adds to this list waits
    // for a later frame.
    std::vector<std::string> dueIds;
    for (const Task& task : tasks) {
        if (task.*due < now) {
            dueIds.push_back(task.taskID);
        }
    }
    for (const std::string& id : dueIds) {
        // A task without a callback is not called, yet its run is counted below. The callback is
        // copied for the call, because it may delete its own task or make the vector move its
        // elements.
        if (const Task* task = Find(tasks, id); task != nullptr && task->callback) {
            engine::Guarded(&owner, TimerSys::Action(task->callback));
        }
        // The callback may have deleted the task, so the earlier pointer must not be used again.
        if (Task* task = Find(tasks, id)) {
            // Adds to the due moment and not to now, so delays do not pile up. After a long frame
            // a task catches up by one run a frame: due at 1000 with a period of 100, it runs at
            // 1350 and is then due at 1100.
            task->*due += task->*period;
            // A count of 0 never ends. A count of 3 goes to 2, 1 and 0, and the task is deleted
            // after its third run.
            if (task->count != 0 && --task->count == 0) {
                Delete(tasks, id);
            }
        }
    }
}

}  // namespace

REGISTER_COMPONENT(TimerSys);

std::string TimerSys::AddTimeTask(Action callback, float firstDelay, float delayTime,
                                  PETimeTaskUnit timeUnit, int count) {
    taskTimeList.push_back(
        MakeTimeTask(std::move(callback), firstDelay, delayTime, timeUnit, count));
    return taskTimeList.back().taskID;
}

bool TimerSys::ReplaceTimeTask(const std::string& taskID, Action callback, float firstDelayTime,
                               float delayTime, PETimeTaskUnit timeUnit, int count) {
    return Replace(taskTimeList, taskID,
                   MakeTimeTask(std::move(callback), firstDelayTime, delayTime, timeUnit, count));
}

bool TimerSys::DeleteTimeTask(const std::string& taskID) {
    return Delete(taskTimeList, taskID);
}

bool TimerSys::DeleteAllTimeTask() {
    // Frame tasks stay. Called from a callback, this also cancels the time tasks still to run in
    // this frame.
    taskTimeList.clear();
    return true;
}

std::string TimerSys::AddFrameTask(Action callback, int firstDelayFrame, int delayFrame,
                                   int count) {
    taskFrameList.push_back(MakeFrameTask(std::move(callback), firstDelayFrame, delayFrame, count));
    return taskFrameList.back().taskID;
}

bool TimerSys::ReplaceFrameTask(const std::string& taskID, Action callback, int firstDelayFrame,
                                int delayFrame, int count) {
    return Replace(taskFrameList, taskID,
                   MakeFrameTask(std::move(callback), firstDelayFrame, delayFrame, count));
}

bool TimerSys::DeleteFrameTask(const std::string& taskID) {
    return Delete(taskFrameList, taskID);
}

void TimerSys::OnStart() {
    base::LogInfo("初始化成功");
    // The first one started stays; a later one, as from a scene loaded again, removes its own
    // node.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
}

void TimerSys::OnFrame() {
    // Raised before the lists run, so a task added during the run is measured from the present
    // frame.
    ++frameCount;
    RunDue(*this, taskTimeList, RealMilliseconds(), &PETimeTask::firstDelayTime,
           &PETimeTask::delayTime);
    RunDue(*this, taskFrameList, frameCount, &PEFrameTask::firstDelayFrame,
           &PEFrameTask::delayFrame);
}

// RunDue wants the due frame to be past, not reached. Added at frame 10, a first delay of 0 runs
// at frame 11 and a delay of 2 at frame 13.
PEFrameTask TimerSys::MakeFrameTask(Action callback, int firstDelay, int delay, int count) const {
    return {base::NewGuid(), firstDelay + frameCount, std::move(callback), delay, count};
}

}  // namespace passport
