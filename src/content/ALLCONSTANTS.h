#pragma once
#include <string>

namespace game {

// Folder names under the data folder and the resource root.
class ALLCONSTANTS {
  public:
    static inline const std::string DEFAULT_FILE_PATH_ADDRESS = "/XMLSerialization/gamedefault";
    static inline const std::string USER_ADDED_FILE_PATH_ADDRESS = "/XMLSerialization/addedbyuser";
    static inline const std::string CATEGORYSLUG = "/categories";
};

}  // namespace game
