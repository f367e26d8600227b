/*
 * Tells the shown captions to refresh when the interface language changes. Listeners add and
 * remove themselves, and CallUpdateText runs through them in the order they joined. The list does
 * not own them, so a listener must remove itself before it is destroyed.
 */
#include "localisation/LanguageListenerRegistry.h"

#include <algorithm>

#include "platform/Context.h"

namespace game {

namespace {
// The type is the list's key in the context, and the unnamed namespace keeps other files from
// naming it.
struct Listeners {
    std::vector<IChangeLanguage*> track;
};
}  // namespace

std::vector<IChangeLanguage*>& LanguageListenerRegistry::BehaviourTrack() {
    return platform::Context::Require(typeid(Listeners)).Value<Listeners>().track;
}

void LanguageListenerRegistry::AddListener(IChangeLanguage* m) {
    auto& track = BehaviourTrack();
    // Null and repeated listeners are ignored, so showing a component twice still gives one
    // update.
    if (m && std::find(track.begin(), track.end(), m) == track.end()) track.push_back(m);
}

void LanguageListenerRegistry::RemoveListener(IChangeLanguage* m) {
    std::erase(BehaviourTrack(), m);
}

// UpdateValues must not add or remove listeners, since changing the vector would invalidate this
// loop's iterators.
void LanguageListenerRegistry::CallUpdateText() {
    for (IChangeLanguage* listener : BehaviourTrack()) listener->UpdateValues();
}

}  // namespace game
