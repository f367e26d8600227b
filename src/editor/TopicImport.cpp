#include "editor/TopicImport.h"

#include <algorithm>
#include <unordered_set>

#include "content/DataManager.h"
#include "editor/EditorText.h"
#include "platform/text/Graphemes.h"

namespace game::editor {

namespace {

// What typing could have produced: the field's own cleaning (no control characters, invalid
// UTF-8 replaced), no spaces around it.
std::string Clean(const std::string& text) { return TrimWhiteSpace(platform::CleanTypedText(text)); }

// A language the editor can give a topic (or none, as a shipped topic's own words have).
bool KnownLanguage(const std::string& language) {
    return language.empty() || language == "English" || language == "Farsi" ||
           language == "Finglish";
}

// Names are the same topic's when the editor would call them so (trimmed, any case).
const Category* FindTopic(const Data& set, const std::string& name) {
    for (const CategoryPtr& c : set.allCategoriesWithWords.listOfCategories)
        if (c && SameTopicName(c->categoryName, name)) return c.get();
    return nullptr;
}

bool NameTaken(const std::string& name, const DataManager& data) {
    return FindTopic(data.loadedData, name) || FindTopic(data.loadedUserAddedData, name);
}

}  // namespace

ImportPlan PlanImport(const SharedTopic& incoming, const DataManager& data) {
    ImportPlan plan;
    std::string name = Clean(incoming.name);
    // A name one character too long is still the sender's topic: shorten it rather than refuse.
    if (IsTooLong(name)) name = TrimWhiteSpace(platform::CharacterPrefix(name, kMaxNameLength));
    plan.topic.name = name;
    // Another language would never match the game's own: the editor's first choice instead,
    // and for a word its topic's.
    plan.topic.language = Clean(incoming.language);
    if (!KnownLanguage(plan.topic.language)) plan.topic.language = "English";
    std::unordered_set<std::string> seen;
    for (const SharedTopic::Entry& w : incoming.words) {
        const std::string word = Clean(w.name);
        if (word.empty() || IsTooLong(word) || !seen.insert(word).second) {
            ++plan.refusedWords;
            continue;
        }
        const std::string language = Clean(w.language);
        plan.topic.words.push_back(
            {word, KnownLanguage(language) ? language : plan.topic.language});
    }
    if (const Category* shipped = FindTopic(data.loadedData, name)) {
        plan.clash = NameClash::SHIPPED_TOPIC;
        plan.existingName = shipped->categoryName;
    } else if (const Category* mine = FindTopic(data.loadedUserAddedData, name)) {
        plan.clash = NameClash::PLAYER_TOPIC;
        plan.existingName = mine->categoryName;
    }
    return plan;
}

std::string FreeTopicName(const std::string& name, const DataManager& data) {
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // The number stays whole even where the name must give way to it.
        std::string base = name;
        while (!base.empty() && IsTooLong(base + suffix))
            base = platform::CharacterPrefix(base, platform::CharacterCount(base) - 1);
        const std::string candidate = TrimWhiteSpace(base) + suffix;
        if (!NameTaken(candidate, data)) return candidate;
    }
}

ImportResult ApplyImport(const ImportPlan& plan, ImportChoice choice, DataManager& data) {
    ImportResult result;
    if (plan.Empty()) return result;
    auto& topics = data.loadedUserAddedData.allCategoriesWithWords.listOfCategories;
    const std::vector<CategoryPtr> topicsBefore = topics;

    CategoryPtr target;
    std::vector<WordPtr> present;
    if (plan.clash != NameClash::NONE && choice == ImportChoice::ADD_TO_EXISTING) {
        if (plan.clash == NameClash::SHIPPED_TOPIC) {
            // A shipped topic takes a player's words in its user-file entry, as in the editor.
            for (const CategoryPtr& c : data.loadedData.allCategoriesWithWords.listOfCategories)
                if (c && c->categoryName == plan.existingName) {
                    target = data.AddDefaultCategory(c);
                    present = c->listOfWords;
                    break;
                }
        } else {
            for (const CategoryPtr& c : topics)
                if (c && c->isEditable && SameTopicName(c->categoryName, plan.existingName)) {
                    target = c;
                    break;
                }
        }
    }
    if (!target) {
        target = std::make_shared<Category>();
        target->categoryName =
            plan.clash == NameClash::NONE ? plan.topic.name : FreeTopicName(plan.topic.name, data);
        target->categoryLanguage = plan.topic.language;
        target->isEditable = true;
        topics.push_back(target);
    }
    present.insert(present.end(), target->listOfWords.begin(), target->listOfWords.end());
    std::unordered_set<std::string> names;
    for (const WordPtr& w : present)
        if (w) names.insert(w->name);

    const size_t wordsBefore = target->listOfWords.size();
    for (const SharedTopic::Entry& entry : plan.topic.words) {
        if (!names.insert(entry.name).second) continue;
        auto word = std::make_shared<Word>();
        word->name = entry.name;
        word->category = target->categoryName;
        word->categoryLanguage = entry.language;
        word->isEditable = true;
        target->listOfWords.push_back(word);
    }
    result.topicName = target->categoryName;
    result.wordsAdded = target->listOfWords.size() - wordsBefore;
    if (result.wordsAdded == 0) {
        // Nothing new: the file stays as it is, without an empty entry.
        topics = topicsBefore;
        result.saved = true;
        return result;
    }
    if (!data.SaveUserAddedFile()) {
        target->listOfWords.resize(wordsBefore);
        topics = topicsBefore;
        result.wordsAdded = 0;
        return result;
    }
    result.saved = true;
    return result;
}

SharedTopic TopicToShare(const Category& topic, const DataManager& data) {
    if (topic.isEditable) return SharedTopic::Of(topic);
    for (const CategoryPtr& entry :
         data.loadedUserAddedData.allCategoriesWithWords.listOfCategories)
        if (entry && !entry->isEditable && entry->categoryName == topic.categoryName)
            return SharedTopic::Of(*entry);
    SharedTopic none;
    none.name = topic.categoryName;
    none.language = topic.categoryLanguage;
    return none;
}

}  // namespace game::editor
