/*
 * Turns parsed word lists into lookup tables nested by language, topic and word, and answers
 * translation lookups from them. Each language has two stored forms: the parsed list, kept after
 * its first load, and the dictionary made from it, which can be rebuilt without loading again.
 * Dictionaries are built all at once, one per frame, or by the first lookup that needs one; these
 * paths share the state held in the platform context.
 */
#include "localisation/WordConversion.h"

#include "content/XMLFileSaver.h"
#include "localisation/FarsiFormat.h"
#include "platform/Context.h"
#include "platform/device/Log.h"

namespace game {

namespace {
// A std::map keeps its elements in place when another language is added, so the reference
// ConstructDictionary returns survives builds of other languages. readySoon sits here because the
// static call that sets it has no instance.
struct Dictionaries {
    std::map<std::string, WordConversion::TopicMap> words;
    std::map<std::string, MasterCategoryList> uiKeys;
    platform::CallbackList<> downloading;
    platform::CallbackList<> downloaded;
    bool readySoon = false;
};
Dictionaries& Shared() {
    return platform::Context::Require(typeid(Dictionaries)).Value<Dictionaries>();
}
}  // namespace

std::map<std::string, WordConversion::TopicMap>& WordConversion::MasterDictionary() {
    return Shared().words;
}
std::map<std::string, MasterCategoryList>& WordConversion::AllUiKeysValue() {
    return Shared().uiKeys;
}
platform::CallbackList<>& WordConversion::OnDownloadingData() { return Shared().downloading; }
platform::CallbackList<>& WordConversion::OnDataDownloaded() { return Shared().downloaded; }

void WordConversion::ReadyAllLanguages() {
    for (Language language : kAllLanguages)
        if (!MasterDictionary().contains(LanguageName(language)))
            ConstructDictionary(LanguageName(language));
}

void WordConversion::ReadyAllLanguagesSoon() { Shared().readySoon = true; }

// frames_ becomes 1 on the first call, which returns, and stays at 2 from the second on. With the
// flag set and three languages missing, calls 2 to 4 build one each and call 5 clears the flag.
void WordConversion::onFrame() {
    // The first frame is start-up's own.
    if (frames_ < 2 && ++frames_ < 2) return;
    if (!Shared().readySoon) return;
    for (Language language : kAllLanguages) {
        if (MasterDictionary().contains(LanguageName(language))) continue;
        ConstructDictionary(LanguageName(language));
        return;
    }
    Shared().readySoon = false;
}

MasterCategoryList WordConversion::LoadLanguageUIkeys(const std::string& lang) {
    return XMLFileSaver::LoadLanguageCategory("wordlist-" + lang);
}

const WordConversion::TopicMap& WordConversion::ConstructDictionary(const std::string& language) {
    auto stored = AllUiKeysValue().find(language);
    const bool firstBuild = stored == AllUiKeysValue().end();
    if (firstBuild) stored = AllUiKeysValue().emplace(language, LoadLanguageUIkeys(language)).first;

    TopicMap topics;
    for (const Keyvaluecategorylist& topic : stored->second.categoryInfo) {
        // A repeated topic keeps its first entry; the other languages are unaffected.
        const auto [it, added] = topics.try_emplace(topic.category.key);
        if (!added) {
            // A rebuild reads the same parsed list, so logging then would only repeat the message.
            if (firstBuild)
                platform::Log("translations " + language + ": topic \"" + topic.category.key +
                              "\" repeated; the first one is used");
            continue;
        }
        WordTable& table = it->second;
        // The topic's own key goes in first; try_emplace then keeps the earliest entry, so a word
        // equal to that key cannot replace it.
        table.emplace(topic.category.key, topic.category.value);
        for (const UIValues& v : topic.languageValues) table.try_emplace(v.key, v.value);
    }

    TopicMap& slot = MasterDictionary()[language];
    // The old map stays until the new one is complete; pointers to its word tables become invalid
    // here.
    slot = std::move(topics);
    OnDataDownloaded().Invoke();
    return slot;
}

Word WordConversion::GetTranslation(const std::string& word, const std::string& lang,
                                    const std::string& cat) {
    const WordTable* table = nullptr;
    const auto dictionary = MasterDictionary().find(lang);
    if (dictionary == MasterDictionary().end()) {
        OnDownloadingData().Invoke();
        const TopicMap& built = ConstructDictionary(lang);
        const auto it = built.find(cat);
        if (it != built.end()) table = &it->second;
    } else if (const auto it = dictionary->second.find(cat); it != dictionary->second.end()) {
        table = &it->second;
    } else {
        OnDownloadingData().Invoke();
        ConstructDictionary(lang);
    }

    Word result;
    result.name = word;
    if (table) {
        // Farsi is shaped at each lookup; the table keeps the text as loaded.
        if (const auto entry = table->find(word); entry != table->end())
            result.name = LanguageFromName(lang) == Language::FARSI
                              ? FarsiFormat::ShapeForDisplay(entry->second)
                              : entry->second;
    }
    return result;
}

}  // namespace game
