#pragma once
#include <functional>
#include <string>

#include "editor/EditorText.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

class AlertBoxManager;
class CategoryEditScreenManager;

// The dialog in which a player names a new topic and picks its language. Done creates the topic
// in the user topic file and opens the edit screen on it.
class NewTopicPopUpManager : public platform::Screen {
  public:
    platform::InputField* instanceInputField = nullptr;
    platform::Button* doneButton = nullptr;
    // Each toggle's child 1 is a label whose ChangeLanguageComponent key names the language.
    platform::ToggleGroup* instanceToggleGroup = nullptr;
    CategoryEditScreenManager* instanceCategoryEditScreenManager = nullptr;
    AlertBoxManager* instanceAlertBoxManager = nullptr;
    // A share link typed or pasted as the name: the topic it carries is offered instead.
    std::function<void(const std::string&)> onLinkPasted;

    void onShow() override;
    void onHide() override;
    void onFrame() override;

    void EmptyInputField();
    // A name of blanks only counts: topic names are taken exactly as typed.
    bool CanPreceed() const;
    void OnInputFeildValueChanged(const std::string& value);
    // False when a shipped topic, a player's topic or a hidden entry of the user file has the
    // same name to a player (SameTopicName).
    bool IsUnique(const std::string& name) const;
    std::string ActiveToggleString() const;
    void CreateNewCategory();

  private:
    editor::FocusAfterAlert refocus_;
};

}  // namespace game
