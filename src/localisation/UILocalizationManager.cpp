#include "localisation/UILocalizationManager.h"

#include <algorithm>
#include <vector>

#include "content/XMLFileSaver.h"
#include "localisation/FarsiFormat.h"
#include "platform/device/Log.h"
#include "platform/text/LineBreak.h"
#include "platform/text/Shaper.h"

namespace game {

namespace {

// A word put beside a number, shaped without the spaces a translation may carry at its ends: the
// space between them is the caller's.
std::string ShapedWord(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return FarsiFormat::ShapeForDisplay(text.substr(first, last - first + 1));
}

}  // namespace

void UILocalizationManager::onCreate() {
    ConstructDictionary();
    // Captions look up their text when they are shown, so the table has to be filled first.
    if (instanceMainScreenManager) instanceMainScreenManager->Show();
}

void UILocalizationManager::ConstructDictionary() {
    const std::string language = preferences_.GetActiveLanguage();
    bool ok = false;
    UIKeysValue loaded = XMLFileSaver::LoadFileUI(language, &ok);
    if (!ok && activeLanguageDictionary.empty() && language != "English") {
        // Nothing to keep yet: English texts read better than "NoValue" everywhere.
        platform::Log("showing the English interface texts instead of " + language);
        loaded = XMLFileSaver::LoadFileUI("English", &ok);
    }
    if (!ok) return;
    loadedUiKeysValue = std::move(loaded);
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
    return preferences_.IsFarsi() ? FarsiFormat::ShapeForDisplay(*text) : *text;
}

std::string UILocalizationManager::GetAppropriateText(UiKey key, int number) const {
    const std::string* text = Find(key);
    if (!text) return NO_VALUE;
    // Display order: the number stands left of the shaped text, at the end in reading order,
    // one space apart whether or not the translation ends in a space.
    if (preferences_.IsFarsi()) return GetAppropriateNumber(number) + " " + ShapedWord(*text);
    return *text + " " + std::to_string(number);
}

std::string UILocalizationManager::GetAppropriateText(UiKey key, int number, UiKey key1) const {
    const std::string* text = Find(key);
    if (!text) return NO_VALUE;
    const std::string* text1 = Find(key1);
    const std::string second = text1 ? *text1 : NO_VALUE;
    if (preferences_.IsFarsi())
        return ShapedWord(second) + " " + GetAppropriateNumber(number) + " " + ShapedWord(*text);
    return *text + " " + std::to_string(number) + " " + second;
}

// Gives the text in reading order, for callers that process it further before it is shaped.
std::string UILocalizationManager::GetAppropriateTextWithoutArabicFix(UiKey key) const {
    const std::string* text = Find(key);
    return text ? *text : NO_VALUE;
}

std::string UILocalizationManager::GetAppropriateNumber(int number) const {
    const std::string digits = std::to_string(number);
    return preferences_.IsFarsi() ? platform::Shaper::ArabicIndicDigits(digits) : digits;
}

std::string UILocalizationManager::AddNewline(const std::string& message, int length) const {
    // The words in reading order: the first words of the sentence begin the first line.
    const std::vector<std::string> words = platform::ReadingOrderWords(message, true);
    if (words.empty()) return {};
    const auto letters = [](const std::string& word) {
        return static_cast<float>(platform::Utf8ToUtf32(word).size());
    };
    // Filled line by line, a line closes on the word that brings it to `length`: so many lines
    // at most, none longer than the budget and one more word.
    size_t lines = 0;
    float count = 0, longest = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const float w = letters(words[i]);
        longest = std::max(longest, w);
        count += w;
        if (count >= static_cast<float>(length) || i + 1 == words.size()) {
            ++lines;
            count = 0;
        }
    }
    platform::LineBreakRequest request;
    request.rtl = true;
    request.width = std::max(1.0f, static_cast<float>(length) - 1 + longest);
    request.even = true;
    request.maxLines = lines;
    std::string result;
    for (const std::string& line : platform::BreakParagraph(message, letters, request)) {
        if (!result.empty()) result += " \n";
        result += line;
    }
    return result;
}

}  // namespace game
