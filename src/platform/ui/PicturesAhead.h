#pragma once
#include <string>

namespace platform {

// Pictures the game will show soon. The backend decodes them in frames that have time to spare,
// so that the frame that first shows them does not spend its budget decoding files.
class IPicturesAhead {
  public:
    virtual ~IPicturesAhead() = default;
    virtual void DecodeAhead(const std::string& path) = 0;
};

}  // namespace platform
