#pragma once

namespace game {

// Kind of topic tile, as handed to CategoryView::AssignData.
enum class CATEGORYTYPE { EDITABLE = 0, NONEDITABLE = 1 };

}  // namespace game
