#pragma once
#include <cstddef>
#include <limits>
#include <string>

namespace platform {

// Text from a keyboard or a paste, made fit to keep: each malformed UTF-8 sequence becomes one
// U+FFFD (a UTF-16 half written out as three bytes counts as one sequence), and control
// characters (C0, DEL, C1, the line and paragraph separators) are dropped. Well-formed text
// without controls comes back unchanged.
std::string CleanTypedText(const std::string& utf8);

// Characters as a reader sees them (extended grapheme clusters): a letter with its marks, a
// flag, an emoji with its skin tone or a family joined by zero-width joiners is one. Malformed
// bytes count as U+FFFD each.
size_t CharacterCount(const std::string& utf8);
// The first `count` characters, and no more of them than fit in `maxBytes` bytes; never cuts
// inside a character.
std::string CharacterPrefix(const std::string& utf8, size_t count,
                            size_t maxBytes = std::numeric_limits<size_t>::max());
// The byte offset at which the last character starts (0 for empty text).
size_t LastCharacterStart(const std::string& utf8);

}  // namespace platform
