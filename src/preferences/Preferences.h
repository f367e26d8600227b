#pragma once
#include <string>

#include "preferences/Language.h"

namespace platform {
class IPreferenceStore;
}

namespace game {

// The game's settings over one preference store: a typed get/set pair per setting, each get with
// its default, a stored value outside what the game can play reading as that default. A small
// handle: a controller is given one when the scene is built and reads the store afresh each time.
class Preferences {
  public:
    explicit Preferences(platform::IPreferenceStore& store) : store_(&store) {}

    void SetTotalPlayers(int number);
    int GetTotalPlayers() const;
    void SetPlayerRounds(int number);
    int GetPlayerRounds() const;
    void SetNumberWords(int number);
    int GetNumberWords() const;
    void SetTimerDurationSeconds(int number);
    int GetTimerDurationSeconds() const;
    void SetSoundOnOff(int value);
    int GetSoundOnOff() const;
    void SetActiveLanguage(const std::string& value);
    std::string GetActiveLanguage() const;
    Language GetLanguage() const;
    bool IsFarsi() const { return GetLanguage() == Language::FARSI; }
    void SetReviewTurns(bool on);
    bool GetReviewTurns() const;
    void SetWordHistory(bool on);
    bool GetWordHistory() const;
    void SetTiltAnswers(bool on);
    bool GetTiltAnswers() const;
    void SetVibrate(bool on);
    bool GetVibrate() const;

  private:
    int InRange(const std::string& key, int defaultValue, int min, int max) const;
    void SetSwitch(const std::string& key, bool on);
    bool GetSwitch(const std::string& key) const;
    platform::IPreferenceStore* store_;
};

}  // namespace game
