/*
 * Writes diagnostic lines to stderr behind one process-wide switch, on at first.
 */
#include "platform/device/Log.h"

#include <cstdio>

namespace platform {

namespace {
// Being local to the function, the switch is set up on first use, whoever calls first.
bool& Enabled() {
    static bool enabled = true;
    return enabled;
}
}  // namespace

void Log(const std::string& line) {
    if (Enabled()) std::fprintf(stderr, "charades: %s\n", line.c_str());
}
void SetLogEnabled(bool enabled) { Enabled() = enabled; }
bool IsLogEnabled() { return Enabled(); }

}  // namespace platform
