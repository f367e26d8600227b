#include "preferences/PreferenceManager.h"

#include "platform/Context.h"
#include "platform/Services.h"

namespace game {

namespace {
platform::IPreferenceStore& Store() { return *platform::Services::Get().preferences; }
struct ShouldUpdate {
    bool value = true;
};
bool& ShouldUpdateFlag() {
    return platform::Context::Require(typeid(ShouldUpdate)).Value<ShouldUpdate>().value;
}
// A stored value outside what the game can play reads as the default: a hand-edited or damaged
// file must not turn into a game of five sides, or music off with effects on.
int InRange(const std::string& key, int defaultValue, int min, int max) {
    const int value = Store().GetInt(key, defaultValue);
    return value >= min && value <= max ? value : defaultValue;
}
}  // namespace

bool PreferenceManager::GetShouldUpdate() { return ShouldUpdateFlag(); }
void PreferenceManager::SetShouldUpdate(bool value) { ShouldUpdateFlag() = value; }

void PreferenceManager::SetTotalPlayers(int number) { Store().SetInt(numberOfPlayer, number); }
int PreferenceManager::GetTotalPlayers() { return InRange(numberOfPlayer, 2, 2, 3); }
void PreferenceManager::SetPlayerRounds(int number) { Store().SetInt(numberOfRounds, number); }
int PreferenceManager::GetPlayerRounds() { return InRange(numberOfRounds, 2, 1, 100); }
void PreferenceManager::SetNumberWords(int number) { Store().SetInt(numberOfWords, number); }
int PreferenceManager::GetNumberWords() { return InRange(numberOfWords, 2, 1, 1000); }
void PreferenceManager::SetTimerDurationSeconds(int number) {
    Store().SetInt(timerDurationSeconds, number);
}
int PreferenceManager::GetTimerDurationSeconds() {
    return InRange(timerDurationSeconds, 180, 1, 3600);
}
void PreferenceManager::SetSoundOnOff(int value) { Store().SetInt(gameSoundOnOff, value); }
int PreferenceManager::GetSoundOnOff() { return InRange(gameSoundOnOff, 1, 0, 1); }
void PreferenceManager::SetActiveLanguage(const std::string& value) {
    Store().SetString(activeLanguage, value);
}
std::string PreferenceManager::GetActiveLanguage() {
    return Store().GetString(activeLanguage, "English");
}
Language PreferenceManager::GetLanguage() {
    return LanguageFromName(GetActiveLanguage()).value_or(Language::ENGLISH);
}

void PreferenceManager::SetReviewTurns(bool on) { Store().SetInt(reviewTurns, on ? 1 : 0); }
bool PreferenceManager::GetReviewTurns() { return Store().GetInt(reviewTurns, 0) == 1; }
void PreferenceManager::SetWordHistory(bool on) { Store().SetInt(wordHistory, on ? 1 : 0); }
bool PreferenceManager::GetWordHistory() { return Store().GetInt(wordHistory, 0) == 1; }
void PreferenceManager::SetTiltAnswers(bool on) { Store().SetInt(tiltAnswers, on ? 1 : 0); }
bool PreferenceManager::GetTiltAnswers() { return Store().GetInt(tiltAnswers, 0) == 1; }
void PreferenceManager::SetVibrate(bool on) { Store().SetInt(vibrateAnswers, on ? 1 : 0); }
bool PreferenceManager::GetVibrate() { return Store().GetInt(vibrateAnswers, 0) == 1; }

}  // namespace game
