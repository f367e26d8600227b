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
}  // namespace

bool PreferenceManager::GetShouldUpdate() { return ShouldUpdateFlag(); }
void PreferenceManager::SetShouldUpdate(bool value) { ShouldUpdateFlag() = value; }

void PreferenceManager::SetTotalPlayers(int number) { Store().SetInt(numberOfPlayer, number); }
int PreferenceManager::GetTotalPlayers() { return Store().GetInt(numberOfPlayer, 2); }
void PreferenceManager::SetPlayerRounds(int number) { Store().SetInt(numberOfRounds, number); }
int PreferenceManager::GetPlayerRounds() { return Store().GetInt(numberOfRounds, 2); }
void PreferenceManager::SetNumberWords(int number) { Store().SetInt(numberOfWords, number); }
int PreferenceManager::GetNumberWords() { return Store().GetInt(numberOfWords, 2); }
void PreferenceManager::SetTimerDurationSeconds(int number) {
    Store().SetInt(timerDurationSeconds, number);
}
int PreferenceManager::GetTimerDurationSeconds() {
    return Store().GetInt(timerDurationSeconds, 180);
}
void PreferenceManager::SetSoundOnOff(int value) { Store().SetInt(gameSoundOnOff, value); }
int PreferenceManager::GetSoundOnOff() { return Store().GetInt(gameSoundOnOff, 1); }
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

}  // namespace game
