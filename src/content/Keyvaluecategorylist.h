#pragma once
#include <vector>

#include "content/UIValues.h"

namespace game {

// One topic of a translation file: the topic name and its words.
class Keyvaluecategorylist {
  public:
    UIValues category;
    std::vector<UIValues> languageValues;
};

}  // namespace game
