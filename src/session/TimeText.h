#pragma once
#include <string>

namespace game {

// "MM:SS:CC": minutes within the hour, seconds within the minute and hundredths (milliseconds
// divided by 10, truncated), after rounding to the nearest millisecond, halves away from zero.
// Ordinary digits in every language: the play screen and the results share it.
std::string TimeText(float seconds);

}  // namespace game
