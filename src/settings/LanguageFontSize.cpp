/*
 * Picks a label's font size by language at each showing; other elements stay untouched.
 */
#include "settings/LanguageFontSize.h"

#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"

namespace game {

void LanguageFontSize::onShow() {
    if (auto* label = dynamic_cast<platform::Label*>(element()))
        label->fontSize = IsFarsi() ? farsi : other;
}

}  // namespace game
