/*
 * Fills one side's row on the results: name, counts and time go into the labels, and the winner's
 * row also gets its mark and caption. Counts come in as text and pass through CountText, which
 * rewrites them in the digits of the interface language.
 */
#include "session/PlayerScoreView.h"

#include <charconv>

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"
#include "presentation/Required.h"
#include "session/TimeText.h"

namespace game {

namespace {

// The counts arrive as decimal text; anything else shows as it came.
std::string CountText(const std::string& decimal, bool farsi) {
    int n = 0;
    const char* end = decimal.data() + decimal.size();
    const auto [at, error] = std::from_chars(decimal.data(), end, n);
    // The whole text has to be a number that fits an int and is not negative: "12" is converted,
    // while "12a", "-3" and an empty text are returned unchanged.
    if (error != std::errc() || at != end || n < 0) return decimal;
    if (farsi) return FarsiFormat::ToFarsiDigits(n);
    return UILocalizationManager::ins->GetAppropriateNumber(n);
}

}  // namespace

void PlayerScoreView::SetData(const std::string& playerName, const std::string& correctWord,
                              const std::string& wrongWord, const std::string& totalScore,
                              WINNER winner, float timeOfPlayer) {
    const bool farsi = IsFarsi();
    Required(instancePlayerName, "PlayerScoreView::instancePlayerName")->text = playerName;
    Required(instanceCorrectWord, "PlayerScoreView::instanceCorrectWord")->text =
        CountText(correctWord, farsi);
    Required(instanceWrongWord, "PlayerScoreView::instanceWrongWord")->text =
        CountText(wrongWord, farsi);
    Required(instanceTotalScore, "PlayerScoreView::instanceTotalScore")->text =
        CountText(totalScore, farsi);
    Required(instanceTimerText, "PlayerScoreView::instanceTimerText")->text =
        TimeText(timeOfPlayer);
    // The mark is switched on below but not switched off here, so a row has to start with it
    // hidden and cannot be refilled from winner to loser.
    if (winner != WINNER::WINNER) return;
    Required(instanceWinner, "PlayerScoreView::instanceWinner")->SetActive(true);
    auto& winnerText = *Required(instanceWinnerText, "PlayerScoreView::instanceWinnerText");
    std::string text = UILocalizationManager::ins->GetAppropriateText("Winner") + " !";
    if (farsi) text = FarsiFormat::ConvertStringToFormat(text);
    winnerText.text = text;
}

}  // namespace game
