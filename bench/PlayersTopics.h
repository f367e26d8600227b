#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/Data.h"

namespace bench {

// Players' topics as the editor makes them: `topics` topics of 20 words each (10 at 10,000
// topics and more, whose 20 would pass the largest file the game reads back). The first ones
// take the names in `entriesOf` and are the player's entries of those shipped topics.
inline game::Data PlayersTopics(int topics, const std::vector<std::string>& entriesOf = {}) {
    const int wordsPerTopic = topics >= 10000 ? 10 : 20;
    game::Data user;
    for (int t = 0; t < topics; ++t) {
        auto topic = std::make_shared<game::Category>();
        const bool entry = static_cast<size_t>(t) < entriesOf.size();
        topic->categoryName = entry ? entriesOf[t] : "Topic " + std::to_string(t);
        topic->categoryLanguage = "English";
        topic->isEditable = !entry;
        for (int w = 0; w < wordsPerTopic; ++w) {
            auto word = std::make_shared<game::Word>();
            word->name = "Word " + std::to_string(t) + "-" + std::to_string(w);
            word->category = topic->categoryName;
            word->categoryLanguage = "English";
            word->isEditable = true;
            topic->listOfWords.push_back(word);
        }
        user.allCategoriesWithWords.listOfCategories.push_back(topic);
    }
    return user;
}

}  // namespace bench
