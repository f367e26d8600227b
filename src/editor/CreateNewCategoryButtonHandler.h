#pragma once
#include "platform/host/Screen.h"

namespace game {

// The click of the "Create Your Own Topic" tile: no tile stays chosen, and the new topic dialog
// opens over the topic selection screen.
class CreateNewCategoryButtonHandler : public platform::Screen {
  public:
    void OnCreateNewCategoryButtonClicked();
};

}  // namespace game
