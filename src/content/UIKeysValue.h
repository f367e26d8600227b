#pragma once
#include <vector>

#include "content/UIValues.h"

namespace game {

// One interface text file.
class UIKeysValue {
  public:
    std::vector<UIValues> languageValues;
};

}  // namespace game
