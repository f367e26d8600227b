#pragma once
#include <string>

#include "platform/ui/Element.h"

namespace platform {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, MIDDLE, BOTTOM };
// Body text, or the playful display face of titles and big numbers. Persian letters and emoji
// inside either are drawn in faces of their own.
enum class FontFace { BODY, DISPLAY };

// Draws its text left to right exactly as given: right-to-left text arrives already shaped and
// in display order. When it wraps a line that holds right-to-left letters, the rightmost words
// go on the first line.
class Label : public Element {
public:
    explicit Label(std::string n = "") : Element(std::move(n)) {}
    std::string text;
    int fontSize = 48;
    Color textColor{255, 255, 255, 255};
    // LEFT and RIGHT are the start and end of a left-to-right line; a right-to-left direction
    // swaps them (ShownAlign).
    HAlign align = HAlign::CENTER;
    VAlign verticalAlign = VAlign::MIDDLE;
    bool wrap = true;
    bool bold = false;
    FontFace face = FontFace::BODY;
    // Shrinks the font (down to this size) instead of overflowing the rectangle; 0 = never.
    int minFontSize = 0;
    // Wrapped lines as even as the same number of lines allows (a question in a dialog), rather
    // than full lines and a short last one.
    bool balanced = false;

    HAlign ShownAlign() const {
        if (align == HAlign::CENTER || !IsRightToLeft()) return align;
        return align == HAlign::LEFT ? HAlign::RIGHT : HAlign::LEFT;
    }
};

}  // namespace platform
