// A controller's required widget that the scene did not wire stops the game with its name, so a
// broken builder fails the tests that run the real scene instead of leaving a screen blank.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "presentation/AlertBoxManager.h"
#include "settings/MainScreenManager.h"
#include "test_support/TestGame.h"

using namespace game;

TEST(WiringDeathTest, AMissingRequiredWidgetStopsTheGameWithItsName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        std::function<void(Scene&)> unwireAndShow;
    } cases[] = {
        {"MainScreenManager::instanceGamePlaySettingsManager",
         [](Scene& s) {
             s.mainScreenManager->instanceGamePlaySettingsManager = nullptr;
             s.mainMenu->Find<platform::Button>("OneOnOneButton")->Click();
         }},
        {"AlertBoxManager::instanceMessage",
         [](Scene& s) {
             s.alertBoxManager->instanceMessage = nullptr;
             s.alertBoxManager->ShowAlert("Title", "Message");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                test_support::TestGame t;
                t.Start();
                c.unwireAndShow(t.S());
            },
            std::string(c.name) + " is not wired");
    }
}
