#pragma once
#include <string>

#include "localisation/UiKey.h"

namespace game {

class AlertBoxManager;

namespace editor {

// Topic names and words longer than this break the tiles and rows; counted in code points.
inline constexpr int kMaxNameLength = 40;

// The text without the white space before and after it. Everything in between, quotes,
// backslashes and joiners included, is kept byte for byte.
std::string TrimWhiteSpace(const std::string& text);
bool IsTooLong(const std::string& text);
// Interface text by English key ("NoValue" when the texts are not loaded).
std::string UiText(UiKey key);
// The alert box with the interface texts of the two keys.
void ShowAlert(AlertBoxManager* box, UiKey titleKey, UiKey messageKey);
void ShowNameTooLong(AlertBoxManager* box);
void ShowSaveFailed(AlertBoxManager* box);
// A word of a topic refused for its length: the same limit as a name, under a title of its own.
void ShowWordTooLong(AlertBoxManager* box);

}  // namespace editor
}  // namespace game
