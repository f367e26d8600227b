/*
 * Holds the text rules and alerts that the editing screens share. Names are read as UTF-8:
 * trimming steps over whole code points from both ends, and topic names are compared after
 * trimming and lower-casing, while the stored text itself stays as typed. The alert helpers look
 * up their texts by key and hand them to the box, doing nothing when there is no box.
 * FocusAfterAlert keeps one flag from frame to frame, so it needs its call on frames with and
 * without an alert.
 */
#include "editor/EditorText.h"

#include "content/XMLFileSaver.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Shaper.h"
#include "platform/ui/InputField.h"
#include "presentation/AlertBoxManager.h"

namespace game::editor {

namespace {

// White space as phone keyboards produce it: ASCII blanks and controls, no-break and the other
// Unicode spaces. Zero-width joiners are letters' business in Persian and stay.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The bytes after the first one of a UTF-8 character have the form 10xxxxxx, so the top two bits
// decide.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length in bytes of the code point starting at `at`.
size_t CodePointLength(const std::string& s, size_t at) {
    // Counts at least one byte even when `at` is a stray continuation byte, so a caller that
    // advances by the result can't stall on broken text.
    size_t end = at + 1;
    while (end < s.size() && IsContinuation(s[end])) ++end;
    return end - at;
}

bool IsWhiteSpaceAt(const std::string& s, size_t at, size_t length) {
    const std::u32string cp = platform::Utf8ToUtf32(s.substr(at, length));
    // Bytes that don't decode to exactly one code point count as no white space, which ends the
    // trimming there and keeps them.
    return cp.size() == 1 && IsWhiteSpace(cp[0]);
}

// Simple lower case of the letters with a case that topic names are typed in: Latin (with its
// accented letters), Greek, Cyrillic and full-width Latin. Persian has no case.
char32_t LowerCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    // Here capital and small letters alternate with the capital on the even number: 0x100 becomes
    // 0x101, and 0x101 stays.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    // In these two ranges the capital has the odd number: 0x139 becomes 0x13A, while 0x13A has
    // nothing added.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c + (c & 1);
    if (c == 0x130) return U'i';
    if (c == 0x178) return 0xFF;
    // 0x3A2 is a gap in the Greek capitals and has no small letter.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

std::u32string Folded(const std::string& text) {
    std::u32string s = platform::Utf8ToUtf32(TrimWhiteSpace(text));
    for (char32_t& c : s) c = LowerCase(c);
    return s;
}

}  // namespace

std::string TrimWhiteSpace(const std::string& text) {
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t length = CodePointLength(text, begin);
        if (!IsWhiteSpaceAt(text, begin, length)) break;
        begin += length;
    }
    // Walks back from the end, first to the lead byte of the last character: U+3000 takes three
    // bytes, which must be tested and dropped together. Stopping at `begin` makes a text of blanks
    // come out empty.
    size_t end = text.size();
    while (end > begin) {
        size_t start = end - 1;
        while (start > begin && IsContinuation(text[start])) --start;
        if (!IsWhiteSpaceAt(text, start, end - start)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool IsTooLong(const std::string& text) {
    return platform::CharacterCount(text) > static_cast<size_t>(kMaxNameLength);
}

bool SameTopicName(const std::string& a, const std::string& b) {
    // Equal bytes settle it without decoding; otherwise both sides are folded.
    return a == b || Folded(a) == Folded(b);
}

void FocusAfterAlert::Frame(platform::InputField* field, const AlertBoxManager* box) {
    if (!field || !box) return;
    // The flag has to be set while the alert is up and the field still has focus, and it holds
    // after the tap takes the focus away. The first frame without the alert clears it, so focus is
    // given back once per alert.
    if (box->IsShown()) {
        covered_ = covered_ || field->IsFocused();
    } else if (covered_) {
        covered_ = false;
        field->Focus();
    }
}

std::string UiText(UiKey key) { return UILocalizationManager::ins->GetAppropriateText(key); }

void ShowAlert(AlertBoxManager* box, UiKey titleKey, UiKey messageKey) {
    if (box) box->ShowAlert(UiText(titleKey), UiText(messageKey));
}

void ShowNameTooLong(AlertBoxManager* box) {
    ShowAlert(box, "Name Too Long", "Please use at most 40 characters.");
}

void ShowSaveFailed(AlertBoxManager* box) {
    // The reason belongs to the latest write, so call this straight after the failed save, before
    // anything else is written.
    switch (XMLFileSaver::LastWriteFailure()) {
        case platform::WriteFailure::NO_SPACE:
            ShowAlert(box, "Could Not Save",
                      "Your change could not be saved. Please check your device's free space "
                      "and try again.");
            return;
        case platform::WriteFailure::NOT_WRITABLE:
            ShowAlert(box, "Could Not Save",
                      "Your change could not be saved: the game's data folder can not be written "
                      "to.");
            return;
        default:
            ShowAlert(box, "Could Not Save", "Your change could not be saved. Please try again.");
    }
}

void ShowWordTooLong(AlertBoxManager* box) {
    ShowAlert(box, "Word Too Long", "Please use at most 40 characters.");
}

}  // namespace game::editor
