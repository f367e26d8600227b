#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/Word.h"
#include "platform/device/Device.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "session/ScoreRecords.h"

namespace game {

class ScoreBoardTwo;

class PlayScreenManager;
class ReviewWordView;

// The review after a turn: every word answered in the turn, in order, with its mark; a tap on a
// word flips its mark on the scoreboard itself, so the totals, the results and the winner follow.
// Done goes on to what the finished turn led to; the back key does too, with the marks as played.
class TurnReviewManager : public platform::Screen {
  public:
    TurnReviewManager(Preferences preferences, ScoreBoardTwo& board, platform::IDevice& device)
        : preferences_(preferences), board_(board), device_(device) {}

    platform::Element* instanceWordViewHolder = nullptr;
    // Makes one row as the last child of the holder and returns its view.
    std::function<ReviewWordView*(platform::Element& holder)> templateReviewWordView;
    platform::Label* instanceHeading = nullptr;
    platform::Label* instanceScoreText = nullptr;
    platform::Label* instanceTimeText = nullptr;
    PlayScreenManager* instancePlayScreenManager = nullptr;

    // The turn under review and where the game goes after it.
    int reviewedRound = 0;
    int reviewedSide = 0;
    GAMESTATES nextState = GAMESTATES::SUBROUND;
    std::vector<ReviewWordView*> rows;

    // Shows the review of a closed turn: `words` are the words answered in it, in order.
    void Open(int round, int side, const std::vector<WordPtr>& words, GAMESTATES next);
    void onShow() override;
    void onHide() override;
    void onFrame() override;

    void OnWordClicked(int index);
    void OnDoneButton();
    // The back key: the review closes and the turn keeps the marks it was played with.
    void SkipReview();

    // The word as the acting side read it, on one line.
    static std::string DisplayText(const Word& word, const std::string& language);

  private:
    void ShowTotals();
    void Close();
    std::vector<WordRecords> asPlayed_;
    std::vector<WordPtr> words_;
    Preferences preferences_;
    ScoreBoardTwo& board_;
    platform::IDevice& device_;
};

}  // namespace game
