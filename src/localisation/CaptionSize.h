#pragma once
#include "platform/ui/WidgetTypes.h"
#include "preferences/PreferenceManager.h"

namespace game {

// A text's font size in each interface language: English and Finglish share one; Farsi, whose
// letters need more room, has its own. Every size that depends on the language is one of these.
struct CaptionSize {
    int english, farsi;
    int Current() const { return IsFarsi() ? farsi : english; }
};

// The size of a language-following caption whose screen gives it none of its own.
inline constexpr CaptionSize kStandardCaptionSize{59, 81};

// Gives the label, when there is one, its size in the interface language.
void ApplyCaptionSize(platform::Label* label, CaptionSize size);

}  // namespace game
