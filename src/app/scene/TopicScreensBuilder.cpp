#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Finishing.h"
#include "app/scene/Handed.h"
#include "app/scene/InterfaceDirection.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "editor/CreateNewCategoryButtonHandler.h"
#include "localisation/ChangeLanguageComponent.h"
#include "localisation/LanguageFontSize.h"
#include "platform/storage/Resources.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "preparation/LanguageSelectDialogView.h"
#include "preparation/LanguageSelectionScreenManager.h"
#include "preparation/OneOnOneLanguageSelectionScreenManager.h"
#include "preparation/PlayCategoryManager.h"
#include "preparation/WordSelectionScreenManager.h"
#include "preparation/WordWithToggleView.h"
#include "presentation/Audio.h"
#include "session/PlayScreenManager.h"

namespace game {

namespace {

using theme::BackButton;
using theme::Look;
using theme::PlayTap;
using theme::Role;

using platform::Color;

// Tiles: two columns, three rows a page.
constexpr float kTileSize = 420;
constexpr float kTileSpacing = 30;
constexpr float kTileRadius = 44;
constexpr Color kStrip{14, 12, 40, 225};
// Light enough that a tile not chosen still reads as playable, not locked.
constexpr Color kOverlay{8, 6, 26, 70};
// The tile's buttons are chips in its top corners: a small disc each, a finger-wide target.
constexpr float kChip = 120;
constexpr float kChipDisc = 84;
// The chosen tile's tick sits at the top between the chips, the picture under it.
constexpr float kTick = 52;
// Two lines of the tile name's own size.
constexpr float kNameStripHeight = 178;

// The word languages a side can play in; the first is every side's default.
const std::array<std::string, 3> kLanguages{"English", "Farsi", "Finglish"};

// Shipped topic pictures, by the topic's place in the shipped file.
const std::vector<std::string> kTopicPictures{"pictures/topics/sayings",
                                              "pictures/topics/famous-characters",
                                              "pictures/topics/animals",
                                              "pictures/topics/places",
                                              "pictures/topics/new-generation",
                                              "pictures/topics/sports",
                                              "pictures/topics/technology",
                                              "pictures/topics/situations",
                                              "pictures/topics/professions",
                                              "pictures/topics/movies",
                                              "pictures/topics/food",
                                              "pictures/topics/celebrations",
                                              "pictures/topics/legends",
                                              "pictures/topics/tv-cartoons",
                                              "pictures/topics/music",
                                              "pictures/topics/at-home",
                                              "pictures/topics/feelings",
                                              "pictures/topics/games-toys",
                                              "pictures/topics/travel",
                                              "pictures/topics/kids",
                                              "pictures/topics/nature",
                                              "pictures/topics/iranian-cities",
                                              "pictures/topics/iranian-tv-films",
                                              "pictures/topics/iranian-stars",
                                              "pictures/topics/poets-classics",
                                              "pictures/topics/school-konkur",
                                              "pictures/topics/family",
                                              "pictures/topics/clothing",
                                              "pictures/topics/football"};
// Stands in for a shipped topic whose own picture cannot be located.
const std::string kGenericTopicPicture = "pictures/topics/generic";
// Built into the description of a player's tile, whereas shipped tiles take theirs from the list
// above by index.
const std::string kUserTopicPicture = "pictures/topics/custom";

// A screen of this file is one column: its heading beside the back button, its parts, and
// its way on at the foot; the back button keeps the screen's corner.
constexpr float kHeadingTop = 25, kHeadingHeight = 200, kHeadingStart = 200, kHeadingEnd = 80;
describe::Node Screen(std::vector<describe::Node> parts) {
    return describe::Aligned(describe::Column("", {}, 0, std::move(parts)),
                             platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

// A heading beside the back button; its size is set by the screen.
describe::Node Heading(int fontSize) {
    return describe::Margined(
        describe::Along(describe::Title(describe::Text("Heading", {}, fontSize), 48),
                        kHeadingHeight),
        {.start = kHeadingStart, .top = kHeadingTop, .end = kHeadingEnd});
}

// The screen's way on, wide at the foot.
describe::Node NextButton(UiKey key = "Next") {
    return describe::Margined(
        describe::Along(describe::Tapped(describe::Sized(
                            describe::Button("NextButton", key, {}, Look::PRIMARY_BUTTON, 0),
                            Role::PRIMARY_ACTION)),
                        180, 860),
        {.bottom = 65});
}

// A language toggle: its lit face, and its caption "Text", whose key is the language.
platform::Toggle* LanguageToggle(platform::ToggleGroup& group, const std::string& language,
                                 float radius, int size, int farsiSize) {
    auto* toggle = group.Add<platform::Toggle>(language + "Toggle");
    toggle->cornerRadius = radius;
    auto* lit = theme::Panel(*toggle, "Selected", theme::kAccent, radius);
    lit->overlapsSiblings = true;  // the lit face behind the caption
    lit->SetActive(false);
    toggle->graphic = lit;
    // A caption that must shrink fills its box, so the box keeps clear of the pill's rounded
    // ends (half the radius) where a narrow pill's ends curve in further than the usual inset.
    const float inset = std::max(theme::kCaptionInset, radius / 2);
    auto* label = static_cast<platform::Label*>(describe::Make(
        *toggle,
        describe::Sized(
            describe::Bold(
                describe::Caption(
                    "Text", UiKey::AtRunTime(language),
                    describe::At({.left = inset, .top = 6, .right = inset, .bottom = 6}), size),
                size * 2 / 3),
            theme::CaptionSize{size, farsiSize})));
    theme::CaptionReadsOnFace(*toggle, *label, theme::kAccent);
    toggle->SetGroup(&group);
    return toggle;
}

// --- the topic list ---

std::unique_ptr<platform::Element> MakeTileFrame(const std::string& name) {
    // The caller owns the result and hangs the children and behaviour on it. The create tile
    // repeats these settings itself because it has to be a button rather than a plain element.
    auto tile = std::make_unique<platform::Element>(name);
    tile->color = theme::kCard;
    tile->cornerRadius = kTileRadius;
    tile->outlineColor = theme::kCardLight;
    tile->outlineWidth = 4;
    return tile;
}

using describe::Node;
using describe::Place;

// A picture drawn in one colour.
Node TintedPicture(const char* name, const char* resource, Place place, platform::Color tint) {
    return describe::Widget(name, place,
                            [resource, tint](platform::Element& parent, const std::string& n) {
                                auto* picture = theme::Picture(parent, n, resource);
                                picture->tint = tint;
                                return picture;
                            });
}
// A chip in a tile's corner: a small disc holding an icon, inside a clear finger-wide target.
Node TileChip(const char* name, Place place, platform::Color fill, const char* icon) {
    const Node disc = finish::Edged(
        describe::Rounded(
            describe::Filled(describe::Made<platform::Element>(
                                 "Disc", describe::At({.width = kChipDisc, .height = kChipDisc}),
                                 {describe::Picture("Icon", icon, describe::At({.inset = 17}))}),
                             fill),
            kChipDisc / 2),
        theme::kBackgroundDeep, 4);
    // Rounded, so a press shades a disc round the chip rather than the tile's corner.
    return describe::Rounded(describe::Made<platform::Button>(name, place, {disc}), kChip / 2);
}

// A topic tile is a column of its picture and its name strip. Over them lie the selection toggle
// (gold frame and tick when on), the edit button, the play-this-topic control and, on top, the
// overlay that dims the tile while another one is chosen; a tap on it moves the choice here.
Node TopicTile(bool userTopic) {
    return describe::Column(
        "", {}, 0,
        {
            describe::Stretched(describe::Margined(
                describe::Picture("Picture", userTopic ? kUserTopicPicture : "", {}),
                {.start = kChip, .top = kTick + 12, .end = kChip})),
            // Room for two lines of the one name size; only a player's name longer than that
            // shrinks.
            describe::Margined(
                describe::Along(
                    describe::Rounded(
                        describe::Filled(
                            describe::Panel(
                                "NameStrip", {}, Look::CARD,
                                {describe::Sized(
                                    describe::Bold(
                                        describe::Text(
                                            "CategoryName",
                                            describe::At(
                                                {.left = 8, .top = 0, .right = 8, .bottom = 0}),
                                            theme::kTileNameSize.english),
                                        28),
                                    theme::kTileNameSize)}),
                            kStrip),
                        34),
                    kNameStripHeight),
                {.start = 8, .top = 6, .end = 8, .bottom = 8}),
            // The selection frame, over the whole tile.
            describe::Anchored(describe::Overlapping(describe::Rounded(
                describe::Made<platform::Toggle>(
                    "SelectionToggle", {},
                    {finish::Edged(
                        describe::Rounded(
                            describe::Made<platform::Element>(
                                "Selected", {},
                                {finish::Edged(
                                    describe::Rounded(
                                        describe::Filled(
                                            describe::Made<platform::Element>(
                                                "Tick",
                                                describe::At({.top = 8,
                                                              .width = kTick,
                                                              .height = kTick,
                                                              .centre = {0.5f, 0}}),
                                                {TintedPicture("Mark", "pictures/check",
                                                               describe::At({.inset = 10}),
                                                               theme::kTextDark)}),
                                            theme::kGold),
                                        kTick / 2),
                                    theme::kTextDark, 5)}),
                            kTileRadius),
                        theme::kGold, 12)}),
                kTileRadius))),
            // Bare: shown or hidden with what it holds.
            describe::Anchored(
                finish::Group("EditButtonHolder",
                              describe::At({.left = 0, .top = 0, .width = kChip, .height = kChip}),
                              {TileChip("EditButton", {}, theme::kSky, "pictures/edit")})),
            describe::Anchored(TileChip(
                "PlayButton", describe::At({.top = 0, .right = 0, .width = kChip, .height = kChip}),
                theme::kAccent, "pictures/play")),
            // Dims the whole tile while choosing.
            describe::Anchored(finish::Then(
                describe::Overlapping(describe::Rounded(
                    describe::Filled(describe::Made<platform::Button>("SelectionOverlay", {}),
                                     kOverlay),
                    kTileRadius)),
                [](platform::Element& e) {
                    static_cast<platform::Button&>(e).pressedColor = {0, 0, 0, 0};
                })),
        });
}
const Node kShippedTopicTile = TopicTile(false);
const Node kUserTopicTile = TopicTile(true);

std::unique_ptr<platform::Element> MakeTopicTile(bool userTopic) {
    using describe::Get;
    auto tile = MakeTileFrame(userTopic ? "UserCategoryView" : "CategoryView");
    auto* view = tile->AddBehaviour<CategoryView>(StoredSettings());
    describe::MakeInto(*tile, userTopic ? kUserTopicTile : kShippedTopicTile);

    view->instanceUserImage = &Get<platform::Image>(*tile, "Picture");
    view->instanceTextCategoryName = &Get<platform::Label>(*tile, "NameStrip/CategoryName");

    auto& toggle = Get<platform::Toggle>(*tile, "SelectionToggle");
    auto& selected = Get(toggle, "Selected");
    selected.SetActive(false);
    toggle.graphic = &selected;
    toggle.onValueChanged.Add([view](bool isOn) { view->OnClickToggleView(isOn); });
    view->selectionToggle = &toggle;

    auto& holder = Get(*tile, "EditButtonHolder");
    Get<platform::Button>(holder, "EditButton").onClick.Add([view] { view->EditACategory(); });
    // Shipped tiles keep it shown (players add their own words to shipped topics); user tiles
    // get it from AssignData.
    holder.SetActive(!userTopic);
    view->instanceEditButtonHolder = &holder;

    Get<platform::Button>(*tile, "PlayButton").onClick.Add([view] { view->PlayCategoryScreen(); });

    auto& overlay = Get<platform::Button>(*tile, "SelectionOverlay");
    overlay.onClick.Add([view] { view->OnOverlayClicked(); });
    overlay.SetActive(false);
    view->selectionOverlay = &overlay;
    return tile;
}

// The create tile "CreateNewTopic": a button with its "Picture" and its caption "Text".
const std::vector<Node> kCreateTile{
    // Its clear foot runs a little into the caption's box.
    describe::Overlapping(
        describe::Picture("Picture", "pictures/plus",
                          describe::At({.width = 230, .height = 230, .centre = {0.5f, 0.38f}}))),
    // One size, small enough that the longer line keeps clear of the tile's edges.
    describe::Sized(
        describe::Bold(
            describe::Text("Text",
                           describe::At({.left = 34, .right = 34, .bottom = 20, .height = 130}), 54,
                           theme::kGold),
            36),
        theme::CaptionSize{54, 58}),
};

// Makes the tile as a button, so the whole square takes the tap. It starts with its plus hidden
// and its taps off, and does nothing until both are switched on; enabling only one would leave
// either a live tile without its sign or a sign that ignores taps.
std::unique_ptr<platform::Element> MakeCreateTile() {
    auto tile = std::make_unique<platform::Button>("CreateNewTopic");
    tile->color = theme::kCard;
    tile->cornerRadius = kTileRadius;
    tile->outlineColor = theme::kGold;
    tile->outlineWidth = 4;
    describe::Make(*tile, kCreateTile);
    describe::Get(*tile, "Picture").SetActive(false);
    tile->interactable = false;
    auto* handler = tile->AddBehaviour<CreateNewCategoryButtonHandler>();
    tile->onClick.Add([handler] { handler->OnCreateNewCategoryButtonClicked(); });
    return tile;
}

// --- words ---

// A word with its tick box leading in reading order.
describe::Node WordRowToggle() {
    describe::Node toggle = describe::Rounded(
        describe::Widget(
            "Toggle", {},
            [](platform::Element& parent, const std::string& n) {
                return parent.Add<platform::Toggle>(n);
            },
            {describe::Margined(
                 describe::Along(
                     describe::Outlined(
                         describe::Rounded(
                             describe::Filled(
                                 describe::Panel(
                                     "Box", {}, Look::OUTLINED_CARD,
                                     {describe::Rounded(
                                         describe::Filled(
                                             describe::Panel("Tick", {}, Look::CARD,
                                                             {TintedPicture(
                                                                 "Mark", "pictures/check",
                                                                 describe::At({.inset = 6}),
                                                                 theme::kTextDark)}),
                                             theme::kGold),
                                         20)}),
                                 theme::kBackgroundDeep),
                             20),
                         5),
                     80, 80),
                 {.start = 30}),
             describe::Stretched(describe::Margined(
                 describe::Widget("Word", {},
                                  [](platform::Element& parent, const std::string& n) {
                                      auto* word = theme::Text(parent, n, "", 58);
                                      word->align = platform::HAlign::LEFT;
                                      word->minFontSize = 34;
                                      return word;
                                  }),
                 {.start = 30, .top = 6, .end = 30, .bottom = 6}))}),
        34);
    // The toggle lays out its box and its word.
    return describe::Aligned(describe::LaidOut(toggle, platform::LayoutKind::HORIZONTAL),
                             platform::BoxAlign::START, platform::BoxAlign::CENTER);
}
const std::vector<Node> kWordRow{WordRowToggle()};

std::unique_ptr<platform::Element> MakeWordRow() {
    using describe::Get;
    auto row = std::make_unique<platform::Element>("WordRow");
    row->preferredSize = 130;
    row->color = theme::kCard;
    row->cornerRadius = 34;
    auto* view = row->AddBehaviour<WordWithToggleView>(StoredSettings());
    describe::Make(*row, kWordRow);
    auto& toggle = Get<platform::Toggle>(*row, "Toggle");
    auto& tick = Get(toggle, "Box/Tick");
    tick.SetActive(false);
    toggle.graphic = &tick;
    toggle.onValueChanged.Add([view](bool isOn) { view->OnValueChange(isOn); });
    view->toggle = &toggle;
    view->toggleLabel = &Get<platform::Label>(toggle, "Word");
    return row;
}

// The single topic: its name, play, and the two ways to choose first (words in a team game, the
// word language in a two-player one, in the same place), and back.
describe::Node TopicAction(const char* name, UiKey key, describe::Place place, Look look,
                           theme::CaptionSize size) {
    // The button's own size 0 is overwritten by the given caption size, so a caller that leaves
    // out a real size cannot compile.
    return describe::Tapped(describe::Sized(describe::Button(name, key, place, look, 0), size));
}
describe::Node TopicAction(const char* name, UiKey key, describe::Place place, Look look,
                           Role role) {
    // Turns the role into its pair of sizes at once; the size version exists for a button that
    // departs from its role, such as Select All.
    return TopicAction(name, key, place, look, theme::SizeOf(role));
}
// The card is one column: the name, play, the way to choose first that the game has (only one
// shows), and back.
constexpr float kActionSide = 70, kActionGap = 40;
const describe::Node kSingleTopicCard = describe::Column(
    "", {}, 0,
    {
        describe::Stacked(describe::Displayed(describe::Bold(
                              describe::Text("TopicName", {}, 96, theme::kGold), 56)),
                          50, 210, 50),
        describe::Stacked(
            TopicAction("PlayButton", "Play", {}, Look::PRIMARY_BUTTON, Role::PRIMARY_ACTION),
            kActionGap, 180, kActionSide),
        describe::Stacked(TopicAction("ChooseWordsButton", "Choose Words", {},
                                      Look::ALTERNATIVE_BUTTON, Role::SECONDARY_ACTION),
                          kActionGap, 170, kActionSide),
        describe::Stacked(TopicAction("ChooseLanguageButton", "Choose Language", {},
                                      Look::ALTERNATIVE_BUTTON, Role::SECONDARY_ACTION),
                          kActionGap, 170, kActionSide),
        describe::Stacked(
            TopicAction("BackButton", "Back", {}, Look::SECONDARY_BUTTON, Role::DISMISS_ACTION), 70,
            160, 160),
    });

// The word selection: what is chosen from above the list, the count and the two ways on below.
const describe::Node kWordSelection = Screen({
    describe::Margined(describe::Along(describe::Displayed(describe::Bold(describe::Sized(
                                           describe::Caption("Heading", "Choose Words", {}, 0),
                                           Role::LIST_HEADING))),
                                       110),
                       {.start = kHeadingStart, .top = 35, .end = kHeadingEnd}),
    describe::Margined(
        describe::Along(describe::Bold(describe::Text("TopicName", {}, 60, theme::kGold), 40), 90),
        {.start = kHeadingStart, .end = kHeadingEnd}),
    // Nine whole rows and their gaps: the list never ends on a cut row, and the count below it
    // has a band of its own.
    describe::Stacked(describe::Widget("WordList", {},
                                       [](platform::Element& parent, const std::string& n) {
                                           auto* list = parent.Add<platform::ScrollList>(n);
                                           list->content->spacing = 16;
                                           list->content->padding = 8;
                                           return list;
                                       }),
                      35, 1310, 60),
    describe::Stacked(describe::Shrinks(describe::Text("TickCount", {}, 46, theme::kTextDim), 32),
                      8, 56, 0, 960),
    // Two to a row: its Farsi caption grows less than a lone button's.
    describe::Stacked(
        describe::Row(
            "Buttons", {}, 80,
            {
                describe::Along(TopicAction("SelectAllButton", "Select All", {},
                                            Look::ALTERNATIVE_BUTTON, theme::CaptionSize{62, 64}),
                                430),
                describe::Along(TopicAction("NextButton", "Next", {}, Look::PRIMARY_BUTTON,
                                            theme::SizeOf(Role::PRIMARY_ACTION)),
                                430),
            }),
        31, 180, 70),
});

// The word languages as toggles of a group, in equal shares of a row or a column, each with
// `margin` round it.
describe::Node LanguageToggles(const char* name, describe::Place place, float radius, int size,
                               int farsiSize, platform::LayoutKind layout, float spacing,
                               platform::Margins margin) {
    std::vector<describe::Node> toggles;
    for (const std::string& language : kLanguages)
        toggles.push_back(describe::Margined(
            describe::Stretched(describe::Widget(
                language + "Toggle", {},
                [language, radius, size, farsiSize](platform::Element& group, const std::string&) {
                    return LanguageToggle(static_cast<platform::ToggleGroup&>(group), language,
                                          radius, size, farsiSize);
                })),
            margin));
    return describe::LaidOut(describe::Widget(
                                 name, place,
                                 [](platform::Element& parent, const std::string& n) {
                                     return parent.Add<platform::ToggleGroup>(n);
                                 },
                                 std::move(toggles)),
                             layout, spacing);
}

// The team language screen: a card per side, its name above its three languages in a track.
describe::Node TeamCard(int i) {
    return describe::Column(
        "Team" + std::to_string(i + 1), {}, 0,
        {describe::Stacked(describe::Bold(describe::Text("Name", {}, 70, theme::kGold)), 24, 116,
                           40),
         describe::Stacked(
             describe::Rounded(
                 describe::Filled(
                     // A third of the track each, in reading order.
                     LanguageToggles("Languages", {}, 80, 58, 72, platform::LayoutKind::HORIZONTAL,
                                     0, {.start = 8, .top = 10, .end = 8, .bottom = 10}),
                     theme::kBackgroundDeep),
                 90),
             20, 180, 36)});
}
// The cards one under another below the heading; a side not in the game leaves its room empty.
constexpr float kTeamCardHeight = 380, kTeamCardGap = 40;
const describe::Node kTeamLanguages = [] {
    std::vector<describe::Node> cards;
    for (int i = 0; i < 3; ++i)
        cards.push_back(
            describe::Along(describe::Styled(TeamCard(i), Look::CARD), kTeamCardHeight));
    return Screen({
        Heading(80),
        describe::Stacked(describe::Column("Teams", {}, kTeamCardGap, std::move(cards)), 65,
                          3 * kTeamCardHeight + 2 * kTeamCardGap, 60),
        describe::Space(),
        NextButton(),
    });
}();

// The two-player language screen: who plays, and the three languages one above the other.
const describe::Node kOneOnOneLanguage = Screen({
    Heading(80),
    describe::Stacked(
        describe::Displayed(describe::Bold(describe::Text("PlayerName", {}, 96, theme::kGold))),
        215, 160, 0, 960),
    describe::Stacked(
        describe::Padded(
            describe::Rounded(
                describe::Filled(LanguageToggles("Languages", {}, 80, 66, 80,
                                                 platform::LayoutKind::VERTICAL, 15, {}),
                                 theme::kCard),
                60),
            30),
        80, 660, 0, 820),
    describe::Space(),
    NextButton("Start"),
});

// The topic selection: the pages of tiles, arrows beside the page dots for a mouse or a quick
// thumb, and play.
// The arrows sit in the band between the tiles and play, clear of both.
// A finger-tall target round a slimmer pill, so the pill keeps clear of the tiles and of play.
describe::Node PageArrow(const char* name, const char* icon) {
    return describe::Overlapping(describe::Rounded(
        describe::Widget(
            name, {},
            [](platform::Element& parent, const std::string& n) {
                return theme::MakeButton(parent, n, "", {0, 0, 0, 0}, 40, theme::kTextDim);
            },
            {describe::Rounded(
                describe::Filled(
                    describe::Panel(
                        "Face", describe::At({.height = 96}), Look::CARD,
                        {describe::Widget(
                            "Icon",
                            describe::At({.left = 36, .top = 14, .right = 36, .bottom = 14}),
                            [icon](platform::Element& parent, const std::string& n) {
                                auto* picture = theme::Picture(parent, n, icon);
                                picture->tint = theme::kTextDim;
                                return picture;
                            })}),
                    theme::kCard),
                theme::kPill)}),
        theme::kPill));
}
const describe::Node kTopicSelection = Screen({
    Heading(69),
    describe::Stacked(describe::Widget("TopicList", {},
                                       [](platform::Element& parent, const std::string& n) {
                                           auto* list = parent.Add<platform::PageScrollList>(n);
                                           list->itemSize = {kTileSize, kTileSize};
                                           list->itemSpacing = kTileSpacing;
                                           return list;
                                       }),
                      kHeadingTop, 1330),
    describe::Stacked(
        describe::Row("Pages", {}, 0,
                      {describe::Along(PageArrow("PreviousPage", "pictures/arrows/prev"), 150),
                       describe::Space(),
                       describe::Along(PageArrow("NextPage", "pictures/arrows/next"), 150)}),
        9, 120, 95),
    describe::Space(),
    describe::Margined(
        describe::Along(describe::Tapped(describe::Sized(
                            describe::Button("PlayButton", "Play", {}, Look::PRIMARY_BUTTON, 0),
                            Role::BIG_ACTION)),
                        170, 860),
        {.bottom = 27}),
});

}  // namespace

// --- language screens ---

void BuildLanguageSelection(Scene& scene, platform::Element& panel) {
    auto* screen = panel.AddBehaviour<LanguageSelectionScreenManager>(StoredSettings(), Board(),
                                                                      Platform().dataFolder);
    scene.languageSelectionScreenManager = screen;
    BackButton(panel)->onClick.Add([screen] { screen->BackButton(); });
    describe::MakeInto(panel, kTeamLanguages);
    screen->m_Heading_Text = &describe::Get<platform::Label>(panel, "Heading");
    auto& holder = describe::Get(panel, "Teams");
    screen->playerScoreViewHolder = &holder;
    for (size_t i = 0; i < 3; ++i) {
        auto& team = describe::Get(holder, "Team" + std::to_string(i + 1));
        auto* picker = team.AddBehaviour<LanguageSelectDialogView>(Board());
        picker->index = static_cast<int>(i);
        picker->toggleGroup = &describe::Get<platform::ToggleGroup>(team, "Languages");
        for (platform::Toggle* toggle : picker->toggleGroup->Toggles()) {
            toggle->onValueChanged.Add([picker](bool isOn) { picker->OnValueChanged(isOn); });
            picker->languageToggle.push_back(toggle);
        }
        team.SetActive(false);  // the screen shows the sides of the game
        screen->teamUI[i] = &team;
        screen->teamNames[i] = &describe::Get<platform::Label>(team, "Name");
    }
    describe::Get<platform::Button>(panel, "NextButton").onClick.Add([screen] {
        screen->NextButton();
    });
}

void BuildOneOnOneLanguage(Scene& scene, platform::Element& panel) {
    auto* screen = panel.AddBehaviour<OneOnOneLanguageSelectionScreenManager>(Board());
    scene.oneOnOneLanguageManager = screen;
    BackButton(panel)->onClick.Add([screen] { screen->BackButton(); });
    describe::MakeInto(panel, kOneOnOneLanguage);
    screen->m_Heading_Text = &describe::Get<platform::Label>(panel, "Heading");
    screen->instancePlayerName = &describe::Get<platform::Label>(panel, "PlayerName");
    auto& group = describe::Get<platform::ToggleGroup>(panel, "Languages");
    group.Toggles().front()->SetIsOnWithoutNotify(true);
    screen->instanceToggleGroup = &group;
    describe::Get<platform::Button>(panel, "NextButton").onClick.Add([screen] {
        screen->OnNextButton();
    });
}

// Copies the pointers as they stand at the time of the call. Both managers are used without a
// check, and a screen built afterwards would leave its link here empty.
void WireLanguageScreens(Scene& scene) {
    auto* teams = scene.languageSelectionScreenManager;
    teams->categoryScreen = scene.categoryManager;
    teams->instanceTeamGamePlaySettingsManager = scene.teamGamePlaySettings;
    teams->instanceWordSelectionScreenManager = scene.wordSelectionScreenManager;

    auto* one = scene.oneOnOneLanguageManager;
    one->instancePlayScreen = scene.playScreenManager;
    one->instanceCategoryManager = scene.categoryManager;
    one->instancePlayCategory = scene.playCategoryManager;
}

// --- topic selection ---

void BuildCategorySelection(Scene& scene, platform::Element& panel) {
    auto* screen =
        panel.AddBehaviour<CategoryManager>(StoredSettings(), Board(), Platform().dataFolder);
    scene.categoryManager = screen;
    BackButton(panel)->onClick.Add([screen] { screen->BackButton(); });
    describe::MakeInto(panel, kTopicSelection);
    using describe::Get;
    screen->instanceDisclaimer = &Get<platform::Label>(panel, "Heading");
    auto* list = &Get<platform::PageScrollList>(panel, "TopicList");
    screen->scrollSnap = list;
    screen->instanceCategoryViewHolder = list->content;
    screen->templateCreateNew = [] { return MakeCreateTile(); };
    screen->templateCategoryView = [] { return MakeTopicTile(false); };
    screen->templateCategoryViewUserLoaded = [] { return MakeTopicTile(true); };
    // A topic whose own picture is not there shows the generic one rather than an empty tile.
    const platform::IResources* resources = Platform().resources;
    screen->imageCategories.clear();
    for (const std::string& picture : kTopicPictures)
        screen->imageCategories.push_back(!resources ||
                                                  !resources->Locate(picture, ".png").empty() ||
                                                  !resources->Locate(picture, ".svg").empty()
                                              ? picture
                                              : kGenericTopicPicture);
    screen->genericCategoryImage = kGenericTopicPicture;
    // The first page (the create tile and five topics) is decoded while the screens before it
    // stand idle, so that the tap that opens the list does not wait on its files.
    if (platform::IPicturesAhead* ahead = Platform().picturesAhead) {
        constexpr size_t kFirstPageTopics = 5;
        for (size_t i = 0; i < kFirstPageTopics && i < screen->imageCategories.size(); ++i)
            ahead->DecodeAhead(screen->imageCategories[i]);
        for (const char* icon : {"pictures/plus", "pictures/edit", "pictures/play",
                                 "pictures/arrows/prev", "pictures/arrows/next"})
            ahead->DecodeAhead(icon);
    }

    // Each arrow points the way its page lies in the reading direction.
    Get(panel, "Pages/PreviousPage/Face/Icon")
        .AddBehaviour<DirectionalCaption>("pictures/arrows/prev", "pictures/arrows/next");
    Get<platform::Button>(panel, "Pages/PreviousPage").onClick.Add([list] {
        list->PreviousPage();
    });
    Get(panel, "Pages/NextPage/Face/Icon")
        .AddBehaviour<DirectionalCaption>("pictures/arrows/next", "pictures/arrows/prev");
    Get<platform::Button>(panel, "Pages/NextPage").onClick.Add([list] { list->NextPage(); });

    auto& play = Get<platform::Button>(panel, "PlayButton");
    play.interactable = false;
    play.onClick.Add([screen] { screen->PlayCategories(); });
    screen->instancePlayButton = &play;
}

// Fills the links that BuildCategorySelection cannot, since the other screens and dialogs may not
// exist when it runs. The topic manager itself must already be in the scene.
void WireCategorySelection(Scene& scene) {
    auto* screen = scene.categoryManager;
    screen->m_QuitPopUpPanel = scene.quitPopUp;
    screen->instanceAlertBoxManager = scene.alertBoxManager;
    screen->instanceRoundManager = scene.roundMenu;
    screen->instanceGamePlaySettings = scene.gamePlaySettings;
    screen->instanceTeamGamePlaySettings = scene.teamGamePlaySettings;
    screen->instancePlayCategory = scene.playCategoryManager;
    screen->instanceNewTopicManager = scene.newTopicDialog;
    screen->categoryEditScreenManager = scene.categoryEdit;
    // Audio is the one part checked here, because a member is read through it; without audio the
    // manager gets a null source and has to allow for that.
    screen->background_AudioSource = scene.audio ? scene.audio->musicAudioSource : nullptr;
}

// --- single topic and its words ---

void BuildPlayCategory(Scene& scene, platform::Element& panel) {
    // Opened over the topic selection screen, which stays in sight beneath.
    panel.color = theme::kDim;
    auto* screen = panel.AddBehaviour<PlayCategoryManager>(StoredSettings(), Board());
    scene.playCategoryManager = screen;
    auto& card = *theme::DialogCard(panel, 940, 1000);
    describe::MakeInto(card, kSingleTopicCard);
    using describe::Get;
    screen->instanceCategoryName = &Get<platform::Label>(card, "TopicName");
    Get<platform::Button>(card, "PlayButton").onClick.Add([screen] { screen->RoundManager(); });
    auto& words = Get<platform::Button>(card, "ChooseWordsButton");
    words.onClick.Add([screen] { screen->LoadNextScreen(); });
    screen->instanceChooseWordsButton = &words;
    auto& language = Get<platform::Button>(card, "ChooseLanguageButton");
    language.onClick.Add([screen] { screen->LoadLanguageScreen(); });
    screen->instanceChooseLanguageButton = &language;
    Get<platform::Button>(card, "BackButton").onClick.Add([screen] { screen->BackButton(); });
}

void BuildWordSelection(Scene& scene, platform::Element& panel) {
    auto* screen = panel.AddBehaviour<WordSelectionScreenManager>(StoredSettings());
    scene.wordSelectionScreenManager = screen;
    BackButton(panel)->onClick.Add([screen] { screen->BackButton(); });
    using describe::Get;
    describe::MakeInto(panel, kWordSelection);
    screen->instanceCategoryName = &Get<platform::Label>(panel, "TopicName");
    screen->instanceWordViewHolder = Get<platform::ScrollList>(panel, "WordList").content;
    screen->templateWordWithToggleView = [] { return MakeWordRow(); };

    screen->instanceTickCount = &Get<platform::Label>(panel, "TickCount");
    screen->tickCountColor = theme::kTextDim;
    screen->hintColor = theme::kAccent;
    Get<platform::Button>(panel, "Buttons/SelectAllButton").onClick.Add([screen] {
        screen->SetToggle();
    });
    Get<platform::Button>(panel, "Buttons/NextButton").onClick.Add([screen] {
        screen->NextButton();
    });
}

// The single topic and the word selection point at each other, so neither builder could set both
// links: whichever ran first would find the other one still empty. Linking them here, once both
// exist, makes the order of the builders unimportant.
void WireTopicScreens(Scene& scene) {
    auto* single = scene.playCategoryManager;
    single->instanceRoundManager = scene.roundMenu;
    single->instanceCategoryManager = scene.categoryManager;
    single->instanceWordSelectionScreenManager = scene.wordSelectionScreenManager;
    single->instanceOneOnOneLanguageSelection = scene.oneOnOneLanguageManager;

    auto* words = scene.wordSelectionScreenManager;
    words->instanceLanguaeSelectionScreenManager = scene.languageSelectionScreenManager;
    words->instanceCategoryManager = scene.categoryManager;
    words->instancePlayCategory = scene.playCategoryManager;
}

}  // namespace game
