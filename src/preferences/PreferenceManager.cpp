/*
 * Static access to the settings for code that holds no Preferences object. Each getter and setter
 * builds a Preferences over the current game's store through Current() and forwards to it, so
 * ranges, defaults and key use are decided there and nothing is cached here. The update flag is
 * the exception: it lives in the game's context, not in the store, and so is not a saved setting.
 */
#include "preferences/PreferenceManager.h"

#include "platform/Context.h"
#include "platform/Services.h"

namespace game {

namespace {
// A type of its own, because the context looks values up by type; a plain bool would have no
// distinct key.
struct ShouldUpdate {
    bool value = true;
};
// Returns a reference into the context, so the setter writes through it and the getter sees the
// change.
bool& ShouldUpdateFlag() {
    return platform::Context::Require(typeid(ShouldUpdate)).Value<ShouldUpdate>().value;
}
}  // namespace

Preferences PreferenceManager::Current() {
    // Looks the services up on every call, so a switch to another game's services takes effect at
    // once. The preferences pointer is dereferenced unchecked and must be set before any setting
    // is used.
    return Preferences(*platform::Services::Get().preferences);
}

bool PreferenceManager::GetShouldUpdate() { return ShouldUpdateFlag(); }
void PreferenceManager::SetShouldUpdate(bool value) { ShouldUpdateFlag() = value; }

void PreferenceManager::SetTotalPlayers(int number) { Current().SetTotalPlayers(number); }
int PreferenceManager::GetTotalPlayers() { return Current().GetTotalPlayers(); }
void PreferenceManager::SetPlayerRounds(int number) { Current().SetPlayerRounds(number); }
int PreferenceManager::GetPlayerRounds() { return Current().GetPlayerRounds(); }
void PreferenceManager::SetNumberWords(int number) { Current().SetNumberWords(number); }
int PreferenceManager::GetNumberWords() { return Current().GetNumberWords(); }
void PreferenceManager::SetTimerDurationSeconds(int number) {
    Current().SetTimerDurationSeconds(number);
}
int PreferenceManager::GetTimerDurationSeconds() { return Current().GetTimerDurationSeconds(); }
// An int rather than a bool, unlike the switches further down; reads give only 0 or 1.
void PreferenceManager::SetSoundOnOff(int value) { Current().SetSoundOnOff(value); }
int PreferenceManager::GetSoundOnOff() { return Current().GetSoundOnOff(); }
void PreferenceManager::SetActiveLanguage(const std::string& value) {
    Current().SetActiveLanguage(value);
}
std::string PreferenceManager::GetActiveLanguage() { return Current().GetActiveLanguage(); }
// Derived from the same stored name as GetActiveLanguage, so setting that name changes both.
Language PreferenceManager::GetLanguage() { return Current().GetLanguage(); }

void PreferenceManager::SetReviewTurns(bool on) { Current().SetReviewTurns(on); }
bool PreferenceManager::GetReviewTurns() { return Current().GetReviewTurns(); }
void PreferenceManager::SetWordHistory(bool on) { Current().SetWordHistory(on); }
bool PreferenceManager::GetWordHistory() { return Current().GetWordHistory(); }
void PreferenceManager::SetTiltAnswers(bool on) { Current().SetTiltAnswers(on); }
bool PreferenceManager::GetTiltAnswers() { return Current().GetTiltAnswers(); }
void PreferenceManager::SetVibrate(bool on) { Current().SetVibrate(on); }
bool PreferenceManager::GetVibrate() { return Current().GetVibrate(); }

}  // namespace game
