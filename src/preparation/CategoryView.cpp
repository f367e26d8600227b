#include "preparation/CategoryView.h"

#include "localisation/FarsiFormat.h"
#include "localisation/WordConversion.h"
#include "platform/Context.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/UiText.h"
#include "presentation/Audio.h"

namespace game {

namespace {
struct SwitchingSelection {
    bool value = false;
};
// Returns a reference into the context's stored value, so the getter and the setter below work on
// the same flag.
bool& SwitchingFlag() {
    return platform::Context::Require(typeid(SwitchingSelection)).Value<SwitchingSelection>().value;
}
void PlayTap() {
    Audio::instance->PlayEffect(Audio::TAP);
}
}  // namespace

bool CategoryView::GetSwitchingSelection() { return SwitchingFlag(); }
void CategoryView::SetSwitchingSelection(bool value) { SwitchingFlag() = value; }

void CategoryView::onShow() {
    isDisabledManually = false;
    InitializeSelection();
}

// A new tile starts unchosen; a tap that came in the very frame the tile appeared stays counted.
void CategoryView::onFirstFrame() { isSelected = selectionToggle && selectionToggle->IsOn(); }

void CategoryView::AssignData(const CategoryPtr& cat, int i, CATEGORYTYPE type,
                              const std::optional<std::string>& s) {
    category = cat;
    referenceToCategory = i;
    if (s && instanceUserImage) instanceUserImage->picture = *s;
    // The type argument decides here, while SetCategoryName later decides by the topic's
    // isEditable; the two must agree, or the name changes form at the next showing.
    if (type == CATEGORYTYPE::NONEDITABLE) {
        SetEditableCategoryData();
        if (selectionOverlay) selectionOverlay->SetActive(false);
    } else {
        SetNonEditableCategoryData();
        if (instanceEditButtonHolder) instanceEditButtonHolder->SetActive(true);
    }
}

void CategoryView::SetCategoryName() {
    if (!category) return;
    if (category->isEditable)
        SetNonEditableCategoryData();
    else
        SetEditableCategoryData();
}

void CategoryView::SetEditableCategoryData() {
    if (!category || !instanceTextCategoryName) return;
    instanceTextCategoryName->text =
        WordConversion::GetTranslation(category->categoryName, preferences_.GetActiveLanguage(),
                                       category->categoryName)
            .name;
}

void CategoryView::SetNonEditableCategoryData() {
    if (!category || !instanceTextCategoryName) return;
    // A name typed in Persian is kept in reading order; the label needs its display form.
    const std::string& name = category->categoryName;
    instanceTextCategoryName->text = FarsiFormat::TypedForDisplay(name);
}

void CategoryView::InitializeSelection() {
    isSelected = false;
    if (selectionToggle) selectionToggle->SetIsOn(false);
    // A new tile is shown before AssignData gives it a topic, so there is no name to set yet. On a
    // later showing this renews the name in the language then active.
    if (category) SetCategoryName();
}

void CategoryView::OnClickToggleView(bool isOn) {
    CategoryManager& screen = *CategoryManager::ins;
    if (isOn) {
        isSelected = true;
        screen.AddPlayCategory(referenceToCategory);
        screen.lastClickedCategory = category;
        screen.OnCategoryViewClicked(this, true);
    } else {
        isSelected = false;
        screen.RemovePlayCategory(referenceToCategory);
        screen.RemovePlayCategory(category);
        if (!GetSwitchingSelection()) screen.OnCategoryViewClicked(this, false);
    }
    screen.EnablePlayButtonOnCategorySelection();
}

void CategoryView::UpdateUI(bool isOn) {
    // A tile that is being dimmed gives up its own choice first; undimming leaves the toggle as it
    // is.
    if (isOn && selectionToggle) selectionToggle->SetIsOn(false);
    isDisabledManually = isOn;
    if (selectionOverlay) selectionOverlay->SetActive(isOn);
}

void CategoryView::OnOverlayClicked() {
    if (!isDisabledManually) return;
    if (selectionOverlay) selectionOverlay->SetActive(false);
    // Raised before the toggle goes on, so that it is already set when the tile losing the choice
    // reaches OnClickToggleView(false).
    SetSwitchingSelection(true);
    if (selectionToggle) selectionToggle->SetIsOn(true);
}

void CategoryView::EditACategory() {
    PlayTap();
    CategoryManager* screen = &*CategoryManager::ins;
    if (!category) return;
    if (screen->categoryEditScreenManager) screen->categoryEditScreenManager->SetActive(true);
    // The second argument is isDefault: a topic with isEditable false passes true.
    if (screen->categoryEditAssignData)
        screen->categoryEditAssignData(category, !category->isEditable);
}

void CategoryView::PlayCategoryScreen() {
    PlayTap();
    CategoryManager::ins->LoadPlayCategory(referenceToCategory);
}

}  // namespace game
