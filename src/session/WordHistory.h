#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace platform {
class IDataFolder;
}

namespace game {

// Which words were shown in earlier games, per topic, so that the dealer can put them last: the
// number of the game each word was last shown in. Kept in the data folder (written atomically)
// and bounded: the oldest entries of a topic, and the topics longest unplayed, give way. Without
// a folder it keeps nothing between runs.
class WordHistory {
  public:
    static inline const std::string FILE_NAME = "wordhistory.json";
    static constexpr int VERSION = 1;
    // Above the size of any shipped topic; together under a third of a megabyte.
    static constexpr size_t MAX_WORDS_PER_TOPIC = 200;
    static constexpr size_t MAX_TOPICS = 60;
    static constexpr int NEVER = -1;

    explicit WordHistory(platform::IDataFolder* folder) : folder_(folder) {}
    WordHistory(const WordHistory&) = delete;
    WordHistory& operator=(const WordHistory&) = delete;
    ~WordHistory() { Flush(); }

    // A new game: words shown from now on count for it.
    void BeginGame();
    // Kept in memory until the next Flush: a word is dealt every few seconds, a turn ends
    // every minute or two.
    void Record(const std::string& topic, const std::string& word);
    // Writes what was recorded since the last write.
    void Flush();
    // The game the word was last shown in, or NEVER.
    int LastShown(const std::string& topic, const std::string& word) const;
    void Forget();
    bool Empty() const;
    int CurrentGame() const;

  private:
    void Load() const;
    void Save();
    void Bound() const;
    void Renumber();
    platform::IDataFolder* folder_;
    mutable bool loaded_ = false;
    bool dirty_ = false;
    mutable int game_ = 0;
    mutable std::map<std::string, std::map<std::string, int>> topics_;
};

}  // namespace game
