/*
 * Remembers in which game each word was last shown, using a JSON file behind an in-memory map. The
 * file is read on first use, so the public calls that need its content go through Load. Record
 * changes only memory and sets dirty_; Flush writes when that flag is set, and the destructor
 * flushes what is left.
 */
#include "session/WordHistory.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/RenamedKeys.h"
#include "platform/Services.h"
#include "platform/device/Log.h"

namespace game {

namespace {
platform::IDataFolder* Folder() { return platform::Services::Get().dataFolder; }
}  // namespace

void WordHistory::Load() const {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file is not tried again on every call.
    loaded_ = true;
    game_ = 0;
    topics_.clear();
    platform::IDataFolder* folder = Folder();
    if (!folder || !folder->FileExists(FILE_NAME)) return;
    const auto text = folder->ReadText(FILE_NAME);
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object test below;
    // so does the null value used when the read fails.
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    bool ok = j.is_object() && j.value("version", 0) == VERSION && j.contains("game") &&
              j["game"].is_number_integer() && j.contains("topics") && j["topics"].is_object();
    if (ok) {
        game_ = std::max(0, j["game"].get<int>());
        // Words a release renamed keep their history under their new keys.
        const RenamedKeys renamed = RenamedKeys::LoadShipped();
        for (const auto& [topic, words] : j["topics"].items()) {
            if (!words.is_object()) {
                ok = false;
                break;
            }
            for (const auto& [word, seen] : words.items()) {
                if (!seen.is_number_integer()) continue;
                // Two old keys may lead to one current word; the later game number is kept.
                int& last = topics_[renamed.CurrentTopic(topic)][renamed.CurrentWord(topic, word)];
                last = std::max(last, seen.get<int>());
            }
        }
    }
    if (!ok) {
        game_ = 0;
        topics_.clear();
        // The bad file is moved away, so the next save does not overwrite it.
        const std::string aside = folder->MoveAside(FILE_NAME);
        platform::Log("word history: " + FILE_NAME + " unreadable, moved to " + aside);
    }
}

void WordHistory::Save() {
    platform::IDataFolder* folder = Folder();
    if (!folder) return;
    nlohmann::json j;
    j["version"] = VERSION;
    j["game"] = game_;
    j["topics"] = nlohmann::json::object();
    for (const auto& [topic, words] : topics_) j["topics"][topic] = words;
    // Invalid UTF-8 in a word is replaced; by default dump would throw.
    if (!folder->WriteText(FILE_NAME,
                           j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        platform::Log("word history: could not write " + FILE_NAME);
}

void WordHistory::Bound() {
    for (auto& [topic, words] : topics_) {
        if (words.size() <= MAX_WORDS_PER_TOPIC) continue;
        std::vector<std::pair<int, std::string>> byAge;
        for (const auto& [word, seen] : words) byAge.emplace_back(seen, word);
        // Pairs sort by game number, then by word, so the oldest come first.
        std::sort(byAge.begin(), byAge.end());
        for (size_t i = 0; i < words.size() - MAX_WORDS_PER_TOPIC; ++i)
            words.erase(byAge[i].second);
    }
    while (topics_.size() > MAX_TOPICS) {
        auto oldest = topics_.begin();
        int oldestSeen = 0;
        for (auto it = topics_.begin(); it != topics_.end(); ++it) {
            // A topic is as old as its most recently shown word, and an empty one counts as
            // oldest. On a tie the first by name goes.
            int latest = NEVER;
            for (const auto& [word, seen] : it->second) latest = std::max(latest, seen);
            if (it == topics_.begin() || latest < oldestSeen) {
                oldest = it;
                oldestSeen = latest;
            }
        }
        topics_.erase(oldest);
    }
}

void WordHistory::BeginGame() {
    Load();
    ++game_;
    dirty_ = true;
    // Written at once, so the new game's number is stored even if no word follows.
    Flush();
}

void WordHistory::Record(const std::string& topic, const std::string& word) {
    // Load clears the map before filling it, so it must run before the new entry goes in.
    Load();
    topics_[topic][word] = game_;
    Bound();
    dirty_ = true;
}

void WordHistory::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    Save();
}

int WordHistory::LastShown(const std::string& topic, const std::string& word) const {
    Load();
    auto t = topics_.find(topic);
    if (t == topics_.end()) return NEVER;
    // Using find instead of [] keeps a lookup from adding an empty entry.
    auto w = t->second.find(word);
    return w == t->second.end() ? NEVER : w->second;
}

void WordHistory::Forget() {
    // Counting as loaded keeps a later call from reading the old file back, and clearing dirty_
    // keeps Flush from writing it again. The next game is number 1.
    loaded_ = true;
    dirty_ = false;
    game_ = 0;
    topics_.clear();
    platform::IDataFolder* folder = Folder();
    if (folder && folder->FileExists(FILE_NAME) && !folder->RemoveFile(FILE_NAME))
        platform::Log("word history: could not delete " + FILE_NAME);
}

bool WordHistory::Empty() const {
    Load();
    return topics_.empty();
}

int WordHistory::CurrentGame() const {
    Load();
    return game_;
}

}  // namespace game
