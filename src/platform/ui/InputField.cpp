#include "platform/ui/InputField.h"

namespace platform {

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Prefix(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

void InputField::SetText(const std::string& t) {
    std::string next =
        characterLimit > 0 && !(limitExempt && limitExempt(t)) ? Utf8Prefix(t, characterLimit) : t;
    const bool cut = next.size() < t.size();
    if (next != text_) {
        text_ = std::move(next);
        onValueChanged.Invoke(text_);
    }
    if (cut) onLimitReached.Invoke();
}

void InputField::InsertText(const std::string& utf8) {
    if (utf8.empty()) return;
    // Only what still fits is measured and appended: a pasted wall of text costs its own length,
    // never a copy of the whole field per piece.
    std::string piece;
    bool cut = false;
    if (characterLimit > 0 && !(limitExempt && limitExempt(text_ + utf8))) {
        const size_t length = Utf8Length(text_);
        const size_t room =
            length < static_cast<size_t>(characterLimit) ? characterLimit - length : 0;
        piece = Utf8Prefix(utf8, room);
        cut = piece.size() < utf8.size();
    } else {
        piece = utf8;
    }
    if (!piece.empty()) {
        text_ += piece;
        onValueChanged.Invoke(text_);
    }
    if (cut) onLimitReached.Invoke();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    SetText(text_.substr(0, i));
}

void InputField::Focus() { focused_ = interactable && IsActiveInHierarchy(); }

void InputField::Unfocus() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::Click() {
    if (!interactable || !IsActiveInHierarchy()) return false;
    Focus();
    return true;
}

}  // namespace platform
