#include "session/PlayerScoreView.h"

#include <charconv>

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "session/TimeText.h"
#include "preferences/PreferenceManager.h"

namespace game {

namespace {

// The counts arrive as decimal text; anything else shows as it came.
std::string CountText(const std::string& decimal, bool farsi) {
    int n = 0;
    const char* end = decimal.data() + decimal.size();
    const auto [at, error] = std::from_chars(decimal.data(), end, n);
    if (error != std::errc() || at != end || n < 0) return decimal;
    if (farsi) return FarsiFormat::ToFarsiDigits(n);
    return UILocalizationManager::ins->GetAppropriateNumber(n);
}

}  // namespace

void PlayerScoreView::SetData(const std::string& playerName, const std::string& correctWord,
                              const std::string& wrongWord, const std::string& totalScore,
                              WINNER winner, float timeOfPlayer) {
    const bool farsi = IsFarsi();
    if (instancePlayerName) instancePlayerName->text = playerName;
    if (instanceCorrectWord) instanceCorrectWord->text = CountText(correctWord, farsi);
    if (instanceWrongWord) instanceWrongWord->text = CountText(wrongWord, farsi);
    if (instanceTotalScore) instanceTotalScore->text = CountText(totalScore, farsi);
    if (instanceTimerText) instanceTimerText->text = TimeText(timeOfPlayer);
    if (winner != WINNER::WINNER) return;
    if (instanceWinner) instanceWinner->SetActive(true);
    if (instanceWinnerText) {
        std::string text = UILocalizationManager::ins->GetAppropriateText("Winner") + " !";
        if (farsi) text = FarsiFormat::ConvertStringToFormat(text);
        instanceWinnerText->text = text;
    }
}

}  // namespace game
