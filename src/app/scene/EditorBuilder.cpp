/*
 * Builds the screen where a topic's words are edited and the dialog that starts a new topic.
 * Layouts are described as node trees; the build functions make the elements under a panel or
 * card, look them up again by path, and hand them to the behaviour that runs the screen or dialog,
 * with its callbacks. A name in a description and the path that asks for it must therefore change
 * together. Both build functions leave their behaviour in the Scene; WireEditor then joins the two
 * to each other, to the alert box and to the category manager, so it must run after them.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Finishing.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "app/scene/Widgets.h"
#include "editor/CategoryEditScreenManager.h"
#include "editor/EditorText.h"
#include "editor/NewTopicPopUpManager.h"
#include "editor/WordView.h"
#include "localisation/ChangeLanguageComponent.h"
#include "localisation/LanguageFontSize.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"

namespace game {

namespace {

using describe::At;
using describe::Bold;
using describe::Button;
using describe::Caption;
using describe::Column;
using describe::Filled;
using describe::Get;
using describe::Node;
using describe::OnCanvas;
using describe::Panel;
using describe::Picture;
using describe::Place;
using describe::Rounded;
using describe::Row;
using describe::Shrinks;
using describe::Sized;
using describe::Tapped;
using describe::Text;
using describe::Widget;
using finish::Edged;
using finish::Hidden;
using finish::LitToggle;
using finish::Starting;
using finish::ThenLabel;
using theme::Look;

// The languages a new topic can be written in; the first is on when the game starts.
const std::array<std::string, 3> kTopicLanguages{"English", "Farsi", "Finglish"};

// Shows the hint while the list holds no row, whoever changed it.
class EmptyListHint : public platform::Screen {
  public:
    // Also the key the caption is described with in kCategoryEdit, so a topic that is not a
    // default one needs no text change on the first check.
    static constexpr UiKey kNoWords = "No words yet. Type one below and tap Add.";
    // A shipped topic lists only the player's own words, so its list starts empty though the
    // topic has many.
    static constexpr UiKey kNoOwnWords =
        "The words you add to this topic show here. Type one below and tap Add.";

    // `list` is the element whose direct children are the rows, so it takes the scroll list's
    // content and not the scroll list itself. `text` must be the component that sits on `hint`,
    // since the two are updated as a pair.
    EmptyListHint(platform::Element& list, platform::Element& hint, ChangeLanguageComponent& text,
                  const CategoryEditScreenManager& screen)
        : list_(list), hint_(hint), text_(text), screen_(screen) {}
    // Runs the check at once on showing, so the hint does not wait for the next frame to match the
    // list.
    void onShow() override { onFrame(); }
    // Polls instead of listening for changes, so adding, deleting or hiding a row needs no call
    // here. The text and the active state are written just when they differ from what is wanted,
    // so a settled frame costs one scan of the rows.
    void onFrame() override {
        // An inactive row counts as no row: three children all switched off still give `empty`. A
        // list with no children does too, as none_of is true of an empty range.
        const bool empty = std::none_of(list_.Children().begin(), list_.Children().end(),
                                        [](const auto& row) { return row->IsActiveSelf(); });
        const UiKey key = screen_.IsDefault() ? kNoOwnWords : kNoWords;
        // Done even while the hint is hidden, so the right words are already in place when it
        // appears. The key goes in before UpdateValues, and the size comes last because the new
        // text resets it.
        if (text_.key() != key.view()) {
            text_.SetKey(key);
            text_.UpdateValues();
            // A new text comes at the standard caption size: the hint keeps its own.
            if (auto* size = hint_.GetBehaviour<LanguageFontSize>()) size->onShow();
        }
        if (hint_.IsActiveSelf() != empty) hint_.SetActive(empty);
    }

  private:
    // References, not owned: the list content, the hint, its text component and the screen must
    // all outlive this behaviour.
    platform::Element& list_;
    platform::Element& hint_;
    ChangeLanguageComponent& text_;
    const CategoryEditScreenManager& screen_;
};

// Has the very signature of `Node::make`, so Field can pass it to Widget as it stands.
platform::InputField* TextField(platform::Element& parent, const std::string& name) {
    auto* field = parent.Add<platform::InputField>(name);
    field->color = theme::kText;
    field->cornerRadius = 40;
    field->outlineColor = theme::kSky;
    // The outline has its colour but no width, so none shows at first; to bring it up, code need
    // only set a width.
    field->outlineWidth = 0;
    field->textColor = theme::kTextDark;
    field->placeholderColor = {130, 126, 170, 255};
    // One limit serves both the word entry and the topic name; what differs is the message each
    // build function ties to onLimitReached.
    field->characterLimit = editor::kMaxNameLength;
    return field;
}

Node Field(std::string name, Place place) { return Widget(std::move(name), place, TextField); }

// A list scrolled up and down, its rows `spacing` apart and `padding` in from its edges.
Node List(std::string name, Place place, float spacing, float padding) {
    // The measures are captured by value because the lambda runs later, when the description is
    // made, long after this call's parameters are gone.
    return Widget(std::move(name), place,
                  [spacing, padding](platform::Element& parent, const std::string& n) {
                      auto* list = parent.Add<platform::ScrollList>(n);
                      // Set on the content, which holds the rows, and not on the list that scrolls
                      // it.
                      list->content->spacing = spacing;
                      list->content->padding = padding;
                      return list;
                  });
}

// The word and the delete control at the row's end: a disc with the bin, which turns into a
// "Delete" pill at the first tap.
const std::vector<Node> kWordRow{
    Starting(Shrinks(Text("Word", At({.left = 40, .top = 6, .right = 150, .bottom = 6}), 58), 34)),
    Edged(Rounded(Filled(Widget("DeleteButton", {{1, 0.5f}, {1, 0.5f}, {-128, -50}, {-28, 50}},
                                [](platform::Element& parent, const std::string& name) {
                                    // The button's two anchors meet at the middle of one side of
                                    // the row, so the offsets alone size it: -128 to -28 is 100
                                    // wide and -50 to 50 is 100 tall, which a radius of 50 rounds
                                    // to a disc. The word stops 150 short of its end, 22 clear of
                                    // the disc; widen one and the other must give way.
                                    return parent.Add<platform::Button>(name);
                                },
                                {Picture("Icon", "pictures/trash", At({.inset = 24})),
                                 Hidden(Rounded(Filled(Panel("Confirm", {}, Look::CARD,
                                                             {Sized(Bold(Caption("Text", "Delete",
                                                                                 At({.left = 14,
                                                                                     .top = 4,
                                                                                     .right = 14,
                                                                                     .bottom = 4}),
                                                                                 48),
                                                                         30),
                                                                    theme::CaptionSize{48, 56})}),
                                                       theme::kWrong),
                                                50))}),
                         theme::kBackgroundDeep),
                  50),
          theme::kWrong, 4),
};

// Makes a complete row that has no parent yet and hands its ownership to the caller. The shared
// kWordRow is just read, so each call gives fresh elements with a WordView of their own.
std::unique_ptr<platform::Element> MakeWordRow() {
    auto row = std::make_unique<platform::Element>("WordRow");
    row->preferredSize = 130;
    row->color = theme::kCard;
    row->cornerRadius = 34;
    describe::Make(*row, kWordRow);
    auto* view = row->AddBehaviour<WordView>(StoredSettings());
    view->instanceEnglishText = &Get<platform::Label>(*row, "Word");
    auto& remove = Get<platform::Button>(*row, "DeleteButton");
    remove.onClick.Add([view] { view->DeleteButtonClicked(); });
    view->deleteButton = &remove;
    // Both are looked up from the button, not from the row, because they are its children. The
    // view needs the pair to swap them: the icon starts visible and the confirm pill hidden.
    view->deleteIcon = &Get(remove, "Icon");
    view->deleteConfirm = &Get(remove, "Confirm");
    return row;
}

// The edit screen is a column of the topic's name (clear of the back button), its words, and the
// field and Add under them; the hint lies over the empty list and Share in the corner.
// The name keeps clear of the back arrow and of the Share disc in the other corner.
constexpr float kNameTop = 25, kNameHeight = 200, kNameWidth = 640, kNameStart = 0;
// Down the column the measures add up: the name ends at 25 + 200 = 225, the list runs from 260 to
// 1590, and the entry row from 1650 to 1810. A taller list pushes the entry row down by as much.
constexpr float kListGap = 35, kListHeight = 1330, kListSide = 50;
// Across the entry row, the field, the gap and Add take 710 + 25 + 245 = 980, so a wider gap must
// come out of one of the other two.
constexpr float kEntryTop = 60, kEntryHeight = 160, kEntryGap = 25;

// The name and place are left blank because MakeInto ignores them. The hint and the Share disc are
// anchored, so they take no room and do not shift the name, list and entry row. The hint's box,
// 420 to 760 down, has to stay within the list's 260 to 1590 if the list is moved.
const Node kCategoryEdit = describe::Aligned(
    Column(
        "", {}, 0,
        {
            describe::Margined(
                describe::Along(describe::Title(Text("TopicName", {}, 72, theme::kGold), 44),
                                kNameHeight, kNameWidth),
                {.start = kNameStart, .top = kNameTop}),
            describe::Stacked(
                Rounded(Filled(List("WordList", {}, 16, 18), theme::kBackgroundDeep), 40), kListGap,
                kListHeight, kListSide),
            // An empty list says what to do instead of standing blank.
            describe::Anchored(describe::Overlapping(
                Sized(Caption("EmptyListHint", EmptyListHint::kNoWords,
                              At({.left = 120, .top = 420, .right = 120, .height = 340}), 56,
                              theme::kTextDim),
                      theme::CaptionSize{56, 68}))),
            describe::Anchored(Tapped(describe::Styled(
                describe::Made<platform::Button>(
                    "ShareButton", At({.width = 150, .height = 150, .centre = OnCanvas(965, 125)}),
                    {Picture("Icon", "pictures/share", At({.inset = 33}))}),
                Look::ROUND_ICON))),
            // A new word: the field and Add beside it.
            describe::Stacked(
                Row("Entry", {}, kEntryGap,
                    {
                        describe::Along(Field("WordInput", {}), 710),
                        describe::Along(Tapped(Rounded(Sized(Button("AddButton", "Add", {},
                                                                    Look::PRIMARY_BUTTON, 64),
                                                             theme::CaptionSize{64, 72}),
                                                       80)),
                                        245),
                    }),
                kEntryTop, kEntryHeight, kListSide),
        }),
    platform::BoxAlign::START, platform::BoxAlign::CENTER);

// One language a new topic can be written in: its share of the track, lit in coral while chosen.
// Its caption "Text" carries the key that names the topic's language, clear of the pill's round
// ends (half its corner radius in from each side).
constexpr float kTopicLanguageRadius = 75;
// `l` must be below the size of kTopicLanguages; it is not checked. For "Farsi" the toggle is
// named "FarsiToggle", the name BuildNewTopicDialog looks up, and its caption takes the key
// "Farsi". The margins of 10 above and below leave 150 of the 170 track, twice the radius of 75,
// so the ends are true half circles.
Node TopicLanguage(size_t l) {
    const std::string& language = kTopicLanguages[l];
    return describe::Margined(
        describe::Stretched(Rounded(
            LitToggle(language + "Toggle", {}, theme::kAccent, kTopicLanguageRadius,
                      {ThenLabel(Sized(Bold(Caption("Text", UiKey::AtRunTime(language),
                                                    At({.left = kTopicLanguageRadius / 2 + 2,
                                                        .top = 6,
                                                        .right = kTopicLanguageRadius / 2 + 2,
                                                        .bottom = 6}),
                                                    56),
                                            38),
                                       theme::CaptionSize{56, 70}),
                                 [](platform::Label& caption) {
                                     // The cast is unchecked: it holds while the caption's direct
                                     // parent is the toggle, so do not put another element between
                                     // them.
                                     theme::CaptionReadsOnFace(
                                         static_cast<platform::Toggle&>(*caption.Parent()), caption,
                                         theme::kAccent);
                                 })},
                      "Selected"),
            kTopicLanguageRadius)),
        {.start = 8, .top = 10, .end = 8, .bottom = 10});
}

// The new topic's card is a column: its title clear of the close control, the name with its
// caption, the language with its caption, and Done at the foot.
constexpr float kCardSide = 60, kCaptionHeight = 80, kFieldHeight = 160;

// A function and not a constant, as its toggles come from a loop over kTopicLanguages. In the
// card's 1120 the parts from title to language track take 770, and Done with its foot margin 160 +
// 60 = 220; the Space takes the remaining 130 and so keeps Done at the foot.
Node NewTopicCard() {
    std::vector<Node> languages;
    for (size_t l = 0; l < kTopicLanguages.size(); ++l) languages.push_back(TopicLanguage(l));
    return describe::Aligned(
        Column(
            "", {}, 0,
            {
                describe::Stacked(
                    describe::Title(Sized(Caption("Title", "New Topic", {}, 76, theme::kGold),
                                          theme::CaptionSize{76, 92})),
                    40, 150, 150),
                describe::Stacked(
                    Sized(Caption("NameCaption", "Topic Name", {}, 48, theme::kTextDim),
                          theme::CaptionSize{48, 60}),
                    20, kCaptionHeight, kCardSide),
                describe::Stacked(Field("NameInput", {}), 10, kFieldHeight, kCardSide),
                describe::Stacked(
                    Sized(Caption("LanguageCaption", "Language", {}, 48, theme::kTextDim),
                          theme::CaptionSize{48, 60}),
                    50, kCaptionHeight, kCardSide),
                describe::Stacked(
                    Rounded(Filled(describe::LaidOut(
                                       Widget(
                                           "Languages", {},
                                           [](platform::Element& parent, const std::string& name) {
                                               // The group is itself the row that lays out the
                                               // toggles, which share its length equally. Lying
                                               // under it is not relied on for membership:
                                               // BuildNewTopicDialog joins each toggle with
                                               // SetGroup.
                                               return parent.Add<platform::ToggleGroup>(name);
                                           },
                                           std::move(languages)),
                                       platform::LayoutKind::HORIZONTAL),
                                   theme::kBackgroundDeep),
                            85),
                    10, 170, 50),
                describe::Space(),
                describe::Margined(describe::Along(Tapped(widgets::DoneButton(
                                                       {}, 72, theme::CaptionSize{72, 88}, 80)),
                                                   kFieldHeight, 564),
                                   {.bottom = 60}),
            }),
        platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

}  // namespace

// The elements must be made by MakeInto before the lookups below, since Get fails loudly on a path
// that is not there.
void BuildCategoryEdit(Scene& scene, platform::Element& panel) {
    auto* screen =
        panel.AddBehaviour<CategoryEditScreenManager>(StoredSettings(), *Platform().clock);
    scene.categoryEditScreenManager = screen;

    theme::BackButton(panel)->onClick.Add([screen] { screen->CloseButton(); });
    describe::MakeInto(panel, kCategoryEdit);
    screen->instanceCategoryName = &Get<platform::Label>(panel, "TopicName");

    auto& list = Get<platform::ScrollList>(panel, "WordList");
    screen->m_ScrollRect = &list;
    screen->instanceWordViewHolder = list.content;
    // A factory, not a finished row: each call builds a new one.
    screen->templateWordView = [] { return MakeWordRow(); };
    auto& hint = Get<platform::Label>(panel, "EmptyListHint");
    // Added to the panel and not to the hint, so switching the hint off does not switch off the
    // element that carries the check. The hint must carry a ChangeLanguageComponent, as the
    // pointer is dereferenced without a test.
    panel.AddBehaviour<EmptyListHint>(*list.content, hint,
                                      *hint.GetBehaviour<ChangeLanguageComponent>(), *screen);

    auto& field = Get<platform::InputField>(panel, "Entry/WordInput");
    screen->instanceEnglishInputField = &field;
    Get<platform::Button>(panel, "Entry/AddButton").onClick.Add([screen] { screen->CreateWord(); });
    // Submitting from the field does the same as tapping Add. The submitted string is dropped,
    // because CreateWord takes no argument.
    field.onSubmit.Add([screen](const std::string&) { screen->CreateWord(); });
    // Captures the screen and reads its alert box when the limit is hit: WireEditor sets that
    // pointer later, so a copy taken here would come too early.
    field.onLimitReached.Add(
        [screen] { editor::ShowWordTooLong(screen->instanceAlertBoxManager); });
}

void BuildNewTopicDialog(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 1120);
    auto* dialog = panel.AddBehaviour<NewTopicPopUpManager>();
    scene.newTopicPopUpManager = dialog;
    describe::MakeInto(card, NewTopicCard());
    theme::CloseButton(card)->onClick.Add([dialog] { dialog->Hide(); });

    // The title, fields and buttons sit directly in the card's column, so their names alone are
    // their paths.
    auto& field = Get<platform::InputField>(card, "NameInput");
    field.onValueChanged.Add(
        [dialog](const std::string& v) { dialog->OnInputFeildValueChanged(v); });
    dialog->instanceInputField = &field;
    // Here too the alert box is read at the time of the call, as WireEditor fills it in after this
    // function.
    field.onLimitReached.Add(
        [dialog] { editor::ShowNameTooLong(dialog->instanceAlertBoxManager); });

    // The names are put together by the same rule as in TopicLanguage, language plus "Toggle", and
    // looked up under the group.
    auto& group = Get<platform::ToggleGroup>(card, "Languages");
    for (const std::string& language : kTopicLanguages)
        Get<platform::Toggle>(group, language + "Toggle").SetGroup(&group);
    // Comes after the loop because front() needs a group that has a toggle in it. Set without
    // notifying, so the starting choice does not pass for a tap.
    group.Toggles().front()->SetIsOnWithoutNotify(true);
    dialog->instanceToggleGroup = &group;

    auto& done = Get<platform::Button>(card, "DoneButton");
    // Done starts disabled, as no name has been typed yet; the dialog gets the button below and
    // hears of typing through onValueChanged.
    done.interactable = false;
    // The dialog hides just when the edit screen is showing after CreateNewCategory; otherwise it
    // stays up. The edit screen pointer is tested on each tap, since it is set by WireEditor and
    // not here.
    done.onClick.Add([dialog] {
        dialog->CreateNewCategory();
        // Out of the way once the edit screen is open: it lies beneath the dialogs.
        if (dialog->instanceCategoryEditScreenManager &&
            dialog->instanceCategoryEditScreenManager->IsShown())
            dialog->Hide();
    });
    dialog->doneButton = &done;
}

// Call it once the edit screen, the new topic dialog and the alert box are built: the first two
// are dereferenced without a test, and the alert box pointer is copied as it stands at that
// moment.
void WireEditor(Scene& scene) {
    auto* edit = scene.categoryEditScreenManager;
    edit->instanceAlertBoxManager = scene.alertBoxManager;

    auto* dialog = scene.newTopicPopUpManager;
    dialog->instanceCategoryEditScreenManager = edit;
    dialog->instanceAlertBoxManager = scene.alertBoxManager;

    // The category manager may be absent, and then nothing is hooked up. The callback keeps a
    // plain pointer to the edit screen, which must live as long as the callback can be called.
    if (auto* topics = scene.categoryManager)
        topics->categoryEditAssignData = [edit](const CategoryPtr& cat, bool isDefault) {
            edit->AssignData(cat, isDefault);
        };
}

}  // namespace game
