#pragma once
#include <vector>

#include "content/Keyvaluecategorylist.h"

namespace game {

// One word translation file.
class MasterCategoryList {
  public:
    std::vector<Keyvaluecategorylist> categoryInfo;
};

}  // namespace game
