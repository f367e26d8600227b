#pragma once
#include <functional>
#include <string>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

// A question with two answers, each with what it does. The texts arrive localised. Closing the
// box is the second answer: it is always the one that changes nothing.
class QuestionBoxManager : public platform::Screen,
                           public platform::CurrentInstance<QuestionBoxManager> {
  public:
    platform::Label* m_Heading_Text = nullptr;
    platform::Label* m_Message_Text = nullptr;
    platform::Label* m_First_Text = nullptr;
    platform::Label* m_Second_Text = nullptr;

    void Ask(const std::string& heading, const std::string& message, const std::string& first,
             const std::string& second, std::function<void()> onFirst,
             std::function<void()> onSecond = {});
    void OnFirstButtonClicked();
    void OnSecondButtonClicked();

  private:
    std::function<void()> first_, second_;
};

}  // namespace game
