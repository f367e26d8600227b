#pragma once
#include <map>
#include <string>

#include "content/Data.h"

namespace game {

// Shipped topic names and word keys that a release renamed. Players' additions to a shipped
// topic are stored under the topic's name, so a renamed topic would otherwise lose them; the
// table ships as the resource XMLSerialization/gamedefault/RenamedKeys, written by
// tools/build_content.py from tools/content/renamed-keys.tsv.
class RenamedKeys {
  public:
    // Old topic name -> new.
    std::map<std::string, std::string> topics;
    // New topic name -> (old word key -> new).
    std::map<std::string, std::map<std::string, std::string>> words;

    // Empty when the text is not such a table; entries of the wrong type are skipped.
    static RenamedKeys Parse(const std::string& text);
    // The shipped table; empty when the resource is missing or unreadable.
    static RenamedKeys LoadShipped();

    // Renames the entries of shipped topics (never a player's own topic, which may have taken a
    // name the game no longer uses) and their words. True when anything changed.
    bool ApplyTo(Data& user) const;
    // The current key of a word stored under an older one (topic names too are followed).
    std::string CurrentWord(const std::string& topic, const std::string& word) const;
    std::string CurrentTopic(const std::string& topic) const;
};

}  // namespace game
