#pragma once
#include <string>

namespace game {

// Every setting the game keeps between runs, on the platform's preference store. Values are
// stored and returned unchanged; every screen reads them afresh when it needs them.
class PreferenceManager {
public:
    static inline const std::string numberOfPlayer = "NUMBEROFPLAYER";
    static inline const std::string numberOfRounds = "NUMBEROFROUNDS";
    static inline const std::string numberOfWords = "NUMBEROFWORDS";
    static inline const std::string timerDurationSeconds = "TIMERDURATIONSECONDS";
    static inline const std::string gameSoundOnOff = "GAMESOUNDONOFF";
    static inline const std::string activeLanguage = "ACTIVELANGUAGE";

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
    static void SetActiveLanguage(const std::string& value);
    static std::string GetActiveLanguage();
};

}  // namespace game
