#pragma once
#include "localisation/CaptionSize.h"
#include "platform/host/Screen.h"

namespace game {

// Gives a label its font size for the interface language each time it is shown. It sits after
// the label's ChangeLanguageComponent, so headings and big buttons keep their own sizes instead
// of the standard caption size that the component sets.
class LanguageFontSize : public platform::Screen {
  public:
    LanguageFontSize(int otherSize, int farsiSize) : size{otherSize, farsiSize} {}
    explicit LanguageFontSize(CaptionSize s) : size(s) {}
    CaptionSize size;
    void onShow() override;
};

}  // namespace game
