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


# English words and names that Finglish types as English spells them, because Persian says them
# the English way (the world of phones, computers, pop music and cartoons). A loan that Persian
# took earlier and says its own way (gitar, tenis, mikrofon, kaset) is written as it is said.
ENGLISH_SPELT = frozenset("""
    barista beatbox beethoven belle camping comedy comment computer conan cringe cruella dj elvis
    finn follower gadget game grendizer handsfree headphone heavy hip hoodie hop huckleberry
    ielts influencer jazz keyboard laptop luca marco meditation metal monopoly moonwalk mozart
    nell oggy online oscar paddington paintball peppa polaroid presley printer protein rock roll
    rubik sawyer seen selfie shake smurf snoopy squishy story teletubby thomas toaster
    transylvania treadmill vegan walkman webcam wifi youtuber
""".split())


def consonant_sound(word):
    """A word's consonants as Finglish and English both spell them, to tell a phonetic spelling
    of a word (kibord, rak) from the word itself (keyboard, rock)."""
    word = word.lower()
    for spelt, sound in (("ph", "f"), ("ck", "k"), ("c", "k"), ("q", "k"), ("w", "v"), ("x", "ks"),
                         ("th", "t")):
        word = word.replace(spelt, sound)
    word = re.sub(r"[aeiouyh']", "", word)
    return re.sub(r"(.)\1+", r"\1", word)


def key_words(key):
    words = set(re.findall(r"[a-z]+", key.lower()))
    return words | {w[:-1] for w in words if w.endswith("s")}


def english_spelling_problems(key, finglish):
    """A word of the key that Finglish types in English, typed by its sound instead."""
    problems = []
    spelt = key_words(key) & ENGLISH_SPELT
    for token in finglish.split(" "):
        forms = without_ezafe(token)
        if forms & (spelt | {w + "s" for w in spelt}):
            continue
        for word in sorted(spelt):
            if any(consonant_sound(form) == consonant_sound(word) for form in forms):
                problems.append(f"{token!r}: write {word!r} as English spells it")
    for token in finglish.split(" "):
        if "ee" in token and token not in ENGLISH_SPELT and token not in key_words(key):
            problems.append(f"{token!r}: 'ee' is no Finglish vowel (a long \u06cc is i)")
    return problems


def conjunction_problems(farsi, finglish):
    """The conjunction \u0648 is o in every word and topic name, titles too (tom o jerry)."""
    parts, forms = units(farsi), finglish.split(" ")
    if len(parts) == len(forms):
        if any(part == "\u0648" and form != "o" for part, form in zip(parts, forms)):
            return ["write the conjunction \u0648 as 'o'"]
    elif "\u0648" in parts and "va" in forms:
        return ["write the conjunction \u0648 as 'o'"]
    return []


def key_stem(key):
    """A key with its plurals and -ing forms taken off word by word: two keys with one stem are
    one word to the players (Fish, Fishing; Car, Cars)."""
    stems = []
    for word in re.findall(r"[a-z0-9']+", key.lower()):
        if word.endswith("ies") and len(word) > 4:
            word = word[:-2]
        elif re.search(r"(ss|sh|ch|x)es$", word):
            word = word[:-2]
        elif word.endswith("s") and not word.endswith("ss") and len(word) > 3:
            word = word[:-1]
        if word.endswith("ing") and len(word) > 5:
            word = word[:-3]
            if len(word) > 2 and word[-1] == word[-2]:
                word = word[:-1]
        if word.endswith("e") and len(word) > 3:
            word = word[:-1]
        if word.endswith("y") and len(word) > 3:
            word = word[:-1] + "i"
        stems.append(word)
    return " ".join(stems)
