/*
 * Builds a grid of rounds and turns from the preferences and moves a cursor through it as turns
 * are played. The grid must be filled before play, since the status, score and time methods index
 * it at currentActiveRound and currentActiveSubRound without a range check. Completing a turn in
 * SetSubRoundStatus moves to the next turn or, after the last one, passes on to SetRoundStatus;
 * the returned GAMESTATES tells the caller what comes next.
 */
#include "session/ScoreBoardTwo.h"

#include <algorithm>
#include <memory>

#include "platform/Context.h"

namespace game {

ScoreBoardTwo& ScoreBoardTwo::GetInstance() {
    return platform::Context::Require(typeid(ScoreBoardTwo)).Value<ScoreBoardTwo>();
}

// Does nothing while gameInProgress is set, so a repeated call cannot wipe a running game; the
// flag must be cleared before another game can be set up.
void ScoreBoardTwo::InitializeGamePlay(bool value, Preferences settings) {
    if (gameInProgress) return;
    gameInProgress = true;
    // Comes first because SetTotalPossibleRounds sizes each round by the numberOfTeams set here.
    SetBeforeGameParams(settings);
    SetTotalPossibleRounds(settings.GetPlayerRounds());
    SetTotalPossibleSubRound(settings.GetTotalPlayers());
    // With `value` true all three entries take the one language; otherwise the languages already
    // on the board stay.
    if (value) languagePreferred.fill(settings.GetLanguage());
    SetWordList(settings.GetNumberWords());
}

void ScoreBoardTwo::SetBeforeGameParams(Preferences settings) {
    if (IsGameOneVsOne()) {
        numberOfTeams = 2;
        settings.SetTotalPlayers(2);
    } else {
        numberOfTeams = settings.GetTotalPlayers();
    }
    numberOfRounds = settings.GetPlayerRounds();
    timerValueInSeconds = settings.GetTimerDurationSeconds();
    numberOfWordsPerSubRound = settings.GetNumberWords();
    currentActiveRound = 0;
    currentActiveSubRound = 0;
}

void ScoreBoardTwo::SetTotalPossibleRounds(int totalRoundsFromPreference) {
    rounds.clear();
    for (int i = 0; i < totalRoundsFromPreference; ++i) rounds.emplace_back(numberOfTeams);
}

void ScoreBoardTwo::SetTotalPossibleSubRound(int numberOfPlayer) {
    // Replaces the turns the Round constructor made, so statuses, answers and times return to
    // their defaults. A negative count becomes 0, as it would otherwise convert to a huge vector
    // size.
    for (Round& r : rounds) r.subrounds = std::vector<SubRound>(std::max(0, numberOfPlayer));
}

void ScoreBoardTwo::SetWordList(int /*numberOfWordsPerRound*/) {
    for (Round& r : rounds)
        for (SubRound& s : r.subrounds) s.TotalWordsShown.clear();
}

void ScoreBoardTwo::CalculateCurrentRoundGameState() {
    // Only a round not yet started changes, so repeated calls leave a running or completed round
    // as it is.
    if (GetRoundStatus() == GAMECYCLE::NOTSTARTED) SetRoundStatus(GAMECYCLE::INPROGRESS);
}

GAMECYCLE ScoreBoardTwo::GetRoundStatus() const {
    return rounds[currentActiveRound].isThisRoundCompleted;
}

// Stores the status before deciding what follows. With two rounds, completing round 0 moves the
// cursor to round 1 and returns ROUND; completing round 1 returns RESULT with the cursor back at
// 0, 0, provided round 0 is also completed.
GAMESTATES ScoreBoardTwo::SetRoundStatus(GAMECYCLE gameCycle) {
    rounds[currentActiveRound].isThisRoundCompleted = gameCycle;
    if (gameCycle == GAMECYCLE::COMPLETED) {
        if (currentActiveRound + 1 < static_cast<int>(rounds.size())) {
            IncrementRound();
            return GAMESTATES::ROUND;
        }
        if (CheckAllRoundCompletion(GAMECYCLE::COMPLETED)) {
            currentActiveRound = 0;
            currentActiveSubRound = 0;
            return GAMESTATES::RESULT;
        }
    }
    return GAMESTATES::FIRSTCATEGORYSELECTION;
}

void ScoreBoardTwo::IncrementRound() {
    if (currentActiveRound + 1 < static_cast<int>(rounds.size())) ++currentActiveRound;
    currentActiveSubRound = 0;
}

bool ScoreBoardTwo::CheckAllRoundCompletion(GAMECYCLE gameCycle) const {
    return std::all_of(rounds.begin(), rounds.end(),
                       [&](const Round& r) { return r.isThisRoundCompleted == gameCycle; });
}

GAMECYCLE ScoreBoardTwo::GetSubRoundStatus() const {
    return rounds[currentActiveRound].subrounds[currentActiveSubRound].isThisSubRoundCompleted;
}

// With two turns, completing turn 0 moves the cursor to turn 1 and returns SUBROUND. Completing
// turn 1 finds both completed and returns whatever SetRoundStatus decides.
GAMESTATES ScoreBoardTwo::SetSubRoundStatus(GAMECYCLE gameCycle) {
    Round& round = rounds[currentActiveRound];
    round.subrounds[currentActiveSubRound].isThisSubRoundCompleted = gameCycle;
    if (gameCycle == GAMECYCLE::COMPLETED) {
        if (currentActiveSubRound + 1 < static_cast<int>(round.subrounds.size())) {
            IncrementSubRound();
            return GAMESTATES::SUBROUND;
        }
        if (CheckAllSubRounds(GAMECYCLE::COMPLETED)) return SetRoundStatus(GAMECYCLE::COMPLETED);
    }
    return GAMESTATES::FIRSTCATEGORYSELECTION;
}

void ScoreBoardTwo::IncrementSubRound() {
    if (currentActiveSubRound < static_cast<int>(rounds[currentActiveRound].subrounds.size()))
        ++currentActiveSubRound;
}

bool ScoreBoardTwo::CheckAllSubRounds(GAMECYCLE gameCycle) const {
    const auto& subs = rounds[currentActiveRound].subrounds;
    return std::all_of(subs.begin(), subs.end(),
                       [&](const SubRound& s) { return s.isThisSubRoundCompleted == gameCycle; });
}

Language ScoreBoardTwo::GetPlayerLanguage() const {
    // The turn index doubles as the side index: turn 1 reads the second side's language.
    return languagePreferred[currentActiveSubRound];
}

void ScoreBoardTwo::EnterScore(const std::string& word, bool isCorrect, int scoreToAward) {
    rounds[currentActiveRound].subrounds[currentActiveSubRound].TotalWordsShown.push_back(
        {word, scoreToAward, isCorrect});
}

void ScoreBoardTwo::SetSubRoundTime(float sublevelTime) {
    rounds[currentActiveRound].subrounds[currentActiveSubRound].timeToComplete = sublevelTime;
}

bool ScoreBoardTwo::FlipAnswer(int round, int side, int index) {
    if (round < 0 || round >= static_cast<int>(rounds.size())) return false;
    auto& subs = rounds[round].subrounds;
    if (side < 0 || side >= static_cast<int>(subs.size())) return false;
    auto& records = subs[side].TotalWordsShown;
    if (index < 0 || index >= static_cast<int>(records.size())) return false;
    WordRecords& r = records[index];
    // The score is set afresh from the new flag, not restored: a wrong answer becomes correct with
    // 1 point, and flipping it again gives 0.
    r.isCorrectlyAnswered = !r.isCorrectlyAnswered;
    r.scoreAwarded = r.isCorrectlyAnswered ? 1 : 0;
    return true;
}

int ScoreBoardTwo::TurnScore(int round, int side) const {
    // An index outside the grid counts as a turn without points, so callers may ask about turns
    // that do not exist.
    if (round < 0 || round >= static_cast<int>(rounds.size())) return 0;
    const auto& subs = rounds[round].subrounds;
    if (side < 0 || side >= static_cast<int>(subs.size())) return 0;
    int score = 0;
    for (const WordRecords& r : subs[side].TotalWordsShown) score += r.scoreAwarded;
    return score;
}

}  // namespace game
