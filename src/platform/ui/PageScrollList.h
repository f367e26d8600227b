#pragma once
#include "platform/ui/Element.h"

namespace platform {

// Pages of equal items that snap: the content's children are laid out in a grid of itemSize
// cells, as many columns and rows as fit the view, one page after another to the right.
class PageScrollList : public Element {
public:
    explicit PageScrollList(std::string n = "");
    Element* content = nullptr;
    Vec2 itemSize{400, 400};
    float itemSpacing = 40;

    int Columns() const;
    int Rows() const;
    int ItemsPerPage() const { return Columns() * Rows(); }
    int PageCount() const;
    int CurrentPage() const { return page_; }
    // Snaps to a page (clamped to the pages there are).
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }
    // Page holding the n-th shown item.
    int PageOfItem(int n) const;

    // Offset towards the later pages in canvas units; while dragging it follows the finger, otherwise it eases
    // to the current page.
    float scrollX = 0;
    bool dragging = false;
    void DragBy(float dx);
    // Ends a drag: moves to the neighbouring page when dragged far enough or flicked.
    void EndDrag(float velocityX);
    // Eases scrollX to the page; called every frame by the backend.
    void Animate(float dt);

private:
    int page_ = 0;
};

}  // namespace platform
