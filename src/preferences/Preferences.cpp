/*
 * Reads and writes the settings in the preference store under the key names PreferenceManager
 * declares. Setters store what they are given, and the checks happen on reading: numbers go
 * through InRange, switches through GetSwitch, and the language name through LanguageFromName. A
 * bad stored value therefore stays in the store but reads as a usable one.
 */
#include "preferences/Preferences.h"

#include "platform/storage/PreferenceStore.h"
#include "preferences/PreferenceManager.h"

namespace game {

using Keys = PreferenceManager;

// A hand-edited or damaged file must not turn into a game of five sides, or music off with
// effects on.
int Preferences::InRange(const std::string& key, int defaultValue, int min, int max) const {
    const int value = store_->GetInt(key, defaultValue);
    // An outside value becomes the default, not the nearest limit: 5 total players reads as 2,
    // although 3 is allowed. The default itself is not checked, so callers must pass one within
    // the range.
    return value >= min && value <= max ? value : defaultValue;
}
void Preferences::SetSwitch(const std::string& key, bool on) { store_->SetInt(key, on ? 1 : 0); }
// Only exactly 1 is on; a missing key or any other number reads as off.
bool Preferences::GetSwitch(const std::string& key) const { return store_->GetInt(key, 0) == 1; }

void Preferences::SetTotalPlayers(int number) { store_->SetInt(Keys::numberOfPlayer, number); }
// The arguments after the key are the default, the minimum and the maximum, here and in the
// getters below.
int Preferences::GetTotalPlayers() const { return InRange(Keys::numberOfPlayer, 2, 2, 3); }
void Preferences::SetPlayerRounds(int number) { store_->SetInt(Keys::numberOfRounds, number); }
int Preferences::GetPlayerRounds() const { return InRange(Keys::numberOfRounds, 2, 1, 100); }
void Preferences::SetNumberWords(int number) { store_->SetInt(Keys::numberOfWords, number); }
int Preferences::GetNumberWords() const { return InRange(Keys::numberOfWords, 2, 1, 1000); }
void Preferences::SetTimerDurationSeconds(int number) {
    store_->SetInt(Keys::timerDurationSeconds, number);
}
int Preferences::GetTimerDurationSeconds() const {
    // Three minutes unless set, and at most an hour.
    return InRange(Keys::timerDurationSeconds, 180, 1, 3600);
}
void Preferences::SetSoundOnOff(int value) { store_->SetInt(Keys::gameSoundOnOff, value); }
// On by default, unlike the switches, so it passes 1 here instead of using GetSwitch.
int Preferences::GetSoundOnOff() const { return InRange(Keys::gameSoundOnOff, 1, 0, 1); }
void Preferences::SetActiveLanguage(const std::string& value) {
    store_->SetString(Keys::activeLanguage, value);
}
std::string Preferences::GetActiveLanguage() const {
    // The name comes back as stored, even one that matches no language; GetLanguage is the form
    // that falls back.
    return store_->GetString(Keys::activeLanguage, "English");
}
Language Preferences::GetLanguage() const {
    return LanguageFromName(GetActiveLanguage()).value_or(Language::ENGLISH);
}

void Preferences::SetReviewTurns(bool on) { SetSwitch(Keys::reviewTurns, on); }
bool Preferences::GetReviewTurns() const { return GetSwitch(Keys::reviewTurns); }
void Preferences::SetWordHistory(bool on) { SetSwitch(Keys::wordHistory, on); }
bool Preferences::GetWordHistory() const { return GetSwitch(Keys::wordHistory); }
void Preferences::SetTiltAnswers(bool on) { SetSwitch(Keys::tiltAnswers, on); }
bool Preferences::GetTiltAnswers() const { return GetSwitch(Keys::tiltAnswers); }
void Preferences::SetVibrate(bool on) { SetSwitch(Keys::vibrateAnswers, on); }
bool Preferences::GetVibrate() const { return GetSwitch(Keys::vibrateAnswers); }

}  // namespace game
