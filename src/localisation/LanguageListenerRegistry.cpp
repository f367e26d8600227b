#include "localisation/LanguageListenerRegistry.h"

#include <algorithm>

namespace game {

void LanguageListenerRegistry::AddListener(IChangeLanguage* m) {
    if (m && std::find(behaviourTrack.begin(), behaviourTrack.end(), m) == behaviourTrack.end())
        behaviourTrack.push_back(m);
}

void LanguageListenerRegistry::RemoveListener(IChangeLanguage* m) { std::erase(behaviourTrack, m); }

void LanguageListenerRegistry::CallUpdateText() {
    for (IChangeLanguage* listener : behaviourTrack) listener->UpdateValues();
}

}  // namespace game
