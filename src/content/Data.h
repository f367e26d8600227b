#pragma once
#include "content/Categories.h"

namespace game {

// The root of a topic file. Copying a Data copies the topic list but shares the topics.
class Data {
  public:
    Categories allCategoriesWithWords;
};

}  // namespace game
