#pragma once
#include "content/Categories.h"

namespace game {

// The root of a topic file. Copying a Data copies the topic list but shares the topics.
class Data {
  public:
    Categories allCategoriesWithWords;
    // Members of the file's root that this version does not know, as a compact JSON object
    // (or ""): kept for the next save.
    std::string otherKeys;
};

}  // namespace game
