#include <cmath>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/TestBannerNetworkB.h"
#include "platform/Services.h"
#include "app/GamePlayManager.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "localisation/ChangeLanguageComponent.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "presentation/Audio.h"
#include "presentation/ButtonSizeHandler.h"
#include "presentation/Celebration.h"
#include "presentation/FixCanvasScaler.h"
#include "presentation/LoadingIconRotator.h"
#include "presentation/ObjectTilter.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"
#include "session/PlayerScoreView.h"
#include "session/ResultScreenManager.h"
#include "session/RoundManager.h"
#include "session/ShowHideText.h"
#include "session/TurnManager.h"
#include "preferences/PreferenceManager.h"

namespace game {

namespace {

using platform::Color;

using theme::TopLeft;

// Full width of the parent with side margins, fixed vertical span.
template <typename E>
E* Band(E* e, float y, float h, float margin = 40) {
    e->SetAnchors({0, 0}, {1, 0}, {margin, y}, {-margin, y + h});
    return e;
}

platform::Label* SizedText(platform::Element& parent, const std::string& name, UiKey key,
                           int englishSize, int farsiSize, Color color = theme::kText) {
    auto* label = theme::Text(parent, name, key.str(), englishSize, color);
    // Follows the language but keeps the size this screen gives it, through language changes too.
    label->AddBehaviour<ChangeLanguageComponent>(key, CaptionSize{englishSize, farsiSize});
    return label;
}

platform::Button* SizedButton(platform::Element& parent, const std::string& name, UiKey key,
                              Color color, int englishSize, int farsiSize) {
    auto* button = theme::MakeButton(parent, name, key.str(), color, englishSize);
    theme::ButtonLabel(*button)->AddBehaviour<ChangeLanguageComponent>(
        key, CaptionSize{englishSize, farsiSize});
    return button;
}

// The quit control of the in-game screens, top left within thumb reach of the other hand.
platform::Button* QuitButton(platform::Element& panel) {
    auto* quit = SizedButton(panel, "QuitButton", "Quit Game", theme::kCardLight, 44, 60);
    theme::Apply(*quit, theme::Look::SECONDARY_BUTTON);
    TopLeft(quit, 30, 45, 250, 120);
    // Two short lines crowd the pill; one line across most of its width reads better.
    auto* caption = theme::ButtonLabel(*quit);
    caption->wrap = false;
    caption->SetAnchors({0, 0}, {1, 1}, {24, 8}, {-24, -8});
    caption->minFontSize = 32;
    quit->onClick.Add([] {
        GamePlayManager::ins->ShowQuitPopUpPanel();
    });
    return quit;
}

const std::vector<Color> kConfettiColours{theme::kGold, theme::kAccent, theme::kSky,
                                          theme::kCorrect, theme::kText};

// The last seconds of a turn cannot be missed: the timer's digits and the card's edge turn red
// and the edge pulses (on the word's card and on the card that hides it), until the turn ends.
class LastSeconds : public platform::Screen {
  public:
    LastSeconds(const Scene& scene, PlayScreenManager& play, platform::Label& timer,
                platform::Element& timerCard, std::vector<platform::Element*> cards)
        : scene_(scene), play_(play), timer_(timer), timerCard_(timerCard), cards_(std::move(cards)),
          timerColour_(timer.textColor), timerEdge_(timerCard.outlineColor) {
        for (platform::Element* card : cards_) edges_.push_back({card->outlineColor, card->outlineWidth});
    }
    void onShow() override { Show(false); }
    void onHide() override {
        Show(false);
        // The clock ran out (not a quit, nor the last word): say so over what comes next.
        if (scene_.timesUpFlash && play_.defaultDuration <= 0) scene_.timesUpFlash->SetActive(true);
    }
    void onFrame() override {
        const bool last = play_.defaultDuration > 0 &&
                          play_.defaultDuration <= PlayScreenManager::WARNING_SECONDS;
        if (last) time_ += platform::Services::Get().clock->DeltaTime();
        Show(last);
    }

  private:
    void Show(bool last) {
        if (!last) time_ = 0;
        timer_.textColor = last ? kAlarm : timerColour_;
        timerCard_.outlineColor = last ? kAlarm : timerEdge_;
        // Twice a second, like a heartbeat. The edge grows in steps of kBeatStep units (about two
        // pixels on a phone) rather than by a fraction each frame: a change nobody can see would
        // still redraw the whole card.
        const float beat = 0.5f + 0.5f * std::sin(time_ * 4 * 3.14159265f);
        const float grown = kBeatStep * std::round(kBeatWidth * beat / kBeatStep);
        for (size_t i = 0; i < cards_.size(); ++i) {
            cards_[i]->outlineColor = last ? kAlarm : edges_[i].colour;
            cards_[i]->outlineWidth = last ? edges_[i].width + grown : edges_[i].width;
        }
    }
    struct Edge {
        Color colour;
        float width;
    };
    static constexpr Color kAlarm{255, 72, 72, 255};
    static constexpr float kBeatWidth = 10, kBeatStep = 2.5f;
    const Scene& scene_;
    PlayScreenManager& play_;
    platform::Label& timer_;
    platform::Element& timerCard_;
    std::vector<platform::Element*> cards_;
    std::vector<Edge> edges_;
    Color timerColour_, timerEdge_;
    float time_ = 0;
};

// The winner in lights under the score rows, where the screen is otherwise empty: a crown and
// the winning side's name large, in gold (every name on a tie). It reads the rows the results
// controller has just filled, so it sits after that controller on the panel.
class WinnerSpotlight : public platform::Screen {
  public:
    WinnerSpotlight(platform::Element& rows, platform::Element& spotlight, platform::Label& name)
        : rows_(rows), spotlight_(spotlight), name_(name) {}
    void onShow() override {
        std::string names;
        int shown = 0;
        for (const auto& row : rows_.Children()) {
            if (!row->IsActiveSelf()) continue;
            ++shown;
            const platform::Element* mark = row->FindChild("Winner");
            const auto* player = row->Find<platform::Label>("PlayerName");
            if (!mark || !mark->IsActiveSelf() || !player) continue;
            names += (names.empty() ? "" : "  ·  ") + player->text;
        }
        // Under the last row, down to the buttons.
        const float top = rows_.offsetMin.y + shown * (kRow + kRowGap) + 10;
        const float bottom = 1600;
        spotlight_.SetActive(!names.empty() && bottom - top >= 120);
        spotlight_.SetAnchors({0, 0}, {1, 0}, {40, top}, {-40, bottom});
        // Three rows leave room for the name alone.
        const bool crown = bottom - top >= 300;
        if (platform::Element* picture = spotlight_.FindChild("Crown")) picture->SetActive(crown);
        name_.offsetMin.y = crown ? 130 : 0;
        name_.text = names;
    }
    static constexpr float kRow = 270, kRowGap = 30;

  private:
    platform::Element& rows_;
    platform::Element& spotlight_;
    platform::Label& name_;
};

// Flashes its element once at every show, then hides it: in fast, held, out.
class Flash : public platform::Screen {
  public:
    Flash(platform::Label& caption, float seconds) : caption_(caption), seconds_(seconds) {}
    void onShow() override {
        time_ = 0;
        Fade();
    }
    void onFrame() override {
        time_ += platform::Services::Get().clock->DeltaTime();
        if (time_ >= seconds_) {
            element()->SetActive(false);
            return;
        }
        Fade();
    }

  private:
    void Fade() {
        const float in = std::min(1.f, time_ / 0.15f);
        const float out = std::clamp((seconds_ - time_) / 0.4f, 0.f, 1.f);
        const float a = std::min(in, out);
        element()->color.a = static_cast<uint8_t>(200 * a);
        caption_.textColor.a = static_cast<uint8_t>(255 * a);
        const float s = 0.8f + 0.2f * in;
        caption_.localScale = {s, s, 1};
    }
    platform::Label& caption_;
    float seconds_;
    float time_ = 0;
};

// The turn announcement names the topic about to be played, with its tile's picture: both are
// read from the topic screen's tile of the first chosen topic, as the player last saw them.
class TurnTopic : public platform::Screen {
  public:
    TurnTopic(const Scene& scene, platform::Element& row, platform::Image& picture,
              platform::Label& name)
        : scene_(scene), row_(row), picture_(picture), name_(name) {}
    void onShow() override {
        const CategoryManager* topics = scene_.categoryManager;
        const CategoryView* tile = nullptr;
        if (topics && !topics->ChosenTopics().empty())
            for (const CategoryView* view : topics->m_CategoryView_List)
                if (view && view->category == topics->ChosenTopics().front()) tile = view;
        row_.SetActive(tile && tile->instanceTextCategoryName);
        if (!row_.IsActiveSelf()) return;
        name_.text = tile->instanceTextCategoryName->text;
        picture_.picture = tile->instanceUserImage ? tile->instanceUserImage->picture : "";
    }

  private:
    const Scene& scene_;
    platform::Element& row_;
    platform::Image& picture_;
    platform::Label& name_;
};

// A phone banner (50 dp) is about as high as the local test network's bar.
constexpr float kBannerBand = 160;
static_assert(kBannerBand >= TestBannerNetworkB::kBannerHeight);

// The rows of the turn, with a band of `top` kept free for a banner at the top of the screen and
// one of `bottom` for a banner at the bottom; the word card gives up those heights, so neither
// banner covers the word, the eye or the answers.
void PlaceTurnControls(platform::Element& controls, float top, float bottom) {
    TopLeft(controls.FindChild("QuitButton"), 30, 45 + top, 250, 120);
    TopLeft(controls.FindChild("TimerCard"), 300, 30 + top, 750, 170);
    Band(controls.FindChild("LanguageBox"), 250 + top, 120);
    Band(controls.FindChild("WordCard"), 420 + top, 900 - top - bottom);
    Band(controls.FindChild("Dummy"), 420 + top, 900 - top - bottom);
    if (auto* eye = controls.FindChild("EyeToggle")) {
        eye->SetCentered({0.5f, 0}, {300, 170});
        eye->offsetMin.y += 1420 - bottom;
        eye->offsetMax.y += 1420 - bottom;
    }
    if (auto* wrong = controls.FindChild("WrongButton"))
        wrong->SetAnchors({0, 1}, {0.5f, 1}, {40, -330 - bottom}, {-15, -50 - bottom});
    if (auto* correct = controls.FindChild("CorrectButton"))
        correct->SetAnchors({0.5f, 1}, {1, 1}, {15, -330 - bottom}, {-40, -50 - bottom});
}

// Keeps the turn's rows clear of the banners: network B's hangs from the top while it is shown;
// network A's sits at the bottom and raises no event of its own, so whenever network A is in use
// its band stays free for the whole turn.
class BannerRoom : public platform::Screen {
  public:
    BannerRoom(platform::Element& controls, AdsManager& ads) : controls_(controls), ads_(ads) {
        ads_.onBannerAdShow.Add([this] {
            if (!controls_.IsActiveInHierarchy()) return;
            top_ = kBannerBand;
            Place();
        });
        ads_.onBannerAdHide.Add([this] {
            top_ = 0;
            Place();
        });
    }
    void onShow() override { Place(); }

  private:
    void Place() {
        PlaceTurnControls(controls_, top_, ads_.NetworkAConfigured() ? kBannerBand : 0);
    }
    platform::Element& controls_;
    AdsManager& ads_;
    float top_ = 0;
};

}  // namespace

void BuildRoundMenu(Scene& scene, platform::Element& panel) {
    // The whole screen is the tap target; everything drawn over it lets taps through.
    auto* tap = panel.Add<platform::Button>("TapArea");
    tap->pressedColor = {0, 0, 0, 0};

    auto* halo = theme::Panel(panel, "Halo", theme::kCard, 460);
    halo->SetCentered({0.5f, 0.47f}, {920, 920});
    halo->outlineColor = theme::kCardLight;
    halo->outlineWidth = 10;

    auto* round = panel.AddBehaviour<RoundManager>();
    round->instanceRoundName =
        Band(theme::Display(theme::Text(panel, "RoundName", "", 80, theme::kGold)), 200, 220);
    round->instanceRoundName->bold = true;
    // The disc is decoration behind the title: the title has the screen's width and one line,
    // shrinking rather than breaking.
    round->instanceMiddleText = theme::Display(theme::Text(panel, "MiddleText", "", 280));
    round->instanceMiddleText->SetCentered({0.5f, 0.47f}, {960, 460});
    round->instanceMiddleText->bold = true;
    round->instanceMiddleText->wrap = false;
    round->instanceMiddleText->minFontSize = 120;
    round->instanceMiddleText->AddBehaviour<PopIn>();
    halo->AddBehaviour<PopIn>(0.7f, 0.6f);

    auto* hint = SizedText(panel, "TapHint", "Tap to continue", 60, 80, theme::kTextDim);
    Band(hint, 1620, 140);

    tap->onClick.Add([round] { round->Tapped(); });
    QuitButton(panel);
    panel.AddBehaviour<Confetti>(kConfettiColours);
    scene.roundManager = round;
}

void BuildTurnMenu(Scene& scene, platform::Element& panel) {
    auto* turn = panel.AddBehaviour<TurnManager>();
    QuitButton(panel);

    turn->instanceTurnNumberTop =
        Band(theme::Display(theme::Text(panel, "TurnNumberTop", "", 80, theme::kGold)), 230, 240);
    turn->instanceTurnNumberTop->bold = true;

    auto* card = Band(theme::Panel(panel, "InstructionCard", theme::kCard, 60), 520, 700, 60);
    card->outlineColor = theme::kCardLight;
    card->outlineWidth = 6;
    turn->instanceTurnNumberMiddle = theme::Text(*card, "TurnNumberMiddle", "", 68);
    turn->instanceTurnNumberMiddle->SetAnchors({0, 0}, {1, 1}, {60, 50}, {-60, -50});
    turn->instanceTurnNumberMiddle->minFontSize = 40;

    // The topic: its picture, then its name, in reading order, centred under the card.
    auto* topic = panel.Add<platform::Element>("Topic");
    topic->SetAnchors({0, 0}, {1, 0}, {60, 1240}, {-60, 1380});
    topic->layout = platform::LayoutKind::HORIZONTAL;
    topic->mainAlign = platform::BoxAlign::CENTER;
    topic->spacing = 30;
    auto* topicPicture = theme::Picture(*topic, "Picture", "");
    topicPicture->preferredSize = 140;
    auto* topicName = theme::Text(*topic, "Name", "", 72, theme::kGold);
    topicName->preferredSize = 700;
    topicName->align = platform::HAlign::LEFT;
    topicName->bold = true;
    topicName->wrap = false;
    topicName->minFontSize = 44;
    topic->SetActive(false);
    panel.AddBehaviour<TurnTopic>(scene, *topic, *topicPicture, *topicName);

    turn->instanceStartButton =
        SizedButton(panel, "StartButton", "Start", theme::kAccent, 100, 120);
    turn->instanceStartButton->SetCentered({0.5f, 0}, {760, 280});
    turn->instanceStartButton->offsetMin.y += 1530;
    turn->instanceStartButton->offsetMax.y += 1530;
    turn->instanceStartButton->cornerRadius = 140;
    turn->instanceStartButton->onClick.Add([turn] { turn->StartTapped(); });

    // The 3-2-1 digit, huge, over everything else on the screen.
    auto* digit = theme::Text(panel, "ContinueTimerText", "", 420, theme::kText);
    digit->SetCentered({0.5f, 0.47f}, {680, 680});
    digit->color = theme::kAccent;
    digit->cornerRadius = 340;
    digit->outlineColor = theme::kGold;
    digit->outlineWidth = 14;
    digit->bold = true;
    digit->AddBehaviour<ButtonSizeHandler>()->m_ScaleValues_VectorArray = {{1.25f, 1.25f, 1},
                                                                           {1, 1, 1}};
    turn->instanceContinueTimerText = digit;
    scene.turnManager = turn;
}

void BuildPlayScreen(Scene& scene, platform::Element& panel) {
    auto* play = panel.AddBehaviour<PlayScreenManager>();
    auto* showHide = panel.AddBehaviour<ShowHideText>();

    auto* controls = panel.Add<platform::Element>("Controls");
    play->m_ControlsPanelParent = controls;

    QuitButton(*controls);

    // Timer: the clock and the remaining time, big enough to read across the room.
    auto* timer = theme::Panel(*controls, "TimerCard", theme::kCard, 70);
    timer->outlineColor = theme::kCardLight;
    timer->outlineWidth = 6;
    // A clock reading: the card moves with the reading order, the clock-then-digits inside it not.
    timer->direction = platform::LayoutDirection::LEFT_TO_RIGHT;
    auto* clock = TopLeft(theme::Picture(*timer, "Clock", "pictures/clock"), 20, 10, 150, 150);
    clock->AddBehaviour<ObjectTilter>();
    play->instanceClock = clock;
    // Room for the pulse to grow the text by 15 % inside the card.
    auto* time =
        TopLeft(theme::Display(theme::Text(*timer, "TimerText", "", 96)), 185, 0, 545, 170);
    time->bold = true;
    time->AddBehaviour<ButtonSizeHandler>()->m_ScaleValues_VectorArray = {{1.15f, 1.15f, 1},
                                                                          {1, 1, 1}};
    play->instanceTimerText = time;

    // Word languages, for words of the shipped topics only. The group is the box's last child:
    // the toggles unregister from it when they are freed, so it must outlive them.
    auto* languages = controls->Add<platform::Element>("LanguageBox");
    play->instanceLanguageSelectionBox = languages;
    const char* names[] = {"English", "Farsi", "Finglish"};
    const UiKey keys[] = {"English", "Farsi", "Finglish"};
    std::vector<platform::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = TopLeft(languages->Add<platform::Toggle>(names[i]), i * 340.f, 0, 320, 120);
        toggle->color = theme::kCard;
        toggle->cornerRadius = 60;
        auto* on = theme::Panel(*toggle, "On", theme::kSky, 60);
        toggle->graphic = on;
        on->SetActive(false);
        auto* caption = SizedText(*toggle, "Label", keys[i], 52, 64);
        caption->SetAnchors({0, 0}, {1, 1}, {theme::kCaptionInset, 0}, {-theme::kCaptionInset, 0});
        caption->bold = true;
        caption->minFontSize = 30;
        theme::CaptionReadsOnFace(*toggle, *caption, theme::kSky);
        toggle->onValueChanged.Add([play, toggle](bool) { play->OnToggleClicked(toggle); });
        play->allToggle.push_back(toggle);
        toggles.push_back(toggle);
    }
    auto* group = languages->Add<platform::ToggleGroup>("LanguageGroup");
    group->allowSwitchOff = false;  // the lit language stays lit when tapped
    for (platform::Toggle* toggle : toggles) toggle->SetGroup(group);
    play->instanceToggleGroup = group;

    // The word, and the card that covers it from onlookers.
    auto* word = theme::Panel(*controls, "WordCard", theme::kCardLight, 70);
    word->outlineColor = theme::kGold;
    word->outlineWidth = 8;
    auto* wordText = theme::Text(*word, "Word", "", 140);
    wordText->SetAnchors({0, 0}, {1, 1}, {40, 40}, {-40, -40});
    wordText->bold = true;
    wordText->minFontSize = 56;
    play->instanceUserOption = wordText;

    auto* dummy = theme::Panel(*controls, "Dummy", theme::kCard, 70);
    dummy->outlineColor = theme::kCardLight;
    dummy->outlineWidth = 8;
    // Held to the card's edges, so they keep their places on a card made shorter for a banner.
    theme::Text(*dummy, "QuestionMark", "?", 380, theme::kGold)
        ->SetAnchors({0, 0}, {1, 1}, {40, 60}, {-40, -300});
    SizedText(*dummy, "Hint", "Tap the eye to see the word", 60, 80, theme::kTextDim)
        ->SetAnchors({0, 1}, {1, 1}, {50, -280}, {-50, -60});
    dummy->SetActive(false);

    // The eye: shows the word for a few seconds; lit while the word is readable.
    auto* eye = controls->Add<platform::Toggle>("EyeToggle");
    eye->color = theme::kCard;
    eye->cornerRadius = 85;
    eye->outlineColor = theme::kSky;
    eye->outlineWidth = 6;
    auto* eyeOn = theme::Panel(*eye, "On", theme::kSky, 85);
    eye->graphic = eyeOn;
    eyeOn->SetActive(false);
    theme::Picture(*eye, "Eye", "pictures/eye")->SetCentered({0.5f, 0.5f}, {130, 130});
    play->showHidePassword_Toggle = eye;

    // The answers, big, where the thumb rests.
    auto* wrong = theme::CaptionButton(*controls, "WrongButton", "Wrong", theme::kWrong, 60);
    wrong->cornerRadius = 60;
    play->wrong_Text = theme::ButtonLabel(*wrong);
    wrong->onClick.Add([play] { play->WrongTapped(); });
    auto* correct =
        theme::CaptionButton(*controls, "CorrectButton", "Correct", theme::kCorrect, 60);
    correct->cornerRadius = 60;
    play->correct_Text = theme::ButtonLabel(*correct);
    correct->onClick.Add([play] { play->CorrectTapped(); });
    PlaceTurnControls(*controls, 0, 0);
    panel.AddBehaviour<LastSeconds>(scene, *play, *time, *timer,
                                    std::vector<platform::Element*>{word, dummy});

    showHide->m_Word = word;
    showHide->m_Dummy = dummy;
    showHide->m_ShowHidePassword_Toggle = eye;
    eye->onValueChanged.Add([showHide](bool on) { showHide->OnValueChanged(on); });
    eye->onValueChanged.Add([play](bool on) { play->OnShowHideValueChanged(on); });

    scene.playScreenManager = play;
}

void BuildResultScreen(Scene& scene, platform::Element& panel) {
    auto* results = panel.AddBehaviour<ResultScreenManager>();
    auto* content = panel.Add<platform::Element>("Content");
    content->AddBehaviour<FixCanvasScaler>();

    TopLeft(theme::Picture(*content, "Trophy", "pictures/trophy"), 430, 60, 220, 220);
    auto* title = Band(
        theme::Display(SizedText(*content, "Title", "Results", 110, 130, theme::kGold)), 290, 150);
    title->bold = true;

    // Column captions over the numbers of every row.
    auto* header = Band(content->Add<platform::Element>("Header"), 460, 70);
    const struct {
        UiKey key;
        float x, w;
    } columns[] = {
        {"Correct", 20, 200}, {"Wrong", 230, 200}, {"Score", 440, 200}, {"Time", 650, 330}};
    for (const auto& c : columns)
        TopLeft(SizedText(*header, c.key.str(), c.key, 40, 52, theme::kText), c.x, 0, c.w, 70)
            ->bold = true;

    auto* rows = Band(content->Add<platform::Element>("Rows"), 540, 900);
    rows->layout = platform::LayoutKind::VERTICAL;
    rows->spacing = WinnerSpotlight::kRowGap;
    results->instancePlayerScoreViewHolder = rows;
    results->templatePlayerScoreView = [](platform::Element& holder) {
        auto* row = theme::Panel(holder, "PlayerScoreView", theme::kCard, 44);
        row->preferredSize = WinnerSpotlight::kRow;
        auto* view = row->AddBehaviour<PlayerScoreView>();

        // The winner's mark: a gold frame, the winner picture and the winner text.
        auto* mark = theme::Panel(*row, "Winner", Color{255, 200, 61, 70}, 44);
        mark->outlineColor = theme::kGold;
        mark->outlineWidth = 10;
        TopLeft(theme::Picture(*mark, "WinnerPicture", "pictures/winner"), 860, 15, 110, 110);
        auto* winnerText =
            TopLeft(theme::Text(*mark, "WinnerText", "", 56, theme::kGold), 440, 20, 410, 100);
        winnerText->bold = true;
        winnerText->align = platform::HAlign::RIGHT;
        mark->SetActive(false);
        view->instanceWinner = mark;
        view->instanceWinnerText = winnerText;

        view->instancePlayerName = TopLeft(theme::Text(*row, "PlayerName", "", 64), 40, 20, 520, 100);
        view->instancePlayerName->align = platform::HAlign::LEFT;
        view->instancePlayerName->bold = true;
        view->instanceCorrectWord =
            TopLeft(theme::Display(theme::Text(*row, "CorrectWord", "", 72, theme::kCorrect)), 20, 140,
                    200, 110);
        view->instanceWrongWord =
            TopLeft(theme::Display(theme::Text(*row, "WrongWord", "", 72, theme::kWrong)), 230, 140,
                    200, 110);
        view->instanceTotalScore =
            TopLeft(theme::Display(theme::Text(*row, "TotalScore", "", 72, theme::kGold)), 440, 140,
                    200, 110);
        view->instanceTimerText = TopLeft(theme::Text(*row, "TimerText", "", 60), 650, 140, 330, 110);
        return view;
    };

    auto* replay = SizedButton(*content, "ReplayButton", "Replay", theme::kAccent, 64, 76);
    replay->SetAnchors({0, 1}, {0.5f, 1}, {40, -300}, {-15, -80});
    replay->cornerRadius = 60;
    replay->onClick.Add([results] { results->ReplayGame(); });
    auto* menu = SizedButton(*content, "MainMenuButton", "Main Menu", theme::kCardLight, 64, 76);
    menu->SetAnchors({0.5f, 1}, {1, 1}, {15, -300}, {-40, -80});
    menu->cornerRadius = 60;
    // The main menu lies beneath every screen: leaving the results is enough.
    menu->onClick.Add([results] { results->Hide(); });

    auto* spotlight = content->Add<platform::Element>("WinnerSpotlight");
    auto* crown = theme::Picture(*spotlight, "Crown", "pictures/winner");
    crown->SetAnchors({0.5f, 0}, {0.5f, 0}, {-70, 0}, {70, 140});
    crown->AddBehaviour<PopIn>(0.3f, 0.6f);
    auto* winner = theme::Text(*spotlight, "WinnerName", "", 110, theme::kGold);
    winner->SetAnchors({0, 0}, {1, 1}, {0, 130}, {0, 0});
    winner->verticalAlign = platform::VAlign::TOP;
    winner->bold = true;
    winner->minFontSize = 60;
    winner->AddBehaviour<PopIn>();
    panel.AddBehaviour<WinnerSpotlight>(*rows, *spotlight, *winner);
    panel.AddBehaviour<Confetti>(kConfettiColours, 90, 5.f);

    scene.resultScreenManager = results;
}

void BuildTimesUpFlash(Scene& scene, platform::Element& root) {
    auto* flash = root.Add<platform::Element>("TimesUp");
    flash->color = {255, 72, 72, 0};
    auto* caption = SizedText(*flash, "Caption", "Time's up!", 150, 170);
    caption->SetPreset(platform::AnchorPreset::CENTRED_CARD, {1000, 400});
    caption->bold = true;
    caption->minFontSize = 90;
    flash->AddBehaviour<Flash>(*caption, 1.4f);
    flash->SetActive(false);
    scene.timesUpFlash = flash;
}

void BuildLoadingIndicator(Scene& scene, platform::Element& panel) {
    panel.color = theme::kDim;
    panel.raycastTarget = true;  // nothing beneath is usable while a dictionary loads
    auto* card = theme::Panel(panel, "Card", theme::kCard, 60);
    card->SetCentered({0.5f, 0.5f}, {520, 560});
    auto* icon = theme::Picture(*card, "Icon", "pictures/loading");
    icon->SetCentered({0.5f, 0}, {260, 260});
    icon->offsetMin.y += 190;
    icon->offsetMax.y += 190;
    Band(SizedText(*card, "Label", "Loading", 56, 72, theme::kTextDim), 380, 120, 20);
    auto* rotator = panel.AddBehaviour<LoadingIconRotator>();
    rotator->loadingIcon = icon;
    scene.loadingIconRotator = rotator;
}

void WireTurnScreens(Scene& scene) {
    platform::IAudioChannel* music = scene.audio ? scene.audio->musicAudioSource : nullptr;

    scene.roundManager->instanceTurnManager = scene.turnMenu;

    scene.turnManager->instancePlayScreenManager = scene.playScreenManager;
    scene.turnManager->backgroundMusic = music;
    scene.turnManager->instanceCategoryManager = scene.categoryManager;
    scene.turnManager->m_QuitPopUpPanel = scene.quitPopUp;

    PlayScreenManager& play = *scene.playScreenManager;
    play.instanceBackgroundMusic = music;
    play.instanceResultScreenManager = scene.resultScreenManager;
    play.instanceCategoryManager = scene.categoryManager;
    play.adsManager = scene.adsManager;
    play.canvas = scene.root;
    // The controller fits the controls panel to the safe area on banner events; inside it the
    // rows make room for the banners. A banner shown to a hidden screen changes nothing; a banner
    // gone always gives the rows their height back.
    if (scene.adsManager && play.m_ControlsPanelParent)
        scene.playScreen->AddBehaviour<BannerRoom>(*play.m_ControlsPanelParent, *scene.adsManager);

    scene.resultScreenManager->instanceCategoryManager = scene.categoryManager;

    if (GamePlayManager* host = scene.gamePlayManager) {
        host->m_PlayScreenPanel = scene.playScreen;
        host->m_RoundMenu = scene.roundMenu;
        host->m_TurnMenu = scene.turnMenu;
        host->m_PlayScreenManager = scene.playScreenManager;
        host->background_Music = music;
    }
}

}  // namespace game
