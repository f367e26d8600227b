#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlGame.h"
#include "content/TopicLink.h"
#include "platform/ui/InputField.h"

namespace {

// The desktop's paste into the new topic's name: a share link arrives whole and is asked about.
TEST(SdlPaste, ALinkPastedIntoTheNewTopicsNameIsAskedAbout) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    ASSERT_TRUE(g.IntoTopics());
    auto* create = dynamic_cast<platform::Button*>(
        g.S().categoryManager->instanceCategoryViewHolder->Child(0));
    ASSERT_TRUE(create && create->Click());
    g.Frames(2);
    ASSERT_TRUE(g.S().newTopicDialog->IsActiveSelf());
    auto* field = g.S().newTopicDialog->Find<platform::InputField>("Card/NameInput");
    ASSERT_NE(field, nullptr);

    // Longer than any name, and with a second line that is not part of it.
    game::SharedTopic topic{"Kitchen", "English", {{"Spoon", "English"}, {"Kettle", "English"}}};
    const std::string link = game::TopicLink::MakeLink("https://play.example/", topic);
    ASSERT_GT(link.size(), 60u);
    ASSERT_EQ(SDL_SetClipboardText((link + "\nsent from my phone").c_str()), 0);
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_v;
    press.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&press);
    g.Frames(2);
    EXPECT_EQ(field->Text(), link);
    ASSERT_TRUE(g.Press(g.S().newTopicDialog, "Card/DoneButton"));
    EXPECT_TRUE(g.S().questionBox->IsActiveSelf());
    EXPECT_FALSE(g.S().categoryEdit->IsActiveSelf());
}

}  // namespace
