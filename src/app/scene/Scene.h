#pragma once
#include <memory>

namespace platform {
class Element;
}

namespace game {

class GamePlayManager;
class Audio;
class WordConversion;
class DataManager;
class UILocalizationManager;
class AdsManager;
class MainScreenManager;
class SettingsScreenManager;
class GameOptionsScreenManager;
class GamePlaySettingsManager;
class TeamGamePlaySettingsManager;
class LanguageSelectionScreenManager;
class CategoryManager;
class PlayCategoryManager;
class WordSelectionScreenManager;
class OneOnOneLanguageSelectionScreenManager;
class CategoryEditScreenManager;
class RoundManager;
class TurnManager;
class PlayScreenManager;
class ResultScreenManager;
class TurnReviewManager;
class NewTopicPopUpManager;
class QuitPopUpManager;
class ExitPopupPanel;
class AlertBoxManager;
class LoadingIconRotator;
class ShareScreenManager;
class QuestionBoxManager;
class TopicImportManager;

// The code form of the game's scene file: every panel in its fixed order under one root (later
// panels draw above earlier ones; the main menu is the lowest screen, dialogs lie above the
// screens), each with its controller. The pointers are non-owning views into the tree; tests and
// the tour use them, and find the real buttons by path under the panels.
struct Scene {
    platform::Element* root = nullptr;

    // Services, active for the whole run (never drawn).
    platform::Element* services = nullptr;
    GamePlayManager* gamePlayManager = nullptr;
    Audio* audio = nullptr;
    WordConversion* wordConversion = nullptr;
    DataManager* dataManager = nullptr;
    UILocalizationManager* localization = nullptr;
    AdsManager* adsManager = nullptr;

    // Screens, lowest first.
    platform::Element* mainMenu = nullptr;
    MainScreenManager* mainScreenManager = nullptr;
    platform::Element* settingsScreen = nullptr;
    SettingsScreenManager* settingsScreenManager = nullptr;
    // Over the settings screen: review, word history and tilt.
    platform::Element* gameOptions = nullptr;
    GameOptionsScreenManager* gameOptionsScreenManager = nullptr;
    platform::Element* gamePlaySettings = nullptr;
    GamePlaySettingsManager* gamePlaySettingsManager = nullptr;
    platform::Element* teamGamePlaySettings = nullptr;
    TeamGamePlaySettingsManager* teamGamePlaySettingsManager = nullptr;
    platform::Element* languageSelection = nullptr;
    LanguageSelectionScreenManager* languageSelectionScreenManager = nullptr;
    platform::Element* categorySelection = nullptr;
    CategoryManager* categoryManager = nullptr;
    platform::Element* playCategory = nullptr;
    PlayCategoryManager* playCategoryManager = nullptr;
    platform::Element* wordSelection = nullptr;
    WordSelectionScreenManager* wordSelectionScreenManager = nullptr;
    platform::Element* oneOnOneLanguage = nullptr;
    OneOnOneLanguageSelectionScreenManager* oneOnOneLanguageManager = nullptr;
    platform::Element* categoryEdit = nullptr;
    CategoryEditScreenManager* categoryEditScreenManager = nullptr;
    // A topic on its way to another phone, above the editor that opens it.
    platform::Element* shareScreen = nullptr;
    ShareScreenManager* shareScreenManager = nullptr;
    // Links, pasted links and backups coming in; on the services.
    TopicImportManager* topicImportManager = nullptr;
    platform::Element* roundMenu = nullptr;
    RoundManager* roundManager = nullptr;
    platform::Element* turnMenu = nullptr;
    TurnManager* turnManager = nullptr;
    // Shown over every screen for a moment when a turn's clock runs out.
    platform::Element* timesUpFlash = nullptr;
    platform::Element* playScreen = nullptr;
    PlayScreenManager* playScreenManager = nullptr;
    platform::Element* resultScreen = nullptr;
    ResultScreenManager* resultScreenManager = nullptr;
    // Between turns, when the review is switched on.
    platform::Element* turnReview = nullptr;
    TurnReviewManager* turnReviewManager = nullptr;
    // Where ad banners appear: the top layer of the play screen.
    platform::Element* adBanners = nullptr;

    // Dialogs, above every screen.
    platform::Element* newTopicDialog = nullptr;
    NewTopicPopUpManager* newTopicPopUpManager = nullptr;
    platform::Element* quitPopUp = nullptr;
    QuitPopUpManager* quitPopUpManager = nullptr;
    platform::Element* exitPopUp = nullptr;
    ExitPopupPanel* exitPopupPanel = nullptr;
    platform::Element* alertBox = nullptr;
    AlertBoxManager* alertBoxManager = nullptr;
    platform::Element* questionBox = nullptr;
    QuestionBoxManager* questionBoxManager = nullptr;
    platform::Element* loadingIndicator = nullptr;
    LoadingIconRotator* loadingIconRotator = nullptr;
};

// Builds the whole scene under root; nothing runs until the host starts it.
std::unique_ptr<Scene> BuildScene(platform::Element& root);

}  // namespace game
