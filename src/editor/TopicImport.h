#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "content/TopicLink.h"

namespace game {

class DataManager;

namespace editor {

// Where an incoming topic's name meets the topics already on this phone.
enum class NameClash { NONE, PLAYER_TOPIC, SHIPPED_TOPIC };
enum class ImportChoice { ADD_TO_EXISTING, KEEP_BOTH };

// An incoming topic after the editor's own rules: what the player would have been allowed to
// type is kept, the rest is counted and dropped.
struct ImportPlan {
    SharedTopic topic;
    size_t refusedWords = 0;
    NameClash clash = NameClash::NONE;
    // The name as this phone spells it, when there is a clash.
    std::string existingName;
    bool Empty() const { return topic.name.empty() || topic.words.empty(); }
};

struct ImportResult {
    bool saved = false;
    std::string topicName;
    size_t wordsAdded = 0;
};

ImportPlan PlanImport(const SharedTopic& incoming, const DataManager& data);
// Adds the plan's words as a player's topic (or, with ADD_TO_EXISTING, as the player's words
// of the topic it clashes with) and saves once. Shipped words are never changed; a failed save
// leaves everything as it was.
ImportResult ApplyImport(const ImportPlan& plan, ImportChoice choice, DataManager& data);
// "{name} (2)", or the next number that is free.
std::string FreeTopicName(const std::string& name, const DataManager& data);

// The topic of the editor shared as it would arrive: a player's topic whole, a shipped topic
// as the words the player added to it.
SharedTopic TopicToShare(const Category& topic, const DataManager& data);

}  // namespace editor
}  // namespace game
