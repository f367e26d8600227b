#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/testnetworks/TestBannerNetworkB.h"
#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Finishing.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "platform/Services.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "presentation/Audio.h"
#include "presentation/ButtonSizeHandler.h"
#include "presentation/Celebration.h"
#include "presentation/FixCanvasScaler.h"
#include "presentation/LoadingIconRotator.h"
#include "presentation/ObjectTilter.h"
#include "session/PlayScreenManager.h"
#include "session/PlayerScoreView.h"
#include "session/ResultScreenManager.h"
#include "session/RoundManager.h"
#include "session/ShowHideText.h"
#include "session/TurnManager.h"

namespace game {

namespace {

using describe::At;
using platform::Color;

using describe::Aligned;
using describe::Along;
using describe::Bold;
using describe::Button;
using describe::Caption;
using describe::Displayed;
using describe::Filled;
using describe::Get;
using describe::Margined;
using describe::Node;
using describe::OnCanvas;
using describe::OneLine;
using describe::Outlined;
using describe::Panel;
using describe::Picture;
using describe::Rounded;
using describe::Row;
using describe::Shrinks;
using describe::Sized;
using describe::Stretched;
using describe::Styled;
using describe::Text;
using describe::Widget;
using finish::Edged;
using finish::Ending;
using finish::Group;
using finish::Hidden;
using finish::LitToggle;
using finish::Starting;
using finish::Then;
using finish::ThenLabel;
using theme::Look;
using theme::Role;

// The turn's rows, top down: the quit control beside the timer, the word languages, the word
// card, the eye and the answers. A band of `top` kept free for a banner at the top of the screen
// and one of `bottom` for a banner at the bottom come out of the word card, which takes what the
// fixed rows leave, so neither banner covers the word, the eye or the answers.
constexpr float kTurnTopGap = 30, kTurnFoot = 50;
// The quit control of the in-game screens, top left within thumb reach of the other hand.
constexpr float kQuitSide = 30, kQuitTop = 45, kQuitWidth = 250, kQuitHeight = 120;

// An answer button with its mark (a tick, a cross) over its caption, so the two answers differ by
// more than their colour.
Node Marked(Node n, const char* mark) {
    return Then(std::move(n), [mark](platform::Element& e) {
        auto* caption = theme::ButtonLabel(static_cast<platform::Button&>(e));
        auto* picture = theme::Picture(e, "Mark", mark);
        picture->SetAnchors({0.5f, 0}, {0.5f, 0}, {-55, 28}, {55, 138});
        picture->tint = caption->textColor;
        caption->SetAnchors({0, 0}, {1, 1}, {theme::kCaptionInset + 8, 138},
                            {-theme::kCaptionInset - 8, -16});
    });
}

// One of the two answers, in its colour and with its mark.
Node Answer(const char* name, UiKey key, Color colour, const char* mark) {
    return Along(
        Marked(Rounded(Filled(Button(name, key, {}, Look::PRIMARY_BUTTON, 60), colour), 60), mark),
        485);
}

// The quit control of the in-game screens, top left within thumb reach of the other hand.
Node QuitButton() {
    return Then(Sized(Button("QuitButton", "Quit Game", {}, Look::SECONDARY_BUTTON, 44),
                      Role::IN_GAME_CONTROL),
                [](platform::Element& e) {
                    // Two short lines crowd the pill; one line across most of its width reads
                    // better, clear of its rounded ends.
                    auto* caption = theme::ButtonLabel(static_cast<platform::Button&>(e));
                    caption->wrap = false;
                    caption->SetAnchors({0, 0}, {1, 1}, {32, 8}, {-32, -8});
                    caption->minFontSize = 32;
                });
}

void WireQuit(const platform::Element& screen) {
    Get<platform::Button>(screen, "QuitButton").onClick.Add([] {
        GamePlayManager::ins->ShowQuitPopUpPanel();
    });
}

// A label that grows and settles back at every change of its text.
Node Pulsing(Node n, float scale) {
    return Then(std::move(n), [scale](platform::Element& e) {
        e.AddBehaviour<ButtonSizeHandler>(*Platform().clock)->m_ScaleValues_VectorArray = {
            {scale, scale, 1}, {1, 1, 1}};
    });
}

Node Popping(Node n, float from = 0.4f, float seconds = 0.45f) {
    return Then(std::move(n), [from, seconds](platform::Element& e) {
        e.AddBehaviour<PopIn>(*Platform().clock, from, seconds);
    });
}

const std::vector<Color> kConfettiColours{theme::kGold, theme::kAccent, theme::kSky,
                                          theme::kCorrect, theme::kText};
// The round's confetti falls behind its gold and white title: a piece of the letters' colour in
// the gap between the number and the word read as part of them, so that "دور ۱" looked like
// "دور۱". Its pieces keep to the colours the title is not written in.
const std::vector<Color> kRoundConfettiColours{theme::kAccent, theme::kSky, theme::kCorrect};

// The last seconds of a turn cannot be missed: the timer's digits and the card's edge turn red
// and the edge pulses (on the word's card and on the card that hides it), until the turn ends.
class LastSeconds : public platform::Screen {
  public:
    LastSeconds(const platform::FrameClock& clock, const Scene& scene, PlayScreenManager& play,
                platform::Label& timer, platform::Element& timerCard,
                std::vector<platform::Element*> cards, platform::Element& tint)
        : clock_(clock),
          scene_(scene),
          play_(play),
          timer_(timer),
          tint_(tint),
          timerCard_(timerCard),
          cards_(std::move(cards)),
          timerColour_(timer.textColor),
          timerEdge_(timerCard.outlineColor) {
        for (platform::Element* card : cards_)
            edges_.push_back({card->outlineColor, card->outlineWidth});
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
        if (last) time_ += clock_.DeltaTime();
        Show(last);
    }

  private:
    void Show(bool last) {
        if (!last) time_ = 0;
        // One flat fill that only switches on and off: no redraw of the whole screen each frame.
        if (tint_.IsActiveSelf() != last) tint_.SetActive(last);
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

  public:
    // The whole screen warms while the last seconds run: faint, so the card still stands out.
    static constexpr Color kTint{kAlarm.r, kAlarm.g, kAlarm.b, 30};

  private:
    static constexpr float kBeatWidth = 10, kBeatStep = 2.5f;
    const platform::FrameClock& clock_;
    const Scene& scene_;
    PlayScreenManager& play_;
    platform::Label& timer_;
    platform::Element& tint_;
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
    WinnerSpotlight(platform::Element& rows, platform::Element& spotlight, platform::Label& name,
                    platform::Element& tieNote)
        : rows_(rows), spotlight_(spotlight), name_(name), tieNote_(tieNote) {}
    void onShow() override {
        std::string names;
        int shown = 0;
        const platform::Element* winner = nullptr;
        for (const auto& row : rows_.Children()) {
            if (!row->IsActiveSelf()) continue;
            ++shown;
            const platform::Element* mark = row->FindChild("Winner");
            const auto* player = row->Find<platform::Label>("PlayerName");
            if (!mark || !mark->IsActiveSelf() || !player) continue;
            names += (names.empty() ? "" : "  ·  ") + player->text;
            winner = row.get();
        }
        // A winner on points alone needs no word; one who shares the points and won on time does.
        const bool onTime = winner && SettledOnTime(*winner);
        tieNote_.SetActive(onTime);
        name_.offsetMax.y = onTime ? -kTieNote : 0;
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
    static constexpr float kRow = 270, kRowGap = 30, kTieNote = 70;

  private:
    static const std::string& Shown(const platform::Element& row, const char* cell) {
        static const std::string none;
        const auto* label = row.Find<platform::Label>(std::string("Numbers/") + cell);
        return label ? label->text : none;
    }
    // Another side has the winner's score but not its time.
    bool SettledOnTime(const platform::Element& winner) const {
        for (const auto& row : rows_.Children()) {
            if (!row->IsActiveSelf() || row.get() == &winner) continue;
            if (Shown(*row, "TotalScore") == Shown(winner, "TotalScore") &&
                Shown(*row, "TimerText") != Shown(winner, "TimerText"))
                return true;
        }
        return false;
    }

    platform::Element& rows_;
    platform::Element& spotlight_;
    platform::Label& name_;
    platform::Element& tieNote_;
};

// Flashes its element once at every show, then hides it: in fast, held, out.
class Flash : public platform::Screen {
  public:
    Flash(const platform::FrameClock& clock, platform::Label& caption, float seconds)
        : clock_(clock), caption_(caption), seconds_(seconds) {}
    void onShow() override {
        time_ = 0;
        Fade();
    }
    void onFrame() override {
        time_ += clock_.DeltaTime();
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
    const platform::FrameClock& clock_;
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

// The banners' bands lie outside the first and the last row.
void PlaceTurnControls(platform::Element& controls, float top, float bottom) {
    Get(controls, "Top").margin.top = kTurnTopGap + top;
    Get(controls, "Answers").margin.bottom = kTurnFoot + bottom;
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

// The whole screen is the tap target; everything drawn over it lets taps through.
Node TapArea() {
    return Widget("TapArea", {}, [](platform::Element& parent, const std::string& name) {
        auto* tap = parent.Add<platform::Button>(name);
        tap->pressedColor = {0, 0, 0, 0};
        return tap;
    });
}

// The quit control as the first part of a screen's column, at its start.
Node QuitAtTop() {
    return Margined(Along(QuitButton(), kQuitHeight, kQuitWidth),
                    {.start = kQuitSide, .top = kQuitTop});
}

// The round's screen is one column: quit, the round's name, its number inside the disc and the
// hint at the foot; the tap target, the disc and the confetti lie under them.
constexpr float kRoundDiscY = 0.47f * 1920, kRoundNumberHeight = 620;
Node RoundMenu() {
    constexpr float kNameTop = 200, kNameHeight = 220;
    std::vector<Node> parts{
        describe::Anchored(TapArea()),
        describe::Anchored(Popping(
            describe::Overlapping(Outlined(
                Rounded(
                    Panel("Halo",
                          At({.width = 920, .height = 920, .centre = OnCanvas(540, kRoundDiscY)}),
                          Look::OUTLINED_CARD),
                    460),
                10)),
            0.7f, 0.6f)),
        // Over the disc, under every word: the celebration never hides the round's number.
        describe::Anchored(describe::Overlapping(Group("Celebration", {}, {}))),
        QuitAtTop(),
        describe::Stacked(Displayed(Bold(Text("RoundName", {}, 80, theme::kGold))),
                          kNameTop - kQuitTop - kQuitHeight, kNameHeight, 40),
        // The round's hero, inside its disc: one line, shrinking rather than breaking or running
        // past the rim; tall enough for a Persian line at a size well above the title's.
        describe::Stacked(Popping(OneLine(Displayed(Bold(Text("MiddleText", {}, 280), 120)))),
                          kRoundDiscY - kRoundNumberHeight / 2 - kNameTop - kNameHeight,
                          kRoundNumberHeight, 150),
        describe::Space(),
        Margined(Along(Sized(Caption("TapHint", "Tap to continue", {}, 60, theme::kTextDim),
                             theme::CaptionSize{60, 80}),
                       140),
                 {.start = 40, .end = 40, .bottom = 160}),
    };
    return Aligned(describe::Column("", {}, 0, std::move(parts)), platform::BoxAlign::START,
                   platform::BoxAlign::START);
}

// The turn's screen is one column: quit, whose turn, what to do, the topic and Start at the
// foot; the topic's room stays between the card and Start while it is hidden, and the count-down
// lies over the card.
constexpr float kCardTop = 520, kInstructionHeight = 620;
// Inside the card at rest; at the top of its pulse it still keeps clear of the topic.
constexpr float kCountDisc = 560;
Node TurnMenu() {
    std::vector<Node> parts{
        QuitAtTop(),
        describe::Stacked(Displayed(Bold(Text("TurnNumberTop", {}, 80, theme::kGold))),
                          230 - kQuitTop - kQuitHeight, 240, 40),
        describe::Stacked(
            Outlined(Rounded(Panel("InstructionCard", {}, Look::OUTLINED_CARD,
                                   {Shrinks(Text("TurnNumberMiddle",
                                                 At({.inset = 60, .top = 30, .bottom = 30}), 68),
                                            40)}),
                             60),
                     6),
            50, kInstructionHeight, 60),
        // The topic: its picture, then its name, in reading order.
        describe::Stacked(
            Hidden(Aligned(
                Row("Topic", {}, 30,
                    {
                        Along(Picture("Picture", "", {}), 140),
                        Along(Starting(OneLine(Bold(Text("Name", {}, 72, theme::kGold), 44))), 700),
                    }),
                platform::BoxAlign::CENTER)),
            50, 140, 60),
        describe::Space(),
        Margined(Along(Rounded(Sized(Button("StartButton", "Start", {}, Look::PRIMARY_BUTTON, 100),
                                     theme::CaptionSize{100, 120}),
                               140),
                       280),
                 {.start = 160, .end = 160, .bottom = 250}),
        // The 3-2-1 digit on a disc inside the card. In the body face: the display face has no
        // Persian digits, and its fallback's stand too high on the disc.
        describe::Anchored(describe::Overlapping(Pulsing(
            Edged(Rounded(Filled(Bold(Text("ContinueTimerText",
                                           At({.width = kCountDisc,
                                               .height = kCountDisc,
                                               .centre = OnCanvas(
                                                   540, kCardTop + kInstructionHeight / 2)}),
                                           420)),
                                 theme::kAccent),
                          kCountDisc / 2),
                  theme::kGold, 14),
            1.25f))),
    };
    return Aligned(describe::Column("", {}, 0, std::move(parts)), platform::BoxAlign::START,
                   platform::BoxAlign::START);
}

constexpr UiKey kWordLanguages[] = {"English", "Farsi", "Finglish"};

// One word language of the play screen: a pill lit in sky blue while chosen.
Node WordLanguage(UiKey language) {
    return Rounded(
        Filled(LitToggle(language.str(), {}, theme::kSky, 60,
                         {ThenLabel(Sized(Bold(Caption("Label", language,
                                                       At({.left = theme::kCaptionInset,
                                                           .top = 0,
                                                           .right = theme::kCaptionInset,
                                                           .bottom = 0}),
                                                       52),
                                               30),
                                          theme::CaptionSize{52, 64}),
                                    [](platform::Label& caption) {
                                        theme::CaptionReadsOnFace(
                                            static_cast<platform::Toggle&>(*caption.Parent()),
                                            caption, theme::kSky);
                                    })}),
               theme::kCard),
        60);
}

// Timer: the clock and the remaining time, big enough to read across the room. A clock reading:
// the card moves with the reading order, the clock-then-digits inside it not.
Node TimerCard() {
    const Node clock = Margined(Along(Then(Picture("Clock", "pictures/clock", {}),
                                           [](platform::Element& e) {
                                               e.AddBehaviour<ObjectTilter>(*Platform().scheduler);
                                           }),
                                      150, 150),
                                {.start = 20, .top = 10});
    // Room for the pulse to grow the text by 15 % inside the card.
    const Node time = Margined(
        Along(Pulsing(Displayed(Bold(Text("TimerText", {}, 96))), 1.15f), 545), {.start = 15});
    const Node card =
        Outlined(Rounded(Styled(Aligned(Row("TimerCard", {}, 0, {clock, time}),
                                        platform::BoxAlign::START, platform::BoxAlign::START),
                                Look::OUTLINED_CARD),
                         70),
                 6);
    return Then(
        card, [](platform::Element& e) { e.direction = platform::LayoutDirection::LEFT_TO_RIGHT; });
}

Node PlayControls() {
    std::vector<Node> languages;
    for (const UiKey language : kWordLanguages)
        languages.push_back(Along(WordLanguage(language), 320));
    // The group is the box's last child: the toggles unregister from it when they are freed, so
    // it must outlive them.
    languages.push_back(
        Widget("LanguageGroup", {}, [](platform::Element& parent, const std::string& name) {
            auto* group = parent.Add<platform::ToggleGroup>(name);
            group->allowSwitchOff = false;  // the lit language stays lit when tapped
            return group;
        }));
    Node question = Text("QuestionMark", {}, 380, theme::kGold);
    question.text = "?";
    // The word's card and the card that hides it take turns in the same room: one of the two is
    // shown at a time.
    const auto cardRoom = [](Node card) {
        return Stretched(Margined(std::move(card), {.start = 40, .top = 50, .end = 40}));
    };
    std::vector<Node> rows{
        Margined(
            Along(Aligned(Row("Top", {}, 20,
                              {
                                  Along(Margined(QuitButton(), {.top = kQuitTop - kTurnTopGap}),
                                        kQuitWidth, kQuitHeight),
                                  Along(TimerCard(), 750),
                              }),
                          platform::BoxAlign::START, platform::BoxAlign::START),
                  170),
            {.start = kQuitSide, .top = kTurnTopGap, .end = kQuitSide}),
        // Word languages, for words of the shipped topics only.
        Margined(Along(Row("LanguageBox", {}, 20, std::move(languages)), 120),
                 {.start = 40, .top = 50, .end = 40}),
        // The word, and the card that covers it from onlookers.
        cardRoom(Edged(Rounded(Filled(Panel("WordCard", {}, Look::CARD,
                                            {Bold(Text("Word", At({.inset = 40}), 140), 56)}),
                                      theme::kCardLight),
                               70),
                       theme::kGold, 8)),
        // Its insides held to its edges, so they keep their places on a card made shorter for a
        // banner.
        cardRoom(Hidden(Outlined(
            Rounded(Styled(describe::Column(
                               "Dummy", {}, 0,
                               {Stretched(Margined(question, {.start = 40, .top = 60, .end = 40})),
                                Margined(Along(Sized(Caption("Hint", "Tap the eye to see the word",
                                                             {}, 60, theme::kTextDim),
                                                     theme::CaptionSize{60, 80}),
                                               220),
                                         {.start = 50, .top = 20, .end = 50, .bottom = 60})}),
                           Look::OUTLINED_CARD),
                    70),
            8))),
        // The eye: shows the word for a few seconds; lit while the word is readable.
        Margined(Along(Edged(Rounded(Filled(LitToggle("EyeToggle", {}, theme::kSky, 85,
                                                      {Picture("Eye", "pictures/eye",
                                                               At({.width = 130, .height = 130}))}),
                                            theme::kCard),
                                     85),
                             theme::kSky, 6),
                       170, 300),
                 {.top = 50}),
        // The answers, big, where the thumb rests.
        Margined(
            Along(Row("Answers", {}, 30,
                      {
                          Answer("WrongButton", "Wrong", theme::kWrong, "pictures/close"),
                          Answer("CorrectButton", "Correct", theme::kCorrect, "pictures/check"),
                      }),
                  280),
            {.start = 40, .top = 50, .end = 40, .bottom = kTurnFoot}),
    };
    return Aligned(describe::Column("Controls", {}, 0, std::move(rows)), platform::BoxAlign::START,
                   platform::BoxAlign::CENTER);
}

// The columns of the results, shared by the captions over them and the numbers of every row.
struct ResultColumn {
    UiKey key;
    float width;
};
constexpr ResultColumn kResultColumns[] = {
    {"Correct", 200}, {"Wrong", 200}, {"Score", 200}, {"Time", 330}};
constexpr float kColumnGap = 10;

// The wrong answers' red, lighter than the button's so a thin numeral reads on the dark rows.
constexpr Color kWrongCount{255, 112, 112};
// The winner's row in a warm gold of its own, not the gold laid thin over the row's navy.
constexpr Color kWinnerRow{100, 72, 12};

// One side's row: its name, its numbers under the column captions, and the winner's mark.
Node ScoreRow() {
    // The counts in the display face; the time is a clock reading, in the body face.
    const Node cells[] = {Displayed(Text("CorrectWord", {}, 72, theme::kCorrect)),
                          Displayed(Text("WrongWord", {}, 72, kWrongCount)),
                          Displayed(Text("TotalScore", {}, 72, theme::kGold)),
                          Text("TimerText", {}, 60)};
    std::vector<Node> numbers;
    for (size_t i = 0; i < std::size(cells); ++i)
        numbers.push_back(Along(cells[i], kResultColumns[i].width));
    // The winner's mark: a gold frame, the winner picture and the winner text.
    Node mark = describe::Overlapping(Hidden(Edged(
        Rounded(Filled(Panel("Winner", {}, Look::CARD,
                             {Picture("WinnerPicture", "pictures/winner",
                                      At({.left = 860, .top = 15, .right = 30, .bottom = 145})),
                              Ending(Bold(
                                  Text("WinnerText",
                                       At({.left = 440, .top = 20, .right = 150, .bottom = 150}),
                                       56, theme::kGold)))}),
                       kWinnerRow),
                44),
        theme::kGold, 10)));
    return Along(
        Rounded(Styled(describe::Column(
                           "PlayerScoreView", {}, 0,
                           {describe::Anchored(mark),
                            Margined(Along(Starting(Bold(Text("PlayerName", {}, 64))), 100),
                                     {.start = 40, .top = 20, .end = 440}),
                            Margined(Along(Row("Numbers", {}, kColumnGap, std::move(numbers)), 110),
                                     {.start = 20, .top = 20, .end = 20})}),
                       Look::CARD),
                44),
        WinnerSpotlight::kRow);
}

// One of the two ways on from the results, side by side at the foot.
Node WayOn(const char* name, UiKey key, Look look) {
    return Along(Rounded(Sized(Button(name, key, {}, look, 64), theme::CaptionSize{64, 76}), 60),
                 485);
}

// The results are one column: the trophy, the title, the column captions and the two ways on
// side by side at the foot; the rows under the captions, the celebration and the winner's
// spotlight over the screen keep places of their own.
Node ResultContent() {
    std::vector<Node> captions;
    for (const ResultColumn& c : kResultColumns)
        captions.push_back(Along(
            Sized(Bold(Caption(c.key.str(), c.key, {}, 40)), theme::CaptionSize{40, 52}), c.width));
    std::vector<Node> parts{
        // Behind everything else on the screen: the celebration never falls over the rows and
        // their numbers.
        describe::Anchored(describe::Overlapping(Group("Celebration", {}, {}))),
        describe::Stacked(Picture("Trophy", "pictures/trophy", {}), 60, 220, 0, 220),
        describe::Stacked(Displayed(Bold(Sized(Caption("Title", "Results", {}, 110, theme::kGold),
                                               theme::CaptionSize{110, 130}))),
                          10, 150, 40),
        // Column captions over the numbers of every row.
        describe::Stacked(Row("Header", {}, kColumnGap, std::move(captions)), 20, 70, 60),
        // By its own place, from which the spotlight under the rows is placed.
        describe::Anchored(
            describe::Column("Rows", At({.left = 40, .top = 540, .right = 40, .height = 900}),
                             WinnerSpotlight::kRowGap, {})),
        describe::Space(),
        Margined(Along(Row("Ways", {}, 30,
                           {WayOn("ReplayButton", "Replay", Look::PRIMARY_BUTTON),
                            WayOn("MainMenuButton", "Main Menu", Look::SECONDARY_BUTTON)}),
                       220, 1000),
                 {.bottom = 80}),
        // In the rows' room below the last row, which the rows leave empty; placed by its
        // controller.
        describe::Anchored(describe::Overlapping(Group(
            "WinnerSpotlight", {},
            {
                // Its foot behind the top of the name.
                Popping(describe::Overlapping(Picture("Crown", "pictures/winner",
                                                      At({.top = 0, .width = 140, .height = 140}))),
                        0.3f, 0.6f),
                Popping(ThenLabel(
                    Bold(Text("WinnerName", At({.left = 0, .top = 130, .right = 0, .bottom = 0}),
                              110, theme::kGold),
                         60),
                    [](platform::Label& l) { l.verticalAlign = platform::VAlign::TOP; })),
                Hidden(OneLine(Shrinks(Sized(Caption("TieNote", "Tie on points: least time wins",
                                                     At({.left = 0,
                                                         .right = 0,
                                                         .bottom = 0,
                                                         .height = WinnerSpotlight::kTieNote}),
                                                     48, theme::kText),
                                             theme::CaptionSize{48, 56}),
                                       32))),
            }))),
    };
    return describe::Aligned(describe::Column("Content", {}, 0, std::move(parts)),
                             platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

}  // namespace

void BuildRoundMenu(Scene& scene, platform::Element& panel) {
    describe::MakeInto(panel, RoundMenu());
    auto* round = panel.AddBehaviour<RoundManager>(Board(), *Platform().clock);
    round->instanceRoundName = &Get<platform::Label>(panel, "RoundName");
    round->instanceMiddleText = &Get<platform::Label>(panel, "MiddleText");
    Get<platform::Button>(panel, "TapArea").onClick.Add([round] { round->Tapped(); });
    WireQuit(panel);
    // Around the disc, not over it: a piece in the gap of "دور ۱" made it read "دور۱".
    Get(panel, "Celebration")
        .AddBehaviour<Confetti>(
            *Platform().clock, kRoundConfettiColours, 60, 4.f, nullptr,
            std::vector<const platform::Element*>{&Get(panel, "Halo"), &Get(panel, "RoundName"),
                                                  &Get(panel, "TapHint")});
    scene.roundManager = round;
}

void BuildTurnMenu(Scene& scene, platform::Element& panel) {
    describe::MakeInto(panel, TurnMenu());
    auto* turn = panel.AddBehaviour<TurnManager>(StoredSettings(), Board(), *Platform().scheduler,
                                                 *Platform().clock);
    WireQuit(panel);
    turn->instanceTurnNumberTop = &Get<platform::Label>(panel, "TurnNumberTop");
    turn->instanceTurnNumberMiddle =
        &Get<platform::Label>(panel, "InstructionCard/TurnNumberMiddle");
    panel.AddBehaviour<TurnTopic>(scene, Get(panel, "Topic"),
                                  Get<platform::Image>(panel, "Topic/Picture"),
                                  Get<platform::Label>(panel, "Topic/Name"));
    turn->instanceStartButton = &Get<platform::Button>(panel, "StartButton");
    turn->instanceStartButton->onClick.Add([turn] { turn->StartTapped(); });
    turn->instanceContinueTimerText = &Get<platform::Label>(panel, "ContinueTimerText");
    scene.turnManager = turn;
}

void BuildPlayScreen(Scene& scene, platform::Element& panel) {
    auto* play = panel.AddBehaviour<PlayScreenManager>(StoredSettings(), Board(),
                                                       *Platform().random, *Platform().clock,
                                                       *Platform().device, Platform().dataFolder);
    auto* showHide = panel.AddBehaviour<ShowHideText>(*Platform().scheduler);
    // Before the controls, so the last seconds' tint lies under every one of them.
    auto& tint = *panel.Add<platform::Element>("Tint");
    tint.SetPreset(platform::AnchorPreset::FILL);
    tint.overlapsSiblings = true;
    tint.color = LastSeconds::kTint;
    tint.SetActive(false);
    auto& controls = *describe::Make(panel, PlayControls());
    play->m_ControlsPanelParent = &controls;
    WireQuit(Get(controls, "Top"));

    auto& timer = Get(controls, "Top/TimerCard");
    play->instanceClock = &Get<platform::Image>(timer, "Clock");
    play->instanceTimerText = &Get<platform::Label>(timer, "TimerText");

    auto& languages = Get(controls, "LanguageBox");
    play->instanceLanguageSelectionBox = &languages;
    auto& group = Get<platform::ToggleGroup>(languages, "LanguageGroup");
    for (const UiKey language : kWordLanguages) {
        auto* toggle = &Get<platform::Toggle>(languages, language.str());
        toggle->onValueChanged.Add([play, toggle](bool) { play->OnToggleClicked(toggle); });
        play->allToggle.push_back(toggle);
        toggle->SetGroup(&group);
    }
    play->instanceToggleGroup = &group;

    auto& word = Get(controls, "WordCard");
    auto& dummy = Get(controls, "Dummy");
    auto& eye = Get<platform::Toggle>(controls, "EyeToggle");
    play->instanceUserOption = &Get<platform::Label>(word, "Word");
    play->showHidePassword_Toggle = &eye;

    auto& wrong = Get<platform::Button>(controls, "Answers/WrongButton");
    play->wrong_Text = theme::ButtonLabel(wrong);
    wrong.onClick.Add([play] { play->WrongTapped(); });
    auto& correct = Get<platform::Button>(controls, "Answers/CorrectButton");
    play->correct_Text = theme::ButtonLabel(correct);
    correct.onClick.Add([play] { play->CorrectTapped(); });
    panel.AddBehaviour<LastSeconds>(*Platform().clock, scene, *play, *play->instanceTimerText,
                                    timer, std::vector<platform::Element*>{&word, &dummy}, tint);

    showHide->m_Word = &word;
    showHide->m_Dummy = &dummy;
    showHide->m_ShowHidePassword_Toggle = &eye;
    eye.onValueChanged.Add([showHide](bool on) { showHide->OnValueChanged(on); });
    eye.onValueChanged.Add([play](bool on) { play->OnShowHideValueChanged(on); });

    scene.playScreenManager = play;
}

void BuildResultScreen(Scene& scene, platform::Element& panel) {
    auto* results =
        panel.AddBehaviour<ResultScreenManager>(StoredSettings(), Board(), Platform().dataFolder);
    auto& content = *describe::Make(panel, ResultContent());
    content.AddBehaviour<FixCanvasScaler>(*Platform().device);

    auto& rows = Get(content, "Rows");
    results->instancePlayerScoreViewHolder = &rows;
    results->templatePlayerScoreView = [](platform::Element& holder) {
        auto& row = *describe::Make(holder, ScoreRow());
        auto* view = row.AddBehaviour<PlayerScoreView>();
        view->instanceWinner = &Get(row, "Winner");
        view->instanceWinnerText = &Get<platform::Label>(row, "Winner/WinnerText");
        view->instancePlayerName = &Get<platform::Label>(row, "PlayerName");
        view->instanceCorrectWord = &Get<platform::Label>(row, "Numbers/CorrectWord");
        view->instanceWrongWord = &Get<platform::Label>(row, "Numbers/WrongWord");
        view->instanceTotalScore = &Get<platform::Label>(row, "Numbers/TotalScore");
        view->instanceTimerText = &Get<platform::Label>(row, "Numbers/TimerText");
        return view;
    };

    Get<platform::Button>(content, "Ways/ReplayButton").onClick.Add([results] {
        results->ReplayGame();
    });
    // The main menu lies beneath every screen: leaving the results is enough.
    Get<platform::Button>(content, "Ways/MainMenuButton").onClick.Add([results] {
        results->Hide();
    });

    panel.AddBehaviour<WinnerSpotlight>(rows, Get(content, "WinnerSpotlight"),
                                        Get<platform::Label>(content, "WinnerSpotlight/WinnerName"),
                                        Get(content, "WinnerSpotlight/TieNote"));
    // Only around the trophy: never over the title, the column captions or between the rows.
    Get(content, "Celebration")
        .AddBehaviour<Confetti>(*Platform().clock, kConfettiColours, 90, 5.f,
                                &Get(content, "Header"),
                                std::vector<const platform::Element*>{&Get(content, "Title")});

    scene.resultScreenManager = results;
}

void BuildTimesUpFlash(Scene& scene, platform::Element& root) {
    auto& flash = *describe::Make(
        root, describe::Overlapping(Hidden(Filled(
                  Group("TimesUp", {},
                        {Sized(Bold(Caption("Caption", "Time's up!",
                                            describe::At({.width = 1000, .height = 400}), 150),
                                    90),
                               theme::CaptionSize{150, 170})}),
                  Color{255, 72, 72, 0}))));
    flash.AddBehaviour<Flash>(*Platform().clock, Get<platform::Label>(flash, "Caption"), 1.4f);
    scene.timesUpFlash = &flash;
}

void BuildLoadingIndicator(Scene& scene, platform::Element& panel) {
    panel.color = theme::kDim;
    panel.raycastTarget = true;  // nothing beneath is usable while a dictionary loads
    describe::Make(
        panel,
        Rounded(Styled(Aligned(describe::Column(
                                   "Card", describe::At({.width = 520, .height = 560}), 0,
                                   {describe::Stacked(Picture("Icon", "pictures/loading", {}), 60,
                                                      260, 0, 260),
                                    describe::Stacked(
                                        Sized(Caption("Label", "Loading", {}, 56, theme::kTextDim),
                                              theme::CaptionSize{56, 72}),
                                        60, 120, 20)}),
                               platform::BoxAlign::START, platform::BoxAlign::CENTER),
                       Look::CARD),
                60));
    auto* rotator = panel.AddBehaviour<LoadingIconRotator>(*Platform().clock);
    rotator->loadingIcon = &Get(panel, "Card/Icon");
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
