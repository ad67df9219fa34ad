#include "passport/windows/timer_sys.h"

#include "passport_test.h"

namespace passport {
namespace {

using enum PETimeTaskUnit;

class PassportTimers : public PassportTest {
protected:
    TimerSys::Action Note(char letter) {
        return [this, letter] { fired += letter; };
    }

    TimerSys& timers = *TimerSys::Instance;
    std::string fired;
};

TEST_F(PassportTimers, TasksRunTheirCountInRealTime) {
    The<engine::Time>().SetScale(0);
    timers.AddTimeTask(Note('a'), 500, 0, Millisecond, 1);
    timers.AddTimeTask(Note('b'), 1, 1, Second, 3);
    const std::string endless = timers.AddTimeTask(Note('c'), 0.025f, 0.05f, Minute, 0);
    Wait(8);
    EXPECT_EQ(fired, "abcbbcc");

    EXPECT_TRUE(timers.ReplaceTimeTask(endless, Note('d'), 0, 0, Second, 1));
    EXPECT_FALSE(timers.DeleteTimeTask(endless));
    Wait(4);
    EXPECT_EQ(fired, "abcbbccd");
}

TEST_F(PassportTimers, ATaskThatIsBehindRunsOnceAFrameAndFrameTasksOutliveTheTimeTasks) {
    timers.AddTimeTask(Note('t'), 0, 1, Millisecond, 0);
    timers.AddFrameTask(Note('f'), 0, 2, 3);
    game.GetDriver().Step(3);
    EXPECT_EQ(fired, "tfttf");

    timers.DeleteAllTimeTask();
    game.GetDriver().Step(9);
    EXPECT_EQ(fired, "tfttff");
}

TEST_F(PassportTimers, ATaskMayChangeTheListOrThrow) {
    game.Play("allow on purpose");
    const auto replaceAll = [this] {
        timers.DeleteAllTimeTask();
        timers.AddTimeTask([] { throw std::runtime_error("on purpose"); }, 0, 0, Second, 1);
        timers.AddTimeTask(Note('n'), 0, 0, Second, 2);
        fired += 'r';
    };
    timers.AddTimeTask(replaceAll, 0, 0, Second, 1);
    timers.AddTimeTask(Note('x'), 0, 0, Second, 1);
    Settle();

    EXPECT_EQ(fired, "rnn");
    EXPECT_EQ(game.log.Count("on purpose"), 1);
}

}  // namespace
}  // namespace passport
