#pragma once
#include <string>

#include "preferences/Language.h"
#include "preferences/Preferences.h"

namespace game {

// Every setting the game keeps between runs, on the platform's preference store. Values are
// stored and returned unchanged; every screen reads them afresh when it needs them. The scene
// hands the controllers a Preferences over the same store; these static forms serve the rest.
class PreferenceManager {
  public:
    // The settings over the current game's store.
    static Preferences Current();

    static inline const std::string numberOfPlayer = "NUMBEROFPLAYER";
    static inline const std::string numberOfRounds = "NUMBEROFROUNDS";
    static inline const std::string numberOfWords = "NUMBEROFWORDS";
    static inline const std::string timerDurationSeconds = "TIMERDURATIONSECONDS";
    static inline const std::string gameSoundOnOff = "GAMESOUNDONOFF";
    static inline const std::string activeLanguage = "ACTIVELANGUAGE";
    // Switches of the game options, all off on a fresh install: 1 on, 0 off.
    static inline const std::string reviewTurns = "REVIEWTURNS";
    static inline const std::string wordHistory = "WORDHISTORY";
    static inline const std::string tiltAnswers = "TILTANSWERS";
    static inline const std::string vibrateAnswers = "VIBRATEANSWERS";

    // While true (the default), a language-following label also sets its font size when it
    // refreshes. Kept in the game's context.
    static bool GetShouldUpdate();
    static void SetShouldUpdate(bool value);

    static void SetTotalPlayers(int number);
    static int GetTotalPlayers();
    static void SetPlayerRounds(int number);
    static int GetPlayerRounds();
    static void SetNumberWords(int number);
    static int GetNumberWords();
    static void SetTimerDurationSeconds(int number);
    static int GetTimerDurationSeconds();
    static void SetSoundOnOff(int value);
    static int GetSoundOnOff();
    // The interface language as stored (the name used for files and dictionary keys).
    static void SetActiveLanguage(const std::string& value);
    static std::string GetActiveLanguage();
    // The same as a language; a stored name that is none of them reads as English.
    static Language GetLanguage();
    static void SetReviewTurns(bool on);
    static bool GetReviewTurns();
    static void SetWordHistory(bool on);
    static bool GetWordHistory();
    static void SetTiltAnswers(bool on);
    static bool GetTiltAnswers();
    static void SetVibrate(bool on);
    static bool GetVibrate();
};

// True while the interface is in Farsi.
inline bool IsFarsi() { return PreferenceManager::GetLanguage() == Language::FARSI; }

}  // namespace game
