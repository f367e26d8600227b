#!/usr/bin/env python3
"""Writes the table the game splits text into characters with (extended grapheme clusters).

The 40-character limit of names and words counts what a reader sees as one character: a
family emoji, a flag, a letter with its marks. The classes come from the Unicode character
database that Debian's unicode-data package installs; the Hangul syllables (LV and LVT) are
left out of the table, the code tells them apart arithmetically.

Reads:
    /usr/share/unicode/auxiliary/GraphemeBreakProperty.txt
    /usr/share/unicode/emoji/emoji-data.txt   (Extended_Pictographic)
Writes:
    src/platform/text/GraphemeTable.h

Usage:
    grapheme_table.py          write the table
    grapheme_table.py --check  fails when the table is out of date
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
UCD = Path("/usr/share/unicode")
BREAKS = UCD / "auxiliary" / "GraphemeBreakProperty.txt"
EMOJI = UCD / "emoji" / "emoji-data.txt"
OUT = ROOT / "src" / "platform" / "text" / "GraphemeTable.h"

KINDS = {
    "CR": "CR", "LF": "LF", "Control": "CONTROL", "Extend": "EXTEND", "ZWJ": "ZWJ",
    "Regional_Indicator": "REGIONAL_INDICATOR", "Prepend": "PREPEND",
    "SpacingMark": "SPACING_MARK", "L": "L", "V": "V", "T": "T",
    "Extended_Pictographic": "PICTOGRAPHIC",
}
HANGUL_SYLLABLES = range(0xAC00, 0xD7A4)
LINE = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")


def ranges_of(path, wanted):
    for line in path.read_text(encoding="utf-8").splitlines():
        m = LINE.match(line)
        if not m or m.group(3) not in wanted:
            continue
        first = int(m.group(1), 16)
        last = int(m.group(2) or m.group(1), 16)
        yield first, last, m.group(3)


def table():
    kind = {}
    for first, last, name in ranges_of(BREAKS, set(KINDS) | {"LV", "LVT"}):
        if name in ("LV", "LVT"):
            if first not in HANGUL_SYLLABLES or last not in HANGUL_SYLLABLES:
                raise SystemExit(f"grapheme_table: {name} outside the Hangul syllables")
            continue
        for cp in range(first, last + 1):
            kind[cp] = KINDS[name]
    for first, last, name in ranges_of(EMOJI, {"Extended_Pictographic"}):
        for cp in range(first, last + 1):
            if cp in kind:
                raise SystemExit(f"grapheme_table: U+{cp:04X} is both {kind[cp]} and pictographic")
            kind[cp] = KINDS[name]
    merged = []
    for cp in sorted(kind):
        if merged and merged[-1][1] == cp - 1 and merged[-1][2] == kind[cp]:
            merged[-1][1] = cp
        else:
            merged.append([cp, cp, kind[cp]])
    return merged


def version():
    m = re.search(r"GraphemeBreakProperty-(\d+\.\d+\.\d+)", BREAKS.read_text(encoding="utf-8"))
    return m.group(1) if m else "unknown"


def header_text():
    rows = table()
    lines = [
        f"// Written by tools/grapheme_table.py from the Unicode {version()} character database;",
        "// do not edit.",
        "// clang-format off",
        "#pragma once",
        "#include <cstdint>",
        "",
        "namespace platform::grapheme {",
        "",
        "// The classes of the character-boundary rules; OTHER for every code point not listed.",
        "enum class Kind : uint8_t {",
        "    OTHER, CR, LF, CONTROL, EXTEND, ZWJ, REGIONAL_INDICATOR, PREPEND, SPACING_MARK,",
        "    L, V, T, LV, LVT, PICTOGRAPHIC",
        "};",
        "",
        "struct Range {",
        "    char32_t first, last;",
        "    Kind kind;",
        "};",
        "",
        "// Sorted, without overlaps; Hangul syllables (LV, LVT) are not listed.",
        "inline constexpr Range kRanges[] = {",
    ]
    cells = [f"{{0x{a:X}, 0x{b:X}, Kind::{k}}}," for a, b, k in rows]
    line = "   "
    for cell in cells:
        if len(line) + 1 + len(cell) > 100:
            lines.append(line)
            line = "   "
        line += " " + cell
    lines.append(line)
    lines += ["};", "", "}  // namespace platform::grapheme", ""]
    return "\n".join(lines)


def main(argv):
    if not BREAKS.exists() or not EMOJI.exists():
        print(f"grapheme_table: {BREAKS} or {EMOJI} is missing (install unicode-data)",
              file=sys.stderr)
        return 1
    text = header_text()
    count = len(table())
    if "--check" in argv:
        if OUT.exists() and OUT.read_text(encoding="utf-8") == text:
            return 0
        print(f"{OUT.relative_to(ROOT)} is out of date (run tools/grapheme_table.py)",
              file=sys.stderr)
        return 1
    OUT.write_text(text, encoding="utf-8")
    print(f"wrote {OUT.relative_to(ROOT)}: {count} ranges")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
