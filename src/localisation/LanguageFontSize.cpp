/*
 * Sizes the label at each show; an element that is no label casts to null and is skipped.
 */
#include "localisation/LanguageFontSize.h"

#include "platform/ui/Label.h"

namespace game {

void LanguageFontSize::onShow() {
    ApplyCaptionSize(dynamic_cast<platform::Label*>(element()), size);
}

}  // namespace game
