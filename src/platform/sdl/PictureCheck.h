#pragma once
#include <SDL.h>

#include <string>

namespace platform::sdl {

// Whether a picture shows anything: at least two colours that differ clearly (by more than 48
// in some channel, well past a faint gradient). "" when it does, else what is wrong, for a
// message. Screenshots and the tour's pictures are checked with it as they are made.
std::string BlankPictureProblem(SDL_Surface* picture);

// The same check on a PNG file as written, read back: "" when it is a readable picture of
// w x h pixels that shows something.
std::string PngFileProblem(const std::string& file, int w, int h);

}  // namespace platform::sdl
