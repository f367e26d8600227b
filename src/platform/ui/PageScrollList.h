#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>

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
    // Counts the shown items; drawing uses the count of the last layout instead.
    int PageCount() const;
    int CurrentPage() const { return page_; }
    // Snaps to a page (clamped to the pages there are).
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }
    // Page holding the n-th shown item.
    int PageOfItem(int n) const;

    // Offset towards the later pages in canvas units; while dragging it follows the finger,
    // otherwise it eases to the current page.
    float scrollX = 0;
    bool dragging = false;
    void DragBy(float dx);
    // Ends a drag: moves to the neighbouring page when dragged far enough or flicked.
    void EndDrag(float velocityX);
    // Eases scrollX to the page; called every frame by the backend.
    void Animate(float dt);
    // Whether the pages are under the finger or easing to the current one.
    bool Moving() const { return dragging || scrollX != page_ * rect.w; }
    // Output pixels per canvas unit, set by the backend: pages out of their resting place are
    // moved by whole pixels, so a page drawn once moves as a picture with the same pixels.
    float pixelSnap = 0;

    // Set by the layout: the pages there were, and the children of `content` that lie on the
    // pages in view (the current one, and its neighbour while the list moves between them).
    // Only those were laid out; drawing and hit testing look at no others.
    int LaidOutPages() const { return laidOutPages_; }
    size_t FirstItemInView() const { return firstInView_; }
    size_t EndOfItemsInView() const { return endInView_; }
    // The page of the first item in view.
    int FirstPageInView() const { return firstPageInView_; }
    void SetItemsInView(int pages, size_t first, size_t end, int firstPage = 0) {
        if (first != firstInView_ || end != endInView_) ++viewVersion_;
        laidOutPages_ = pages;
        firstInView_ = first;
        endInView_ = end;
        firstPageInView_ = firstPage;
    }
    // How far the page is moved from its resting place in view, along the pages in reading order
    // (negative: towards the start), in whole pixels once pixelSnap is set.
    float PageShift(int page) const;
    // Changes whenever any page list's items in view change.
    static uint64_t ViewVersion() { return viewVersion_; }

  private:
    int page_ = 0;
    int laidOutPages_ = 1;
    int firstPageInView_ = 0;
    size_t firstInView_ = 0, endInView_ = 0;
    static inline uint64_t viewVersion_ = 0;
};

// The children of `e` to draw and hit test, as [first, end) indices: all of them, except for the
// content of a page list, where only those in view.
inline std::pair<size_t, size_t> ChildrenInView(const Element& e) {
    if (const auto* pages = dynamic_cast<const PageScrollList*>(e.Parent());
        pages && pages->content == &e)
        return {std::min(pages->FirstItemInView(), e.ChildCount()),
                std::min(pages->EndOfItemsInView(), e.ChildCount())};
    return {0, e.ChildCount()};
}

}  // namespace platform
