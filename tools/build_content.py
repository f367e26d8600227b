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

Usage: build_content.py [--check]   (--check validates and writes nothing)
Exits with status 1 and one message per problem when a source is invalid.
"""

import json
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TOPICS_DIR = ROOT / "tools" / "content" / "topics"
OUT_DIR = ROOT / "assets" / "XMLSerialization" / "gamedefault"

MIN_WORDS = 60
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
        elif ch == ZWNJ:
            found.append("a zero-width non-joiner (write a space or join the word)")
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
        if any(unicodedata.category(ch) == "Mn" for ch in text):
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
        for warning in style_warnings(language, text):
            warnings.append(f"{where}: {warning}: {text!r}")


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
            key = fields[0].casefold()
            if key in seen:
                errors.append(f"{where}: duplicate English word {fields[0]!r} (first on line {seen[key]})")
                continue
            seen[key] = number
            topic.words.append(tuple(fields))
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
    return topics, errors, warnings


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


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump(data, out, ensure_ascii=False, separators=(",", ":"))
        out.write("\n")


def main(argv):
    check_only = False
    for arg in argv[1:]:
        if arg == "--check":
            check_only = True
        else:
            print(f"usage: {argv[0]} [--check]", file=sys.stderr)
            return 2
    topics, errors, warnings = read_all()
    for warning in warnings:
        print(f"warning: {warning}", file=sys.stderr)
    if errors:
        for error in errors:
            print(f"error: {error}", file=sys.stderr)
        print(f"{len(errors)} error(s), nothing written", file=sys.stderr)
        return 1
    total = sum(len(topic.words) for topic in topics)
    if check_only:
        print(f"ok: {len(topics)} topics, {total} words")
        return 0
    write_json(OUT_DIR / "AllCategories.json", all_categories(topics))
    for column, language in enumerate(LANGUAGES):
        write_json(OUT_DIR / "categories" / f"wordlist-{language}.json", word_list(topics, column))
    print(f"wrote {len(topics)} topics, {total} words")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
