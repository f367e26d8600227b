#pragma once
#include "platform/ui/Element.h"
#include "preparation/WordWithToggleView.h"

namespace game {

class Extension {
  public:
    // The row view on a child of the word list; null when the child carries none.
    static WordWithToggleView* GetToggleView(const platform::Element* child) {
        return child ? child->GetBehaviour<WordWithToggleView>() : nullptr;
    }
};

}  // namespace game
