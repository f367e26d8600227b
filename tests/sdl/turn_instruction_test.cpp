#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlGame.h"
#include "localisation/MixedScript.h"
#include "platform/sdl/SdlRenderer.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/TurnManager.h"

namespace {

size_t WordCount(const std::string& line) { return mixed_script::Words(line).size(); }

}  // namespace

// Every shipped topic's Farsi instruction as the turn screen draws it: the lines it is broken
// into are the lines drawn (none so long that the label breaks it again, leaving a word alone
// on a line of its own), and no last line holds a lone word ("دهید!").
TEST(TurnInstruction, EveryShippedFarsiInstructionKeepsItsLinesAndNoLoneLastWord) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    ASSERT_TRUE(g.PickLanguage("Farsi"));
    ASSERT_TRUE(g.IntoTopics());
    game::Scene& s = g.S();
    std::vector<game::CategoryPtr> topics;
    for (const auto& view : s.categoryManager->m_CategoryView_List)
        if (view && view->category && !view->category->description.empty())
            topics.push_back(view->category);
    ASSERT_GT(topics.size(), 10u);
    platform::Label& middle = *s.turnManager->instanceTurnNumberMiddle;
    auto& drawer = *g.app.Drawer();
    for (const game::CategoryPtr& topic : topics) {
        SCOPED_TRACE(topic->description);
        s.categoryManager->SelectedCategories = {topic};
        s.turnMenu->SetActive(true);
        g.Frames(1);
        const std::string shown = middle.text;
        const std::vector<std::string> lines = mixed_script::SplitLines(shown);
        if (WordCount(shown) >= 3) {
            EXPECT_GE(WordCount(lines.back()), 2u) << shown;
        }
        const float all = drawer.ShownTextRect(middle).h;
        // One line's height: every letter of the text run together (a line stands as tall as
        // its text's letters reach), at the size shown, where nothing breaks or shrinks it.
        const int size = middle.fontSize, least = middle.minFontSize;
        middle.fontSize = drawer.ShownFontSize(middle);
        middle.minFontSize = 0;
        std::string letters;
        for (char c : shown)
            if (c != ' ' && c != '\n') letters.push_back(c);
        const auto height = [&](const std::string& text) {
            middle.text = text;
            g.Frames(1);
            return drawer.ShownTextRect(middle).h;
        };
        const float one = height(letters), step = height(letters + "\n" + letters) - one;
        middle.fontSize = size;
        middle.minFontSize = least;
        ASSERT_GT(one, 0);
        ASSERT_GE(step, one);
        EXPECT_NEAR((all - one) / step + 1, static_cast<float>(lines.size()), 0.25f) << shown;
        s.turnMenu->SetActive(false);
    }
}
