#pragma once
#include <string>

#include "platform/ui/Element.h"

namespace game {

// The plainly marked stand-in banner the local test networks put on screen: a yellow bar with
// black "TEST AD" text, so that nobody mistakes a development build for a deployed one.
// `anchor` is where in the container the bar sits ((0.5, 0) = top centre); a width of 0 makes
// it as wide as the container.
platform::Element* MakeTestBanner(platform::Element& container, const std::string& name,
                                  const std::string& caption, platform::Vec2 anchor,
                                  platform::Vec2 size);

}  // namespace game
