/*
 * Drives Scheduler by hand: time moves only through Advance, so the due times in the tests are
 * exact and need no waiting. Delay, Repeat and StartRoutine register calls under an owner's
 * address, and CancelOwner drops what that owner still has pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/Scheduler.h"

using platform::Scheduler;

TEST(Scheduler, DelayedRepeatedAndRoutineCallsRunInDueOrderAndCancelByOwner) {
    Scheduler s;
    std::vector<std::string> log;
    int owner = 0, other = 0;
    s.Delay(&owner, 3.f, [&] { log.push_back("delay3"); });
    s.Repeat(&other, 0.f, 0.2f, [&] { log.push_back("tick"); });
    int steps = 0;
    // Returning true asks for another step one second later; the third step returns false and ends
    // the routine.
    s.StartRoutine(&owner, [&] {
        log.push_back("step" + std::to_string(++steps));
        return steps < 3;
    });
    EXPECT_EQ(log, (std::vector<std::string>{"step1"}));  // first step runs at once
    log.clear();
    s.Advance(0.5f);  // ticks at 0, 0.2, 0.4
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick"}));
    s.CancelOwner(&other);
    log.clear();
    s.Advance(1.0f);  // t = 1.5: routine step 2 at 1.0
    EXPECT_EQ(log, (std::vector<std::string>{"step2"}));
    log.clear();
    s.Advance(2.0f);  // t = 3.5: step 3 at 2.0 ends the routine, delay at 3.0
    EXPECT_EQ(log, (std::vector<std::string>{"step3", "delay3"}));
    EXPECT_FALSE(s.HasPending(&owner));
}

TEST(Scheduler, CancellingAnOwnerStopsARoutineAndItsDelayedCalls) {
    Scheduler s;
    int owner = 0;
    int runs = 0;
    s.StartRoutine(&owner, [&] { return ++runs < 10; });
    s.Delay(&owner, 0.5f, [&] { runs += 100; });
    s.Advance(1.2f);
    // The routine's first step makes 1, the delayed call at 0.5 makes 101, and the step at 1.0
    // makes 102.
    EXPECT_EQ(runs, 102);
    s.CancelOwner(&owner);
    s.Advance(5.f);
    EXPECT_EQ(runs, 102);
}

TEST(Scheduler, ACallMayCancelItselfOrScheduleAnother) {
    Scheduler s;
    int owner = 0;
    int ticks = 0;
    Scheduler::Id id = 0;
    // The callback captures id by reference, because Repeat returns it only after the callback has
    // been built. The first tick is due at 0.1, when id is already set.
    id = s.Repeat(&owner, 0.1f, 0.1f, [&] {
        if (++ticks == 2) s.Cancel(id);
    });
    bool chained = false;
    // The inner call is scheduled while Advance is running and still runs within that Advance.
    s.Delay(&owner, 0.05f, [&] { s.Delay(&owner, 0.f, [&] { chained = true; }); });
    s.Advance(1.f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(chained);
}
