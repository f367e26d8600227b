#include "content/DataManager.h"

#include <unordered_map>
#include <unordered_set>

#include "content/RenamedKeys.h"
#include "content/XMLFileSaver.h"
#include "platform/device/Log.h"

namespace game {

namespace {
const std::string kDefaultFileName = "AllCategories";
const std::string kUserFileName = "useradded";
}  // namespace

void DataManager::onFrame() {
    // The menu shows no topics: the first frame is drawn without them and the reading starts
    // after it (LoadDefaultFile reads them at once when asked before then). The shipped topics
    // come first, the topic screen needs them before the user file.
    if (frames_ < 2 && ++frames_ < 2) return;
    if (!shippedLoaded_) {
        if (!shippedAhead_) {
            const std::optional<std::string> text = XMLFileSaver::ReadShippedText(kDefaultFileName);
            if (!text) {
                LoadDefaultFile();  // logs the missing resource once
                return;
            }
            shippedAhead_ = std::make_unique<XMLFileSaver::SlicedParse>(*text);
        }
        if (shippedAhead_->Step(kAheadBytesPerFrame)) LoadDefaultFile();
        return;
    }
    if (userFileLoaded_) return;
    if (!aheadStarted_) {
        aheadStarted_ = true;
        if (!XMLFileSaver::UserAddedFileExists(kUserFileName)) return;
        if (std::optional<std::string> text = XMLFileSaver::ReadUserAddedText(kUserFileName))
            ahead_ = std::make_unique<XMLFileSaver::SlicedParse>(std::move(*text));
    }
    if (ahead_ && !ahead_->Done()) ahead_->Step(kAheadBytesPerFrame);
}

Data DataManager::LoadDefaultFile() {
    loadedData = XMLFileSaver::LoadFileDefault(kDefaultFileName, shippedAhead_.get());
    shippedAhead_.reset();  // parsed once; later loads are copies of it
    shippedLoaded_ = true;
    return loadedData;
}

Data DataManager::LoadUserAddedFile() {
    bool keptAside = false;
    loadedUserAddedData =
        XMLFileSaver::LoadUserAddedFile(kUserFileName, &keptAside, ahead_.get(), true);
    ahead_.reset();  // later loads follow saves, and read the file anew
    userFileKeptAside = userFileKeptAside || keptAside;
    // What players added to a topic stays with it when a release renames the topic.
    RenamedKeys::LoadShipped().ApplyTo(loadedUserAddedData);
    userFileLoaded_ = true;
    return loadedUserAddedData;
}

bool DataManager::SaveUserAddedFile() {
    if (!userFileLoaded_ && XMLFileSaver::UserAddedFileExists(kUserFileName)) {
        platform::Log("user topics were not loaded yet; not overwriting the user file");
        lastSaveOk = false;
        return false;
    }
    lastSaveOk = XMLFileSaver::SaveUserAddedFile(kUserFileName, loadedUserAddedData);
    return lastSaveOk;
}

CategoryPtr DataManager::AddNewCategory(const std::string& categoryName) {
    auto category = std::make_shared<Category>();
    category->categoryName = categoryName;
    category->isEditable = true;
    loadedUserAddedData.allCategoriesWithWords.listOfCategories.push_back(category);
    SaveUserAddedFile();
    return category;
}

// Finds or creates the user-file entry that holds a player's words for a shipped topic. A null or
// editable topic comes back as it is. A new entry starts without words and is not saved here,
// unlike in AddNewCategory.
CategoryPtr DataManager::AddDefaultCategory(const CategoryPtr& cat) {
    if (!cat || cat->isEditable) return cat;
    auto& topics = loadedUserAddedData.allCategoriesWithWords.listOfCategories;
    for (const CategoryPtr& entry : topics)
        if (entry && entry->categoryName == cat->categoryName) return entry;
    auto entry = std::make_shared<Category>();
    entry->categoryName = cat->categoryName;
    entry->categoryLanguage = cat->categoryLanguage;
    entry->isEditable = false;
    topics.push_back(entry);
    return entry;
}

// True means the name is still free in both sets, not that a match was found.
bool DataManager::MatchNameWithCategoryNames(const std::string& word) const {
    for (const Data* set : {&loadedData, &loadedUserAddedData})
        for (const CategoryPtr& c : set->allCategoriesWithWords.listOfCategories)
            if (c && c->categoryName == word) return false;
    return true;
}

void DataManager::MergeUserWords(const Data& shipped, const Data& user) {
    std::unordered_map<std::string, Category*> firstByName;
    for (const CategoryPtr& c : shipped.allCategoriesWithWords.listOfCategories)
        if (c) firstByName.try_emplace(c->categoryName, c.get());
    for (const CategoryPtr& entry : user.allCategoriesWithWords.listOfCategories) {
        if (!entry || entry->isEditable) continue;
        const auto it = firstByName.find(entry->categoryName);
        if (it == firstByName.end()) continue;
        // A player's word that a release has since shipped in the topic is dealt only once.
        auto& words = it->second->listOfWords;
        // Rebuilt for each entry, so words appended by an earlier entry of the same name count as
        // held. If the topic holds "a" and "b" and the entry "b", "c", "c", only one "c" is
        // appended.
        std::unordered_set<std::string> names;
        for (const WordPtr& w : words)
            if (w) names.insert(w->name);
        for (const WordPtr& w : entry->listOfWords)
            if (w && names.insert(w->name).second) words.push_back(w);
    }
}

}  // namespace game
