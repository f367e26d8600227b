#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/TiltAnswer.h"

using game::TiltAnswer;

namespace {

// A stretch of frames at 60 a second with the phone held at one angle.
struct Hold {
    float degrees;
    float seconds;
};

// The answers a run of holds gives: 'C' for correct, 'W' for wrong.
std::string AnswersOf(const std::vector<Hold>& holds) {
    TiltAnswer tilt;
    tilt.Reset();
    std::string answers;
    for (const Hold& h : holds) {
        const int frames = static_cast<int>(h.seconds * 60 + 0.5f);
        for (int f = 0; f < frames; ++f) {
            switch (tilt.Update(platform::MotionReading{h.degrees}, 1.f / 60)) {
                case TiltAnswer::Result::CORRECT:
                    answers += 'C';
                    break;
                case TiltAnswer::Result::WRONG:
                    answers += 'W';
                    break;
                case TiltAnswer::Result::NONE:
                    break;
            }
        }
    }
    return answers;
}

}  // namespace

TEST(TiltAnswer, ANodCountsOnceAndNotAgainUntilTheLockHasPassed) {
    static_assert(TiltAnswer::LOCK_SECONDS > 0.5f && TiltAnswer::SETTLE_SECONDS < 0.3f);
    struct Case {
        const char* what;
        std::vector<Hold> holds;
        const char* answers;
    } cases[] = {
        {"held down is one answer", {{0, 0.5f}, {60, 2.f}}, "C"},
        {"nothing before the phone was upright", {{70, 0.5f}, {0, 0.2f}, {-70, 0.5f}}, ""},
        // Settled upright again, but still inside the lock of the first answer.
        {"a nod inside the lock is none",
         {{0, 0.5f}, {60, 0.1f}, {0, 0.3f}, {60, 0.2f}, {0, 0.5f}, {-60, 0.2f}},
         "CW"},
        {"the first nod after the lock counts",
         {{0, 0.5f}, {60, 0.1f}, {0, 0.9f}, {60, 0.1f}},
         "CC"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswersOf(c.holds), c.answers) << c.what;
}
