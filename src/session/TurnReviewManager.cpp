/*
 * Lets the players correct the marks of a finished turn before the game moves on. Open notes the
 * turn, its dealt words and a copy of its records, then shows the screen, where onShow builds the
 * rows from the scoreboard. A tap reaches OnWordClicked, which flips the mark on the shared
 * scoreboard, updates the row and refreshes the totals. OnDoneButton keeps the flips, while
 * SkipReview puts the copy back; both end in Close, which hands the play screen the state given to
 * Open.
 */
#include "session/TurnReviewManager.h"

#include <algorithm>

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "presentation/Audio.h"
#include "presentation/Required.h"
#include "session/PlayScreenManager.h"
#include "session/ReviewWordView.h"
#include "session/ScoreBoardTwo.h"
#include "session/TimeText.h"

namespace game {

namespace {

// Points into the board itself, so a write through the result changes the score records. Null when
// the board has no such round or side, which callers must check.
std::vector<WordRecords>* Records(ScoreBoardTwo& board, int round, int side) {
    auto& rounds = board.rounds;
    if (round < 0 || round >= static_cast<int>(rounds.size())) return nullptr;
    auto& subs = rounds[round].subrounds;
    if (side < 0 || side >= static_cast<int>(subs.size())) return nullptr;
    return &subs[side].TotalWordsShown;
}

// Farsi is tested first and needs no localisation manager; other languages fall back to plain
// decimal digits when there is none.
std::string Number(const Preferences& preferences, int n) {
    if (preferences.GetActiveLanguage() == "Farsi") return FarsiFormat::ToFarsiDigits(n);
    return UILocalizationManager::ins ? UILocalizationManager::ins->GetAppropriateNumber(n)
                                      : std::to_string(n);
}

}  // namespace

std::string TurnReviewManager::DisplayText(const Word& word, const std::string& language) {
    std::string text;
    if (word.isEditable) {
        text = FarsiFormat::TypedForDisplay(word.name);
    } else {
        text = WordConversion::GetTranslation(word.name, language, word.category).name;
        // Two passes turn a pair of underscores into brackets: the inner call places "(" and the
        // outer one then finds the second underscore, so "a _b_" becomes "a (b)".
        if (language == "Farsi" || word.categoryLanguage == "Farsi")
            text = FarsiFormat::ReplaceFirstUnderscoreWith(
                FarsiFormat::ReplaceFirstUnderscoreWith(text, "("), ")");
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void TurnReviewManager::Open(int round, int side, const std::vector<WordPtr>& words,
                             GAMESTATES next) {
    reviewedRound = round;
    reviewedSide = side;
    nextState = next;
    words_ = words;
    // Copied before Show, while the marks are still as played, because taps change the board's
    // records directly. A turn without records gives an empty copy.
    const auto* records = Records(board_, round, side);
    asPlayed_ = records ? *records : std::vector<WordRecords>{};
    Show();
}

void TurnReviewManager::onShow() {
    rows.clear();
    Required(instanceWordViewHolder, "TurnReviewManager::instanceWordViewHolder")
        ->DestroyChildren();
    const auto& board = board_;
    // The side's own language is used if the board has one for it, otherwise the active language.
    const std::string language =
        reviewedSide >= 0 && reviewedSide < static_cast<int>(board.languagePreferred.size())
            ? LanguageName(board.languagePreferred[reviewedSide])
            : preferences_.GetActiveLanguage();
    const auto* records = Records(board_, reviewedRound, reviewedSide);
    if (records && instanceWordViewHolder && templateReviewWordView) {
        for (size_t i = 0; i < records->size(); ++i) {
            const WordRecords& record = (*records)[i];
            ReviewWordView* row = templateReviewWordView(*instanceWordViewHolder);
            if (!row) continue;
            // The dealt word carries its topic, which its translation needs; the record alone
            // shows the stored word.
            const bool known = i < words_.size() && words_[i] && words_[i]->name == record.word;
            // Marking the fallback as editable makes DisplayText show record.word itself instead
            // of looking up a translation without a category.
            Word fallback;
            fallback.name = record.word;
            fallback.isEditable = true;
            row->SetData(DisplayText(known ? *words_[i] : fallback, language),
                         record.isCorrectlyAnswered);
            const int index = static_cast<int>(i);
            if (row->instanceButton)
                row->instanceButton->onClick.Add([this, index] { OnWordClicked(index); }, this);
            rows.push_back(row);
        }
    }
    if (instanceHeading && UILocalizationManager::ins) {
        const bool oneVsOne = board.IsGameOneVsOne();
        // Sides count from 0 but are shown from 1, so side 0 gets the number 1.
        instanceHeading->text = UILocalizationManager::ins->GetAppropriateText(
            oneVsOne ? UiKey("Player") : UiKey("Team"), reviewedSide + 1);
    }
    ShowTotals();
}

void TurnReviewManager::onHide() {
    // Cleared first, so that rows holds no pointers to views destroyed with the holder's children.
    rows.clear();
    Required(instanceWordViewHolder, "TurnReviewManager::instanceWordViewHolder")
        ->DestroyChildren();
}

void TurnReviewManager::onFrame() {
    if (device_.BackKeyPressed()) SkipReview();
}

void TurnReviewManager::ShowTotals() {
    const auto& board = board_;
    Required(instanceScoreText, "TurnReviewManager::instanceScoreText")->text =
        Number(preferences_, board.TurnScore(reviewedRound, reviewedSide));
    auto& timeText = *Required(instanceTimeText, "TurnReviewManager::instanceTimeText");
    // Stays 0 when the board has no such turn.
    float time = 0;
    if (reviewedRound >= 0 && reviewedRound < static_cast<int>(board.rounds.size()) &&
        reviewedSide >= 0 &&
        reviewedSide < static_cast<int>(board.rounds[reviewedRound].subrounds.size()))
        time = board.rounds[reviewedRound].subrounds[reviewedSide].timeToComplete;
    timeText.text = TimeText(time);
}

void TurnReviewManager::OnWordClicked(int index) {
    ScoreBoardTwo& board = board_;
    // If the board refuses the flip, the sound, the repaint and the save are all skipped.
    if (!board.FlipAnswer(reviewedRound, reviewedSide, index)) return;
    if (Audio::instance) Audio::instance->PlayEffect(Audio::TAP);
    const auto* records = Records(board_, reviewedRound, reviewedSide);
    if (records && index < static_cast<int>(rows.size()) && rows[index])
        rows[index]->SetMark((*records)[index].isCorrectlyAnswered);
    ShowTotals();
    // After the last turn the game is over and nothing is kept to continue.
    if (instancePlayScreenManager && nextState != GAMESTATES::RESULT)
        instancePlayScreenManager->SaveGame();
}

void TurnReviewManager::OnDoneButton() { Close(); }

void TurnReviewManager::SkipReview() {
    if (auto* records = Records(board_, reviewedRound, reviewedSide)) {
        // Worked out before the restore below, which would hide the difference. The sizes are
        // compared first because std::equal reads asPlayed_ for the full length of records. A word
        // tapped twice is back to its played mark and causes no save.
        const bool changed = records->size() != asPlayed_.size() ||
                             !std::equal(records->begin(), records->end(), asPlayed_.begin(),
                                         [](const WordRecords& a, const WordRecords& b) {
                                             return a.isCorrectlyAnswered == b.isCorrectlyAnswered;
                                         });
        *records = asPlayed_;
        if (changed && instancePlayScreenManager && nextState != GAMESTATES::RESULT)
            instancePlayScreenManager->SaveGame();
    }
    Close();
}

void TurnReviewManager::Close() {
    Hide();
    Required(instancePlayScreenManager, "TurnReviewManager::instancePlayScreenManager")
        ->ShowAfterTurn(nextState);
}

}  // namespace game
