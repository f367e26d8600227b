#!/usr/bin/env python3
"""Builds the shipped word content of the game from the topic sources.

Every tools/content/topics/*.tsv file is one topic, read in file-name order:

    @topic<TAB>English name<TAB>Farsi name<TAB>Finglish name
    @description<TAB>instruction line shown to the actor
    English word<TAB>Farsi<TAB>Finglish
    ...

The English texts are the keys the game stores; Farsi and Finglish are shown
through the translation files. A pair of underscores in a Farsi text is shown
as parentheses by the play screen, so only pairs are accepted there.

Writes:
    assets/XMLSerialization/gamedefault/AllCategories.json
    assets/XMLSerialization/gamedefault/categories/wordlist-English.json
    assets/XMLSerialization/gamedefault/categories/wordlist-Farsi.json
    assets/XMLSerialization/gamedefault/categories/wordlist-Finglish.json
    assets/XMLSerialization/gamedefault/RenamedKeys.json  (from tools/content/renamed-keys.tsv)

Usage: build_content.py [--check]
    --check validates, writes nothing, and fails when the shipped files are out of date.
The spelling rules it checks are written in tools/content/SPELLING.md.
Exits with status 1 and one message per problem when a source is invalid.
"""

import json
import sys
import unicodedata
from pathlib import Path

import persian_rules

ROOT = Path(__file__).resolve().parent.parent
TOPICS_DIR = ROOT / "tools" / "content" / "topics"
OUT_DIR = ROOT / "assets" / "XMLSerialization" / "gamedefault"

MIN_WORDS = 70
# Longer texts wrap badly on a phone screen; reported, not fatal.
MAX_LENGTH = 29
LANGUAGES = ("English", "Farsi", "Finglish")

ZWNJ = "\u200c"
ARABIC_LOOKALIKES = {"\u064a": "Arabic yeh (use \u06cc)", "\u0643": "Arabic kaf (use \u06a9)"}


class Topic:
    def __init__(self, path):
        self.path = path
        self.names = None  # (English, Farsi, Finglish)
        self.description = None
        self.words = []  # (English, Farsi, Finglish)
        self.lines = []  # the source line of each word


def forbidden_characters(text, farsi):
    """Returns a description of every character the game cannot take in a field."""
    found = []
    for ch in text:
        if ch == "\t":
            found.append("a tab")
        elif ch == ";":
            found.append("a semicolon")
        elif ch == "_" and not farsi:
            found.append("an underscore")
        elif ch == ZWNJ and not farsi:
            found.append("a zero-width non-joiner")
        elif ch in ARABIC_LOOKALIKES:
            found.append(ARABIC_LOOKALIKES[ch])
        elif unicodedata.category(ch) == "Nd":
            found.append("a digit")
    # Keep each problem once, in the order met.
    return list(dict.fromkeys(found))


def style_warnings(language, text):
    """Problems that make a text look wrong in the game but do not break it."""
    warnings = []
    if len(text) > MAX_LENGTH:
        warnings.append(f"{language} text is {len(text)} characters long (keep it under 30)")
    if text != text.strip() or "  " in text:
        warnings.append(f"{language} text has extra spaces")
    if language == "Farsi":
        if any("a" <= ch.lower() <= "z" for ch in text):
            warnings.append("Farsi text contains Latin letters")
        if any(unicodedata.category(ch) == "Mn" and ch != "\u064b" for ch in text):
            warnings.append("Farsi text contains diacritics")
    if language == "Finglish":
        if any(not (("a" <= ch <= "z") or ch in " '") for ch in text):
            warnings.append("Finglish text should hold only lowercase Latin letters, spaces and apostrophes")
    return warnings


def check_fields(fields, errors, warnings, where):
    for language, text in zip(LANGUAGES, fields):
        if text.strip() == "":
            errors.append(f"{where}: empty {language} field")
            continue
        farsi = language == "Farsi"
        for problem in forbidden_characters(text, farsi):
            errors.append(f"{where}: {language} field {text!r} contains {problem}")
        if farsi:
            count = text.count("_")
            if count not in (0, 2):
                errors.append(f"{where}: Farsi field {text!r} has {count} underscore(s), use none or one pair")
            elif count == 2:
                first = text.index("_")
                if first == 0:
                    errors.append(f"{where}: Farsi field {text!r} starts with an underscore, it would not become a parenthesis")
                elif text[first + 1] == "_":
                    errors.append(f"{where}: Farsi field {text!r} has an empty underscore pair")
        if farsi:
            for problem in persian_rules.farsi_problems(text) + persian_rules.tanvin_problems(text):
                errors.append(f"{where}: Farsi field {text!r}: {problem}")
        if language == "Finglish":
            for problem in persian_rules.finglish_problems(text):
                errors.append(f"{where}: Finglish field {text!r}: {problem}")
        for warning in style_warnings(language, text):
            warnings.append(f"{where}: {warning}: {text!r}")
    if len(fields) == 3 and persian_rules.ain_needs_mark(fields[1]) and "'" not in fields[2]:
        errors.append(f"{where}: {fields[1]!r} holds an \u0639 between consonant letters; "
                      f"mark it with an apostrophe in {fields[2]!r}")


def check_finglish_words(fields, errors, where):
    """The Finglish rules that need the key or the Farsi beside the Finglish."""
    if len(fields) != 3:
        return
    english, farsi, finglish = fields
    for problem in (persian_rules.english_spelling_problems(english, finglish)
                    + persian_rules.conjunction_problems(farsi, finglish)):
        errors.append(f"{where}: Finglish field {finglish!r}: {problem}")


def read_topic(path, errors, warnings):
    topic = Topic(path)
    name = path.relative_to(ROOT).as_posix()
    try:
        raw = path.read_bytes().decode("utf-8")
    except UnicodeDecodeError as error:
        errors.append(f"{name}: not valid UTF-8 ({error})")
        return topic
    if raw.startswith("\ufeff"):
        errors.append(f"{name}:1: starts with a byte order mark")
        raw = raw[1:]
    seen = {}
    for number, line in enumerate(raw.split("\n"), start=1):
        where = f"{name}:{number}"
        if line.endswith("\r"):
            errors.append(f"{where}: carriage return at the line end (use LF line ends)")
            line = line[:-1]
        if line == "":
            continue
        fields = line.split("\t")
        if fields[0] == "@topic":
            if topic.names is not None:
                errors.append(f"{where}: second @topic line")
            if len(fields) != 4:
                errors.append(f"{where}: @topic line has {len(fields) - 1} columns after the tag, expected 3")
                continue
            topic.names = tuple(fields[1:])
            check_fields(topic.names, errors, warnings, where)
            check_finglish_words(topic.names, errors, where)
        elif fields[0] == "@description":
            if topic.description is not None:
                errors.append(f"{where}: second @description line")
            if len(fields) != 2:
                errors.append(f"{where}: @description line has {len(fields) - 1} columns after the tag, expected 1")
                continue
            topic.description = fields[1]
            if topic.description.strip() == "":
                errors.append(f"{where}: empty description")
            for problem in forbidden_characters(topic.description, farsi=False):
                errors.append(f"{where}: description contains {problem}")
        elif fields[0].startswith("@"):
            errors.append(f"{where}: unknown tag {fields[0]!r}")
        else:
            if len(fields) != 3:
                errors.append(f"{where}: {len(fields)} columns, expected 3 (English, Farsi, Finglish)")
                continue
            check_fields(fields, errors, warnings, where)
            check_finglish_words(fields, errors, where)
            key = fields[0].casefold()
            if key in seen:
                errors.append(f"{where}: duplicate English word {fields[0]!r} (first on line {seen[key]})")
                continue
            seen[key] = number
            topic.words.append(tuple(fields))
            topic.lines.append(number)
    if topic.names is None:
        errors.append(f"{name}: missing @topic line")
    if topic.description is None:
        errors.append(f"{name}: missing @description line")
    if len(topic.words) < MIN_WORDS:
        errors.append(f"{name}: {len(topic.words)} words, a topic needs at least {MIN_WORDS}")
    return topic


def read_all():
    errors, warnings = [], []
    paths = sorted(TOPICS_DIR.glob("*.tsv"), key=lambda p: p.name)
    if not paths:
        errors.append(f"no topic files in {TOPICS_DIR.relative_to(ROOT).as_posix()}")
    topics = [read_topic(path, errors, warnings) for path in paths]
    first_file = {}
    for topic in topics:
        if topic.names is None:
            continue
        key = topic.names[0].casefold()
        name = topic.path.relative_to(ROOT).as_posix()
        if key in first_file:
            errors.append(f"{name}: duplicate topic name {topic.names[0]!r} (also in {first_file[key]})")
        else:
            first_file[key] = name
    check_across_topics(topics, errors)
    check_descriptions(topics, errors)
    return topics, errors, warnings


# Farsi words written alike but read differently, so with two Finglish spellings.
# A name taken from English keeps its English spelling, which may match a Persian word.
HOMOGRAPHS = {"گل", "بر", "پر", "کرم", "کرد", "سر", "در", "مه", "کی", "را", "رو", "دو", "کشی",
              "باز", "گردی", "لی", "هلو", "کونگ", "نفس", "پیک", "پاپ", "سین", "نت", "بین", "بره", "تنگ", "تی", "کشتی", "سنج", "شیر", "تن", "مینی",
              "ارگ", "دم", "شست", "بود", "تو", "ای", "فین", "گلی", "ترک"}


def check_across_topics(topics, errors):
    """Duplicates between topics, one spelling per Farsi compound, one Finglish per Farsi word."""
    english, farsi = {}, {}
    stems = {}  # a key without its plurals and -ing forms -> (topic file, where, key)
    spellings = {}  # a Farsi word without its half-spaces -> {spelling: where}
    finglish = {}  # a Farsi word -> {Finglish form: where}
    for topic in topics:
        name = topic.path.relative_to(ROOT).as_posix()
        for word, number in zip(topic.words, topic.lines):
            where = f"{name}:{number}"
            key = word[0].casefold()
            if key in english and english[key][0] != name:
                errors.append(f"{where}: English word {word[0]!r} is also in {english[key][1]}")
            english.setdefault(key, (name, where))
            stem = persian_rules.key_stem(word[0])
            if stem in stems and stems[stem][0] != name and stems[stem][2].casefold() != key:
                errors.append(f"{where}: {word[0]!r} differs from {stems[stem][2]!r} "
                              f"({stems[stem][1]}) only by a plural or an -ing form")
            stems.setdefault(stem, (name, where, word[0]))
            shown = " ".join(word[1].replace(persian_rules.ZWNJ, " ").split())
            if shown in farsi:
                errors.append(f"{where}: Farsi {word[1]!r} is also {farsi[shown]}")
            farsi.setdefault(shown, f"{where} ({word[0]})")
        for fields, number in [(topic.names, 1)] + list(zip(topic.words, topic.lines)):
            if fields is None:
                continue
            where = f"{name}:{number}"
            tokens = fields[1].split(" ")
            for token in tokens:
                if persian_rules.ZWNJ in token:
                    spellings.setdefault(token.replace(persian_rules.ZWNJ, ""), {}).setdefault(token, where)
            for a, b in zip(tokens, tokens[1:]):
                if persian_rules.ZWNJ not in a + b:
                    spellings.setdefault(a + b, {}).setdefault(a + " " + b, where)
            if "_" in fields[1]:
                continue
            parts = persian_rules.units(fields[1])
            forms = fields[2].split(" ")
            if len(parts) != len(forms):
                continue
            for part, form in zip(parts, forms):
                if part not in HOMOGRAPHS:
                    finglish.setdefault(part, {}).setdefault(form, where)
    for joined, written in spellings.items():
        # Only a half-space against a space: different words may join to the same letters
        # (با دو، باد و; لیلی، لی‌لی).
        if any(" " in way for way in written) and any(persian_rules.ZWNJ in way for way in written):
            listed = ", ".join(f"{w!r} ({at})" for w, at in written.items())
            errors.append(f"one Farsi word written in {len(written)} ways: {listed}")
    for part, forms in finglish.items():
        bare = set.intersection(*(persian_rules.without_ezafe(f) for f in forms))
        if not bare:
            listed = ", ".join(f"{f!r} ({at})" for f, at in forms.items())
            errors.append(f"Farsi {part!r} has more than one Finglish spelling: {listed}")


RENAMED = ROOT / "tools" / "content" / "renamed-keys.tsv"


def read_renamed(topics, errors):
    """The renamed-keys table: every new key must be shipped and no old one still is."""
    table = {"topics": {}, "words": {}}
    if not RENAMED.exists():
        return table
    name = RENAMED.relative_to(ROOT).as_posix()
    shipped = {topic.names[0]: {word[0] for word in topic.words} for topic in topics if topic.names}
    for number, line in enumerate(RENAMED.read_text(encoding="utf-8").split("\n"), start=1):
        if not line.strip():
            continue
        where = f"{name}:{number}"
        fields = line.split("\t")
        if len(fields) != 3 or not all(f.strip() for f in fields):
            errors.append(f"{where}: expected three columns (topic or @topic, old key, new key)")
            continue
        topic, old, new = fields
        if topic == "@topic":
            if new not in shipped:
                errors.append(f"{where}: {new!r} is not a shipped topic")
            if old in shipped:
                errors.append(f"{where}: {old!r} is still a shipped topic")
            table["topics"][old] = new
            continue
        if topic not in shipped:
            errors.append(f"{where}: {topic!r} is not a shipped topic (name it as it is now)")
            continue
        if new not in shipped[topic]:
            errors.append(f"{where}: {new!r} is not a word of {topic!r}")
        if old in shipped[topic]:
            errors.append(f"{where}: {old!r} is still a word of {topic!r}")
        table["words"].setdefault(topic, {})[old] = new
    return table


def interface_keys(language):
    path = OUT_DIR / f"{language}.json"
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
        return {entry["key"] for entry in data["languageValues"]}
    except (OSError, ValueError, KeyError, TypeError):
        return None


def check_descriptions(topics, errors):
    """Each topic's instruction is looked up in the interface files; a missing one shows NoValue."""
    for language in LANGUAGES:
        keys = interface_keys(language)
        if keys is None:
            errors.append(f"{(OUT_DIR / (language + '.json')).relative_to(ROOT).as_posix()} is "
                          f"missing or unreadable (run tools/ui_texts.py)")
            continue
        for topic in topics:
            if topic.description is not None and topic.description not in keys:
                errors.append(f"{topic.path.relative_to(ROOT).as_posix()}: description "
                              f"{topic.description!r} is not in {language}.json (add it to tools/ui_texts.py)")


def all_categories(topics):
    return {
        "allCategoriesWithWords": {
            "listOfCategories": [
                {
                    "categoryName": topic.names[0],
                    "categoryLanguage": "",
                    "description": topic.description,
                    "isEditable": False,
                    "listOfWords": [
                        {
                            "name": word[0],
                            "category": topic.names[0],
                            "categoryLanguage": "",
                            "isSelected": False,
                            "isEditable": False,
                        }
                        for word in topic.words
                    ],
                }
                for topic in topics
            ]
        }
    }


def word_list(topics, column):
    return {
        "categoryInfo": [
            {
                "category": {"key": topic.names[0], "value": topic.names[column], "description": ""},
                "languageValues": [
                    {"key": word[0], "value": word[column], "description": ""} for word in topic.words
                ],
            }
            for topic in topics
        ]
    }


def json_text(data):
    return json.dumps(data, ensure_ascii=False, separators=(",", ":")) + "\n"


def outputs(topics, renamed):
    """Each shipped file and the text it must hold."""
    files = {OUT_DIR / "AllCategories.json": json_text(all_categories(topics)),
             OUT_DIR / "RenamedKeys.json": json_text(renamed)}
    for column, language in enumerate(LANGUAGES):
        files[OUT_DIR / "categories" / f"wordlist-{language}.json"] = json_text(word_list(topics, column))
    return files


def stale_outputs(topics, renamed):
    """The shipped files that do not hold what the sources make."""
    stale = []
    for path, text in outputs(topics, renamed).items():
        try:
            if path.read_text(encoding="utf-8") == text:
                continue
        except OSError:
            pass
        stale.append(path.relative_to(ROOT).as_posix())
    return stale


def main(argv):
    check_only = False
    for arg in argv[1:]:
        if arg == "--check":
            check_only = True
        else:
            print(f"usage: {argv[0]} [--check]", file=sys.stderr)
            return 2
    topics, errors, warnings = read_all()
    renamed = read_renamed(topics, errors)
    for warning in warnings:
        print(f"warning: {warning}", file=sys.stderr)
    if errors:
        for error in errors:
            print(f"error: {error}", file=sys.stderr)
        print(f"{len(errors)} error(s), nothing written", file=sys.stderr)
        return 1
    total = sum(len(topic.words) for topic in topics)
    if check_only:
        stale = stale_outputs(topics, renamed)
        for path in stale:
            print(f"error: {path} is out of date (run tools/build_content.py)", file=sys.stderr)
        if stale:
            return 1
        print(f"ok: {len(topics)} topics, {total} words")
        return 0
    for path, text in outputs(topics, renamed).items():
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    print(f"wrote {len(topics)} topics, {total} words")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
