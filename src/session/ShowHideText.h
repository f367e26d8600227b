#pragma once
#include "platform/host/Scheduler.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

// Keeps the word readable for a few seconds after each new word, language change or press of
// the eye toggle, and covers it with a placeholder the rest of the time.
class ShowHideText : public platform::Screen {
  public:
    explicit ShowHideText(platform::Scheduler& scheduler) : scheduler_(scheduler) {}

    static constexpr float SHOW_SECONDS = 3.f;

    platform::Element* m_Word = nullptr;
    platform::Element* m_Dummy = nullptr;
    platform::Toggle* m_ShowHidePassword_Toggle = nullptr;

    void onHide() override;
    void OnValueChanged(bool isOn);
    void HideText();

  private:
    platform::Scheduler& scheduler_;
};

}  // namespace game
