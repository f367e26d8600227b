#pragma once
#include <string>
#include <vector>

#include "content/Category.h"

namespace game {

// The topics of one file, in file order. Topics are shared with screens through CategoryPtr, so a
// reload that builds new topics leaves the ones handed out earlier alive and untouched.
class Categories {
  public:
    std::vector<CategoryPtr> listOfCategories;
    // Members beside the topic list that this version does not know, kept as Data keeps its own.
    std::string otherKeys;

    std::string ToString() const;
};

}  // namespace game
