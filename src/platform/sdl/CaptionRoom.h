#pragma once
#include <string>
#include <vector>

#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Element.h"

namespace platform::sdl {

// The captions of shown buttons and toggles that come nearer than `room` canvas units to their
// control's sides (or half its corner radius, when that is more: a pill's end curves in), or
// reach past its top or bottom, as drawn in the last frame: one line each, "path: left L,
// right R" in canvas units. A caption that keeps its room reads as set in its pill rather than
// squeezed against the edges.
std::vector<std::string> CrampedCaptions(SdlRenderer& renderer, const Element& root, float room);

}  // namespace platform::sdl
