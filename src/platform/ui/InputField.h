#pragma once
#include <functional>
#include <string>

#include "platform/host/CallbackList.h"
#include "platform/ui/Element.h"

namespace platform {

// Single-line text entry. The backend focuses it on a tap, opens the on-screen keyboard on
// phones and feeds typed text through InsertText and Backspace.
class InputField : public Element {
  public:
    explicit InputField(std::string n = "") : Element(std::move(n)) { raycastTarget = true; }
    const std::string& Text() const { return text_; }
    // Replaces the text; raises onValueChanged when it changes. The character limit applies.
    void SetText(const std::string& t);
    void InsertText(const std::string& utf8);
    void Backspace();
    void Focus();
    void Unfocus();  // raises onEndEdit
    // Enter: raises onSubmit and keeps the focus, so that the next entry can follow.
    void Submit() { onSubmit.Invoke(text_); }
    bool IsFocused() const { return focused_; }
    bool Click();

    std::string placeholder;
    int characterLimit = 0;  // in code points; 0 = none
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
    std::string text_;
    bool focused_ = false;
};

// Number of code points in UTF-8 text.
size_t Utf8Length(const std::string& s);
// The first n code points of UTF-8 text.
std::string Utf8Prefix(const std::string& s, size_t n);

}  // namespace platform
