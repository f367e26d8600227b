// Moving pages as pictures. While a page list moves (under the finger, or easing to a page after
// a swipe or an arrow), every frame would draw the tiles of the two pages in view from their
// panels, pictures and text. Instead each page is drawn once into a picture of the resting page
// and copied at its offset. The pages move by whole output pixels (PageScrollList::pixelSnap),
// so the copy has the very pixels the tiles would draw there.
// A picture is opaque, cleared to what lies under the list, so it is used only when that is the
// frame's clear colour (nothing else drawn under the list) and every item draws inside its own
// page, upright and unfaded; otherwise the pages are drawn as usual.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"

namespace platform::sdl {

namespace {

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

}  // namespace

SdlRenderer::PageMove* SdlRenderer::PlanPageMove(const Element& content, const Affine& m,
                                                 const Clip& clip, float alpha) {
    auto* list = dynamic_cast<PageScrollList*>(content.Parent());
    if (!list || list->content != &content || !list->Moving() || hidden_ || alpha != 1 ||
        !m.IsIdentity() || !clip.on || list->pixelSnap != scale_)
        return nullptr;
    const size_t index = records_.size() - 1;  // the content's own
    if (!Empty(records_[index].bounds)) return nullptr;
    // Nothing but the clear colour under the list: the list itself and everything drawn before
    // it leave the list's box alone.
    for (size_t i = 0; i < index; ++i) {
        const Record& r = records_[i];
        if (!r.hidden && !Empty(r.bounds) && Meet(r.bounds, clip.rect)) return nullptr;
    }
    PageMove move;
    move.list = list;
    move.content = &content;
    move.view = clip.rect;
    const Rect& r = list->rect;
    move.px0 = static_cast<int>(std::floor(r.x * scale_));
    move.py0 = static_cast<int>(std::floor(r.y * scale_));
    move.pw = static_cast<int>(std::ceil((r.x + r.w) * scale_)) - move.px0;
    move.ph = static_cast<int>(std::ceil((r.y + r.h) * scale_)) - move.py0;
    size_t shown = 0;
    for (size_t i = list->FirstItemInView(); i < list->EndOfItemsInView(); ++i)
        if (content.Child(i)->IsActiveSelf()) ++shown;
    const size_t per = static_cast<size_t>(list->ItemsPerPage());
    move.firstPage = list->FirstPageInView();
    move.pages = static_cast<int>((shown + per - 1) / per);
    move.firstRecord = records_.size();
    if (move.pages == 0 || move.pw <= 0 || move.ph <= 0 ||
        static_cast<size_t>(move.pages) * move.pw * move.ph * 4 > SdlPagePictures::kBytes)
        return nullptr;
    moves_.push_back(move);
    return &moves_.back();
}

void SdlRenderer::FillClearAround(const Rect& region) {
    const auto fill = [this](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRectF(renderer_, &r);
    };
    const float rx1 = region.x + region.w, ry1 = region.y + region.h;
    // The pages in view sit side by side; their span, a pixel in from every edge.
    Rect covered;
    if (!direct_ && movesFrame_ == frame_)
        for (const PageMove& move : moves_) {
            if (!move.usable) continue;
            const int left = PagePixelOffset(move, move.firstPage);
            const int right = PagePixelOffset(move, move.firstPage + move.pages - 1);
            bool together = true;
            for (int p = move.firstPage + 1; p < move.firstPage + move.pages; ++p)
                together = together && std::abs(PagePixelOffset(move, p) -
                                                PagePixelOffset(move, p - 1)) <= move.pw;
            if (!together) continue;
            const int x0 = move.px0 + std::min(left, right) + 1;
            const int x1 = move.px0 + std::max(left, right) + move.pw - 1;
            const Rect span{
                static_cast<float>(x0) / scale_, static_cast<float>(move.py0 + 1) / scale_,
                static_cast<float>(x1 - x0) / scale_, static_cast<float>(move.ph - 2) / scale_};
            const float inset = 1 / scale_;
            const Rect view{move.view.x + inset, move.view.y + inset, move.view.w - 2 * inset,
                            move.view.h - 2 * inset};
            covered = Intersect(Intersect(span, view), region);
            break;
        }
    if (Empty(covered)) {
        fill(region.x, region.y, rx1, ry1);
        return;
    }
    const float cx1 = covered.x + covered.w, cy1 = covered.y + covered.h;
    fill(region.x, region.y, rx1, covered.y);
    fill(region.x, cy1, rx1, ry1);
    fill(region.x, covered.y, covered.x, cy1);
    fill(cx1, covered.y, rx1, cy1);
}

int SdlRenderer::PagePixelOffset(const PageMove& move, int page) const {
    const int k = static_cast<int>(std::lround(move.list->PageShift(page) * scale_));
    return move.list->IsRightToLeft() ? -k : k;
}

bool SdlRenderer::ItemsStayOnTheirPages(const PageMove& move) const {
    const Element& content = *move.content;
    const size_t per = static_cast<size_t>(move.list->ItemsPerPage());
    size_t item = 0;
    Rect page;
    for (size_t i = move.firstRecord; i < move.firstRecord + move.records; ++i) {
        const Record& r = records_[i];
        if (r.element->Parent() == &content) {
            const int p = move.firstPage + static_cast<int>(item++ / per);
            const float x = static_cast<float>(move.px0 + PagePixelOffset(move, p));
            page = {x / scale_, static_cast<float>(move.py0) / scale_,
                    static_cast<float>(move.pw) / scale_, static_cast<float>(move.ph) / scale_};
        }
        // Turned or scaled drawing samples by its place, so it is not moved as pixels.
        if (r.inexact || r.caret || r.alpha != 1 || r.hidden) return false;
        // An open list is drawn above everything, apart from the page.
        if (dynamic_cast<const Dropdown*>(r.element)) return false;
        if (!Empty(r.bounds) && !Holds(page, r.bounds)) return false;
    }
    return true;
}

void SdlRenderer::MakePagePictures() {
    pagePictures_.KeepWhileShown(listsShown_);
    if (moves_.empty()) return;
    pagePictures_.BeginFrame();
    // The pictures still in view are kept before any new one can push one of them out.
    for (const PageMove& move : moves_)
        for (int p = move.firstPage; p < move.firstPage + move.pages; ++p)
            pagePictures_.Keep(move.list, p);
    for (PageMove& move : moves_) {
        if (!move.usable) continue;
        for (int p = move.firstPage; p < move.firstPage + move.pages && move.usable; ++p)
            move.usable = DrawPagePicture(move, p);
        LayoutPages(*move.list);  // the items back where the frame has them
    }
}

void SdlRenderer::SignPageItem(FrameSignature& sig, const Element& e) {
    if (!e.IsActiveSelf()) return;
    sig.Begin(e);
    if (auto* label = dynamic_cast<const Label*>(&e)) sig.Put(CaptionSize(*label));
    const auto [first, end] = ChildrenInView(e);
    for (size_t i = first; i < end; ++i) SignPageItem(sig, *e.Child(i));
    sig.End();
}

bool SdlRenderer::DrawPagePicture(PageMove& move, int page) {
    SdlPagePictures::Picture* picture = pagePictures_.Get(move.list, page, move.pw, move.ph);
    if (!picture) return false;
    PageScrollList& list = *move.list;
    // The resting list with its top left output pixel at the picture's.
    const Vec2 origin{list.rect.x - static_cast<float>(move.px0) / scale_,
                      list.rect.y - static_cast<float>(move.py0) / scale_};
    LayoutPageAt(list, page, origin);
    FrameSignature sig;
    sig.Put(scale_);
    sig.Put(clear_);
    std::vector<Element*> items;
    const size_t per = static_cast<size_t>(list.ItemsPerPage());
    size_t n = static_cast<size_t>(move.firstPage) * per;
    for (size_t i = list.FirstItemInView(); i < list.EndOfItemsInView(); ++i) {
        Element& item = *list.content->Child(i);
        if (!item.IsActiveSelf()) continue;
        if (n++ / per != static_cast<size_t>(page)) continue;
        items.push_back(&item);
        SignPageItem(sig, item);
    }
    if (sig == picture->drawn) return true;

    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    if (SDL_SetRenderTarget(renderer_, picture->texture) != 0) return false;
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, scale_, scale_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
    // Drawn like any pass, apart from the frame's walk and its regions.
    const size_t walked = walked_;
    const Rect* region = region_;
    const bool hidden = hidden_;
    region_ = nullptr;
    hidden_ = false;
    const Clip inner{{origin.x, origin.y, list.rect.w, list.rect.h}, true};
    SetClip(inner);
    for (Element* item : items) Walk(*item, {}, inner, 1);
    SetClip({{0, 0, canvas_.x, canvas_.y}, false});
    walked_ = walked;
    region_ = region;
    hidden_ = hidden;
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    picture->drawn.Swap(sig);
    ++pagesDrawn_;
    return true;
}

const SdlRenderer::PageMove* SdlRenderer::MovingPagesOf(const Element& content) const {
    if (direct_ || movesFrame_ != frame_) return nullptr;
    for (const PageMove& move : moves_)
        if (move.content == &content) return move.usable ? &move : nullptr;
    return nullptr;
}

void SdlRenderer::CopyPagePictures(const PageMove& move) {
    for (int p = move.firstPage; p < move.firstPage + move.pages; ++p) {
        SdlPagePictures::Picture* picture = pagePictures_.Get(move.list, p, move.pw, move.ph);
        if (!picture) continue;
        const SDL_FRect dst =
            shapes_.FromPixels(move.px0 + PagePixelOffset(move, p), move.py0, move.pw, move.ph);
        SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
        ++pagesCopied_;
    }
}

}  // namespace platform::sdl
