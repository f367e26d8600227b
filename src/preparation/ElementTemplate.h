#pragma once
#include <functional>
#include <memory>

#include "platform/ui/Element.h"

namespace game {

// A template: builds a fresh element subtree (with its view behaviour attached) that the caller
// adds as the last child of a container, so the view's onShow runs before it is given its data.
using ElementTemplate = std::function<std::unique_ptr<platform::Element>()>;

}  // namespace game
