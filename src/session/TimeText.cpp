/*
 * Formats a duration by rounding once to whole milliseconds and cutting every field from that
 * number, so the fields agree: 61239 ms gives "01:01:23".
 */
#include "session/TimeText.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string TimeText(float seconds) {
    long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    // A negative duration shows as zero.
    if (ms < 0) ms = 0;
    const int minutes = static_cast<int>((ms / 60000) % 60);
    const int secs = static_cast<int>((ms / 1000) % 60);
    const int hundredths = static_cast<int>((ms % 1000) / 10);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", minutes, secs, hundredths);
    return buffer;
}

}  // namespace game
