#pragma once
#include <string>

namespace platform {

// The diagnostic log: one line per call to stderr while enabled. It never changes behaviour.
void Log(const std::string& line);
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

}  // namespace platform
