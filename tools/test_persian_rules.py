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


if __name__ == "__main__":
    unittest.main()
