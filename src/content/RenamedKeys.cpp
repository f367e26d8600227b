/*
 * Brings stored topic names and word keys up to the names the game uses now. A JSON resource is
 * read into two maps, one for topics and one for words under each topic, and ApplyTo walks a
 * player's data and rewrites it in place. Bad input of any kind ends in an empty or smaller table,
 * so the worst outcome of a broken table is that names stay as they were stored.
 */
#include "content/RenamedKeys.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Services.h"
#include "platform/device/Log.h"

namespace game {

namespace {
const char* const kResource = "XMLSerialization/gamedefault/RenamedKeys";

// Keeps only pairs of non-empty strings, so a lookup cannot turn a name into an empty one.
std::map<std::string, std::string> StringTable(const nlohmann::json& object) {
    std::map<std::string, std::string> table;
    if (!object.is_object()) return table;
    for (const auto& [from, to] : object.items())
        if (to.is_string() && !from.empty() && !to.get<std::string>().empty())
            table.emplace(from, to.get<std::string>());
    return table;
}
}  // namespace

RenamedKeys RenamedKeys::Parse(const std::string& text) {
    RenamedKeys keys;
    // The false argument turns a syntax error into a discarded value instead of an exception; that
    // value is not an object, so the empty table is returned.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return keys;
    if (const auto it = root.find("topics"); it != root.end()) keys.topics = StringTable(*it);
    if (const auto it = root.find("words"); it != root.end() && it->is_object())
        for (const auto& [topic, table] : it->items()) {
            auto renamed = StringTable(table);
            if (!renamed.empty()) keys.words.emplace(topic, std::move(renamed));
        }
    return keys;
}

RenamedKeys RenamedKeys::LoadShipped() {
    const platform::IResources* resources = platform::Services::Get().resources;
    if (!resources) return {};
    const std::optional<std::string> text = resources->ReadText(kResource);
    if (!text) return {};
    RenamedKeys keys = Parse(*text);
    // An empty result is logged only when the text holds no brace at all; a bare {} passes
    // silently as nothing to rename.
    if (keys.topics.empty() && keys.words.empty() && text->find('{') == std::string::npos)
        platform::Log(std::string(kResource) + " is not a renamed-keys table; nothing renamed");
    return keys;
}

std::string RenamedKeys::CurrentTopic(const std::string& topic) const {
    const auto it = topics.find(topic);
    return it == topics.end() ? topic : it->second;
}

std::string RenamedKeys::CurrentWord(const std::string& topic, const std::string& word) const {
    // The tables are filed under new topic names, so an old one is translated first: with topic A
    // renamed to B and word x to y under B, the pair (A, x) gives y.
    const auto table = words.find(CurrentTopic(topic));
    if (table == words.end()) return word;
    const auto it = table->second.find(word);
    return it == table->second.end() ? word : it->second;
}

bool RenamedKeys::ApplyTo(Data& user) const {
    bool changed = false;
    for (const CategoryPtr& entry : user.allCategoriesWithWords.listOfCategories) {
        if (!entry || entry->isEditable) continue;
        const std::string name = CurrentTopic(entry->categoryName);
        if (name != entry->categoryName) {
            entry->categoryName = name;
            changed = true;
        }
        for (const WordPtr& word : entry->listOfWords) {
            if (!word) continue;
            const std::string key = CurrentWord(name, word->name);
            if (key != word->name || word->category != name) changed = true;
            word->name = key;
            if (!word->category.empty()) word->category = name;
        }
    }
    return changed;
}

}  // namespace game
