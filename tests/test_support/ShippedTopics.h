#pragma once
#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "test_support/TestGame.h"

namespace test_support {

// How many topics the game ships, read from the shipped file itself, so that tests of the topic
// list follow the content as it grows. Zero when the file is missing or damaged.
inline std::size_t ShippedTopicCount() {
    std::ifstream in(AssetsDir() + "/XMLSerialization/gamedefault/AllCategories.json");
    const auto shipped = nlohmann::json::parse(in, nullptr, false);
    if (shipped.is_discarded()) return 0;
    const auto topics = shipped.value("/allCategoriesWithWords/listOfCategories"_json_pointer,
                                      nlohmann::json::array());
    return topics.size();
}

}  // namespace test_support
