#pragma once
#include <string>

#include "localisation/UiKeyType.h"

namespace platform {
class InputField;
}

namespace game {

class AlertBoxManager;

namespace editor {

// Topic names and words longer than this break the tiles and rows; counted in characters as a
// reader sees them (a family emoji is one).
inline constexpr int kMaxNameLength = 40;

// The text without the white space before and after it. Everything in between, quotes,
// backslashes and joiners included, is kept byte for byte.
std::string TrimWhiteSpace(const std::string& text);
bool IsTooLong(const std::string& text);
// Whether a player would take the two for one topic: the same once the white space around them
// is trimmed and letter case is ignored ("Food " and "food" are "Food").
bool SameTopicName(const std::string& a, const std::string& b);
// Interface text by English key ("NoValue" when the texts are not loaded).
std::string UiText(UiKey key);
// The alert box with the interface texts of the two keys.
void ShowAlert(AlertBoxManager* box, UiKey titleKey, UiKey messageKey);
void ShowNameTooLong(AlertBoxManager* box);
void ShowSaveFailed(AlertBoxManager* box);
// A word of a topic refused for its length: the same limit as a name, under a title of its own.
void ShowWordTooLong(AlertBoxManager* box);

// The player was typing when a refusal came up, and goes on typing once it is dismissed; but the
// tap on the alert's OK took the field's focus away. Run every frame of the screen: gives the
// focus back when the alert that covered the focused field is gone.
class FocusAfterAlert {
  public:
    void Frame(platform::InputField* field, const AlertBoxManager* box);

  private:
    bool covered_ = false;
};

}  // namespace editor
}  // namespace game
