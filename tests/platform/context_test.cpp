/*
 * Checks how a context holds the current instance of a controller type and one value of a plain
 * type. Instances register when made and withdraw when destroyed, and a newer context hides the
 * outer one until it ends.
 */
#include <gtest/gtest.h>

#include "platform/Context.h"

namespace {

struct Controller : platform::CurrentInstance<Controller> {
    int value = 0;
};
struct Counter {
    int count = 0;
};

TEST(Context, AnInstanceIsCurrentFromItsMakingToItsEndAndOnlyInItsContext) {
    platform::Context outer;
    EXPECT_FALSE(Controller::ins);
    {
        Controller first;
        EXPECT_EQ(Controller::ins.get(), &first);
        {
            Controller second;  // the newest is current
            EXPECT_EQ(Controller::ins.get(), &second);
        }
        // The end of the second instance leaves none current: the first is still alive but does
        // not take its place again.
        EXPECT_FALSE(Controller::ins);
        platform::Context inner;
        EXPECT_FALSE(Controller::ins);
        outer.Value<Counter>().count = 3;
        EXPECT_EQ(inner.Value<Counter>().count, 0);  // a new context starts as a fresh run does
    }
    EXPECT_FALSE(Controller::ins);
    EXPECT_EQ(outer.Value<Counter>().count, 3);
}

TEST(ContextDeathTest, AMissingInstanceOrContextStopsTheProgramNamingIt) {
    // No context exists at all here. The second case has one without an instance and must give a
    // different message.
    EXPECT_DEATH(Controller::ins->value = 1, "Controller needed but no game context exists");
    EXPECT_DEATH(
        {
            platform::Context context;
            Controller::ins->value = 1;
        },
        "Controller needed but no instance is registered");
}

}  // namespace
