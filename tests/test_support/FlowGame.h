#pragma once
#include <gtest/gtest.h>

#include <string>

#include "localisation/UILocalizationManager.h"
#include "platform/ui/Toggle.h"
#include "presentation/TapHold.h"
#include "session/ScoreBoardTwo.h"
#include "test_support/TestGame.h"

namespace test_support {

// The game of a flow test with the steps a player takes. Each step fails the test where it does
// not go through; call it inside ASSERT_NO_FATAL_FAILURE so that a failed step stops the test.
class FlowGame {
  public:
    explicit FlowGame(const std::string& dataDir = "") : t(dataDir) {}

    game::Scene& S() { return t.S(); }
    game::ScoreBoardTwo& Board() { return game::ScoreBoardTwo::GetInstance(); }
    std::string Text(game::UiKey key) {
        return game::UILocalizationManager::ins->GetAppropriateText(key);
    }

    void Press(platform::Element* panel, const std::string& path) {
        ASSERT_NE(t.ButtonAt(panel, path), nullptr) << path;
        ASSERT_TRUE(t.Press(panel, path)) << path;
    }
    // A deliberate tap on what has just come into view.
    void PressAfterPause(platform::Element* panel, const std::string& path) {
        t.Run(static_cast<float>(game::TapHold::SECONDS) + 0.05f);
        Press(panel, path);
    }
    void Tap(platform::Toggle* toggle) {
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(toggle->Click());
        t.Frame();
    }
    void Tap(platform::Element* panel, const std::string& path) {
        auto* toggle = panel->Find<platform::Toggle>(path);
        ASSERT_NE(toggle, nullptr) << path;
        ASSERT_TRUE(toggle->Click()) << path;
        t.Frame();
    }

    TestGame t;
};

}  // namespace test_support
