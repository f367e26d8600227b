/*
 * Runs the dialog that turns a typed name and a chosen language into a stored topic.
 * CreateNewCategory does the work: it passes a share link on, refuses an empty, overlong or taken
 * name with an alert, then saves the topic, saves it again with its language and opens the edit
 * screen on it. The Done button follows the field through the same CanPreceed test that creation
 * uses.
 */
#include "editor/NewTopicPopUpManager.h"

#include <algorithm>

#include "content/DataManager.h"
#include "content/TopicLink.h"
#include "editor/CategoryEditScreenManager.h"
#include "editor/EditorText.h"
#include "localisation/CaptionSize.h"
#include "localisation/ChangeLanguageComponent.h"
#include "localisation/UiKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "presentation/Required.h"

namespace game {

using editor::ShowAlert;
using editor::UiText;

void NewTopicPopUpManager::onShow() {
    EmptyInputField();
    // Set outright, so that Done starts disabled whether or not emptying the field reports a
    // change.
    if (doneButton) doneButton->interactable = false;
    auto& field = *Required(instanceInputField, "NewTopicPopUpManager::instanceInputField");
    field.placeholder = UiText("Type a topic name");
    field.fontSize = CaptionSize{58, 66}.Current();
    // The player came to type a name: the keyboard opens at once.
    field.Focus();
}

void NewTopicPopUpManager::onHide() {
    Required(instanceInputField, "NewTopicPopUpManager::instanceInputField")->Unfocus();
}

void NewTopicPopUpManager::onFrame() {
    refocus_.Frame(instanceInputField, instanceAlertBoxManager);
}

void NewTopicPopUpManager::EmptyInputField() {
    Required(instanceInputField, "NewTopicPopUpManager::instanceInputField")->SetText("");
}

bool NewTopicPopUpManager::CanPreceed() const {
    // A missing field counts as no name, so Done stays off and creation is refused.
    return instanceInputField && !instanceInputField->Text().empty();
}

void NewTopicPopUpManager::OnInputFeildValueChanged(const std::string& /*value*/) {
    // Reads the field through CanPreceed and not the passed value, so the button can't disagree
    // with the check in CreateNewCategory.
    if (doneButton) doneButton->interactable = CanPreceed();
}

bool NewTopicPopUpManager::IsUnique(const std::string& name) const {
    const DataManager& data = *DataManager::ins;
    // Both sets count: with a shipped "Food", a new "food " is refused just as it is beside a
    // player's own "Food".
    for (const Data* set : {&data.loadedData, &data.loadedUserAddedData})
        for (const CategoryPtr& c : set->allCategoriesWithWords.listOfCategories)
            if (c && editor::SameTopicName(c->categoryName, name)) return false;
    return true;
}

std::string NewTopicPopUpManager::ActiveToggleString() const {
    Required(instanceToggleGroup, "NewTopicPopUpManager::instanceToggleGroup");
    // The first toggle that is on decides. The result is the label's key and not its shown text;
    // it is empty when no toggle is on or the label lacks its language component.
    for (platform::Toggle* toggle : instanceToggleGroup->ActiveToggles()) {
        if (!toggle || !toggle->IsOn()) continue;
        const platform::Element* label = toggle->FindChild("Text");
        const auto* language = label ? label->GetBehaviour<ChangeLanguageComponent>() : nullptr;
        return language ? language->key() : "";
    }
    return "";
}

void NewTopicPopUpManager::CreateNewCategory() {
    const std::string name = instanceInputField ? instanceInputField->Text() : "";
    // Comes before the name checks, since a link longer than 40 characters would be refused as a
    // name. `name` is a copy, so it outlives the emptying of the field, and the dialog is hidden
    // before the handler runs.
    if (onLinkPasted && TopicLink::LooksLikeLink(name)) {
        EmptyInputField();
        Hide();
        onLinkPasted(name);
        return;
    }
    if (!CanPreceed()) {
        ShowAlert(instanceAlertBoxManager, "Empty Field", "One/More of the fields is empty");
        return;
    }
    if (editor::IsTooLong(name)) {
        editor::ShowNameTooLong(instanceAlertBoxManager);
        return;
    }
    if (!IsUnique(name)) {
        ShowAlert(instanceAlertBoxManager, "Topic Name Exists", "Please choose different name!");
        return;
    }
    DataManager& data = *DataManager::ins;
    CategoryPtr cat = data.AddNewCategory(name);
    // AddNewCategory saves by itself, and its outcome has to be read before the second save below.
    if (!data.lastSaveOk) {
        // Nothing was stored: the topic goes again, so that memory holds what the file holds.
        auto& topics = data.loadedUserAddedData.allCategoriesWithWords.listOfCategories;
        // Matches the pointer just returned, not the name, so no other topic can go with it.
        topics.erase(std::remove(topics.begin(), topics.end(), cat), topics.end());
        editor::ShowSaveFailed(instanceAlertBoxManager);
        return;
    }
    cat->categoryLanguage = ActiveToggleString();
    if (!data.SaveUserAddedFile()) {
        // The file holds the topic, but without its language; so does memory from here on.
        cat->categoryLanguage.clear();
        // No return here: the topic itself is stored, so the edit screen still opens on it.
        editor::ShowSaveFailed(instanceAlertBoxManager);
    }
    auto& editScreen = *Required(instanceCategoryEditScreenManager,
                                 "NewTopicPopUpManager::instanceCategoryEditScreenManager");
    // The topic is handed over before Show, so the screen opens with it in place; false marks it
    // as the player's own.
    editScreen.AssignData(cat, false);
    editScreen.Show();
}

}  // namespace game
