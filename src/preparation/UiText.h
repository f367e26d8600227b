#pragma once
#include <string>

#include "localisation/UILocalizationManager.h"
#include "settings/PreferenceManager.h"

namespace game::preparation {

// Interface texts of the preparation screens; the lookup's own fallback when the texts are not
// loaded at all.
inline std::string UiText(const std::string& key) {
    return UILocalizationManager::ins ? UILocalizationManager::ins->GetAppropriateText(key)
                                      : UILocalizationManager::NO_VALUE;
}
inline std::string UiText(const std::string& key, int number) {
    return UILocalizationManager::ins ? UILocalizationManager::ins->GetAppropriateText(key, number)
                                      : UILocalizationManager::NO_VALUE;
}
inline bool IsFarsi() { return PreferenceManager::GetActiveLanguage() == "Farsi"; }
inline std::string AddNewline(const std::string& message, int length) {
    return UILocalizationManager::ins ? UILocalizationManager::ins->AddNewline(message, length)
                                      : message;
}

}  // namespace game::preparation
