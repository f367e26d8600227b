#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Current.h"
#include "preferences/Language.h"
#include "preferences/Preferences.h"
#include "session/ScoreRecords.h"

namespace game {

// The single record of the game being played: mode, sides, the grid of rounds and turns, the
// cursor on the current turn, every answer, every turn's time and each side's word language.
// It alone decides what follows a finished turn.
class ScoreBoardTwo : public platform::CurrentInstance<ScoreBoardTwo> {
  public:
    // The game's board, made at first use and ended with the game's context.
    static ScoreBoardTwo& GetInstance();

    bool gameInProgress = false;
    bool IsGameOneVsOne() const { return isGameOneVsOne_; }
    void IsGameOneVsOne(bool value) { isGameOneVsOne_ = value; }
    int numberOfTeams = 2;
    int numberOfRounds = 2;
    int timerValueInSeconds = 60;
    int numberOfWordsPerSubRound = 10;
    int currentActiveRound = 0;
    int currentActiveSubRound = 0;
    std::vector<Round> rounds;
    // The language each side's words are shown in.
    std::array<Language, 3> languagePreferred{Language::ENGLISH, Language::ENGLISH,
                                              Language::ENGLISH};

    // A new game on the current `settings`: its sides, rounds, words and turn time.
    void InitializeGamePlay(bool value, Preferences settings);
    void SetBeforeGameParams(Preferences settings);
    void SetTotalPossibleRounds(int totalRoundsFromPreference);
    void SetTotalPossibleSubRound(int numberOfPlayer);
    void SetWordList(int numberOfWordsPerRound);
    void CalculateCurrentRoundGameState();
    GAMECYCLE GetRoundStatus() const;
    GAMESTATES SetRoundStatus(GAMECYCLE gameCycle);
    void IncrementRound();
    bool CheckAllRoundCompletion(GAMECYCLE gameCycle) const;
    GAMECYCLE GetSubRoundStatus() const;
    GAMESTATES SetSubRoundStatus(GAMECYCLE gameCycle);
    void IncrementSubRound();
    bool CheckAllSubRounds(GAMECYCLE gameCycle) const;
    int GetRound() const { return currentActiveRound; }
    int GetSubRound() const { return currentActiveSubRound; }
    int GetTotalSubRounds() const { return numberOfTeams; }
    Language GetPlayerLanguage() const;
    void EnterScore(const std::string& word, bool isCorrect, int scoreToAward);
    void SetSubRoundTime(float sublevelTime);
    // Turns a played answer the other way (correct <-> wrong), score with it; false when the
    // turn or the answer does not exist.
    bool FlipAnswer(int round, int side, int index);
    // Correct answers of one finished or running turn.
    int TurnScore(int round, int side) const;

  private:
    bool isGameOneVsOne_ = false;
};

}  // namespace game
