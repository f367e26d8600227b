#include <array>
#include <memory>
#include <algorithm>
#include <string>

#include "app/GamePlayManager.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "editor/CategoryEditScreenManager.h"
#include "editor/EditorText.h"
#include "editor/NewTopicPopUpManager.h"
#include "editor/WordView.h"
#include "localisation/ChangeLanguageComponent.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "settings/LanguageFontSize.h"

namespace game {

namespace {

using theme::At;
using theme::PlayTap;


// The languages a new topic can be written in; the first is on when the game starts.
const std::array<std::string, 3> kTopicLanguages{"English", "Farsi", "Finglish"};

// Shows the hint while the list holds no row, whoever changed it.
class EmptyListHint : public platform::Screen {
  public:
    static constexpr const char* kNoWords = "No words yet. Type one below and tap Add.";
    // A shipped topic lists only the player's own words, so its list starts empty though the
    // topic has many.
    static constexpr const char* kNoOwnWords =
        "The words you add to this topic show here. Type one below and tap Add.";

    EmptyListHint(platform::Element& list, platform::Element& hint, ChangeLanguageComponent& text,
                  const CategoryEditScreenManager& screen)
        : list_(list), hint_(hint), text_(text), screen_(screen) {}
    void onShow() override { onFrame(); }
    void onFrame() override {
        const bool empty = std::none_of(list_.Children().begin(), list_.Children().end(),
                                        [](const auto& row) { return row->IsActiveSelf(); });
        const std::string key = screen_.IsDefault() ? kNoOwnWords : kNoWords;
        if (text_.key != key) {
            text_.key = key;
            text_.UpdateValues();
        }
        if (hint_.IsActiveSelf() != empty) hint_.SetActive(empty);
    }

  private:
    platform::Element& list_;
    platform::Element& hint_;
    ChangeLanguageComponent& text_;
    const CategoryEditScreenManager& screen_;
};

// A round button carrying a picture.
platform::Button* IconButton(platform::Element& parent, const std::string& name,
                             const std::string& picture, platform::Color color, float inset) {
    auto* button = parent.Add<platform::Button>(name);
    button->color = color;
    button->outlineColor = theme::kCardLight;
    button->outlineWidth = 4;
    auto* icon = theme::Picture(*button, "Icon", picture);
    icon->SetAnchors({0, 0}, {1, 1}, {inset, inset}, {-inset, -inset});
    return button;
}

platform::InputField* TextField(platform::Element& parent, const std::string& name) {
    auto* field = parent.Add<platform::InputField>(name);
    field->color = theme::kText;
    field->cornerRadius = 40;
    field->outlineColor = theme::kSky;
    field->outlineWidth = 0;
    field->textColor = theme::kTextDark;
    field->placeholderColor = {130, 126, 170, 255};
    field->characterLimit = editor::kMaxNameLength;
    return field;
}

// One row of the word list: the word, and the delete button at the row's end.
std::unique_ptr<platform::Element> MakeWordRow() {
    auto row = std::make_unique<platform::Element>("WordRow");
    row->preferredSize = 130;
    row->color = theme::kCard;
    row->cornerRadius = 34;
    auto* view = row->AddBehaviour<WordView>();
    auto* text = theme::Text(*row, "Word", "", 58);
    text->SetAnchors({0, 0}, {1, 1}, {40, 6}, {-150, -6});
    text->align = platform::HAlign::LEFT;
    text->minFontSize = 34;
    view->instanceEnglishText = text;
    auto* remove = IconButton(*row, "DeleteButton", "pictures/trash", theme::kBackgroundDeep, 24);
    remove->SetAnchors({1, 0.5f}, {1, 0.5f}, {-128, -50}, {-28, 50});
    remove->cornerRadius = 50;
    remove->outlineColor = theme::kWrong;
    remove->onClick.Add([view] { view->DeleteButtonClicked(); });
    auto* confirm = theme::Panel(*remove, "Confirm", theme::kWrong, 50);
    confirm->SetAnchors({0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* caption = theme::Caption(*confirm, "Text", "Delete", 48);
    caption->SetAnchors({0, 0}, {1, 1}, {14, 4}, {-14, -4});
    caption->bold = true;
    caption->minFontSize = 30;
    caption->AddBehaviour<LanguageFontSize>(48, 56);
    confirm->SetActive(false);
    view->deleteButton = remove;
    view->deleteIcon = remove->FindChild("Icon");
    view->deleteConfirm = confirm;
    return row;
}

}  // namespace

void BuildCategoryEdit(Scene& scene, platform::Element& panel) {
    auto* screen = panel.AddBehaviour<CategoryEditScreenManager>();
    scene.categoryEditScreenManager = screen;

    auto* back = theme::BackButton(panel);
    back->onClick.Add([screen] { screen->CloseButton(); });

    auto* name = theme::Text(panel, "TopicName", "", 72, theme::kGold);
    At(name, 600, 125, 800, 200);
    name->bold = true;
    name->minFontSize = 44;
    screen->instanceCategoryName = name;

    auto* list = panel.Add<platform::ScrollList>("WordList");
    list->SetAnchors({0, 0}, {1, 0}, {50, 260}, {-50, 1590});
    list->color = theme::kBackgroundDeep;
    list->cornerRadius = 40;
    list->content->spacing = 16;
    list->content->padding = 18;
    screen->m_ScrollRect = list;
    screen->instanceWordViewHolder = list->content;
    screen->templateWordView = [] { return MakeWordRow(); };
    // An empty list says what to do instead of standing blank.
    auto* hint = theme::Caption(panel, "EmptyListHint", EmptyListHint::kNoWords, 56, theme::kTextDim);
    hint->SetAnchors({0, 0}, {1, 0}, {120, 420}, {-120, 760});
    hint->AddBehaviour<LanguageFontSize>(56, 68);
    panel.AddBehaviour<EmptyListHint>(*list->content, *hint,
                                      *hint->GetBehaviour<ChangeLanguageComponent>(), *screen);

    auto* field = TextField(panel, "WordInput");
    field->SetAnchors({0, 0}, {0, 0}, {50, 1650}, {760, 1810});
    screen->instanceEnglishInputField = field;

    auto* add = theme::CaptionButton(panel, "AddButton", "Add", theme::kAccent, 64);
    add->SetAnchors({0, 0}, {0, 0}, {785, 1650}, {1030, 1810});
    add->cornerRadius = 80;
    theme::ButtonLabel(*add)->AddBehaviour<LanguageFontSize>(64, 72);
    PlayTap(*add);
    add->onClick.Add([screen] { screen->CreateWord(); });
    field->onSubmit.Add([screen](const std::string&) { screen->CreateWord(); });
    field->onLimitReached.Add(
        [screen] { editor::ShowWordTooLong(screen->instanceAlertBoxManager); });
}

void BuildNewTopicDialog(Scene& scene, platform::Element& panel) {
    auto* card = theme::DialogCard(panel, 940, 1120);
    auto* dialog = panel.AddBehaviour<NewTopicPopUpManager>();
    scene.newTopicPopUpManager = dialog;

    auto* title = theme::Caption(*card, "Title", "New Topic", 76, theme::kGold);
    title->SetAnchors({0, 0}, {1, 0}, {150, 40}, {-150, 190});
    title->bold = true;
    title->AddBehaviour<LanguageFontSize>(76, 92);

    theme::CloseButton(*card)->onClick.Add([dialog] { dialog->Hide(); });

    auto* nameCaption = theme::Caption(*card, "NameCaption", "Topic Name", 48, theme::kTextDim);
    nameCaption->SetAnchors({0, 0}, {1, 0}, {60, 210}, {-60, 290});
    nameCaption->AddBehaviour<LanguageFontSize>(48, 60);
    auto* field = TextField(*card, "NameInput");
    field->SetAnchors({0, 0}, {1, 0}, {60, 300}, {-60, 460});
    field->onValueChanged.Add(
        [dialog](const std::string& v) { dialog->OnInputFeildValueChanged(v); });
    dialog->instanceInputField = field;
    field->onLimitReached.Add(
        [dialog] { editor::ShowNameTooLong(dialog->instanceAlertBoxManager); });

    auto* languageCaption =
        theme::Caption(*card, "LanguageCaption", "Language", 48, theme::kTextDim);
    languageCaption->SetAnchors({0, 0}, {1, 0}, {60, 510}, {-60, 590});
    languageCaption->AddBehaviour<LanguageFontSize>(48, 60);
    auto* group = card->Add<platform::ToggleGroup>("Languages");
    group->SetAnchors({0, 0}, {1, 0}, {50, 600}, {-50, 770});
    group->color = theme::kBackgroundDeep;
    group->cornerRadius = 85;
    for (size_t l = 0; l < kTopicLanguages.size(); ++l) {
        const std::string& language = kTopicLanguages[l];
        auto* toggle = group->Add<platform::Toggle>(language + "Toggle");
        const float x0 = static_cast<float>(l) / 3.f, x1 = static_cast<float>(l + 1) / 3.f;
        toggle->SetAnchors({x0, 0}, {x1, 1}, {8, 10}, {-8, -10});
        toggle->cornerRadius = 75;
        // The caption "Text" carries the key that names the topic's language.
        auto* lit = theme::Panel(*toggle, "Selected", theme::kAccent, 75);
        lit->SetActive(false);
        toggle->graphic = lit;
        auto* caption = theme::Caption(*toggle, "Text", language, 56);
        caption->SetAnchors({0, 0}, {1, 1}, {theme::kCaptionInset, 6},
                            {-theme::kCaptionInset, -6});
        caption->bold = true;
        caption->minFontSize = 38;
        caption->AddBehaviour<LanguageFontSize>(56, 70);
        theme::CaptionReadsOnFace(*toggle, *caption, theme::kAccent);
        toggle->SetGroup(group);
    }
    group->Toggles().front()->SetIsOnWithoutNotify(true);
    dialog->instanceToggleGroup = group;

    auto* done = theme::CaptionButton(*card, "DoneButton", "Done", theme::kAccent, 72);
    done->SetAnchors({0.2f, 1}, {0.8f, 1}, {0, -220}, {0, -60});
    done->cornerRadius = 80;
    theme::ButtonLabel(*done)->AddBehaviour<LanguageFontSize>(72, 88);
    done->interactable = false;
    PlayTap(*done);
    done->onClick.Add([dialog] {
        dialog->CreateNewCategory();
        // Out of the way once the edit screen is open: it lies beneath the dialogs.
        if (dialog->instanceCategoryEditScreenManager &&
            dialog->instanceCategoryEditScreenManager->IsShown())
            dialog->Hide();
    });
    dialog->doneButton = done;
}

void WireEditor(Scene& scene) {
    auto* edit = scene.categoryEditScreenManager;
    edit->instanceAlertBoxManager = scene.alertBoxManager;

    auto* dialog = scene.newTopicPopUpManager;
    dialog->instanceCategoryEditScreenManager = edit;
    dialog->instanceAlertBoxManager = scene.alertBoxManager;

    if (auto* topics = scene.categoryManager)
        topics->categoryEditAssignData = [edit](const CategoryPtr& cat, bool isDefault) {
            edit->AssignData(cat, isDefault);
        };
}

}  // namespace game
