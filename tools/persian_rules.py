"""The spelling rules of tools/content/SPELLING.md that a program can check.

Shared by build_content.py (word lists) and ui_texts.py (interface texts). Every function
returns a list of problems in words; an empty list means the text keeps the rules.
"""

import re

ZWNJ = "\u200c"
# Letters that never join the letter after them: a half-space after one of them draws nothing.
NON_JOINING = set("اآأإدذرزژوؤة")
PERSIAN_LETTER = re.compile(r"[\u0621-\u064a\u067e\u0686\u0698\u06a9\u06af\u06cc\u06c0]")
ARABIC_SCRIPT = re.compile(r"[\u0600-\u06ff\u0750-\u077f\ufb50-\ufdff\ufe70-\ufeff]")
# Plural endings that Persian writes after a half-space, never after a space.
PLURAL_ENDINGS = {"ها", "های", "هایی", "هایش", "هایم", "هایت"}
# Verb prefixes that take a half-space before the verb, never a space.
VERB_PREFIXES = {"می", "نمی"}
LONG_VOWEL_LETTERS = set("اآویؤئء")
AIN = "ع"


def farsi_problems(text):
    """Half-space, letter and vowel-mark rules for one Farsi text (the Arabic yeh and kaf are
    refused by each script's own character check)."""
    problems = []
    if "\u0629" in text:
        problems.append("teh marbuta (write \u0647 or \u062a)")
    if any("\u064c" <= ch <= "\u0652" or (ch == "\u064b" and (i == 0 or text[i - 1] != "\u0627"))
           for i, ch in enumerate(text)):
        problems.append("a vowel mark or tanvin (write the letters only; \u064b only in \u0627\u064b)")
    for i, ch in enumerate(text):
        if ch != ZWNJ:
            continue
        before = text[i - 1] if i > 0 else ""
        after = text[i + 1] if i + 1 < len(text) else ""
        if not PERSIAN_LETTER.match(before) or not PERSIAN_LETTER.match(after):
            problems.append("a half-space not between two letters")
        elif before in NON_JOINING:
            problems.append(f"a half-space after {before!r}, which does not join anyway")
    words = re.split(r"[ \u060c:!؟?.]+", text)
    for i, word in enumerate(words):
        if word in PLURAL_ENDINGS and i > 0 and words[i - 1]:
            problems.append(f"a space before {word!r} (write a half-space)")
        if word in VERB_PREFIXES and i + 1 < len(words) and words[i + 1]:
            problems.append(f"a space after {word!r} (write a half-space)")
    return list(dict.fromkeys(problems))


def tanvin_problems(text):
    """Words that Persian writes with tanvin, written without it."""
    problems = []
    for bare, right in (("لطفا", "لطفاً"), ("حتما", "حتماً"), ("واقعا", "واقعاً"), ("اصلا", "اصلاً"),
                        ("تقریبا", "تقریباً"), ("دقیقا", "دقیقاً"), ("فعلا", "فعلاً")):
        if re.search(r"(^|[^\u0600-\u06ff])" + bare + r"($|[^\u0600-\u06ff\u064b])", text):
            problems.append(f"{bare!r} without tanvin (write {right!r})")
    return problems


def finglish_problems(text):
    problems = []
    if ARABIC_SCRIPT.search(text):
        problems.append("Persian script in Finglish")
    if ZWNJ in text:
        problems.append("a half-space in Finglish")
    if "-" in text:
        problems.append("a hyphen in Finglish (write an ezafe or suffix as letters: alamate, kalame ha)")
    if re.search(r"(^|\s)'", text):
        problems.append("an apostrophe at the start of a word (a word-initial \u0639 is not marked)")
    return problems


def ain_needs_mark(farsi):
    """True when the Farsi holds an \u0639 that the Finglish must mark with an apostrophe: one
    after a consonant letter and before a consonant letter or the end of the word
    (\u0634\u0645\u0639 sham', \u062a\u0639\u0645\u06cc\u0631 ta'mir), where leaving it out changes the word."""
    for word in re.split(r"[\s\u200c]+", farsi):
        for i, ch in enumerate(word):
            if ch != AIN or i == 0:
                continue
            before = word[i - 1]
            after = word[i + 1] if i + 1 < len(word) else ""
            if before in LONG_VOWEL_LETTERS or not PERSIAN_LETTER.match(before):
                continue
            if after == "" or (PERSIAN_LETTER.match(after) and after not in LONG_VOWEL_LETTERS):
                return True
    return False


def units(farsi):
    """The Farsi words as Finglish writes them: spaces and half-spaces part words, except that a
    verb prefix stays on its verb (\u0645\u06cc\u200c\u0634\u0647 -> mishe)."""
    pieces = []
    for word in farsi.split(" "):
        parts = [p for p in word.split(ZWNJ) if p]
        merged = []
        for p in parts:
            if merged and merged[-1] in VERB_PREFIXES:
                merged[-1] += ZWNJ + p
            else:
                merged.append(p)
        pieces.extend(merged)
    return [p for p in pieces if p]


def without_ezafe(form):
    """Candidate bare forms of a Finglish word that may carry an ezafe (-e, -ye)."""
    forms = {form}
    if form.endswith("ye") and len(form) > 3:
        forms.add(form[:-2])
    if form.endswith("e") and len(form) > 2:
        forms.add(form[:-1])
    return forms
