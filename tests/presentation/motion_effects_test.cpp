#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "platform/ui/Host.h"
#include "presentation/ButtonSizeHandler.h"
#include "presentation/Celebration.h"
#include "presentation/FixCanvasScaler.h"
#include "presentation/LoadingIconRotator.h"
#include "presentation/ObjectTilter.h"
#include "presentation/WrongInput_Animation_Back.h"

using namespace game;
using platform::Vec3;

namespace {

// A bare tree on a fake clock: the effects need nothing but the frame loop and what they are
// handed. No services are installed, so an effect that still reached for them would stop here.
struct EffectsFixture : ::testing::Test {
    void SetUp() override { target = root.Add<platform::Element>("Target"); }
    void Frame(float seconds) { host.Frame(seconds); }

    platform::Context context;
    platform::FrameClock clock;
    platform::Scheduler scheduler;
    platform::HeadlessDevice device;
    platform::Element root{"Root"};
    // Built from the root, clock and scheduler above, so it is declared after them: members are
    // constructed in order and destroyed in reverse.
    platform::Host host{root, clock, scheduler};
    platform::Element* target = nullptr;
};

}  // namespace

TEST_F(EffectsFixture, PulseEasesToEachValueInTurnAndAFrameOfATenthJumpsStraightThere) {
    auto* pulse = target->AddBehaviour<ButtonSizeHandler>(clock);
    Frame(0.016f);
    pulse->SetAnimationState(true);
    Frame(0.05f);  // half-way: 1 + 0.15 * 0.5, to the nearest step
    EXPECT_NEAR(target->localScale.x, 1.075f, ButtonSizeHandler::SCALE_STEP / 2);
    Frame(0.1f);
    EXPECT_EQ(target->localScale, (Vec3{1.15f, 1.15f, 1}));
    Frame(0.1f);  // there: the next value becomes the target
    EXPECT_EQ(pulse->counter, 1);
    Frame(0.1f);
    EXPECT_EQ(target->localScale, (Vec3{1, 1, 1}));
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(pulse->counter, 0);
    EXPECT_EQ(target->localScale, (Vec3{1.15f, 1.15f, 1}));
}

// However the frames fall, a pulse shows only a few scales, each a whole step or one of its
// values, and beat after beat the same ones (what the drawing keeps is made once per scale).
TEST_F(EffectsFixture, APulseGoesThroughTheSameFewStepsEveryBeat) {
    auto* pulse = target->AddBehaviour<ButtonSizeHandler>(clock);
    pulse->m_ScaleValues_VectorArray = {{1.25f, 1.25f, 1}, {1, 1, 1}};
    pulse->onCreate();
    Frame(0.016f);
    pulse->SetAnimationState(true);
    for (const float dt : {1.f / 60, 1.f / 57, 0.021f}) {
        std::set<float> early, late;
        for (int i = 0; i < 600; ++i) {
            Frame(dt);
            const Vec3 s = target->localScale;
            EXPECT_EQ(s.x, s.y);
            const float steps = s.x / ButtonSizeHandler::SCALE_STEP;
            EXPECT_TRUE(s.x == 1.25f || s.x == 1 || steps == std::round(steps)) << s.x;
            (i < 300 ? early : late).insert(s.x);
        }
        EXPECT_LE(late.size(), 17u) << dt;  // 1 to 1.25 in 1/64ths
        EXPECT_GE(late.size(), 5u) << dt;   // still a pulse
        for (const float s : late) EXPECT_TRUE(early.count(s)) << s << " first shown late";
        EXPECT_GT(*late.rbegin(), 1.18f);
        EXPECT_LT(*late.begin(), 1.07f);
    }
}

// A pop-in at any frame rate goes through the pulse's few steps, the same ones every show, and
// lands on the element's own size: the drawing keeps what it makes for each of them.
TEST_F(EffectsFixture, APopInShowsOnlyTheStepsOfThePulseAndEndsAtItsOwnSize) {
    target->AddBehaviour<PopIn>(clock, 0.4f, 0.45f);
    std::set<float> all;
    for (const float dt : {1.f / 60, 1.f / 57, 0.021f, 1.f / 60}) {
        target->SetActive(false);
        Frame(dt);
        target->SetActive(true);
        for (int i = 0; i < 40; ++i) {
            Frame(dt);
            const Vec3 s = target->localScale;
            EXPECT_EQ(s.x, s.y);
            const float steps = s.x / ButtonSizeHandler::SCALE_STEP;
            EXPECT_EQ(steps, std::round(steps)) << s.x << " at " << dt;
            all.insert(s.x);
        }
        EXPECT_EQ(target->localScale, (Vec3{1, 1, 1})) << dt;
    }
    // 0.4 up past 1 and back, in 1/64ths, whatever the frames.
    EXPECT_LE(all.size(), 48u);
    EXPECT_GT(*all.rbegin(), 1.f);  // still overshoots
}

TEST_F(EffectsFixture, StoppingOrHidingThePulseRestoresTheScaleAndARestartBeginsAtTheFirstValue) {
    auto* pulse = target->AddBehaviour<ButtonSizeHandler>(clock);
    Frame(0.016f);
    pulse->SetAnimationState(true);
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.03f);  // on the way back down
    ASSERT_EQ(pulse->counter, 1);
    pulse->SetAnimationState(false);
    EXPECT_EQ(target->localScale, (Vec3{1, 1, 1}));
    Frame(0.1f);
    EXPECT_EQ(target->localScale, (Vec3{1, 1, 1}));

    pulse->SetAnimationState(true);
    EXPECT_EQ(pulse->counter, 0);
    EXPECT_EQ(pulse->m_EndScale_Vector, (Vec3{1.15f, 1.15f, 1}));
    Frame(0.05f);
    target->SetActive(false);
    EXPECT_FALSE(pulse->m_ShouldAnimate);
    EXPECT_EQ(target->localScale, (Vec3{1, 1, 1}));
}

TEST_F(EffectsFixture, TiltSwingsEveryBeatStopsAtRestAndTheNextStartKeepsTheSign) {
    auto* tilt = target->AddBehaviour<ObjectTilter>(scheduler);
    Frame(0.016f);
    tilt->PerformAnimation(true);
    std::vector<float> swings;
    for (float frame : {0.016f, 0.2f, 0.2f}) {  // the first swing at once, then one per beat
        Frame(frame);
        swings.push_back(target->localEulerAngles.z);
    }
    EXPECT_EQ(swings, (std::vector<float>{5, -5, 5}));
    tilt->PerformAnimation(false);
    EXPECT_EQ(target->localEulerAngles.z, 0);
    Frame(0.5f);
    EXPECT_EQ(target->localEulerAngles.z, 0);  // nothing pending any more

    tilt->PerformAnimation(true);
    Frame(0.016f);
    EXPECT_EQ(target->localEulerAngles.z, -5);
    target->SetActive(false);
    EXPECT_EQ(target->localEulerAngles.z, 0);
    EXPECT_FALSE(scheduler.HasPending(tilt));
}

TEST_F(EffectsFixture, ARatioOfExactlyTwoIsNotWide) {
    auto* panelFit = target->AddBehaviour<FixCanvasScaler>(device);
    auto* canvasFit = root.Add<platform::Element>("Canvas")->AddBehaviour<FixCanvasScaler>(device);
    canvasFit->isForCanvas = true;
    canvasFit->canvasScaleValue = 0.3f;
    float sent = -1;
    canvasFit->setMatchWidthOrHeight = [&](float m) { sent = m; };

    struct Case {
        float w, h, panelScale, match;
    } cases[] = {{2000, 1000, 1, 0.3f}, {2001, 1000, 0.85f, 1}, {1080, 1920, 1, 0.3f}};
    for (const Case& c : cases) {
        panelFit->Fit(c.w, c.h);
        canvasFit->Fit(c.w, c.h);
        EXPECT_EQ(target->localScale, (Vec3{c.panelScale, c.panelScale, c.panelScale})) << c.w;
        EXPECT_EQ(sent, c.match) << c.w;
    }
    // Shown: the device's screen decides.
    device.screenSize = {2400, 1080};
    target->SetActive(false);
    Frame(0.016f);
    target->SetActive(true);
    EXPECT_EQ(target->localScale.x, 0.85f);
}

TEST_F(EffectsFixture, LoadingIndicatorHidesItselfAtStartAndSpinsClockwiseWhileShown) {
    auto* indicator = root.Add<platform::Element>("Indicator");
    auto* icon = indicator->Add<platform::Element>("Icon");
    auto* rotator = indicator->AddBehaviour<LoadingIconRotator>(clock);
    rotator->loadingIcon = icon;
    Frame(0.016f);
    EXPECT_EQ(LoadingIconRotator::ins, rotator);
    EXPECT_FALSE(indicator->IsActiveSelf());

    rotator->EnableIndicator(true);
    Frame(0.1f);
    EXPECT_NEAR(icon->localEulerAngles.z, -35.f, 1e-4f);
    rotator->EnableIndicator(false);
    Frame(0.1f);
    EXPECT_NEAR(icon->localEulerAngles.z, -35.f, 1e-4f);
}

TEST_F(EffectsFixture, PopInOvershootsThenSettlesOnTheHandedClockAndStartsOverAtEveryShow) {
    target->AddBehaviour<PopIn>(clock, 0.4f, 0.45f);
    Frame(0.016f);
    EXPECT_GE(target->localScale.x, 0.4f);
    EXPECT_LE(target->localScale.x, 0.5f);       // one pulse step above its start at most
    for (int i = 0; i < 18; ++i) Frame(0.016f);  // about 0.3 s in: past its own size
    EXPECT_GT(target->localScale.x, 1.02f);
    Frame(0.2f);
    EXPECT_EQ(target->localScale, (Vec3{1, 1, 1}));
    target->SetActive(false);
    target->SetActive(true);
    EXPECT_EQ(target->localScale, (Vec3{0.4f, 0.4f, 1}));
}

TEST_F(EffectsFixture, HeadShakeSwingsBackAfterItsDelayAndACancelRestoresTheRestPose) {
    auto* shake = target->AddBehaviour<WrongInput_Animation_Back>(clock, scheduler);
    Frame(0.1f);  // the rest pose is taken
    shake->Animate_X_minus();
    EXPECT_NEAR(target->localEulerAngles.z, -WrongInput_Animation_Back::SWING_DEGREES, 1e-4f);
    Frame(0.1f);
    EXPECT_NEAR(target->localEulerAngles.z, -WrongInput_Animation_Back::SWING_DEGREES, 1e-4f);
    Frame(0.15f);  // past the delay: the swing back, a whole step on a frame of a tenth or more
    EXPECT_NEAR(target->localEulerAngles.z, WrongInput_Animation_Back::SWING_DEGREES, 1e-4f);

    shake->Animate_X_minus();
    shake->CancleInvoke1();
    EXPECT_EQ(target->localEulerAngles, (Vec3{0, 0, 0}));
    Frame(0.3f);  // the swing back was cancelled with it
    EXPECT_EQ(target->localEulerAngles, (Vec3{0, 0, 0}));
}
