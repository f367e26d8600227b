/*
 * Runs a turn of the word game: deals words from a shuffled pool, takes answers by tap or tilt,
 * counts the time down and closes the turn. AssignCategory builds the pool and deals the first
 * word; an answer then scores the current word, deals the next and saves. The turn closes in
 * LoadNextRoundSubRound, reached from DisplayWord when the words run out and from onFrame when the
 * time does. shownWords lasts across turns to keep words from repeating within a game, while
 * turnWords holds the words answered in this turn for the review.
 */
#include "session/PlayScreenManager.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "localisation/CaptionSize.h"
#include "localisation/ChangeLanguageComponent.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/WordConversion.h"
#include "platform/text/Shaper.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "presentation/Audio.h"
#include "presentation/ButtonSizeHandler.h"
#include "presentation/LoadingIconRotator.h"
#include "presentation/ObjectTilter.h"
#include "presentation/Required.h"
#include "session/ResultScreenManager.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "session/TimeText.h"
#include "session/TurnReviewManager.h"

namespace game {

namespace {

std::string AddNewline(const std::string& message, int length) {
    return UILocalizationManager::ins->AddNewline(message, length);
}

// Persian on the card is shaped right to left whatever the interface, so the card breaks its
// lines that way too: a Persian word naming something in Latin letters keeps its reading order.
void ShowOnCard(platform::Label* card, std::string text) {
    auto& label = *Required(card, "PlayScreenManager::instanceUserOption");
    // Set for each word because the label is reused: INHERITED undoes the direction a Persian word
    // before it left behind.
    label.direction = platform::Shaper::ContainsRtl(text) ? platform::LayoutDirection::RIGHT_TO_LEFT
                                                          : platform::LayoutDirection::INHERITED;
    label.text = std::move(text);
}

}  // namespace

PlayScreenManager::PlayScreenManager(Preferences preferences, ScoreBoardTwo& board,
                                     platform::Random& random, const platform::FrameClock& clock,
                                     platform::IDevice& device, platform::IDataFolder* dataFolder)
    : wordHistory(dataFolder),
      answerHold_(clock),
      preferences_(preferences),
      board_(board),
      random_(random),
      clock_(clock),
      device_(device),
      dataFolder_(dataFolder) {}

// ---------------------------------------------------------------- dealer

void PlayScreenManager::StartGame() {
    shownWords = {};
    // The history counts a game from its first recorded word, so DisplayWord begins it there and
    // not here.
    historyGameBegun_ = false;
    // A new game replaces whatever game was left unfinished.
    SavedGame::Forget(dataFolder_);
}

// Rebuilds the shown words from their names alone, which is enough because repeats are found by
// name. The history game counts as begun, so the next word dealt does not start another one.
void PlayScreenManager::ContinueGame(const std::vector<std::string>& shownWordNames) {
    shownWords.clear();
    historyGameBegun_ = true;
    turnWords.clear();
    for (const std::string& name : shownWordNames) {
        auto word = std::make_shared<Word>();
        word->name = name;
        shownWords.push_back(std::move(word));
    }
}

void PlayScreenManager::SaveGame() {
    // The words shown so far go into the history with the game that records them, so that a
    // game killed mid-turn and continued still knows them.
    wordHistory.Flush();
    std::vector<std::string> names;
    names.reserve(shownWords.size());
    for (const WordPtr& w : shownWords)
        if (w) names.push_back(w->name);
    SavedGame::Save(dataFolder_, board_, names);
}

// Opens a turn: replaces the pool, resets the counters and the time, deals the first word and
// saves. The words in dealFirst are used up by this call.
void PlayScreenManager::AssignCategory(const std::vector<CategoryPtr>& cat, int /*reference*/) {
    loopCounter = 0;
    Category pool = PassCategoryByValue(cat);
    userOptionsAvailable.clear();
    userChosenCategory = std::move(pool);
    turnWords.clear();
    // Chosen words go to the front, still shuffled among themselves.
    const std::vector<std::string> first = std::move(dealFirst);
    // Emptied so that the picks lead this turn and not the next one too.
    dealFirst.clear();
    const auto chosen = [&first](const WordPtr& w) {
        return std::find(first.begin(), first.end(), w->name) != first.end();
    };
    // The partition keeps the shuffled order within both groups and returns where the second
    // begins, so the difference counts the chosen words found. B, D, A, C with A and B chosen
    // becomes B, A, D, C and the count is 2.
    firstWordsLeft_ = static_cast<size_t>(
        std::stable_partition(userOptionsAvailable.begin(), userOptionsAvailable.end(), chosen) -
        userOptionsAvailable.begin());
    noOfWords = preferences_.GetNumberWords();
    noOfWordsShown = 0;
    defaultDuration = static_cast<float>(preferences_.GetTimerDurationSeconds());
    // Set before dealing, because DisplayWord closes the turn at once on an empty pool and its
    // false must stand when SaveDealtWord looks.
    turnOpen_ = true;
    DisplayWord();
    SaveDealtWord();
}

// Merges the topics into one shuffled pool of copies, skipping null topics and words. A word found
// in two topics enters twice; the second copy is caught by name when it is drawn.
Category PlayScreenManager::PassCategoryByValue(const std::vector<CategoryPtr>& category) {
    Category pool;
    pool.categoryName = MIX;
    for (const CategoryPtr& topic : category) {
        if (!topic) continue;
        for (const WordPtr& word : topic->listOfWords) {
            if (!word) continue;
            // The flag goes on the turn's copy only: a player's word in a shipped topic is shared
            // with the user file, and marking the shared word would change what is saved. A word
            // the player typed stays theirs in a shipped topic: it has no translation and needs
            // the typed-text display form.
            auto copy = std::make_shared<Word>(*word);
            copy->isEditable = topic->isEditable || word->isEditable;
            pool.listOfWords.push_back(std::move(copy));
        }
    }
    // Fisher-Yates from the end, on the game's random source (seeded in tests).
    platform::Random& random = random_;
    auto& words = pool.listOfWords;
    for (size_t n = words.size(); n > 0; --n) {
        const float r = random.Value();
        // Picks a place among the first n words: n = 5 and r = 0.5 give 2, which trades places
        // with index 4. The bounds keep k between 0 and n - 1 even if r is negative or reaches 1.
        size_t k = static_cast<size_t>(std::max(0.f, r * static_cast<float>(n)));
        if (k >= n) k = n - 1;
        std::swap(words[n - 1], words[k]);
    }
    return pool;
}

// True means the word is still new to this game. Names are compared, not pointers, because the
// pool holds fresh copies and words of a continued game carry nothing but a name.
bool PlayScreenManager::CheckPreviousOccurrence(const Word& wordToShow) const {
    return std::none_of(shownWords.begin(), shownWords.end(),
                        [&](const WordPtr& w) { return w && w->name == wordToShow.name; });
}

// Lets the given words be dealt again by dropping, for each, the first shown entry of the same
// name. Shown words that are not in the list stay shown.
void PlayScreenManager::ResetShownWords(const std::vector<WordPtr>& removeWords) {
    // A copy: the caller may hand in a list that this call changes.
    const std::vector<WordPtr> doomed = removeWords;
    for (const WordPtr& word : doomed) {
        if (!word) continue;
        auto it = std::find_if(shownWords.begin(), shownWords.end(),
                               [&](const WordPtr& w) { return w && w->name == word->name; });
        if (it != shownWords.end()) shownWords.erase(it);
    }
}

// Deals one new word or closes the turn. The limit is tested before drawing, so with noOfWords at
// 5 it is the sixth call, made by the fifth answer, that closes it. Draws that hit a word already
// shown are repeated.
void PlayScreenManager::DisplayWord() {
    auto& random = random_;
    for (;;) {
        // An empty pool can only come from a route that skipped the topic screen's word check;
        // the turn then ends instead of waiting for words that never come.
        if (noOfWordsShown >= noOfWords || userOptionsAvailable.empty()) {
            // The time goes on the board first, because closing the turn also saves the board.
            SetTimeInSeconds(defaultDuration);
            LoadNextRoundSubRound();
            return;
        }
        // While chosen words are left at the front, the draw is limited to them; after that it
        // covers the whole pool.
        const size_t range = firstWordsLeft_ > 0 ? firstWordsLeft_ : userOptionsAvailable.size();
        const bool useHistory = preferences_.GetWordHistory();
        // -1 also comes back when the whole range has been shown already; the random draw below
        // then finds a repeat and moves the loop towards its reset.
        const int leastRecent = useHistory ? PickLeastRecent(range) : -1;
        const int i = leastRecent >= 0 ? leastRecent : random.Range(0, static_cast<int>(range));
        currentWordShownAtPresent = userOptionsAvailable[i];
        if (!CheckPreviousOccurrence(*currentWordShownAtPresent)) {
            ++loopCounter;
            // Without this the loop would never end once the whole pool had been shown. Three
            // shown words allow three failed draws; the fourth takes them off the shown list and
            // the fifth succeeds. Random draws can miss a new word, so the reset may also come
            // while one is left.
            if (loopCounter > static_cast<int>(userOptionsAvailable.size()))
                ResetShownWords(userOptionsAvailable);
            if (showHidePassword_Toggle) showHidePassword_Toggle->SetIsOn(true);
            continue;
        }
        loopCounter = 0;
        ++noOfWordsShown;
        if (useHistory) {
            // Begun once per game, with the first word recorded, so later turns and continued
            // games add to the same one.
            if (!historyGameBegun_) wordHistory.BeginGame();
            historyGameBegun_ = true;
            wordHistory.Record(currentWordShownAtPresent->category,
                               currentWordShownAtPresent->name);
        }
        // Fills in a language when none is set yet. One already set, by a toggle or by an earlier
        // word, is kept.
        if (!language) {
            const ScoreBoardTwo& board = board_;
            language =
                board.IsGameOneVsOne() ? preferences_.GetLanguage() : board.GetPlayerLanguage();
        }
        Required(instanceLanguageSelectionBox, "PlayScreenManager::instanceLanguageSelectionBox")
            ->SetActive(!currentWordShownAtPresent->isEditable);
        ShowOnCard(instanceUserOption, FormatWord(*currentWordShownAtPresent));
        shownWords.push_back(currentWordShownAtPresent);
        // Restarts the wait for taps, so the second tap of a double tap cannot answer the word
        // that has just appeared.
        answerHold_.Start();
        // Erasing keeps the order of the rest, so the chosen words stay together at the front. The
        // index is then compared with the old count, which drops by one if a chosen word was
        // taken.
        userOptionsAvailable.erase(userOptionsAvailable.begin() + i);
        if (static_cast<size_t>(i) < firstWordsLeft_) --firstWordsLeft_;
        return;
    }
}

// Returns the index of an unshown word with the lowest LastShown value among the first range
// entries, or -1 if there is none. Ties are drawn at random: values 3, 1, 4, 1 leave indexes 1 and
// 3 to choose from.
int PlayScreenManager::PickLeastRecent(size_t range) {
    std::vector<int> picks;
    int oldest = 0;
    for (size_t k = 0; k < range && k < userOptionsAvailable.size(); ++k) {
        const WordPtr& w = userOptionsAvailable[k];
        if (!w || !CheckPreviousOccurrence(*w)) continue;
        const int seen = wordHistory.LastShown(w->category, w->name);
        // The empty test comes first, so the starting 0 in oldest is never compared with a real
        // value.
        if (picks.empty() || seen < oldest) {
            picks.clear();
            oldest = seen;
        }
        if (seen == oldest) picks.push_back(static_cast<int>(k));
    }
    if (picks.empty()) return -1;
    auto& random = random_;
    return picks[random.Range(0, static_cast<int>(picks.size()))];
}

// Turns a word into the text for the card. A player's own word skips the translation and is
// reshaped just when it is Persian; other words are translated first and then laid out by
// language.
std::string PlayScreenManager::FormatWord(const Word& w) const {
    if (w.isEditable) {
        // Persian typed into a topic of another language still needs its display form.
        if (w.categoryLanguage == FARSI || platform::Shaper::ContainsRtl(w.name))
            return AddNewline(FarsiFormat::ShapeForDisplay(w.name), 10);
        return w.name;
    }
    const std::string t =
        WordConversion::GetTranslation(w.name, WordLanguageName(), w.category).name;
    // The topic's language is tested before the chosen one, so a word of a Farsi topic uses the
    // first wrap table even when Farsi is chosen as well.
    if (w.categoryLanguage == FARSI) return FarsiLayout(t, true);
    if (language == Language::FARSI) return FarsiLayout(t, false);
    return BreakBeforeParenthesis(t);
}

// Gives the line width for a text of the given length in code points. tableA matters from 12 to 18
// alone, and the widths do not rise steadily: without it 18 gives 6, then 19 gives 15 and 20 gives
// 8.
int PlayScreenManager::WrapLength(int length, bool tableA) {
    if (length <= 11) return 7;
    if (length <= 18) return tableA ? 15 : 6;
    if (length == 19) return 15;
    if (length <= 21) return 8;
    if (length <= 31) return 10;
    if (length <= 39) return 20;
    return 21;
}

std::string PlayScreenManager::FarsiLayout(const std::string& t, bool tableA) {
    // The inner call turns the first underscore into an opening parenthesis, which leaves the
    // second as the first one for the outer call: AB_CD_ becomes AB(CD).
    const std::string m = FarsiFormat::ReplaceFirstUnderscoreWith(
        FarsiFormat::ReplaceFirstUnderscoreWith(t, "("), ")");
    // Counted in code points because a Persian letter takes two bytes in UTF-8: ten letters must
    // give width 7, while their 20 bytes would give 8.
    const int length = static_cast<int>(platform::Utf8ToUtf32(m).size());
    return BreakBeforeParenthesis(AddNewline(m, WrapLength(length, tableA)));
}

std::string PlayScreenManager::BreakBeforeParenthesis(const std::string& s) {
    const size_t at = s.find('(');
    // A parenthesis at the very start gets no break, which would leave an empty first line.
    if (at == std::string::npos || at == 0) return s;
    return s.substr(0, at) + "\n" + s.substr(at);
}

// ---------------------------------------------------------------- screen

void PlayScreenManager::onShow() {
    // The listeners here and below carry this screen as owner, and onHide removes them by it.
    // Without that pairing, each show would add another set and a banner event would be handled
    // several times.
    if (adsManager) {
        adsManager->onBannerAdAvailable.Add([this] { OnBannerAdAvailable(); }, this);
        adsManager->onBannerAdShow.Add([this] { OnBannerAdShow(); }, this);
        adsManager->onBannerAdHide.Add([this] { OnBannerAdHide(); }, this);
        adsManager->ShowBannerAd();
    }
    ApplyCaptionSize(correct_Text, {60, 90});
    ApplyCaptionSize(wrong_Text, {60, 90});

    isTimerSoundEnabled = false;
    Required(instanceBackgroundMusic, "PlayScreenManager::instanceBackgroundMusic")->SetMute(true);

    // Fetching word data during a turn pauses the countdown and shows the loading indicator, so
    // the wait is not taken from the player's time.
    WordConversion::OnDownloadingData().Add([this] { PauseTimer(); }, this);
    WordConversion::OnDownloadingData().Add([this] { EnableLoadingScreen(); }, this);
    WordConversion::OnDataDownloaded().Add([this] { ResumePauseTimer(); }, this);
    WordConversion::OnDataDownloaded().Add([this] { DisableLoadingScreen(); }, this);

    continueTimer = true;
    pauseTimer = false;
    defaultDuration = static_cast<float>(preferences_.GetTimerDurationSeconds());
    Required(instanceTimerText, "PlayScreenManager::instanceTimerText")->text =
        TimeText(defaultDuration);

    SelectToggleString();
    FlipWordVisibility();
    answerHold_.Start();
    tiltAnswer.Reset();
}

// defaultDuration is the time left in seconds. While paused, the text is still written but neither
// tilts nor the countdown run; once continueTimer is false, nothing here does.
void PlayScreenManager::onFrame() {
    if (!continueTimer) return;
    const float delta = clock_.DeltaTime();
    // A tilt may end the turn; the countdown then has nothing more to do this frame.
    if (!pauseTimer && AnswerByTilt(delta) && !IsShown()) return;
    Required(instanceTimerText, "PlayScreenManager::instanceTimerText")->text =
        TimeText(defaultDuration);
    if (!pauseTimer) defaultDuration -= delta;

    // The flag makes the warning start once per show. The test for more than 0 leaves it out when
    // a long frame jumps straight past the end.
    if (defaultDuration > 0 && defaultDuration <= WARNING_SECONDS && !isTimerSoundEnabled) {
        Audio::instance->PlayEffect(Audio::WARNING);
        Audio::instance->PlayEffect(Audio::CLOCK);
        isTimerSoundEnabled = true;
        SetWarningMotion(true);
    }

    if (defaultDuration <= 0) {
        // Cleared first so the turn is closed by time just once. The leftover below zero is
        // dropped, which records the full turn length as used.
        continueTimer = false;
        defaultDuration = 0;
        SetTimeInSeconds(0);
        // The word on the card when time runs out is neither scored nor added to turnWords, but it
        // remains among the shown words.
        LoadNextRoundSubRound();
        Audio::instance->StopEffect();
        // After the stop, so the clock's ticking gives way to the cue instead of cutting it.
        Audio::instance->PlayEffect(Audio::TIMES_UP);
        SetWarningMotion(false);
        Buzz(kTimesUpBuzz);
    }
}

void PlayScreenManager::Buzz(const std::vector<int>& pattern) {
    if (preferences_.GetVibrate() && device_.CanVibrate()) device_.Vibrate(pattern);
}

// The timer text and the clock must be wired, while the pulse and tilt behaviours on them are
// optional.
void PlayScreenManager::SetWarningMotion(bool on) {
    if (auto* pulse = Required(instanceTimerText, "PlayScreenManager::instanceTimerText")
                          ->GetBehaviour<ButtonSizeHandler>())
        pulse->SetAnimationState(on);
    if (auto* tilt = Required(instanceClock, "PlayScreenManager::instanceClock")
                         ->GetBehaviour<ObjectTilter>())
        tilt->PerformAnimation(on);
}

// Returns true if a tilt gave an answer, even one that closed the turn, which is why onFrame then
// asks whether the screen is still shown. Tilts go straight to the answer methods and do not wait
// for the tap hold.
bool PlayScreenManager::AnswerByTilt(float seconds) {
    if (!preferences_.GetTiltAnswers()) return false;
    platform::IDevice& device = device_;
    if (!device.HasMotionSensor()) return false;
    const TiltAnswer::Result result = tiltAnswer.Update(device.ReadMotion(), seconds);
    if (result == TiltAnswer::Result::NONE) return false;
    const bool correct = result == TiltAnswer::Result::CORRECT;
    if (correct)
        OnCorrectButton();
    else
        OnWrongButton();
    // After the answer: a last answer closes the turn, and closing silences the effects.
    if (Audio::instance)
        Audio::instance->PlayEffect(correct ? Audio::TILT_CORRECT : Audio::TILT_WRONG);
    return true;
}

void PlayScreenManager::onHide() {
    if (adsManager) {
        adsManager->HideBannerAd();
        adsManager->onBannerAdAvailable.RemoveOwner(this);
        adsManager->onBannerAdShow.RemoveOwner(this);
        adsManager->onBannerAdHide.RemoveOwner(this);
    }
    // onShow muted the music whatever the setting, so it comes back just for players who have
    // sound on.
    if (preferences_.GetSoundOnOff() == 1 && instanceBackgroundMusic)
        instanceBackgroundMusic->SetMute(false);
    Audio::instance->StopEffect();
    // The turn's words go into the history when the turn ends or is left.
    wordHistory.Flush();
    WordConversion::OnDownloadingData().RemoveOwner(this);
    WordConversion::OnDataDownloaded().RemoveOwner(this);
}

// Leaves the word visible. Going through off first makes the toggle really change even when it was
// on already.
void PlayScreenManager::FlipWordVisibility() {
    if (!showHidePassword_Toggle) return;
    showHidePassword_Toggle->SetIsOn(false);
    showHidePassword_Toggle->SetIsOn(true);
}

// The word is scored and kept for the review before DisplayWord, which replaces the current word
// or closes the turn and hands turnWords on. Saving last puts both the new score and the newly
// dealt word into the saved game.
void PlayScreenManager::OnCorrectButton() {
    if (currentWordShownAtPresent) {
        turnWords.push_back(currentWordShownAtPresent);
        EnterScore(currentWordShownAtPresent->name, true, 1);
        Buzz(kCorrectBuzz);
    }
    FlipWordVisibility();
    DisplayWord();
    SaveDealtWord();
}

void PlayScreenManager::OnWrongButton() {
    if (currentWordShownAtPresent) {
        // A wrong answer is kept for the review as well and is entered on the board with 0 points.
        turnWords.push_back(currentWordShownAtPresent);
        EnterScore(currentWordShownAtPresent->name, false, 0);
        Buzz(kWrongBuzz);
    }
    FlipWordVisibility();
    DisplayWord();
    SaveDealtWord();
}

void PlayScreenManager::CorrectTapped() {
    // Taps during the hold are dropped, not queued.
    if (answerHold_.IsOver()) OnCorrectButton();
}

void PlayScreenManager::WrongTapped() {
    if (answerHold_.IsOver()) OnWrongButton();
}

void PlayScreenManager::OnShowHideValueChanged(bool isOn) {
    Required(instanceUserOption, "PlayScreenManager::instanceUserOption")->SetActive(isOn);
}

void PlayScreenManager::OnToggleClicked(platform::Toggle* toggle) {
    // A change of language also switches a toggle off; that one is ignored and the newly lit
    // toggle does the work.
    if (!toggle || !toggle->IsOn()) return;
    language = ToggleLanguage(*toggle);
    // A player's own word has no translation, so the card stays as it is and the new language
    // counts from the next translated word.
    if (currentWordShownAtPresent && !currentWordShownAtPresent->isEditable) {
        if (showHidePassword_Toggle) showHidePassword_Toggle->SetIsOn(false);
        const Word& w = *currentWordShownAtPresent;
        const std::string t =
            WordConversion::GetTranslation(w.name, WordLanguageName(), w.category).name;
        ShowOnCard(instanceUserOption,
                   language == Language::FARSI ? FarsiLayout(t, false) : BreakBeforeParenthesis(t));
    }
    if (showHidePassword_Toggle) showHidePassword_Toggle->SetIsOn(true);
}

void PlayScreenManager::SelectToggleString() {
    const ScoreBoardTwo& board = board_;
    const int side = board.currentActiveSubRound;
    // A side without a preferred language leaves the toggles and the current language untouched.
    if (side < 0 || side >= static_cast<int>(board.languagePreferred.size())) return;
    const Language wanted = board.languagePreferred[side];
    // Switching from one lit toggle to another passes through none lit; a side language that no
    // toggle carries leaves none lit.
    const bool allowSwitchOff = instanceToggleGroup && instanceToggleGroup->allowSwitchOff;
    Required(instanceToggleGroup, "PlayScreenManager::instanceToggleGroup")->allowSwitchOff = true;
    for (platform::Toggle* toggle : allToggle) {
        if (!toggle) continue;
        if (ToggleLanguage(*toggle) == wanted) {
            language = wanted;
            toggle->SetIsOn(true);
        } else {
            toggle->SetIsOn(false);
        }
    }
    Required(instanceToggleGroup, "PlayScreenManager::instanceToggleGroup")->allowSwitchOff =
        allowSwitchOff;
}

std::optional<Language> PlayScreenManager::ToggleLanguage(const platform::Toggle& toggle) {
    // Breadth first: the toggle's own caption is its nearest label, whose key names a language.
    std::vector<const platform::Element*> queue{&toggle};
    // Walked by index because push_back may move the queue's storage, which would break iterators.
    for (size_t at = 0; at < queue.size(); ++at) {
        const platform::Element* e = queue[at];
        if (auto* key = e->GetBehaviour<ChangeLanguageComponent>())
            return LanguageFromName(key->key());
        for (const auto& child : e->Children()) queue.push_back(child.get());
    }
    return std::nullopt;
}

std::string PlayScreenManager::WordLanguageName() const {
    // With none set, a name no word list has: the word shows as stored.
    return language ? LanguageName(*language) : std::string();
}

// ---------------------------------------------------------------- shared with other screens

void PlayScreenManager::EnterScore(const std::string& word, bool isCorrect, int scoreToAward) {
    board_.EnterScore(word, isCorrect, scoreToAward);
}

void PlayScreenManager::SaveDealtWord() {
    // Once the turn has closed, closing it saved the game already (or, at the end, removed it).
    if (turnOpen_ && board_.gameInProgress) SaveGame();
}

// Takes the time left and stores the time used: with 60 second turns, 12 left is recorded as 48.
void PlayScreenManager::SetTimeInSeconds(float timeDuration) {
    board_.SetSubRoundTime(static_cast<float>(preferences_.GetTimerDurationSeconds()) -
                           timeDuration);
}

// Closes the turn, then saves or forgets the game, then opens the review or the next screen. Both
// ways of ending a turn come through here.
void PlayScreenManager::LoadNextRoundSubRound() {
    Hide();
    // Stops the SaveDealtWord that follows a last answer from saving again, which after the final
    // turn would bring back the game just forgotten.
    turnOpen_ = false;
    ScoreBoardTwo& board = board_;
    // Read before the status changes, so the review is opened for the turn just played and not for
    // the one that follows.
    const int round = board.currentActiveRound, side = board.currentActiveSubRound;
    const GAMESTATES r = board.SetSubRoundStatus(GAMECYCLE::COMPLETED);
    if (r == GAMESTATES::RESULT) {
        shownWords.clear();
        historyGameBegun_ = false;  // a replay is a new game
        SavedGame::Forget(dataFolder_);
    } else {
        // Saved after the status change, so a continued game finds this turn completed.
        SaveGame();
    }
    // A turn without answers has nothing to review. Otherwise the review receives the next state
    // and this method opens no further screen.
    if (preferences_.GetReviewTurns() && instanceTurnReviewManager && !turnWords.empty()) {
        instanceTurnReviewManager->Open(round, side, turnWords, r);
        return;
    }
    ShowAfterTurn(r);
}

// A new round or side goes back to the topic choice and a finished game to the results; other
// states open nothing.
void PlayScreenManager::ShowAfterTurn(GAMESTATES next) {
    if (next == GAMESTATES::ROUND || next == GAMESTATES::SUBROUND) {
        Required(instanceCategoryManager, "PlayScreenManager::instanceCategoryManager")
            ->OpenChoice();
    } else if (next == GAMESTATES::RESULT) {
        Required(instanceResultScreenManager, "PlayScreenManager::instanceResultScreenManager")
            ->Show();
    }
}

void PlayScreenManager::EnableLoadingScreen() { LoadingIconRotator::ins->EnableIndicator(true); }

void PlayScreenManager::DisableLoadingScreen() { LoadingIconRotator::ins->EnableIndicator(false); }

void PlayScreenManager::OnBannerAdAvailable() {
    if (adsManager) adsManager->ShowBannerAd();
}

void PlayScreenManager::ToggleSafeArea(bool state) {
    if (!m_ControlsPanelParent) return;
    const auto& device = device_;
    // The device reports (xMin, yMin, xMax, yMax) in pixels with y up from the bottom.
    const platform::Rect safe = device.SafeArea();
    const float xMin = safe.x, yMin = safe.y, xMax = safe.w, yMax = safe.h;
    // With state false, the bottom edge is raised by 20 pixels.
    const platform::Vec2 position{xMin, state ? yMin : yMin + 20};
    const platform::Vec2 size{xMax, yMax};  // the maximum corner, as the layout has always used
    const platform::Vec2 pixels = device.ScreenSize();
    // Leaves the panel as it was instead of dividing by zero.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    auto clamp01 = [](float v) { return std::clamp(v, 0.f, 1.f); };
    const platform::Vec2 upMin{clamp01(position.x / pixels.x), clamp01(position.y / pixels.y)};
    const platform::Vec2 upMax{clamp01((position.x + size.x) / pixels.x),
                               clamp01((position.y + size.y) / pixels.y)};
    // The canvas runs y down from the top: flip once, here.
    m_ControlsPanelParent->anchorMin = {upMin.x, 1.f - upMax.y};
    // The lower edge of the panel: 60 pixels up on a 2400 pixel screen is 0.025 from the bottom,
    // so 0.975 from the top.
    m_ControlsPanelParent->anchorMax = {upMax.x, 1.f - upMin.y};
    // With no offsets, the anchors alone decide where the panel's edges lie.
    m_ControlsPanelParent->offsetMin = {0, 0};
    m_ControlsPanelParent->offsetMax = {0, 0};
}

}  // namespace game
