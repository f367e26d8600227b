/*
 * Loads the interface texts of the active language and serves them ready for display.
 * ConstructDictionary fills the table, and the lookups go through Find, falling back to NO_VALUE
 * for a missing key. The table holds texts in reading order; Farsi is shaped on the way out, so
 * pieces are shaped one by one and joined in reverse. After a language change the table must be
 * built again before captions are refreshed, as IsFarsi follows the preference and not the loaded
 * table.
 */
#include "localisation/UILocalizationManager.h"

#include <vector>

#include "content/XMLFileSaver.h"
#include "localisation/FarsiFormat.h"
#include "platform/device/Log.h"
#include "platform/text/Shaper.h"
#include "preferences/PreferenceManager.h"

namespace game {

namespace {


// Matches ASCII whitespace only, so the bytes of a multi-byte UTF-8 letter are never taken for a
// space.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace

void UILocalizationManager::onCreate() {
    ConstructDictionary();
    // Captions look up their text when they are shown, so the table has to be filled first.
    if (instanceMainScreenManager) instanceMainScreenManager->Show();
}

void UILocalizationManager::ConstructDictionary() {
    const std::string language = PreferenceManager::GetActiveLanguage();
    bool ok = false;
    UIKeysValue loaded = XMLFileSaver::LoadFileUI(language, &ok);
    if (!ok && activeLanguageDictionary.empty() && language != "English") {
        // Nothing to keep yet: English texts read better than "NoValue" everywhere.
        platform::Log("showing the English interface texts instead of " + language);
        loaded = XMLFileSaver::LoadFileUI("English", &ok);
    }
    // A failed load leaves the previous table in use; nothing is replaced before this point.
    if (!ok) return;
    loadedUiKeysValue = std::move(loaded);
    // With the table cleared, try_emplace below lets the first of several entries with one key
    // win.
    activeLanguageDictionary.clear();
    for (const UIValues& v : loadedUiKeysValue.languageValues)
        activeLanguageDictionary.try_emplace(v.key, v.value);
}

// The pointer leads into the table and is good until ConstructDictionary clears it.
const std::string* UILocalizationManager::Find(UiKey key) const {
    const auto it = activeLanguageDictionary.find(key.str());
    return it == activeLanguageDictionary.end() ? nullptr : &it->second;
}

std::string UILocalizationManager::GetAppropriateText(UiKey key) const {
    const std::string* text = Find(key);
    if (!text) return NO_VALUE;
    return IsFarsi() ? FarsiFormat::ShapeForDisplay(*text) : *text;
}

std::string UILocalizationManager::GetAppropriateText(UiKey key, int number) const {
    const std::string* text = Find(key);
    if (!text) return NO_VALUE;
    // Display order: the number stands left of the shaped text, at the end in reading order.
    if (IsFarsi()) return GetAppropriateNumber(number) + FarsiFormat::ShapeForDisplay(*text);
    return *text + " " + std::to_string(number);
}

std::string UILocalizationManager::GetAppropriateText(UiKey key, int number, UiKey key1) const {
    const std::string* text = Find(key);
    if (!text) return NO_VALUE;
    const std::string* text1 = Find(key1);
    // A missing second text shows as NO_VALUE inside the sentence, whereas a missing first one
    // replaces the whole result.
    const std::string second = text1 ? *text1 : NO_VALUE;
    if (IsFarsi())
        return FarsiFormat::ShapeForDisplay(second) + GetAppropriateNumber(number) +
               FarsiFormat::ShapeForDisplay(*text);
    return *text + " " + std::to_string(number) + " " + second;
}

// Gives the text in reading order, for callers that process it further before it is shaped.
std::string UILocalizationManager::GetAppropriateTextWithoutArabicFix(UiKey key) const {
    const std::string* text = Find(key);
    return text ? *text : NO_VALUE;
}

std::string UILocalizationManager::GetAppropriateNumber(int number) const {
    const std::string digits = std::to_string(number);
    return IsFarsi() ? platform::Shaper::ArabicIndicDigits(digits) : digits;
}

// Takes words from the end, where reading starts in display order, and closes a line once its
// letters reach `length`. With "dd cc bb aa" and 4, aa and bb count 2 + 2 and make the first line
// "bb aa", then "dd cc" follows. The word that reaches the limit stays on its line, so a line can
// be longer than `length`.
std::string UILocalizationManager::AddNewline(const std::string& message, int length) const {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= message.size()) {
        size_t at = message.find(' ', start);
        if (at == std::string::npos) at = message.size();
        // Runs of spaces produce no empty words.
        if (at > start) words.push_back(message.substr(start, at - start));
        start = at + 1;
    }
    // Lines are filled from the end of the message; each is joined once from its range of
    // words, so a long message with a wide length costs its own length, not its square.
    std::string result;
    result.reserve(message.size() + message.size() / 4 + 1);
    int count = 0;
    size_t lineEnd = words.size();  // the current line holds words [i, lineEnd)
    for (size_t i = words.size(); i-- > 0;) {
        if (i != 0) {
            // Counts code points, as Farsi letters take more than one byte each.
            count += static_cast<int>(platform::Utf8ToUtf32(words[i]).size());
            if (count < length) continue;
        }
        // Within the line the words keep their display order, from left to right.
        for (size_t k = i; k < lineEnd; ++k) result += words[k] + " ";
        result += "\n";
        lineEnd = i;
        count = 0;
    }
    // Drops the space and line break after the last line; an empty message gives an empty text.
    return Trim(result);
}

}  // namespace game
