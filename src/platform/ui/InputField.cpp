#include "platform/ui/InputField.h"

#include "platform/text/Graphemes.h"

namespace platform {

std::string InputField::Limited(const std::string& text) const {
    if (characterLimit <= 0 || (limitExempt && limitExempt(text))) return text;
    const size_t limit = static_cast<size_t>(characterLimit);
    return CharacterPrefix(text, limit, limit * kBytesPerCharacter);
}

void InputField::SetText(const std::string& t) {
    const std::string clean = CleanTypedText(t);
    std::string next = Limited(clean);
    const bool cut = next.size() < clean.size();
    if (next != text_) {
        text_ = std::move(next);
        onValueChanged.Invoke(text_);
    }
    if (cut) onLimitReached.Invoke();
}

void InputField::InsertText(const std::string& utf8) {
    const std::string piece = CleanTypedText(utf8);
    if (piece.empty()) return;
    if (characterLimit <= 0) {
        text_ += piece;
        onValueChanged.Invoke(text_);
        return;
    }
    // A piece may join the last character (a mark, a skin tone, a joined emoji), so the limit
    // is measured over the whole; the field itself stays short, and the measure stops at the
    // limit, so a pasted wall of text costs no more than what fits.
    std::string next = Limited(text_ + piece);
    const bool cut = next.size() < text_.size() + piece.size();
    if (next.size() > text_.size()) {
        text_ = std::move(next);
        onValueChanged.Invoke(text_);
    }
    if (cut) onLimitReached.Invoke();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    SetText(text_.substr(0, LastCharacterStart(text_)));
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
