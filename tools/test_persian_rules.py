#!/usr/bin/env python3
"""Cases for the spelling rules that tools/persian_rules.py checks."""

import unittest

import persian_rules as rules

Z = "\u200c"


class FarsiRules(unittest.TestCase):
    def test_half_spaces(self):
        cases = [
            ("مکان" + Z + "ها", []),
            ("مکان ها", ["a space before 'ها' (write a half-space)"]),
            ("شخصیت های معروف", ["a space before 'های' (write a half-space)"]),
            ("نمی" + Z + "شه", []),
            ("آب ریخته جمع نمی شه", ["a space after 'نمی' (write a half-space)"]),
            ("می خواهید", ["a space after 'می' (write a half-space)"]),
            ("میمون", []),  # a word that starts with می is no prefix
            ("پیتزا" + Z + "فروشی", ["a half-space after 'ا', which does not join anyway"]),
            (Z + "کلمه", ["a half-space not between two letters"]),
            ("لطفاً", []),
            ("کلمهٔ", []),
            ("کلمهَ", ["a vowel mark or tanvin (write the letters only; \u064b only in \u0627\u064b)"]),
            ("رحمة", ["teh marbuta (write \u0647 or \u062a)"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(rules.farsi_problems(text), expected)

    def test_tanvin(self):
        self.assertEqual(rules.tanvin_problems("لطفا بنویسید"),
                         ["'لطفا' without tanvin (write 'لطفاً')"])
        self.assertEqual(rules.tanvin_problems("لطفاً بنویسید"), [])

    def test_ain_mark(self):
        cases = [("شمع", True), ("تعمیرگاه", True), ("فوت کردن شمع", True), ("عروس", False),
                 ("جماعت", False), ("مجموع", False), ("سعی", False), ("برعکس", True)]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(rules.ain_needs_mark(text), expected)


class FinglishRules(unittest.TestCase):
    def test_script_and_apostrophes(self):
        self.assertEqual(rules.finglish_problems("sham' o gol"), [])
        self.assertIn("Persian script in Finglish", rules.finglish_problems("gol گل"))
        self.assertEqual(rules.finglish_problems("'aroos"),
                         ["an apostrophe at the start of a word (a word-initial \u0639 is not marked)"])

    def test_units_follow_the_finglish_word_breaks(self):
        self.assertEqual(rules.units("لاک" + Z + "پشت" + Z + "های نینجا"), ["لاک", "پشت", "های", "نینجا"])
        self.assertEqual(rules.units("آب ریخته جمع نمی" + Z + "شه"),
                         ["آب", "ریخته", "جمع", "نمی" + Z + "شه"])

    def test_ezafe_is_not_a_second_spelling(self):
        self.assertTrue(rules.without_ezafe("baghe") & rules.without_ezafe("bagh"))
        self.assertTrue(rules.without_ezafe("khaneye") & rules.without_ezafe("khane"))
        self.assertFalse(rules.without_ezafe("kabutar") & rules.without_ezafe("kabootar"))

    def test_english_spelt_words_keep_their_spelling(self):
        cases = [
            ("Rock Star", "setareye rock", []),
            ("Rock Star", "setareye rak", ["'rak': write 'rock' as English spells it"]),
            ("Keyboard", "kibord", ["'kibord': write 'keyboard' as English spells it"]),
            ("Headphones", "headphone", []),
            ("Three-D Printer", "printere se bo'di", []),  # the ezafe on an English word
            ("Hip Hop", "hip hop", []),
            ("Guitar", "gitar", []),  # a loan Persian says its own way
            ("Mouse", "moosh", []),  # a Persian word that only sounds alike
            ("Autumn", "paeez", ["'paeez': 'ee' is no Finglish vowel (a long \u06cc is i)"]),
            ("Coffee Shop", "kafe", []),
        ]
        for key, finglish, expected in cases:
            with self.subTest(finglish=finglish):
                self.assertEqual(rules.english_spelling_problems(key, finglish), expected)

    def test_the_conjunction_is_o(self):
        cases = [
            ("\u062a\u0627\u0645 \u0648 \u062c\u0631\u06cc", "tom o jerry", []),
            ("\u062a\u0627\u0645 \u0648 \u062c\u0631\u06cc", "tom va jerry", ["write the conjunction \u0648 as 'o'"]),
            # Words that do not line up still may not write it va.
            ("\u0634\u0627\u0647\u0632\u0627\u062f\u0647 \u0648 \u0646\u062e\u0648\u062f", "shahzade va nokhode sabz",
             ["write the conjunction \u0648 as 'o'"]),
            ("\u062f\u0639\u0648\u0627 \u0633\u0631 \u06a9\u0646\u062a\u0631\u0644", "da'va sare kontrol", []),
        ]
        for farsi, finglish, expected in cases:
            with self.subTest(finglish=finglish):
                self.assertEqual(rules.conjunction_problems(farsi, finglish), expected)


class KeyRules(unittest.TestCase):
    def test_plural_and_ing_forms_share_a_stem(self):
        same = [("Fish", "Fishing"), ("Car", "Cars"), ("Dance", "Dancing"), ("Swim", "Swimming"),
                ("Puppy", "Puppies"), ("Box", "Boxes"), ("Selfie", "Selfies"), ("Funny Face", "Funny Faces")]
        for a, b in same:
            with self.subTest(a=a, b=b):
                self.assertEqual(rules.key_stem(a), rules.key_stem(b))
        different = [("Fish", "Fried Fish"), ("Glass", "Glasses Case"), ("Sing", "Sting"),
                     ("Bowling", "Bowling Alley"), ("Bus", "Bush")]
        for a, b in different:
            with self.subTest(a=a, b=b):
                self.assertNotEqual(rules.key_stem(a), rules.key_stem(b))


if __name__ == "__main__":
    unittest.main()
