#include "editor/CreateNewCategoryButtonHandler.h"

#include <vector>

#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "presentation/Audio.h"

namespace game {

void CreateNewCategoryButtonHandler::OnCreateNewCategoryButtonClicked() {
    CategoryManager& screen = *CategoryManager::ins;
    // Switching a tile off runs the tiles' handlers, which touch the list; walk a copy.
    const std::vector<CategoryView*> tiles = screen.m_CategoryView_List;
    for (CategoryView* tile : tiles)
        if (tile && tile->selectionToggle) tile->selectionToggle->SetIsOn(false);
    screen.CreateNewTopicScreen();
    Audio::instance->PlayEffect(Audio::TAP);
}

}  // namespace game
