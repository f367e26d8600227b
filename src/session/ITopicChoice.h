#pragma once
#include <string>
#include <vector>

#include "content/Category.h"

namespace game {

// The screen where the coming turn's topics are chosen, as the turn screens see it: the topics
// chosen, the words picked to come first, and opening it again for the next turn.
class ITopicChoice {
  public:
    virtual ~ITopicChoice() = default;
    virtual const std::vector<CategoryPtr>& ChosenTopics() const = 0;
    virtual const std::vector<std::string>& ChosenWords() const = 0;
    virtual void OpenChoice() = 0;
};

}  // namespace game
