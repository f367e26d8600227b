#pragma once
#include <optional>
#include <string>

#include "content/Category.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "preparation/CATEGORYTYPE.h"

namespace game {

// One square tile of the topic selection screen: the topic's picture and name, the toggle that
// chooses it, the overlay that dims it while another tile is chosen and, on user topics, the
// edit button. It reports every toggle change to CategoryManager::ins, which keeps the choice
// single.
class CategoryView : public platform::Screen {
  public:
    explicit CategoryView(Preferences preferences) : preferences_(preferences) {}

    // True only while the choice moves from one tile to another: the tile that loses it must not
    // undim the others.
    // Kept in the game's context.
    static bool GetSwitchingSelection();
    static void SetSwitchingSelection(bool value);

    CategoryPtr category;
    int referenceToCategory = -1;
    bool isSelected = false;
    bool isDisabledManually = false;

    platform::Label* instanceTextCategoryName = nullptr;
    platform::Image* instanceUserImage = nullptr;
    platform::Element* instanceEditButtonHolder = nullptr;
    platform::Toggle* selectionToggle = nullptr;
    platform::Element* selectionOverlay = nullptr;

    void onShow() override;
    void onFirstFrame() override;

    void AssignData(const CategoryPtr& cat, int i, CATEGORYTYPE type,
                    const std::optional<std::string>& s);
    void SetCategoryName();
    // Shipped topics: the name in the interface language.
    void SetEditableCategoryData();
    // User topics: the name as typed.
    void SetNonEditableCategoryData();
    void InitializeSelection();
    void OnClickToggleView(bool isOn);
    void UpdateUI(bool isOn);
    void OnOverlayClicked();
    void EditACategory();
    void PlayCategoryScreen();

  private:
    Preferences preferences_;
};

}  // namespace game
