#pragma once
#include <functional>
#include <string>

#include "platform/host/CallbackList.h"
#include "platform/ui/Element.h"

namespace platform {

// Single-line text entry. The backend focuses it on a tap, opens the on-screen keyboard on
// phones and feeds typed text through InsertText and Backspace. What comes in is cleaned once,
// here (CleanTypedText): the text it holds is always well-formed UTF-8 without controls.
class InputField : public Element {
  public:
    explicit InputField(std::string n = "") : Element(std::move(n)) { raycastTarget = true; }
    const std::string& Text() const { return text_; }
    // Replaces the text; raises onValueChanged when it changes. The character limit applies.
    void SetText(const std::string& t);
    void InsertText(const std::string& utf8);
    // Removes the last character as a reader sees it (a whole emoji, a letter with its marks).
    void Backspace();
    void Focus();
    void Unfocus();  // raises onEndEdit
    // Enter: raises onSubmit and keeps the focus, so that the next entry can follow.
    void Submit() { onSubmit.Invoke(text_); }
    bool IsFocused() const { return focused_; }
    bool Click();

    std::string placeholder;
    // In characters as a reader sees them (CharacterCount); 0 = none. A field with a limit also
    // holds at most kBytesPerCharacter bytes per character of it, so that marks piled onto one
    // letter cannot make one character of any size.
    int characterLimit = 0;
    static constexpr size_t kBytesPerCharacter = 64;
    // Whole texts the limit does not cut (a share link pasted where a name goes).
    std::function<bool(const std::string&)> limitExempt;
    int fontSize = 56;
    Color textColor{20, 20, 30, 255};
    Color placeholderColor{120, 120, 130, 255};
    bool interactable = true;
    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;
    CallbackList<const std::string&> onSubmit;
    // Raised when the character limit cut off some of what was typed or set.
    CallbackList<> onLimitReached;

  private:
    // The text cut to the limit.
    std::string Limited(const std::string& text) const;

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
