#include <gtest/gtest.h>

#include <string>

#include "SdlGame.h"
#include "app/GamePlayManager.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/sdl/SdlRenderer.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuitPopUpManager.h"

namespace {

struct Drawn {
    int size;     // as drawn, after any shrinking
    float lines;  // the drawn text's height in lines of its size
};

Drawn Shown(testsdl::SdlGame& g, const platform::Label& label) {
    g.Frames(2);
    auto& drawer = *g.app.Drawer();
    const int size = drawer.ShownFontSize(label);
    return {size, drawer.ShownTextRect(label).h / (1.5f * static_cast<float>(size))};
}

}  // namespace

// Every dialog's message in every interface language is handed to its label whole, and the label
// wraps it once into two or three lines that read at the dialog's own size: the Farsi exit
// question used to be broken by letter count first and came out as one shrunken line.
TEST(DialogText, EveryMessageWrapsIntoAFewLinesAtItsFullSize) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    game::Scene& s = g.S();
    for (const char* language : {"English", "Farsi", "Finglish"}) {
        SCOPED_TRACE(language);
        if (std::string(language) != "English") {
            ASSERT_TRUE(g.PickLanguage(language));
        }
        const auto& texts = *game::UILocalizationManager::ins;

        game::GamePlayManager::ins->ShowExitGamePanel();
        const platform::Label& exit = *s.exitPopupPanel->m_Message_Text;
        EXPECT_EQ(exit.text, texts.GetAppropriateText(game::ExitPopupPanel::ARE_YOU_SURE));
        EXPECT_EQ(s.exitPopupPanel->m_MessageText_String, exit.text);
        Drawn d = Shown(g, exit);
        EXPECT_EQ(d.size, exit.fontSize) << "exit question";
        EXPECT_GT(d.lines, 1.2f) << "exit question";
        EXPECT_LT(d.lines, 3.3f) << "exit question";
        ASSERT_TRUE(g.Press(s.exitPopUp, "Card/NoButton"));

        s.quitPopUp->SetActive(true);
        const platform::Label& quit = *s.quitPopUpManager->m_Message_Text;
        EXPECT_EQ(quit.text, texts.GetAppropriateText(game::QuitPopUpManager::ARE_YOU_SURE));
        d = Shown(g, quit);
        EXPECT_EQ(d.size, quit.fontSize) << "quit question";
        EXPECT_GT(d.lines, 1.2f) << "quit question";
        EXPECT_LT(d.lines, 3.3f) << "quit question";
        ASSERT_TRUE(g.Press(s.quitPopUp, "Card/NoButton"));

        s.alertBoxManager->ShowAlert(
            texts.GetAppropriateText("Not Enough Words"),
            texts.GetAppropriateText(
                "Please add at least 5 words in the selected topic to play game!"));
        const platform::Label& alert = *s.alertBoxManager->instanceMessage;
        d = Shown(g, alert);
        EXPECT_EQ(d.size, alert.fontSize) << "alert";
        EXPECT_LT(d.lines, 3.3f) << "alert";
        ASSERT_TRUE(g.Press(s.alertBox, "Card/OkButton"));
    }
}
