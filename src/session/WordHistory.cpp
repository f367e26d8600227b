/*
 * Remembers the number of the game in which each word of a topic was last shown, and keeps it in a
 * JSON file. Load runs once, on the first call that needs the data, and fills mutable members so
 * that const readers can trigger it. BeginGame advances the game number and writes at once, while
 * Record changes memory and sets dirty_. Flush, which the destructor also calls, then writes the
 * whole history if anything is pending. A file that cannot be used is moved aside and the history
 * starts empty.
 */
#include "session/WordHistory.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/RenamedKeys.h"
#include "platform/device/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonNumbers.h"

namespace game {

void WordHistory::Load() const {
    if (loaded_) return;
    // Set before reading, so a missing or unusable file is not tried again on every lookup.
    loaded_ = true;
    game_ = 0;
    topics_.clear();
    platform::IDataFolder* folder = folder_;
    if (!folder || !folder->FileExists(FILE_NAME)) return;
    // Bounded when written, so anything much larger is not one of ours.
    const auto text = folder->ReadText(FILE_NAME, platform::IDataFolder::MAX_SETTINGS_BYTES);
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Bad JSON parses to a discarded value and missing text gives null; find returns end on both,
    // so each field reads as null and the checks below fail without an exception.
    const auto field = [&j](const char* key) -> const nlohmann::json& {
        static const nlohmann::json none;
        const auto it = j.find(key);
        return it == j.end() ? none : *it;
    };
    // With both bounds equal, just this VERSION passes; a file with another one is set aside like
    // a damaged one.
    const std::optional<int> version = platform::IntIn(field("version"), VERSION, VERSION);
    const std::optional<int> game = platform::IntIn(field("game"), 0, INT_MAX);
    bool ok = j.is_object() && version && game && field("topics").is_object();
    if (ok) {
        game_ = *game;
        // Words a release renamed keep their history under their new keys.
        const RenamedKeys renamed = RenamedKeys::LoadShipped();
        for (const auto& [topic, words] : field("topics").items()) {
            // A topic of the wrong shape rejects the whole file, while a bad game number further
            // down drops just its own word.
            if (!words.is_object()) {
                ok = false;
                break;
            }
            for (const auto& [word, seen] : words.items()) {
                // A game after the current one was never played.
                const std::optional<int> when = platform::IntIn(seen, 0, game_);
                if (!when) continue;
                // Two stored keys can lead to one current word, and then the later game wins: 3
                // and 5 give 5.
                int& last = topics_[renamed.CurrentTopic(topic)][renamed.CurrentWord(topic, word)];
                last = std::max(last, *when);
            }
        }
        Bound();
    }
    if (!ok) {
        // Topics read before the failure may already be in the map, so everything is reset.
        game_ = 0;
        topics_.clear();
        const std::string aside = folder->MoveAside(FILE_NAME);
        platform::Log("word history: " + FILE_NAME + " unreadable, moved to " + aside);
    }
}

void WordHistory::Save() {
    platform::IDataFolder* folder = folder_;
    if (!folder) return;
    nlohmann::json j;
    j["version"] = VERSION;
    j["game"] = game_;
    // Written even when empty, because Load rejects a file whose topics field is not an object.
    j["topics"] = nlohmann::json::object();
    for (const auto& [topic, words] : topics_) j["topics"][topic] = words;
    // The replace handler substitutes invalid UTF-8 in a topic or word; the default handler would
    // throw.
    if (!folder->WriteText(FILE_NAME,
                           j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        platform::Log("word history: could not write " + FILE_NAME);
}

void WordHistory::Bound() const {
    for (auto& [topic, words] : topics_) {
        if (words.size() <= MAX_WORDS_PER_TOPIC) continue;
        std::vector<std::pair<int, std::string>> byAge;
        for (const auto& [word, seen] : words) byAge.emplace_back(seen, word);
        std::sort(byAge.begin(), byAge.end());
        for (size_t i = 0; i < words.size() - MAX_WORDS_PER_TOPIC; ++i)
            words.erase(byAge[i].second);
    }
    if (topics_.size() <= MAX_TOPICS) return;
    // Each topic's latest game once, then the longest unplayed go (the first by name on a tie).
    using Entry = std::pair<int, decltype(topics_)::iterator>;
    std::vector<Entry> byLatest;
    byLatest.reserve(topics_.size());
    for (auto it = topics_.begin(); it != topics_.end(); ++it) {
        // A topic without words keeps NEVER, which is below any game number, and so is dropped
        // first.
        int latest = NEVER;
        for (const auto& [word, seen] : it->second) latest = std::max(latest, seen);
        byLatest.emplace_back(latest, it);
    }
    std::stable_sort(byLatest.begin(), byLatest.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    // With 62 topics the excess is 2. Erasing one map entry leaves the iterators to the others
    // valid.
    const size_t excess = topics_.size() - MAX_TOPICS;
    for (size_t i = 0; i < excess; ++i) topics_.erase(byLatest[i].second);
}

void WordHistory::Renumber() {
    // Only the order of the games matters to the dealer: the games still remembered become
    // 1, 2, ... so that the count can go on.
    std::vector<int> games;
    for (const auto& [topic, words] : topics_)
        for (const auto& [word, seen] : words) games.push_back(seen);
    std::sort(games.begin(), games.end());
    games.erase(std::unique(games.begin(), games.end()), games.end());
    // Each number becomes its place in the sorted list plus one: games 4, 9 and 20 turn into 1, 2
    // and 3, and game_ becomes 3.
    for (auto& [topic, words] : topics_)
        for (auto& [word, seen] : words)
            seen = static_cast<int>(std::lower_bound(games.begin(), games.end(), seen) -
                                    games.begin()) +
                   1;
    game_ = static_cast<int>(games.size());
}

void WordHistory::BeginGame() {
    Load();
    // Checked before the increment, which would overflow at INT_MAX.
    if (game_ == INT_MAX) Renumber();
    ++game_;
    dirty_ = true;
    Flush();
}

void WordHistory::Record(const std::string& topic, const std::string& word) {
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
    // Uses find because operator[] would add an empty topic, and Empty would then return false.
    if (t == topics_.end()) return NEVER;
    auto w = t->second.find(word);
    return w == t->second.end() ? NEVER : w->second;
}

void WordHistory::Forget() {
    // Counts as loaded, so no later call reads the old file back; clearing dirty_ keeps the
    // destructor from writing a new one.
    loaded_ = true;
    dirty_ = false;
    game_ = 0;
    topics_.clear();
    platform::IDataFolder* folder = folder_;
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
