/*
 * Renders the topic list as one bracketed text, in list order, skipping null entries.
 */
#include "content/Categories.h"

namespace game {

std::string Categories::ToString() const {
    std::string topics;
    for (const CategoryPtr& category : listOfCategories)
        if (category) topics += category->ToString();
    return "[Categories -> " + topics + "]";
}

}  // namespace game
