/*
 * Copies the current language's size into the label, so a language change needs another call.
 */
#include "localisation/CaptionSize.h"

#include "platform/ui/Label.h"

namespace game {

void ApplyCaptionSize(platform::Label* label, CaptionSize size) {
    if (label) label->fontSize = size.Current();
}

}  // namespace game
