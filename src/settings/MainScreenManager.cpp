#include "settings/MainScreenManager.h"

#include "localisation/CaptionSize.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "presentation/Audio.h"
#include "presentation/Required.h"
#include "session/ITopicChoice.h"
#include "session/PlayScreenManager.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

namespace game {

namespace {}  // namespace

void MainScreenManager::onShow() {
    if (m_Volume_Toggle) m_Volume_Toggle->SetIsOn(preferences_.GetSoundOnOff() == 0);
    SetCaptionSizes();
    ShowWordmark();
}

void MainScreenManager::onFirstFrame() {
    // Finds out once whether a kept game can go on; a damaged one is set aside here.
    SavedGame::Load(dataFolder_);
    // A browser that wants leave to read motion asks at the player's first tap of this run.
    if (preferences_.GetTiltAnswers()) device_.RequestMotionPermission();
    // Built over the frames after this one: the menu shows no words.
    WordConversion::ReadyAllLanguagesSoon();
    Audio& audio = *Audio::instance;
    if (preferences_.GetSoundOnOff() == 1) {
        audio.StopSound(false);
        audio.PlayMusic();
    } else {
        audio.StopSound(true);
    }
    // The picture shows the language the run started in; a later change does not move it.
    const std::string language = preferences_.GetActiveLanguage();
    for (size_t i = 0; i < languageString.size(); ++i) {
        if (languageString[i] != language) continue;
        if (m_Language_Image) m_Language_Image->picture = languageSprites[i];
        break;
    }
}

void MainScreenManager::onFrame() {
    // The title's text follows a language change at once; so does its picture.
    ShowWordmark();
    if (m_Continue_Button && m_Continue_Button->IsActiveSelf() != SavedGame::Available())
        m_Continue_Button->SetActive(SavedGame::Available());
    if (device_.BackKeyPressed() && isMainMenuScreenVisible()) onExitRequested.Invoke();
}

void MainScreenManager::ShowWordmark() {
    if (!m_Wordmark_Image) return;
    const std::string language = preferences_.GetActiveLanguage();
    for (size_t i = 0; i < languageString.size(); ++i) {
        if (languageString[i] != language) continue;
        if (m_Wordmark_Image->picture != wordmarkSprites[i])
            m_Wordmark_Image->picture = wordmarkSprites[i];
        return;
    }
}

bool MainScreenManager::isMainMenuScreenVisible() const {
    const platform::Element* menu = element();
    const platform::Element* container = menu->Parent();
    if (!container) return true;
    bool after = false;
    for (const auto& child : container->Children()) {
        if (child.get() == menu) {
            after = true;
            continue;
        }
        if (after && child->IsActiveSelf()) return false;
    }
    return true;
}

void MainScreenManager::OneVsOne() {
    board_.IsGameOneVsOne(true);
    Required(instanceGamePlaySettingsManager, "MainScreenManager::instanceGamePlaySettingsManager")
        ->Show();
}

void MainScreenManager::TeamVsTeam() {
    board_.IsGameOneVsOne(false);
    Required(instanceTeamGamePlaySettingsManager,
             "MainScreenManager::instanceTeamGamePlaySettingsManager")
        ->Show();
}

void MainScreenManager::ContinueGame() {
    const auto state = SavedGame::Load(dataFolder_);
    if (!state) return;
    ScoreBoardTwo& board = board_;
    SavedGame::Apply(*state, board);
    // The rest of the game reads its settings from the store, so they go back to the game's own.
    preferences_.SetTotalPlayers(state->numberOfTeams);
    preferences_.SetPlayerRounds(state->numberOfRounds);
    preferences_.SetNumberWords(state->numberOfWordsPerSubRound);
    preferences_.SetTimerDurationSeconds(state->timerValueInSeconds);
    Required(instancePlayScreenManager, "MainScreenManager::instancePlayScreenManager")
        ->ContinueGame(state->shownWords);
    Required(instanceCategoryManager, "MainScreenManager::instanceCategoryManager")->OpenChoice();
}

void MainScreenManager::OnVolumeValueChanged(bool isOn) {
    Audio& audio = *Audio::instance;
    if (isOn) {
        preferences_.SetSoundOnOff(0);
        audio.StopMusic();
        audio.StopSound(true);
    } else {
        preferences_.SetSoundOnOff(1);
        audio.PlayMusic();
        audio.StopSound(false);
    }
}

// The menu stays shown under the settings screen, so it takes the new language's sizes here.
void MainScreenManager::OnSettingsCloseButtonClicked() { SetCaptionSizes(); }

void MainScreenManager::SetCaptionSizes() {
    ApplyCaptionSize(m_OneOnOne_Text, {69, 90});
    ApplyCaptionSize(m_TeamPlay_Text, {69, 90});
    ApplyCaptionSize(m_Title_Text, {150, 170});
}

}  // namespace game
