#pragma once
#include <functional>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "session/ITopicChoice.h"

namespace platform {
class IDataFolder;
}

namespace game {

class ScoreBoardTwo;

class PlayerScoreView;

// The results screen: ends the game, totals every side over all rounds, finds the winner and
// lists one row per side.
class ResultScreenManager : public platform::Screen {
  public:
    ResultScreenManager(Preferences preferences, ScoreBoardTwo& board,
                        platform::IDataFolder* dataFolder)
        : preferences_(preferences), board_(board), dataFolder_(dataFolder) {}

    platform::Element* instancePlayerScoreViewHolder = nullptr;
    // Makes one row as the last child of the holder and returns its view.
    std::function<PlayerScoreView*(platform::Element& holder)> templatePlayerScoreView;
    // The topic selection screen, shown on replay.
    ITopicChoice* instanceCategoryManager = nullptr;
    int numberOfPlayers = 0;

    // Per-side totals of the last computation, indexed by side.
    std::vector<int> playerIndex;
    std::vector<int> tempScoreArray;
    std::vector<int> tempScoreWrongArray;
    std::vector<float> timeOfPlayer;

    void onShow() override;

    void CalculateResult(int playerNumber);
    void InstantiatePlayerScoreView(int playerNumber, const std::vector<int>& scores,
                                    const std::vector<int>& index, const std::vector<float>& times,
                                    const std::vector<int>& wrongs);
    void DestroyPreviousTransform();
    void ReplayGame();

  private:
    Preferences preferences_;
    ScoreBoardTwo& board_;
    // Where the saved game is kept.
    platform::IDataFolder* dataFolder_;
};

}  // namespace game
