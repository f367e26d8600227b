#include <gtest/gtest.h>

#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Host.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "settings/GameOptionsScreenManager.h"

namespace {

// The game options on a bare tree, handed their own services and settings: nothing is
// installed in the context, so a reach for the game's globals would stop the test.
struct GameOptionsFixture : ::testing::Test {
    void SetUp() override {
        own.device = &desktop;
        phone.motionSensor = true;
        phone.vibrator = true;
        panel = root.Add<platform::Element>("GameOptions");
        panel->SetActive(false);
        options =
            panel->AddBehaviour<game::GameOptionsScreenManager>(game::Preferences(store), own);
        options->m_Tilt_Toggle = panel->Add<platform::Toggle>("TiltSwitch");
        options->m_Tilt_Card = panel->Add<platform::Element>("TiltCard");
        options->m_Vibrate_Toggle = panel->Add<platform::Toggle>("VibrateSwitch");
        options->m_Vibrate_Card = panel->Add<platform::Element>("VibrateCard");
        options->m_Tilt_Toggle->onValueChanged.Add(
            [this](bool on) { options->OnTiltValueChanged(on); });
        options->m_Vibrate_Toggle->onValueChanged.Add(
            [this](bool on) { options->OnVibrateValueChanged(on); });
        host.Frame(0.016f);
    }
    void Show() {
        panel->SetActive(false);
        panel->SetActive(true);
    }

    platform::Context context;
    platform::FrameClock clock;
    platform::Scheduler scheduler;
    platform::PreferenceStore store;
    platform::HeadlessDevice desktop, phone;
    platform::Services own;
    platform::Element root{"Root"};
    platform::Host host{root, clock, scheduler};
    platform::Element* panel = nullptr;
    game::GameOptionsScreenManager* options = nullptr;
};

}  // namespace

// The tour shows this screen as a phone would by putting a phone into the services while it is
// open: the screen must ask the device it finds there, not the one it was made with.
TEST_F(GameOptionsFixture,
       TheCardsFollowTheDeviceInTheServicesAndTheSwitchesStoreAndAskThatDevice) {
    Show();
    EXPECT_FALSE(options->m_Tilt_Card->IsActiveSelf());
    EXPECT_FALSE(options->m_Vibrate_Card->IsActiveSelf());

    own.device = &phone;
    Show();
    EXPECT_TRUE(options->m_Tilt_Card->IsActiveSelf());
    EXPECT_TRUE(options->m_Vibrate_Card->IsActiveSelf());
    // Showing the stored choices is not a choice.
    EXPECT_EQ(phone.motionPermissionRequests, 0);
    EXPECT_TRUE(phone.vibrations.empty());

    options->m_Tilt_Toggle->SetIsOn(true);
    options->m_Vibrate_Toggle->SetIsOn(true);
    EXPECT_EQ(store.GetInt(game::PreferenceManager::tiltAnswers, 0), 1);
    EXPECT_EQ(store.GetInt(game::PreferenceManager::vibrateAnswers, 0), 1);
    EXPECT_EQ(phone.motionPermissionRequests, 1);
    EXPECT_EQ(phone.vibrations, (std::vector<std::vector<int>>{{40}}));
    EXPECT_EQ(desktop.motionPermissionRequests, 0);

    // Off again: stored, and nothing asked of the device.
    options->m_Vibrate_Toggle->SetIsOn(false);
    EXPECT_EQ(store.GetInt(game::PreferenceManager::vibrateAnswers, 1), 0);
    EXPECT_EQ(phone.vibrations.size(), 1u);
}
