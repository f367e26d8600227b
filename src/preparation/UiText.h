#pragma once
#include <string>

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/WordConversion.h"

namespace game::preparation {

// Interface texts of the preparation screens.
inline std::string UiText(UiKey key) { return UILocalizationManager::ins->GetAppropriateText(key); }
inline std::string UiText(UiKey key, int number) {
    return UILocalizationManager::ins->GetAppropriateText(key, number);
}
inline std::string AddNewline(const std::string& message, int length) {
    return UILocalizationManager::ins->AddNewline(message, length);
}

// A word or topic name as a label shows it in the interface `language`. A name the player typed in
// Persian has no translation and comes back in reading order; labels draw text as given, so it
// is put into display order here.
inline std::string ShownName(const std::string& name, const std::string& topic,
                             const std::string& language) {
    const std::string shown = WordConversion::GetTranslation(name, language, topic).name;
    return shown == name ? FarsiFormat::TypedForDisplay(shown) : shown;
}

}  // namespace game::preparation
