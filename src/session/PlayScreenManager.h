#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/Category.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/host/FrameClock.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "presentation/TapHold.h"
#include "session/ITopicChoice.h"
#include "session/ScoreRecords.h"
#include "session/TiltAnswer.h"
#include "session/WordHistory.h"

namespace game {

class ScoreBoardTwo;

class AdsManager;
class ResultScreenManager;
class TurnReviewManager;

// The screen of one turn and its word dealer: the pool of the turn's topics, one word at a
// time, the countdown, the answers and the hand-over when the turn ends.
class PlayScreenManager : public platform::Screen {
  public:
    static inline const std::string MIX = "Mix";
    static inline const std::string FARSI = "Farsi";
    static constexpr float WARNING_SECONDS = 10.f;
    // With Vibrate on: a tap for a correct answer, two for a wrong one, a long one at time's up.
    static inline const std::vector<int> kCorrectBuzz{40};
    static inline const std::vector<int> kWrongBuzz{40, 90, 40};
    static inline const std::vector<int> kTimesUpBuzz{600};

    // The word history and the saved game are kept in `dataFolder`.
    PlayScreenManager(Preferences preferences, ScoreBoardTwo& board, platform::Random& random,
                      const platform::FrameClock& clock, platform::IDevice& device,
                      platform::IDataFolder* dataFolder);

    // --- dealer ---
    Category userChosenCategory;
    // The pool's own word list: dealing removes from the pool.
    std::vector<WordPtr>& userOptionsAvailable = userChosenCategory.listOfWords;
    WordPtr currentWordShownAtPresent;
    int noOfWords = 0;
    int noOfWordsShown = 0;
    std::vector<WordPtr> shownWords;
    // Answers by tilting the phone, when switched on and the device can tell.
    TiltAnswer tiltAnswer;
    // Words shown in earlier games, put last when the word history is switched on.
    WordHistory wordHistory;
    // The words answered in the current turn, in the order of the answers (the review's rows).
    std::vector<WordPtr> turnWords;
    int loopCounter = 0;
    // Words to deal before the rest of the pool (the words a team ticked), by name; taken up
    // and emptied by the next AssignCategory.
    std::vector<std::string> dealFirst;
    // The language the words are shown in; none until first set (by the dealer's default or by
    // the screen's onShow).
    std::optional<Language> language;
    platform::Label* instanceUserOption = nullptr;
    platform::Element* instanceLanguageSelectionBox = nullptr;

    // --- countdown ---
    float defaultDuration = 0;
    bool continueTimer = true;
    bool pauseTimer = false;
    bool isTimerSoundEnabled = false;
    platform::Label* instanceTimerText = nullptr;
    platform::Image* instanceClock = nullptr;
    platform::Label* correct_Text = nullptr;
    platform::Label* wrong_Text = nullptr;
    platform::Toggle* showHidePassword_Toggle = nullptr;
    std::vector<platform::Toggle*> allToggle;
    platform::ToggleGroup* instanceToggleGroup = nullptr;
    platform::IAudioChannel* instanceBackgroundMusic = nullptr;
    ResultScreenManager* instanceResultScreenManager = nullptr;
    // The topic selection screen, shown after every turn but the last.
    ITopicChoice* instanceCategoryManager = nullptr;
    // Shown between turns when the review is switched on.
    TurnReviewManager* instanceTurnReviewManager = nullptr;
    AdsManager* adsManager = nullptr;
    platform::Element* m_ControlsPanelParent = nullptr;
    // The drawing surface; its pixel size (the device's screen size) scales the safe area.
    platform::Element* canvas = nullptr;

    void onShow() override;
    void onFrame() override;
    void onHide() override;

    // Dealer.
    void StartGame();
    void AssignCategory(const std::vector<CategoryPtr>& cat, int reference);
    Category PassCategoryByValue(const std::vector<CategoryPtr>& category);
    void DisplayWord();
    bool CheckPreviousOccurrence(const Word& wordToShow) const;
    void ResetShownWords(const std::vector<WordPtr>& removeWords);
    // The text the dealer shows for a word in the turn language.
    std::string FormatWord(const Word& w) const;
    // Farsi layout: underscores to parentheses, wrap by length (table A for words of a Farsi
    // topic, table B for translations into Farsi), then the break before the parenthesis.
    static std::string FarsiLayout(const std::string& t, bool tableA);
    static int WrapLength(int length, bool tableA);
    // Inserts "\n" before the first "(" when it is not the first character.
    static std::string BreakBeforeParenthesis(const std::string& s);

    // Handlers.
    void OnCorrectButton();
    void OnWrongButton();
    // The answer buttons' taps: taken only once the word has been in view for a moment.
    void CorrectTapped();
    void WrongTapped();
    void OnShowHideValueChanged(bool isOn);
    void OnToggleClicked(platform::Toggle* toggle);
    void SelectToggleString();

    // Used by other screens.
    void EnterScore(const std::string& word, bool isCorrect, int scoreToAward);
    void SetTimeInSeconds(float timeDuration);
    void LoadNextRoundSubRound();
    // The screen that follows a closed turn: the next side's topic choice or the results.
    void ShowAfterTurn(GAMESTATES next);
    // Keeps the game in progress in the data folder (see SavedGame).
    void SaveGame();
    // Takes up a saved game: the words it had already shown stay out of its later turns.
    void ContinueGame(const std::vector<std::string>& shownWordNames);
    void PauseTimer() { pauseTimer = true; }
    void ResumePauseTimer() { pauseTimer = false; }
    void Halt() { continueTimer = false; }
    // Going on after the quit question: a tilt held meanwhile is not an answer.
    void Move() {
        continueTimer = true;
        tiltAnswer.Reset();
    }
    bool IsOnHalt() const { return !continueTimer; }
    void EnableLoadingScreen();
    void DisableLoadingScreen();
    void OnBannerAdAvailable();
    void OnBannerAdShow() { ToggleSafeArea(true); }
    void OnBannerAdHide() { ToggleSafeArea(false); }
    void ToggleSafeArea(bool state);

    // The language a language toggle's caption names, if any.
    static std::optional<Language> ToggleLanguage(const platform::Toggle& toggle);
    // The stored name of the word language, as the word lists are kept under.
    std::string WordLanguageName() const;

  private:
    // The timer's pulse and the clock's tilt of the last seconds.
    void SetWarningMotion(bool on);
    // Felt as well as heard, where the player chose it: pulses and pauses in milliseconds.
    void Buzz(const std::vector<int>& pattern);
    // How many words at the front of the pool are dealt before the others.
    size_t firstWordsLeft_ = 0;
    TapHold answerHold_;
    // With the word history on: a word of the first `range` of the pool not yet shown in this
    // game, among those shown longest ago (never, first); -1 when all were shown in this game.
    int PickLeastRecent(size_t range);
    // The history counts this game once its first word is dealt.
    bool historyGameBegun_ = false;
    // From the start of a turn's dealing until the turn closes.
    bool turnOpen_ = false;
    // Saves the game after an answer and the word dealt next, or the turn's first word.
    void SaveDealtWord();
    // One frame of tilt answering; true when it answered.
    bool AnswerByTilt(float seconds);
    // Off and on again, so the word shows for its full few seconds.
    void FlipWordVisibility();

    Preferences preferences_;
    ScoreBoardTwo& board_;
    platform::Random& random_;
    const platform::FrameClock& clock_;
    platform::IDevice& device_;
    // Where the saved game is kept.
    platform::IDataFolder* dataFolder_;
};

}  // namespace game
