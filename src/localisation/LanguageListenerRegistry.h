#pragma once
#include <vector>

#include "localisation/IChangeLanguage.h"

namespace game {

// The shown labels that follow the interface language, in order of registration.
class LanguageListenerRegistry {
  public:
    static inline std::vector<IChangeLanguage*> behaviourTrack;

    static void AddListener(IChangeLanguage* m);
    static void RemoveListener(IChangeLanguage* m);
    static void CallUpdateText();
    static void ResetStatics() { behaviourTrack.clear(); }
};

}  // namespace game
