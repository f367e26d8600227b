#pragma once
#include <vector>

#include "localisation/IChangeLanguage.h"

namespace game {

// The shown labels that follow the interface language, in order of registration.
class LanguageListenerRegistry {
  public:
    // Kept in the game's context.
    static std::vector<IChangeLanguage*>& BehaviourTrack();

    static void AddListener(IChangeLanguage* m);
    static void RemoveListener(IChangeLanguage* m);
    static void CallUpdateText();
};

}  // namespace game
