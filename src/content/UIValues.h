#pragma once
#include <string>

namespace game {

// One key/value pair of an interface text file or a translation file.
class UIValues {
  public:
    UIValues() = default;
    UIValues(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}

    UIValues& setParams(const std::string& k, const std::string& v) {
        key = k;
        value = v;
        return *this;
    }

    std::string key;
    std::string value;
    // A free note for translators; no lookup reads it.
    std::string description;
};

}  // namespace game
