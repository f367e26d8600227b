#include "modes/Tour.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GamePlayManager.h"
#include "app/scene/Scene.h"
#include "editor/ShareScreenManager.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Overlaps.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"
#include "session/SavedGame.h"

namespace game {

namespace {

constexpr float kFrame = 1.f / 60;

// What the player types in the editor, in the interface language of the run.
struct TypedTopic {
    std::string name;
    std::vector<std::string> words;
};

TypedTopic TopicFor(const std::string& language) {
    if (language == "Farsi") return {"میوه", {"سیب", "موز", "هندوانه"}};
    return {"Fruit", {"Apple", "Banana", "Watermelon"}};
}

// The device the tour runs on, reporting a motion sensor and a vibrator so that the options a
// phone offers are seen; everything else is the real device's.
class WithMotionSensor : public platform::IDevice {
  public:
    explicit WithMotionSensor(platform::IDevice& device) : device_(device) {}
    void KeepScreenAwake(bool awake) override { device_.KeepScreenAwake(awake); }
    bool BackKeyPressed() const override { return device_.BackKeyPressed(); }
    void Quit() override { device_.Quit(); }
    bool QuitRequested() const override { return device_.QuitRequested(); }
    void SetLogEnabled(bool enabled) override { device_.SetLogEnabled(enabled); }
    platform::Rect SafeArea() const override { return device_.SafeArea(); }
    platform::Vec2 ScreenSize() const override { return device_.ScreenSize(); }
    bool HasMotionSensor() const override { return true; }
    bool CanVibrate() const override { return true; }

  private:
    platform::IDevice& device_;
};

// One language's walk through every screen and dialog, pressing the buttons a player presses;
// every step names what it was doing when it fails, so a broken screen is found from the
// message alone.
class TourRun {
  public:
    TourRun(const TourHooks& hooks, std::string dir, std::string language)
        : hooks_(hooks), dir_(std::move(dir)), language_(std::move(language)) {}

    bool Run() {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        if (!NewGame("/data", false)) return false;
        return MenuAndDialogs() && TwoPlayerGame() && TeamGame() && BannerGame();
    }

  private:
    Scene& S() { return game_->GetScene(); }

    // A fresh game on a fresh data folder, in the run's interface language; with `banner`, the
    // local test ad network is configured there before the game reads its settings.
    bool NewGame(const std::string& folder, bool banner) {
        game_ = &hooks_.newGame(dir_ + folder);
        if (banner) {
            platform::IDataFolder* data = game_->GetServices().dataFolder;
            const std::string ads =
                R"({"network":"test", "gameId":"tour-game", "bannerPlacementId":"tour-banner"})";
            if (!data || !data->WriteText("ads.json", ads))
                return Fail("could not write ads.json into the data folder");
        }
        // Read by the interface texts when the scene starts in the first frame.
        Preferences(*game_->GetServices().preferences).SetActiveLanguage(language_);
        Frames(3);
        return Expect(S().mainMenu, "the main menu at start-up");
    }

    // 01, 24, 23, 17, 02, 28: the bare main menu, muted, the loading indicator over it, the exit
    // question its back key asks, the settings, the game options.
    bool MenuAndDialogs() {
        if (!Capture("01-main-menu")) return false;
        if (!Tap(S().mainMenu, "BottomRow/VolumeToggle")) return false;
        Frames(2);
        if (!Capture("24-muted-menu") || !Tap(S().mainMenu, "BottomRow/VolumeToggle")) return false;

        // Shown while a word list loads, which is too quick to catch on its own.
        platform::Element* loading = S().loadingIndicator;
        if (!loading) return Fail("the scene has no loading indicator");
        loading->SetActive(true);
        Frames(12);
        if (!Capture("23-loading")) return false;
        loading->SetActive(false);
        Frames(1);

        PressBackKey();
        if (!Expect(S().exitPopUp, "the exit question after the back key")) return false;
        Frames(2);
        if (!Capture("17-exit-dialog")) return false;
        if (!Press(S().exitPopUp, "Card/NoButton") || !Gone(S().exitPopUp, "the exit question"))
            return false;

        if (!Press(S().mainMenu, "BottomRow/SettingsButton") ||
            !Expect(S().settingsScreen, "the settings"))
            return false;
        Frames(2);
        if (!Capture("02-settings")) return false;

        // The game options, as a phone with motion sensors shows them, with the review after
        // each turn switched on for the games below.
        platform::Services& services = platform::Services::Get();
        platform::IDevice* desktop = services.device;
        WithMotionSensor phone(*desktop);
        services.device = &phone;
        const bool shown = Press(S().settingsScreen, "GameOptionsButton") &&
                           Expect(S().gameOptions, "the game options") &&
                           Tap(S().gameOptions, "ReviewCard/Switch");
        if (shown) Frames(2);
        const bool captured = shown && Capture("28-game-options");
        const bool closed = captured && Press(S().gameOptions, "BackButton") &&
                            Gone(S().gameOptions, "the game options");
        services.device = desktop;
        if (!closed) return false;
        return Press(S().settingsScreen, "BackButton") && Gone(S().settingsScreen, "the settings");
    }

    // 03, 06, 25, 07, 10, 11, 21, 12, 22, 13, 29, 14, 09, 16: a short two-player game, one round
    // of three words a turn.
    bool TwoPlayerGame() {
        if (!Press(S().mainMenu, "OneOnOneButton") ||
            !Expect(S().gamePlaySettings, "the two-player set-up"))
            return false;
        if (!Slide(S().gamePlaySettings, "TimerCard/Slider", 1) ||
            !Slide(S().gamePlaySettings, "WordsCard/Slider", 3) ||
            !Slide(S().gamePlaySettings, "RoundsCard/Slider", 1))
            return false;
        if (!Capture("03-setup-two-players")) return false;
        if (!Press(S().gamePlaySettings, "NextButton")) return false;

        // Player 1's turn, chosen on the topic screen, after a look at its second page and at
        // the edit screen of a shipped topic.
        if (!Expect(S().categorySelection, "the topic screen")) return false;
        Frames(1);
        if (!Press(S().categorySelection, "Pages/NextPage")) return false;
        S().categoryManager->scrollSnap->scrollX = S().categoryManager->scrollSnap->rect.w;
        Frames(2);
        if (!Capture("25-topics-page-2") || !Press(S().categorySelection, "Pages/PreviousPage"))
            return false;
        S().categoryManager->scrollSnap->scrollX = 0;
        Frames(1);
        if (!EditShippedTopic(2)) return false;
        if (!TapTile(0)) return false;
        Frames(2);
        if (!Capture("06-topic-selection")) return false;
        if (!OpenSingleTopic(1)) return false;
        if (!Capture("07-single-topic")) return false;
        if (!Press(S().playCategory, "Card/BackButton") ||
            !Gone(S().playCategory, "the single topic"))
            return false;
        if (!Press(S().categorySelection, "PlayButton") ||
            !Expect(S().roundMenu, "the round announcement after play"))
            return false;
        Frames(10);
        if (!Capture("10-round")) return false;

        if (!PressAfterPause(S().roundMenu, "TapArea") ||
            !Expect(S().turnMenu, "the turn announcement"))
            return false;
        Frames(5);
        if (!Capture("11-turn")) return false;

        if (!PressAfterPause(S().turnMenu, "StartButton")) return false;
        Seconds(0.6f);
        if (!Capture("21-countdown")) return false;
        Seconds(2.6f);
        if (!Expect(S().playScreen, "the play screen after 3-2-1")) return false;
        Seconds(0.5f);
        if (!Capture("12-play")) return false;
        // The word hides itself after a few seconds; the card shows what to do instead.
        Seconds(3.5f);
        if (!Capture("22-hidden-word")) return false;

        // Into the last ten seconds: the clock sound, the pulse and the tilt run.
        PlayScreenManager& play = *S().playScreenManager;
        while (play.defaultDuration > 9.f && S().playScreen->IsActiveSelf()) Frames(1);
        if (!Expect(S().playScreen, "the play screen with 9 seconds left")) return false;
        if (auto* eye = S().playScreen->Find<platform::Toggle>("Controls/EyeToggle"))
            if (!eye->IsOn()) eye->Click();
        Frames(4);
        if (!Capture("13-play-last-seconds")) return false;

        for (const char* answer : {"CorrectButton", "CorrectButton", "WrongButton"})
            if (!PressAfterPause(S().playScreen, std::string("Controls/Answers/") + answer))
                return false;

        // The review of player 1's turn: the first word was marked with a slip of the thumb.
        if (!Expect(S().turnReview, "the review of player 1's turn")) return false;
        if (!Press(S().turnReview, "WordList/Content/ReviewWord")) return false;
        Frames(2);
        if (!Capture("29-turn-review")) return false;
        if (!Press(S().turnReview, "DoneButton") || !Gone(S().turnReview, "the review"))
            return false;

        // Player 2 plays one topic in a word language of their own.
        if (!Expect(S().categorySelection, "the topic screen for player 2")) return false;
        if (!OpenSingleTopic(2)) return false;
        if (!Press(S().playCategory, "Card/ChooseLanguageButton") ||
            !Expect(S().oneOnOneLanguage, "player 2's word language"))
            return false;
        if (!Tap(S().oneOnOneLanguage, "Languages/FarsiToggle")) return false;
        Frames(2);
        if (!Capture("09-language-one-on-one")) return false;
        if (!Press(S().oneOnOneLanguage, "NextButton") ||
            !Expect(S().turnMenu, "player 2's turn announcement") ||
            !PressAfterPause(S().turnMenu, "StartButton"))
            return false;
        Seconds(3.2f);
        if (!Expect(S().playScreen, "player 2's play screen")) return false;
        Seconds(1.5f);

        // The quit control halts the turn; no goes on with it.
        if (!Press(S().playScreen, "Controls/Top/QuitButton") ||
            !Expect(S().quitPopUp, "the quit question during a turn"))
            return false;
        Frames(2);
        if (!Capture("16-quit-dialog")) return false;
        if (!Press(S().quitPopUp, "Card/NoButton") || !Gone(S().quitPopUp, "the quit question"))
            return false;

        for (const char* answer : {"CorrectButton", "WrongButton", "WrongButton"}) {
            Seconds(1.5f);
            if (!PressAfterPause(S().playScreen, std::string("Controls/Answers/") + answer))
                return false;
        }
        if (!Expect(S().turnReview, "the review of player 2's turn")) return false;
        if (!Press(S().turnReview, "DoneButton")) return false;
        if (!Expect(S().resultScreen, "the results")) return false;
        Frames(5);
        if (!Capture("14-results")) return false;
        return Press(S().resultScreen, "Content/Ways/MainMenuButton") &&
               Gone(S().resultScreen, "the results");
    }

    // 04, 05, 08, 18, 19, 15: a three-team game up to its first topic, with a topic of the
    // player's own that is too small for the words a turn deals.
    bool TeamGame() {
        if (!Press(S().mainMenu, "TeamPlayButton") ||
            !Expect(S().teamGamePlaySettings, "the team set-up"))
            return false;
        platform::Element* setup = S().teamGamePlaySettings;
        if (!Tap(setup, "TeamsCard/TeamToggles/ThreeTeamsToggle") ||
            !Slide(setup, "TimerCard/Slider", 2) || !Slide(setup, "WordsCard/Slider", 5) ||
            !Slide(setup, "RoundsCard/Slider", 2))
            return false;
        if (!Capture("04-setup-teams")) return false;
        // One round, so the team game reaches its results in three turns.
        if (!Slide(setup, "RoundsCard/Slider", 1)) return false;
        if (!Press(setup, "NextButton") ||
            !Expect(S().languageSelection, "the teams' word languages"))
            return false;
        if (!Tap(S().languageSelection, "Teams/Team2/Languages/FarsiToggle") ||
            !Tap(S().languageSelection, "Teams/Team3/Languages/FinglishToggle"))
            return false;
        Frames(2);
        if (!Capture("05-language-teams")) return false;
        if (!Press(S().languageSelection, "NextButton") ||
            !Expect(S().categorySelection, "the topic screen of the team game"))
            return false;

        // A team picks the words of one topic.
        if (!OpenSingleTopic(3)) return false;
        if (!Press(S().playCategory, "Card/ChooseWordsButton") ||
            !Expect(S().wordSelection, "the word selection"))
            return false;
        if (!TickWords({0, 2, 3, 5})) return false;
        Frames(2);
        if (!Capture("08-word-selection")) return false;
        if (!Press(S().wordSelection, "BackButton") ||
            !Press(S().playCategory, "Card/BackButton") ||
            !Expect(S().categorySelection, "the topic screen after the word selection"))
            return false;

        // A topic of the player's own: named in the dialog, filled on the edit screen.
        const TypedTopic topic = TopicFor(language_);
        auto* create =
            S().categorySelection->Find<platform::Button>("TopicList/Content/CreateNewTopic");
        if (!create || !create->Click()) return Fail("the create tile refused the tap");
        Frames(1);
        if (!Expect(S().newTopicDialog, "the new topic dialog")) return false;
        if (language_ == "Farsi" && !Tap(S().newTopicDialog, "Card/Languages/FarsiToggle"))
            return false;
        if (!Type(S().newTopicDialog, "Card/NameInput", topic.name)) return false;
        Frames(2);
        if (!Capture("18-new-topic")) return false;
        if (!Press(S().newTopicDialog, "Card/DoneButton") ||
            !Expect(S().categoryEdit, "the edit screen of the new topic"))
            return false;
        for (const std::string& word : topic.words)
            if (!Type(S().categoryEdit, "Entry/WordInput", word) ||
                !PressAfterPause(S().categoryEdit, "Entry/AddButton"))
                return false;
        Frames(2);
        if (!Capture("19-category-edit")) return false;

        // 31, 32: the topic on its way to another phone, and its link arriving, pasted where a
        // new topic's name goes.
        if (!PressAfterPause(S().categoryEdit, "ShareButton") ||
            !Expect(S().shareScreen, "the share screen"))
            return false;
        Frames(2);
        if (!Capture("31-share-screen")) return false;
        const std::string link = S().shareScreenManager->Link();
        if (!Press(S().shareScreen, "BackButton") || !Gone(S().shareScreen, "the share screen"))
            return false;
        if (!Press(S().categoryEdit, "BackButton") || !Gone(S().categoryEdit, "the edit screen"))
            return false;
        // Back from the editor rebuilt the tiles: the create tile is a new one.
        create = S().categorySelection->Find<platform::Button>("TopicList/Content/CreateNewTopic");
        if (!create || !create->Click()) return Fail("the create tile refused the tap");
        Frames(1);
        if (!Type(S().newTopicDialog, "Card/NameInput", link) ||
            !Press(S().newTopicDialog, "Card/DoneButton") ||
            !Expect(S().questionBox, "the question about a pasted link"))
            return false;
        Frames(2);
        if (!Capture("32-import-question")) return false;
        if (!Press(S().questionBox, "Card/SecondButton") ||
            !Gone(S().questionBox, "the question about a pasted link"))
            return false;

        // Three words cannot fill a turn of five.
        if (!ChooseUserTopic() || !Press(S().categorySelection, "PlayButton") ||
            !Expect(S().alertBox, "the not-enough-words alert"))
            return false;
        Frames(2);
        if (!Capture("15-alert")) return false;
        if (!Press(S().alertBox, "Card/OkButton") || !Gone(S().alertBox, "the alert")) return false;

        // 26: the three teams play their turns through to the results.
        if (!ChooseUserTopic()) return false;  // off again
        if (!PlayToResults()) return false;
        Frames(5);
        if (!Capture("26-results-three-teams")) return false;
        return Press(S().resultScreen, "Content/Ways/MainMenuButton") &&
               Gone(S().resultScreen, "the results");
    }

    // Every side's turn in order, each on a shipped topic, answering every word, until the
    // results show.
    bool PlayToResults() {
        size_t tile = 0;
        for (int step = 0; step < 200; ++step) {
            if (S().resultScreen->IsActiveInHierarchy()) return true;
            if (S().alertBox->IsActiveInHierarchy()) return Fail("an alert stopped the game");
            if (S().playScreen->IsActiveInHierarchy()) {
                const char* answer = step % 3 == 0 ? "Controls/Answers/WrongButton"
                                                   : "Controls/Answers/CorrectButton";
                Seconds(0.4f);
                if (!Press(S().playScreen, answer)) return false;
            } else if (S().turnReview->IsActiveInHierarchy()) {
                // The review is on since the options were shown; the marks stand as played.
                if (!Press(S().turnReview, "DoneButton")) return false;
            } else if (S().turnMenu->IsActiveInHierarchy()) {
                if (!Press(S().turnMenu, "StartButton")) return false;
                Seconds(3.2f);
            } else if (S().roundMenu->IsActiveInHierarchy()) {
                if (!Press(S().roundMenu, "TapArea")) return false;
            } else if (S().categorySelection->IsActiveInHierarchy()) {
                // A different shipped topic for every side.
                if (!TapTile(1 + tile++ % 6) || !Press(S().categorySelection, "PlayButton"))
                    return false;
            } else {
                Frames(1);
            }
        }
        return Fail("the team game did not reach its results");
    }

    // 27: the edit screen of a shipped topic, from its tile's edit control, and back.
    bool EditShippedTopic(size_t tile) {
        CategoryManager* topics = S().categoryManager;
        if (!topics || topics->m_CategoryView_List.size() <= tile)
            return Fail("the topic screen has no tile " + std::to_string(tile));
        CategoryView* view = topics->m_CategoryView_List[tile];
        if (!ShowPageOf(view)) return false;
        auto* edit = view->element()->Find<platform::Button>("EditButtonHolder/EditButton");
        if (!edit || !edit->Click()) return Fail("the edit control of a shipped tile refused");
        Frames(3);
        if (!Expect(S().categoryEdit, "the edit screen of a shipped topic")) return false;
        if (!Capture("27-edit-shipped-topic")) return false;
        if (!Press(S().categoryEdit, "BackButton") || !Gone(S().categoryEdit, "the edit screen"))
            return false;
        return Expect(S().categorySelection, "the topic screen after editing");
    }

    // 20, 30: a turn of a fresh game on the local test ad network, once the banner is up; the
    // main menu after that game was cut off.
    bool BannerGame() {
        if (!NewGame("/data-banner", true)) return false;
        if (!Press(S().mainMenu, "OneOnOneButton") || !Press(S().gamePlaySettings, "NextButton") ||
            !TapTile(4) || !Press(S().categorySelection, "PlayButton") ||
            !PressAfterPause(S().roundMenu, "TapArea") ||
            !PressAfterPause(S().turnMenu, "StartButton"))
            return false;
        Seconds(3.2f);
        if (!Expect(S().playScreen, "the play screen of the banner game")) return false;
        for (int i = 0; i < 600 && !BannerShown(); ++i) Frames(1);
        if (!BannerShown()) return Fail("no test banner within ten seconds of play");
        Frames(5);
        if (!Capture("20-play-banner")) return false;

        // One answer, and the game is cut off: the next start offers to continue it.
        if (!Press(S().playScreen, "Controls/Answers/CorrectButton")) return false;
        platform::IDataFolder* data = game_->GetServices().dataFolder;
        const auto kept = data ? data->ReadText(SavedGame::FILE_NAME) : std::nullopt;
        if (!kept) return Fail("no saved game after an answer");
        // Every new game of the tour starts on an empty folder: the kept game is put back, and
        // the menu looks for it as it does at start-up.
        if (!NewGame("/data-continue", false)) return false;
        data = game_->GetServices().dataFolder;
        if (!data || !data->WriteText(SavedGame::FILE_NAME, *kept))
            return Fail("could not put the saved game back");
        SavedGame::Load(data);
        Frames(2);
        if (!Expect(S().mainMenu->Find("ContinueButton"), "the main menu's continue")) return false;
        return Capture("30-main-menu-continue");
    }

    bool BannerShown() {
        if (!S().adBanners) return false;
        for (const auto& child : S().adBanners->Children())
            if (child->IsActiveSelf()) return true;
        return false;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game_->Frame(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // The back key held for one frame, on the device the game runs on; a device whose key the
    // tour cannot press gets what the main menu does on it.
    void PressBackKey() {
        platform::IDevice* device = game_->GetServices().device;
        if (auto* sdl = dynamic_cast<platform::sdl::SdlDevice*>(device)) {
            sdl->PressBack();
            Frames(1);
            sdl->ClearBack();
        } else if (auto* headless = dynamic_cast<platform::HeadlessDevice*>(device)) {
            headless->backPressed = true;
            Frames(1);
            headless->backPressed = false;
        } else if (GamePlayManager::ins) {
            GamePlayManager::ins->ShowExitGamePanel();
            Frames(1);
        }
    }

    bool Fail(const std::string& what) {
        std::fprintf(stderr, "tour (%s): %s\n", language_.c_str(), what.c_str());
        return false;
    }
    bool Expect(platform::Element* panel, const std::string& what) {
        if (panel && panel->IsActiveInHierarchy()) return true;
        return Fail("expected " + what + " to be shown");
    }
    bool Gone(platform::Element* panel, const std::string& what) {
        if (panel && !panel->IsActiveInHierarchy()) return true;
        return Fail("expected " + what + " to be closed");
    }
    bool Press(platform::Element* panel, const std::string& path) {
        auto* button = panel ? panel->Find<platform::Button>(path) : nullptr;
        if (!button) return Fail("no button " + path);
        if (!button->Click()) return Fail("button " + path + " refused the tap");
        Frames(1);
        return true;
    }
    // A deliberate tap on what has just come into view (sooner counts as a double tap).
    bool PressAfterPause(platform::Element* panel, const std::string& path) {
        Seconds(0.4f);
        return Press(panel, path);
    }
    bool Tap(platform::Element* panel, const std::string& path) {
        auto* toggle = panel ? panel->Find<platform::Toggle>(path) : nullptr;
        if (!toggle) return Fail("no toggle " + path);
        if (!toggle->Click()) return Fail("toggle " + path + " refused the tap");
        Frames(1);
        return true;
    }
    // A drag of the slider to a value.
    bool Slide(platform::Element* panel, const std::string& path, float value) {
        auto* slider = panel ? panel->Find<platform::Slider>(path) : nullptr;
        if (!slider || !slider->interactable) return Fail("no usable slider " + path);
        slider->SetValue(value);
        Frames(1);
        return true;
    }
    // A tap on the field and the text typed into it.
    bool Type(platform::Element* panel, const std::string& path, const std::string& text) {
        auto* field = panel ? panel->Find<platform::InputField>(path) : nullptr;
        if (!field) return Fail("no text field " + path);
        if (!field->IsFocused() && !field->Click())
            return Fail("field " + path + " refused the tap");
        field->InsertText(text);
        Frames(1);
        if (field->Text() != text) return Fail("field " + path + " did not take '" + text + "'");
        return true;
    }

    // On the topic screen: brings a tile's page into view and switches the tile on.
    bool TapTile(size_t tile) {
        if (!Expect(S().categorySelection, "the topic screen")) return false;
        CategoryManager* topics = S().categoryManager;
        if (!topics || topics->m_CategoryView_List.size() <= tile)
            return Fail("the topic screen has no tile " + std::to_string(tile));
        CategoryView* view = topics->m_CategoryView_List[tile];
        if (!ShowPageOf(view)) return false;
        platform::Toggle* toggle = view->selectionToggle;
        if (!toggle || !toggle->Click())
            return Fail("tile " + std::to_string(tile) + " refused the tap");
        Frames(1);
        return true;
    }
    bool ChooseUserTopic() {
        CategoryManager* topics = S().categoryManager;
        for (size_t i = 0; topics && i < topics->m_CategoryView_List.size(); ++i) {
            const CategoryView* view = topics->m_CategoryView_List[i];
            if (view && view->category && view->category->isEditable) return TapTile(i);
        }
        return Fail("the topic screen has no tile of the player's own topic");
    }
    // The tile's play control: the single topic dialog.
    bool OpenSingleTopic(size_t tile) {
        CategoryManager* topics = S().categoryManager;
        if (!topics || topics->m_CategoryView_List.size() <= tile)
            return Fail("the topic screen has no tile " + std::to_string(tile));
        CategoryView* view = topics->m_CategoryView_List[tile];
        if (!ShowPageOf(view)) return false;
        auto* play = view->element()->Find<platform::Button>("PlayButton");
        if (!play || !play->Click()) return Fail("the play control of a tile refused the tap");
        Frames(2);
        return Expect(S().playCategory, "the single topic");
    }
    // The page arrows until the tile's page is current. The backend eases the list to its page
    // while it draws frames; the tour draws only its pictures, so it puts the list there.
    bool ShowPageOf(CategoryView* view) {
        platform::PageScrollList* list = S().categoryManager->scrollSnap;
        if (!list || !view) return Fail("the topic screen has no page list");
        int shown = 0, at = -1;
        for (const auto& child : list->content->Children()) {
            if (!child->IsActiveSelf()) continue;
            if (child.get() == view->element()) at = shown;
            ++shown;
        }
        if (at < 0) return Fail("a tile is not on the topic screen");
        const int page = list->PageOfItem(at);
        for (int i = 0; i < 10 && list->CurrentPage() != page; ++i)
            if (!Press(S().categorySelection,
                       list->CurrentPage() < page ? "Pages/NextPage" : "Pages/PreviousPage"))
                return false;
        if (list->CurrentPage() != page) return Fail("the page arrows did not reach a tile");
        list->scrollX = page * list->rect.w;
        Frames(1);
        return true;
    }
    // Ticks rows of the word selection list.
    bool TickWords(const std::vector<size_t>& rows) {
        platform::Element* holder = S().wordSelection->Find("WordList/Content");
        if (!holder) return Fail("the word selection has no list");
        for (size_t row : rows) {
            platform::Element* e = holder->Child(row);
            auto* toggle = e ? e->Find<platform::Toggle>("Toggle") : nullptr;
            if (!toggle || !toggle->Click())
                return Fail("word row " + std::to_string(row) + " refused the tap");
            Frames(1);
        }
        return true;
    }

    bool Capture(const std::string& name) {
        const std::string path = dir_ + "/" + name + ".png";
        if (!hooks_.capture(path)) return Fail("could not save " + path);
        return KeptApart(name);
    }

    // What is drawn side by side keeps apart: two shown siblings cover the same ground only
    // where the description lays one over the other.
    bool KeptApart(const std::string& name) {
        const auto overlaps = platform::OverlappingSiblings(*S().root);
        for (const platform::Overlap& o : overlaps)
            std::fprintf(stderr, "tour (%s): %s: %s overlaps %s\n", language_.c_str(), name.c_str(),
                         platform::PathOf(*o.first).c_str(), platform::PathOf(*o.second).c_str());
        return overlaps.empty() || Fail(name + ": shown siblings overlap");
    }

    const TourHooks& hooks_;
    std::string dir_;
    std::string language_;
    Game* game_ = nullptr;
};

}  // namespace

int RunTour(const std::string& outDir, const TourHooks& hooks) {
    if (!hooks.newGame || !hooks.capture) {
        std::fprintf(stderr, "tour: the executable gave no game or capture hook\n");
        return 1;
    }
    for (const char* language : {"English", "Farsi"}) {
        TourRun run(hooks, outDir + "/" + language, language);
        if (!run.Run()) return 1;
    }
    return 0;
}

}  // namespace game
