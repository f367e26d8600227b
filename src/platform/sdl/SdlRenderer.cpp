#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "platform/text/Shaper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetGeometry.h"

namespace platform::sdl {

namespace {

constexpr float kUnusableAlpha = 0.45f;
constexpr size_t kMostDamageBoxes = 12;
// The caret shows for this long and then hides for as long, in the unit of the dt given to
// Prepare.
constexpr double kCaretHalfPeriod = 0.53;
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kFocusRing{72, 186, 255, 255};

// How a label's text is drawn, at `fontSize` (its own, or its group's).
TextStyle StyleOf(const Label& label, int fontSize) {
    return {fontSize,           label.minFontSize, label.bold,     label.wrap,
            label.ShownAlign(), label.face,        label.balanced, label.IsRightToLeft()};
}

Color Fade(Color c, float alpha) {
    c.a = static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * alpha));
    return c;
}

// Widgets that are switched off fade, children included.
bool Unusable(const Element& e) {
    if (auto* b = dynamic_cast<const Button*>(&e)) return !b->interactable;
    if (auto* t = dynamic_cast<const Toggle*>(&e)) return !t->interactable;
    if (auto* s = dynamic_cast<const Slider*>(&e)) return !s->interactable;
    if (auto* d = dynamic_cast<const Dropdown*>(&e)) return !d->interactable;
    if (auto* f = dynamic_cast<const InputField*>(&e)) return !f->interactable;
    return false;
}

// A rectangle under a map, kept upright: panels follow scale but not rotation.
Rect Upright(const Rect& r, const Affine& m) {
    // The centre goes through the map and the sides are only scaled, so a 100 x 20 panel under a
    // scale of 2 and any turn becomes 200 x 40 around the mapped centre.
    if (m.IsIdentity()) return r;
    const Vec2 c = m.Apply({r.x + r.w / 2, r.y + r.h / 2});
    const float w = r.w * m.ScaleX(), h = r.h * m.ScaleY();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

// The last element in drawing order that paints the whole canvas opaque, upright and unclipped.
// Nothing drawn before it can show, so the frame clears to its colour instead of painting under it.
void FindBackdrop(const Element& e, const Rect& canvas, const Element*& found) {
    // The whole subtree is passed over: a local transform moves its rectangles off their laid-out
    // places, and a switched-off element fades its children, so none of them can be counted on to
    // cover the canvas opaquely.
    if (!e.IsActiveSelf() || Affine::HasLocal(e) || Unusable(e)) return;
    const Rect& r = e.rect;
    // The exact type is compared because derived elements draw more than a plain fill, and that
    // would be lost when the fill is replaced by the clear. Rounded corners or an outline rule an
    // element out for the same reason. A later match overwrites an earlier one, which gives the
    // last in drawing order.
    if (typeid(e) == typeid(Element) && e.color.a == 255 && e.cornerRadius <= 0 &&
        e.outlineWidth <= 0 && r.x <= canvas.x && r.y <= canvas.y &&
        r.x + r.w >= canvas.x + canvas.w && r.y + r.h >= canvas.y + canvas.h)
        found = &e;
    if (e.clipChildren) return;
    for (const auto& c : e.Children()) FindBackdrop(*c, canvas, found);
}

// The colour the letterbox bars take: the backdrop's, under every translucent plain layer above
// it that covers the whole canvas (a dialog's dimming), so a dialog dims the whole window.
void ShadeBars(const Element& e, const Rect& canvas, const Element* backdrop, bool& above,
               Color& bars) {
    if (!e.IsActiveSelf() || Affine::HasLocal(e) || Unusable(e)) return;
    if (&e == backdrop) above = true;
    const Rect& r = e.rect;
    if (above && &e != backdrop && typeid(e) == typeid(Element) && e.color.a > 0 &&
        e.color.a < 255 && e.cornerRadius <= 0 && r.x <= canvas.x && r.y <= canvas.y &&
        r.x + r.w >= canvas.x + canvas.w && r.y + r.h >= canvas.y + canvas.h) {
        const int a = e.color.a;
        const auto mix = [a](uint8_t under, uint8_t over) {
            return static_cast<uint8_t>((under * (255 - a) + over * a + 127) / 255);
        };
        bars = {mix(bars.r, e.color.r), mix(bars.g, e.color.g), mix(bars.b, e.color.b), 255};
    }
    if (e.clipChildren) return;
    for (const auto& c : e.Children()) ShadeBars(*c, canvas, backdrop, above, bars);
}

// Corner radii and outlines take the smaller of the two scales, so corners stay circular under an
// uneven scale.
float MinScale(const Affine& m) { return m.IsIdentity() ? 1.f : std::min(m.ScaleX(), m.ScaleY()); }

bool Overlaps(const Rect& a, const Rect& b) {
    // Rectangles that merely share an edge do not overlap, so damage boxes lying side by side are
    // not merged for that.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing. Without this test an empty {0, 0, 0, 0} would stretch the
    // result to the canvas corner.
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const IResources& resources, Vec2 canvas)
    : renderer_(renderer),
      canvas_(canvas),
      shapes_(renderer),
      text_(renderer),
      digits_(renderer),
      pictures_(renderer, resources),
      scaled_(renderer),
      pagePictures_(renderer) {}

// The kept texture belongs to the SDL renderer as well, so that renderer has to outlive this
// object.
SdlRenderer::~SdlRenderer() {
    if (kept_) SDL_DestroyTexture(kept_);
}

// Paints the whole tree into the current target, without consulting or updating the kept frame.
void SdlRenderer::Draw(Element& root, float dt) {
    Prepare(root, dt);
    BeginCacheFrame();
    Paint(root);
}

// Every frame is drawn into `kept_`, a texture of the output's size, and one copy of it is the
// frame: renderers promise nothing about the window's back buffer after a present (a display may
// flip or copy), so the window itself cannot be left as it is. While the frame's signature stays
// the same the copy is all there is. Otherwise a measuring pass finds, for every element, the box
// its drawing covers; the boxes of elements that appeared, went, or changed their look, place or
// fade (old and new) are the damage, and only that is cleared and drawn again, in drawing order
// and clipped to it. A frame that changes most of the picture is drawn whole.
// A browser's canvas that keeps its drawing buffer is such a picture itself, and cheaper: binding
// a texture as the target costs a wait for the GPU (the framebuffer check) every frame, and the
// copy a pass over every pixel. The damage is drawn straight onto it, scissored.
void SdlRenderer::DrawScreen(Element& root, float dt) {
    Prepare(root, dt);
    lastPainted_ = 0;
#ifdef __EMSCRIPTEN__
    constexpr bool onWeb = true;
#else
    constexpr bool onWeb = false;
#endif
    if (windowKeeps_ || onWeb) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w != windowW_ || h != windowH_) keptValid_ = false;  // a resized canvas starts blank
        windowW_ = w;
        windowH_ = h;
        // A WebGL canvas shows its last picture until something draws on it again.
        if (keptValid_ && next_ == shown_) {
            DecodeOneAhead();
            return;
        }
        BeginCacheFrame();
        if (windowKeeps_) {
            PaintChanges(root);
            return;
        }
        // A canvas that clears after every frame it shows is drawn whole.
        Paint(root);
        lastPainted_ = canvas_.x * canvas_.y;
        keptValid_ = true;
        shown_.Swap(next_);
        return;
    }
    if (kept_ && next_ == shown_) {
        ShowKept();
        DecodeOneAhead();
        return;
    }
    BeginCacheFrame();    // what the measuring and the drawing below use stays while they run
    if (!TargetKept()) {  // then every frame is drawn straight to the window
        Paint(root);
        shownRecords_.clear();
        shown_.Clear();
        return;
    }
    PaintChanges(root);
    SDL_SetRenderTarget(renderer_, nullptr);
    ShowKept();
}

void SdlRenderer::PaintChanges(Element& root) {
    Measure(root);
    MakePagePictures();
    std::vector<Rect> damage;
    const bool whole =
        !keptValid_ || clear_ != shownClear_ || bars_ != shownBars_ || !FindDamage(damage);
    if (whole) {
        Paint(root);
        lastPainted_ = canvas_.x * canvas_.y;
    } else {
        for (const Rect& r : damage) {
            PaintRegion(root, r);
            lastPainted_ += r.w * r.h;
        }
    }
    SetClip({{0, 0, canvas_.x, canvas_.y}, false});
    keptValid_ = true;
    shownClear_ = clear_;
    shownBars_ = bars_;
    shown_.Swap(next_);
    shownRecords_.swap(records_);
}

int SdlRenderer::StalePixels(Element& root) {
    if (!kept_ || !keptValid_) return -1;
    SDL_Texture* fresh = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, keptW_, keptH_);
    if (!fresh) return -1;
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    std::vector<Uint32> a(static_cast<size_t>(keptW_) * keptH_), b(a.size());
    SDL_SetRenderTarget(renderer_, fresh);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    direct_ = true;  // the whole tree, moving pages included, drawn from its elements
    Paint(root);
    direct_ = false;
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, b.data(), keptW_ * 4);
    SDL_SetRenderTarget(renderer_, kept_);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, a.data(), keptW_ * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    SDL_DestroyTexture(fresh);
    int stale = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF)) ++stale;
    return stale;
}

// Makes the kept texture the render target, creating it again after a change of output size.
// Returns false when the renderer cannot provide one, and the caller then draws straight to the
// window.
bool SdlRenderer::TargetKept() {
    int w = 0, h = 0, logicalW = 0, logicalH = 0;
    // Both sizes are read before the target changes, because afterwards SDL would answer for the
    // texture instead of the window.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    if (kept_ && (keptW_ != w || keptH_ != h)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_) {
        // The window's own format copies fastest.
        const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
        kept_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!kept_)
            kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      w, h);
        if (!kept_) return false;
        // A new texture has no defined contents, so the next drawing has to cover it whole.
        keptValid_ = false;
        keptW_ = w;
        keptH_ = h;
        // The copy to the window must replace what is there. Blending would let the old back
        // buffer show through wherever the kept alpha is below full.
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, kept_) != 0) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
        keptValid_ = false;
        return false;
    }
    // A target starts unscaled; the window's letterboxed canvas is wanted, bars included.
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    return true;
}

void SdlRenderer::DecodeOneAhead() {
    if (ahead_.empty()) return;
    pictures_.Decode(ahead_.front());
    ahead_.pop_front();
}

void SdlRenderer::ShowKept() {
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);  // pixel for pixel over the whole output
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    // The logical size is put back because the next Prepare reads its scale and viewport from the
    // renderer.
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
}

void SdlRenderer::Prepare(Element& root, float dt) {
    time_ += dt;
    dt_ = dt;
    ++frame_;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    scale_ = sx > 0 ? sx : 1;
    // Laid out once a frame: not again when the host's frame has just laid this tree out.
    const Rect canvas{0, 0, canvas_.x, canvas_.y};
    if (LayoutCalls() == layoutCalls_ || !LastLaidOut(root, canvas)) LayoutTree(root, canvas);
    layoutCalls_ = LayoutCalls();
    text_.SetPixelScale(scale_);  // caption sizes are measured while noting
    groupCaptionSizes_.clear();
    focused_ = nullptr;
    next_.Clear();
    spans_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    next_.Put(w);
    next_.Put(h);
    next_.Put(sx);
    next_.Put(sy);
    next_.Put(viewport);
    Note(root);
    if (focused_ != caretField_) {
        caretField_ = focused_;
        caretSince_ = time_;
    }
    caretOn_ = focused_ && std::fmod(time_ - caretSince_, 2 * kCaretHalfPeriod) < kCaretHalfPeriod;
    next_.Put(caretOn_);
}

void SdlRenderer::Note(Element& e) {
    if (!e.IsActiveSelf()) return;
    if (auto* pages = dynamic_cast<PageScrollList*>(&e)) {
        const float before = pages->scrollX;
        const bool snapped = pages->pixelSnap == scale_;
        pages->pixelSnap = scale_;
        pages->Animate(dt_);
        if (pages->scrollX != before || !snapped) LayoutTree(*pages, pages->rect);
    }
    // Noted even when scrolled out of view, so the keyboard stays open.
    auto* field = dynamic_cast<InputField*>(&e);
    if (field && field->IsFocused()) focused_ = field;
    const size_t begin = next_.Size();
    next_.Begin(e);
    // A caption's size can follow its neighbours' texts.
    if (auto* label = dynamic_cast<const Label*>(&e)) next_.Put(CaptionSize(*label));
    spans_[&e] = {begin, next_.Size(), next_.TextAt()};
    const auto [first, end] = ChildrenInView(e);
    for (size_t i = first; i < end; ++i) Note(*e.Child(i));
    next_.End();
}

void SdlRenderer::BeginPass(Element& root) {
    shapes_.SetPixelScale(scale_);
    text_.SetPixelScale(scale_);
    openDropdowns_.clear();
    backdrop_ = nullptr;
    FindBackdrop(root, {0, 0, canvas_.x, canvas_.y}, backdrop_);
    clear_ = backdrop_ ? backdrop_->color : Color{0, 0, 0, 255};
    bool above = backdrop_ == nullptr;
    bars_ = clear_;
    ShadeBars(root, {0, 0, canvas_.x, canvas_.y}, backdrop_, above, bars_);
    hidden_ = backdrop_ != nullptr;
    walked_ = 0;
}

void SdlRenderer::BeginCacheFrame() {
    shapes_.BeginFrame();
    text_.BeginFrame();
    digits_.BeginFrame();
    pictures_.BeginFrame();
    scaled_.BeginFrame();
}

void SdlRenderer::Paint(Element& root) {
    BeginPass(root);
    region_ = nullptr;
    const Clip whole{{0, 0, canvas_.x, canvas_.y}, false};
    SetClip(whole);
    SDL_SetRenderDrawColor(renderer_, bars_.r, bars_.g, bars_.b, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars take the backdrop's colour too, dimmed
    if (bars_ != clear_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        const SDL_FRect all{0, 0, canvas_.x, canvas_.y};
        SDL_RenderFillRectF(renderer_, &all);
    }
    Walk(root, {}, whole, 1);
    SetClip(whole);
    // Open lists lie above everything else.
    for (const OpenList& open : openDropdowns_) DrawDropdownList(*open.dropdown, open.alpha);
}

void SdlRenderer::PaintRegion(Element& root, const Rect& region) {
    BeginPass(root);
    region_ = &region;
    const Clip whole{{0, 0, canvas_.x, canvas_.y}, false};
    SetClip(whole);  // cut to the region
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    FillClearAround(region);
    Walk(root, {}, whole, 1);
    SetClip(whole);
    for (const OpenList& open : openDropdowns_)
        if (Overlaps(records_[open.record].bounds, region))
            DrawDropdownList(*open.dropdown, open.alpha);
    region_ = nullptr;
}

void SdlRenderer::Measure(Element& root) {
    BeginPass(root);
    records_.clear();
    moves_.clear();
    listsShown_.clear();
    movesFrame_ = frame_;
    region_ = nullptr;
    shapes_.SetMeasuring(true);
    const Clip whole{{0, 0, canvas_.x, canvas_.y}, false};
    SetClip(whole);
    Walk(root, {}, whole, 1);
    SetClip(whole);
    for (const OpenList& open : openDropdowns_) {
        shapes_.TakeMeasured();
        DrawDropdownList(*open.dropdown, open.alpha);
        records_[open.record].bounds = Union(records_[open.record].bounds, shapes_.TakeMeasured());
    }
    shapes_.SetMeasuring(false);
}

namespace {

Rect Grown(const Rect& r, float by) {
    // An element that drew nothing has to stay empty; grown by the margin it would cause damage
    // where nothing shows. Otherwise the box widens to whole units: x = 10.4 and w = 20 grown by 2
    // run from 8 to 33.
    if (r.w <= 0 || r.h <= 0) return {};
    const float x0 = std::floor(r.x - by), y0 = std::floor(r.y - by);
    const float x1 = std::ceil(r.x + r.w + by), y1 = std::ceil(r.y + r.h + by);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool SdlRenderer::FindDamage(std::vector<Rect>& damage) {
    // One output pixel and a little more, in canvas units: edges are rounded to pixels.
    const float margin = std::ceil(2.f / std::min(1.f, scale_));
    const Rect canvas{0, 0, canvas_.x, canvas_.y};
    std::unordered_map<const Element*, size_t> before;
    before.reserve(shownRecords_.size());
    for (size_t i = 0; i < shownRecords_.size(); ++i) before[shownRecords_[i].element] = i;
    std::vector<bool> matched(shownRecords_.size(), false);
    const auto add = [&](const Rect& r) {
        const Rect g = Intersect(Grown(r, margin), canvas);
        if (g.w > 0 && g.h > 0) damage.push_back(g);
    };
    for (const Record& now : records_) {
        auto it = before.find(now.element);
        if (it == before.end()) {
            add(now.bounds);
            continue;
        }
        const Record& then = shownRecords_[it->second];
        matched[it->second] = true;
        if (now.bounds == then.bounds && now.alpha == then.alpha && now.hidden == then.hidden &&
            now.caret == then.caret && std::memcmp(&now.m, &then.m, sizeof now.m) == 0 &&
            next_.Slice(now.sigBegin, now.sigEnd) == shown_.Slice(then.sigBegin, then.sigEnd))
            continue;
        // A card's edge pulsing: only the bands along its edges.
        if (OutlineBands(now, then, damage)) continue;
        // The turn's clock: only the digits that changed (a hundredth's two) are drawn again.
        if (OnlyDigitsDiffer(now, then)) {
            for (size_t i = 0; i < now.digits.size(); ++i)
                if (now.digits[i] != then.digits[i]) add(now.digitBoxes[i]);
            continue;
        }
        add(now.bounds);
        add(then.bounds);
    }
    for (size_t i = 0; i < shownRecords_.size(); ++i)
        if (!matched[i]) add(shownRecords_[i].bounds);

    // Scaled and turned copies sample differently when cut, so whatever of them the damage
    // touches is drawn whole.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Record& r : records_) {
            if (!r.inexact || r.bounds.w <= 0) continue;
            const Rect whole = Intersect(Grown(r.bounds, margin), canvas);
            for (const Rect& d : damage) {
                if (!Overlaps(d, whole) || Contains(d, whole)) continue;
                bool inside = false;
                for (const Rect& e : damage) inside = inside || Contains(e, whole);
                if (!inside) {
                    damage.push_back(whole);
                    grew = true;
                }
                break;
            }
        }
    }
    // Overlapping boxes become one; past a dozen, the two whose union adds the least area join
    // until a dozen are left (each box is a walk of the tree), so pieces of confetti all over the
    // screen stay small boxes instead of one as big as the screen.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage.size() && !merged; ++i)
            for (size_t j = i + 1; j < damage.size() && !merged; ++j)
                if (Overlaps(damage[i], damage[j])) {
                    damage[i] = Union(damage[i], damage[j]);
                    damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
        if (merged || damage.size() <= kMostDamageBoxes) continue;
        size_t bi = 0, bj = 1;
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < damage.size(); ++i)
            for (size_t j = i + 1; j < damage.size(); ++j) {
                const Rect u = Union(damage[i], damage[j]);
                const float added =
                    u.w * u.h - damage[i].w * damage[i].h - damage[j].w * damage[j].h;
                if (added < least) least = added, bi = i, bj = j;
            }
        damage[bi] = Union(damage[bi], damage[bj]);
        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bj));
        merged = true;
    }
    // What moving pages cover is copied from their pictures, not drawn: it hardly counts.
    float area = 0;
    for (const Rect& d : damage) {
        area += d.w * d.h;
        for (const PageMove& move : moves_)
            if (const Rect c = Intersect(d, move.view); move.usable && c.w > 0 && c.h > 0)
                area -= c.w * c.h;
    }
    return area < canvas.w * canvas.h * 0.6f;
}

bool SdlRenderer::OutlineBands(const Record& now, const Record& then,
                               std::vector<Rect>& damage) const {
    const Element& e = *now.element;
    float nowWidth = 0, thenWidth = 0;
    if (now.bounds != then.bounds || now.alpha != then.alpha || now.hidden != then.hidden ||
        now.caret != then.caret || !now.m.IsIdentity() || !then.m.IsIdentity() ||
        dynamic_cast<const InputField*>(&e) || e.rect.w <= 0 || e.rect.h <= 0 ||
        !FrameSignature::OnlyOutlineDiffers(next_.Slice(now.sigBegin, now.sigEnd),
                                            shown_.Slice(then.sigBegin, then.sigEnd), &nowWidth,
                                            &thenWidth))
        return false;
    // Whole canvas units around whole output pixels, and boxes that do not overlap, so they stay
    // four bands instead of joining into the whole card.
    const float margin = std::ceil(2.f / std::min(1.f, scale_));
    const float band = std::ceil(std::max({e.cornerRadius, nowWidth, thenWidth, 0.f})) + 2 * margin;
    const float x0 = std::floor(e.rect.x) - margin, y0 = std::floor(e.rect.y) - margin;
    const float x1 = std::ceil(e.rect.x + e.rect.w) + margin;
    const float y1 = std::ceil(e.rect.y + e.rect.h) + margin;
    if (2 * band >= std::min(x1 - x0, y1 - y0)) return false;  // bands meet: the whole box
    const Rect canvas{0, 0, canvas_.x, canvas_.y};
    for (const Rect& r : {Rect{x0, y0, x1 - x0, band}, Rect{x0, y1 - band, x1 - x0, band},
                          Rect{x0, y0 + band, band, y1 - y0 - 2 * band},
                          Rect{x1 - band, y0 + band, band, y1 - y0 - 2 * band}}) {
        const Rect cut = Intersect(r, canvas);
        if (cut.w > 0 && cut.h > 0) damage.push_back(cut);
    }
    return true;
}

bool SdlRenderer::OnlyDigitsDiffer(const Record& now, const Record& then) const {
    if (now.digits.empty() || now.digits.size() != then.digits.size() ||
        now.digitBoxes != then.digitBoxes || now.bounds != then.bounds || now.alpha != then.alpha ||
        now.hidden != then.hidden || now.caret != then.caret ||
        std::memcmp(&now.m, &then.m, sizeof now.m) != 0 || now.textAt == std::string::npos ||
        then.textAt == std::string::npos)
        return false;
    // Everything else the label says, before its text and after it, is the same.
    const std::string_view a = next_.Slice(now.sigBegin, now.sigEnd);
    const std::string_view b = shown_.Slice(then.sigBegin, then.sigEnd);
    const size_t at = now.textAt - now.sigBegin, after = at + sizeof(size_t) + now.digits.size();
    return a.size() == b.size() && then.textAt - then.sigBegin == at && after <= a.size() &&
           a.substr(0, at) == b.substr(0, at) && a.substr(after) == b.substr(after);
}

void SdlRenderer::Walk(Element& e, const Affine& parent, const Clip& clip, float alpha) {
    if (!e.IsActiveSelf()) return;
    const size_t index = walked_++;
    // A subtree that draws nothing in the region being drawn again is passed over whole.
    if (region_ && index < records_.size() && records_[index].element == &e &&
        !records_[index].pinned && !Overlaps(records_[index].tree, *region_)) {
        walked_ = records_[index].end;
        return;
    }
    const Affine m = Affine::HasLocal(e) ? parent * Affine::Local(e) : parent;
    const Rect bounds = Bounds(e.rect, m);
    const float own = Unusable(e) ? alpha * kUnusableAlpha : alpha;
    const bool measuring = shapes_.Measuring();
    if (measuring) {
        Record r;
        r.element = &e;
        r.m = m;
        r.alpha = own;
        r.hidden = hidden_;
        r.caret = &e == focused_ && caretOn_;
        r.inexact = !m.IsIdentity() && !(m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0);
        if (const auto it = spans_.find(&e); it != spans_.end()) {
            r.sigBegin = it->second.begin;
            r.sigEnd = it->second.end;
            r.textAt = it->second.textAt;
        }
        records_.push_back(r);
        shapes_.TakeMeasured();
    }
    // Between passes of one frame the walk is the same, so the index finds the element's box.
    const bool wanted = !region_ || (index < records_.size() && records_[index].element == &e &&
                                     Overlaps(records_[index].bounds, *region_));
    if (&e == backdrop_)
        hidden_ = false;  // its fill was the clear
    else if (!hidden_ && wanted && (!clip.on || Overlaps(bounds, clip.rect)))
        DrawSelf(e, m, clip, own);
    if (measuring) records_[index].bounds = shapes_.TakeMeasured();

    // Moving pages are copied from their pictures; the walk steps over what their items add.
    if (const PageMove* move = measuring ? nullptr : MovingPagesOf(e)) {
        CopyPagePictures(*move);
        walked_ += move->records;
        return;
    }
    PageMove* move = measuring ? PlanPageMove(e, m, clip, own) : nullptr;
    const auto [first, end] = ChildrenInView(e);
    if (e.clipChildren) {
        const Clip inner{clip.on ? Intersect(clip.rect, bounds) : bounds, true};
        if (inner.rect.w > 0 && inner.rect.h > 0) {
            SetClip(inner);
            for (size_t i = first; i < end; ++i) Walk(*e.Child(i), m, inner, own);
            SetClip(clip);
        }
    } else {
        for (size_t i = first; i < end; ++i) Walk(*e.Child(i), m, clip, own);
    }
    if (move) {
        move->records = records_.size() - move->firstRecord;
        move->usable = ItemsStayOnTheirPages(*move);
    }
    if (auto* pages = dynamic_cast<const PageScrollList*>(&e); pages && !hidden_) {
        if (measuring) listsShown_.push_back(pages);
        if (pages->LaidOutPages() > 1 && wanted) {
            if (measuring) shapes_.TakeMeasured();
            DrawPageDots(*pages, own);
            if (measuring)
                records_[index].bounds = Union(records_[index].bounds, shapes_.TakeMeasured());
        }
    }
    if (measuring) {
        // What the subtree covers, and whether walking it changes the pass for what follows
        // (the backdrop ends what it hides) or adds what lies above everything (an open list).
        Record& r = records_[index];
        r.end = walked_;
        r.tree = r.bounds;
        const auto* dropdown = dynamic_cast<const Dropdown*>(&e);
        // Moving pages are copied as whole opaque pictures, gaps between their items included,
        // and nothing is cleared under them: a region anywhere on them must reach the copy.
        r.pinned = &e == backdrop_ || (dropdown && dropdown->expanded) || (move && move->usable);
        for (size_t i = index + 1; i < r.end; i = records_[i].end) {  // its children, summed up
            r.tree = Union(r.tree, records_[i].tree);
            r.pinned = r.pinned || records_[i].pinned;
        }
    }
}

// Draws one element without its children, by its type. Each kind gets the element's map and fade;
// an expanded dropdown draws its box now and leaves its list for the end of the pass.
void SdlRenderer::DrawSelf(Element& e, const Affine& m, const Clip& clip, float alpha) {
    if (auto* button = dynamic_cast<Button*>(&e)) {
        Panel(e, m, e.color, alpha);
        if (button->pressed && button->interactable)
            Fill(e.rect, e.cornerRadius, Fade(button->pressedColor, alpha), m);
    } else if (auto* toggle = dynamic_cast<Toggle*>(&e)) {
        const Color fill = toggle->IsOn() ? toggle->onColor : toggle->offColor;
        // A toggle whose state colour is fully transparent falls back to the element's own colour.
        Panel(e, m, fill.a > 0 ? fill : e.color, alpha);
    } else if (auto* slider = dynamic_cast<Slider*>(&e)) {
        DrawSlider(*slider, m, alpha);
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(&e)) {
        DrawDropdownBox(*dropdown, m, alpha);
        // Walk raised walked_ just before this call, so walked_ - 1 is the dropdown's own record.
        if (dropdown->expanded) openDropdowns_.push_back({dropdown, alpha, walked_ - 1});
    } else if (auto* field = dynamic_cast<InputField*>(&e)) {
        DrawInputField(*field, m, clip, alpha);
    } else if (auto* label = dynamic_cast<Label*>(&e)) {
        Panel(e, m, e.color, alpha);
        DrawLabel(*label, m, alpha);
    } else if (auto* image = dynamic_cast<Image*>(&e)) {
        Panel(e, m, e.color, alpha);
        DrawImage(*image, m, alpha);
    } else {
        Panel(e, m, e.color, alpha);
    }
}

void SdlRenderer::Panel(const Element& e, const Affine& m, Color fill, float alpha) {
    const Rect r = Upright(e.rect, m);
    const float k = MinScale(m);
    shapes_.Fill(r, e.cornerRadius * k, Fade(fill, alpha));
    shapes_.Outline(r, e.cornerRadius * k, e.outlineWidth * k, Fade(e.outlineColor, alpha));
}

void SdlRenderer::Fill(const Rect& r, float radius, Color c, const Affine& m) {
    shapes_.Fill(Upright(r, m), radius * MinScale(m), c);
}

void SdlRenderer::DrawLabel(const Label& label, const Affine& m, float alpha) {
    const Color color = Fade(label.textColor, alpha);
    if (color.a == 0) return;
    // Wrapping breaks only at spaces, so a number without one is a single line either way.
    const bool oneLine = !label.wrap || label.text.find(' ') == std::string::npos;
    if (oneLine && SdlDigitGlyphs::Handles(label.text) && DrawDigits(label, m, color)) return;
    const TextStyle style = StyleOf(label, CaptionSize(label));
    DrawText(label.text, style, label.rect, style.align, label.verticalAlign, color, m);
}

// Gives the captions of a toggle group one common size, the smallest that any visible caption
// would shrink to alone. If three captions of size 40 fit at 40, 32 and 36, all start from 32. The
// answer is worked out once per group and frame, and a label outside such a group keeps its own
// size.
int SdlRenderer::CaptionSize(const Label& label) {
    const auto* toggle = dynamic_cast<const Toggle*>(label.Parent());
    const ToggleGroup* group = toggle ? toggle->Group() : nullptr;
    if (!group || !group->oneCaptionSize) return label.fontSize;
    auto [it, added] = groupCaptionSizes_.try_emplace(group, label.fontSize);
    if (added) {
        // Every caption shown in the group, each at the size it would shrink to alone.
        int smallest = std::numeric_limits<int>::max();
        for (const Toggle* t : group->Toggles()) {
            if (!t->IsActiveInHierarchy()) continue;
            for (const auto& child : t->Children()) {
                const auto* caption = dynamic_cast<const Label*>(child.get());
                if (!caption || !caption->IsActiveSelf() || caption->text.empty()) continue;
                smallest = std::min(
                    smallest, text_.FittedSize(caption->text, StyleOf(*caption, caption->fontSize),
                                               caption->rect.w, caption->rect.h));
            }
        }
        it->second = smallest;
    }
    // A caption set smaller than the common size is not enlarged. The minimum also covers a group
    // with no visible caption, where the stored value is still the largest int.
    return std::min(label.fontSize, it->second);
}

// Fits the label starting from its caption size, the same steps DrawLabel's text path takes.
int SdlRenderer::ShownFontSize(const Label& label) {
    return text_.FittedSize(label.text, StyleOf(label, CaptionSize(label)), label.rect.w,
                            label.rect.h);
}

bool SdlRenderer::DrawDigits(const Label& label, const Affine& m, Color color) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale_)));
    const std::vector<SdlDigitGlyphs::Glyph> glyphs =
        digits_.Glyphs(label.text, pixelSize, label.bold, color, label.face);
    if (glyphs.empty()) return false;
    int w = 0;
    for (const auto& g : glyphs) w += g.w;
    // Placed by the height of the line the text cache would make, so a number reads the same
    // drawn either way.
    const int h = DigitLineHeight(pixelSize, label.bold, label.face);
    const Rect& box = label.rect;
    // Shrinking to fit is the text cache's.
    if (label.minFontSize > 0 && (w > std::floor(box.w * scale_) || h > std::floor(box.h * scale_)))
        return false;
    const float cw = static_cast<float>(w) / scale_, ch = static_cast<float>(h) / scale_;
    float x = box.x, y = box.y;
    const HAlign align = label.ShownAlign();
    if (align == HAlign::CENTER) x += (box.w - cw) / 2;
    if (align == HAlign::RIGHT) x += box.w - cw;
    if (label.verticalAlign == VAlign::MIDDLE) y += (box.h - ch) / 2;
    if (label.verticalAlign == VAlign::BOTTOM) y += box.h - ch;
    // Whole output pixels, so the glyphs meet as they do in one line of text.
    int px = RoundPixel(x * scale_);
    const int py = RoundPixel(y * scale_);
    // While measuring, each glyph's box is kept for the damage of a changed number.
    Record* record = shapes_.Measuring() && m.IsIdentity() && !records_.empty() &&
                             records_.back().element == &label
                         ? &records_.back()
                         : nullptr;
    if (record) {
        record->digits = label.text;
        record->digitBoxes.clear();
    }
    for (const auto& g : glyphs) {
        const Rect local{static_cast<float>(px) / scale_, static_cast<float>(py) / scale_,
                         static_cast<float>(g.w) / scale_, static_cast<float>(g.h) / scale_};
        Copy(g.texture, local, m, {255, 255, 255, color.a}, g.w, g.h);
        if (record) {
            const SDL_FRect b = shapes_.FromPixels(px, py, g.w, g.h);
            record->digitBoxes.push_back({b.x, b.y, b.w, b.h});
        }
        px += g.w;
    }
    return true;
}

int SdlRenderer::DigitLineHeight(int pixelSize, bool bold, FontFace face) {
    const auto key = std::make_tuple(pixelSize, bold, face);
    if (auto it = digitLines_.find(key); it != digitLines_.end()) return it->second;
    if (digitLines_.size() > 32) digitLines_.clear();
    return digitLines_[key] = text_.Fonts().Metrics("0", face, bold, pixelSize).Height();
}

void SdlRenderer::DrawImage(const Image& image, const Affine& m, float alpha) {
    int pw = 0, ph = 0;
    if (image.picture.empty() || !pictures_.Size(image.picture, &pw, &ph)) return;
    Rect dst = image.rect;
    if (image.preserveAspect && pw > 0 && ph > 0) {
        const float k = std::min(dst.w / static_cast<float>(pw), dst.h / static_cast<float>(ph));
        const float w = static_cast<float>(pw) * k, h = static_cast<float>(ph) * k;
        dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
    }
    if (!m.IsUpright() && !m.IsIdentity()) {
        DrawTurnedImage(image, dst, m, Fade(image.tint, alpha));
        return;
    }
    // Resampled to its laid-out pixel size; scale on top is the renderer's.
    const int w = RoundPixel((dst.x + dst.w) * scale_) - RoundPixel(dst.x * scale_);
    const int h = RoundPixel((dst.y + dst.h) * scale_) - RoundPixel(dst.y * scale_);
    if (SDL_Texture* texture = pictures_.Get(image.picture, w, h))
        Copy(texture, dst, m, Fade(image.tint, alpha), w, h,
             image.mirrorWithDirection && image.IsRightToLeft());
}

void SdlRenderer::DrawTurnedImage(const Image& image, const Rect& dst, const Affine& m,
                                  Color tint) {
    if (tint.a == 0) return;
    const Vec2 c = m.Apply({dst.x + dst.w / 2, dst.y + dst.h / 2});
    const int w = static_cast<int>(std::lround(dst.w * m.ScaleX() * scale_));
    const int h = static_cast<int>(std::lround(dst.h * m.ScaleY() * scale_));
    // A negative determinant means that the map flips. The x axis then points the wrong way, so
    // the angle is read from the y axis instead: a flipped quarter turn with c = -1 and d = 0
    // still gives 90 degrees.
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    const double angle =
        (mirrored ? std::atan2(-m.c, m.d) : std::atan2(m.b, m.a)) * 180.0 / 3.14159265358979;
    int tw = 0, th = 0;
    SDL_Texture* texture = pictures_.GetTurned(image.picture, w, h, angle, mirrored, &tw, &th);
    if (!texture) return;
    const float cw = static_cast<float>(tw) / scale_, ch = static_cast<float>(th) / scale_;
    // Scale, turn and flip are already in the texture, so it is copied pixel for pixel with the
    // identity map, centred where the picture's centre lands.
    Copy(texture, {c.x - cw / 2, c.y - ch / 2, cw, ch}, {}, tint, tw, th);
}

void SdlRenderer::DrawSlider(const Slider& slider, const Affine& m, float alpha) {
    const SliderParts parts = SliderLayout(slider);
    const Color track = slider.color.a > 0 ? slider.color : Color{255, 255, 255, 64};
    // Half the track's height as radius gives it round ends.
    const float round = parts.track.h / 2;
    Fill(parts.track, round, Fade(track, alpha), m);
    if (parts.fill.w > 0) Fill(parts.fill, round, Fade(slider.fillColor, alpha), m);
    const float k = MinScale(m);
    const Vec2 centre = m.Apply(parts.handle);
    // The shadow sits four units lower and is drawn first, so the handle covers most of it.
    // Scaling the offset with the radius keeps the two in proportion.
    shapes_.Disc({centre.x, centre.y + 4 * k}, parts.handleRadius * k, Fade({0, 0, 0, 70}, alpha));
    shapes_.Disc(centre, parts.handleRadius * k, Fade(slider.handleColor, alpha));
}

void SdlRenderer::DrawDropdownBox(const Dropdown& d, const Affine& m, float alpha) {
    Panel(d, m, d.color.a > 0 ? d.color : d.listColor, alpha);
    const float arrowW = static_cast<float>(d.fontSize) * 0.9f;
    const Rect& r = d.rect;
    // The choice leads in reading order, the arrow ends the line.
    const bool rtl = d.IsRightToLeft();
    const HAlign lead = rtl ? HAlign::RIGHT : HAlign::LEFT,
                 end = rtl ? HAlign::LEFT : HAlign::RIGHT;
    const float textW = r.w - 2 * kWidgetPadding - arrowW;
    const Rect textBox{rtl ? r.x + kWidgetPadding + arrowW : r.x + kWidgetPadding, r.y, textW, r.h};
    const Color color = Fade(d.textColor, alpha);
    DrawText(d.ShownText(d.Value()), {d.fontSize, d.fontSize / 2, false, false, lead}, textBox,
             lead, VAlign::MIDDLE, color, m);
    const Rect arrowBox{rtl ? r.x + kWidgetPadding : r.x + r.w - kWidgetPadding - arrowW, r.y,
                        arrowW, r.h};
    DrawText("\u25BC", {std::max(1, d.fontSize * 3 / 5), 0, false, false, end}, arrowBox, end,
             VAlign::MIDDLE, color, m);
}

void SdlRenderer::DrawDropdownList(const Dropdown& d, float alpha) {
    const Rect list = DropdownListRect(d, canvas_);
    const float radius = std::min(d.cornerRadius, 24.f);
    shapes_.Fill({list.x, list.y + 10, list.w, list.h}, radius, Fade({0, 0, 0, 90}, alpha));
    shapes_.Fill(list, radius, Fade(d.listColor, alpha));
    shapes_.Outline(list, radius, 3, Fade({255, 255, 255, 60}, alpha));
    const HAlign lead = d.IsRightToLeft() ? HAlign::RIGHT : HAlign::LEFT;
    const TextStyle style{d.fontSize, d.fontSize / 2, false, false, lead};
    for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
        const Rect row = DropdownOptionRect(d, i, canvas_);
        if (i == d.Value()) shapes_.Fill(row, radius, Fade({255, 255, 255, 40}, alpha));
        const Rect textBox{row.x + kWidgetPadding, row.y, row.w - 2 * kWidgetPadding, row.h};
        DrawText(d.ShownText(i), style, textBox, lead, VAlign::MIDDLE, Fade(d.textColor, alpha),
                 {});
    }
}

// Draws the box, then the text clipped to the padded inside, then the caret. The focus ring
// appears only on fields that have no visible outline of their own.
void SdlRenderer::DrawInputField(InputField& f, const Affine& m, const Clip& clip, float alpha) {
    const float radius = f.cornerRadius > 0 ? f.cornerRadius : 24;
    const float k = MinScale(m);
    const Rect box = Upright(f.rect, m);
    shapes_.Fill(box, radius * k, Fade(f.color.a > 0 ? f.color : kWhite, alpha));
    if (f.outlineWidth > 0 && f.outlineColor.a > 0)
        shapes_.Outline(box, radius * k, f.outlineWidth * k, Fade(f.outlineColor, alpha));
    else if (f.IsFocused())
        shapes_.Outline(box, radius * k, 5 * k, Fade(kFocusRing, alpha));

    const bool typed = !f.Text().empty();
    const std::string& shown =
        typed ? (Shaper::ContainsRtl(f.Text()) ? Shaped(f.Text()) : f.Text()) : f.placeholder;
    // The direction comes from the text on show, so an empty field follows its placeholder.
    const bool rtl = Shaper::ContainsRtl(shown);
    const Rect inner{f.rect.x + kWidgetPadding, f.rect.y, f.rect.w - 2 * kWidgetPadding, f.rect.h};
    // If no image comes back, this zero-width place at the reading start still tells the caret
    // where to stand.
    Rect drawn{rtl ? inner.x + inner.w : inner.x, inner.y + inner.h / 2, 0, 0};
    const Color textColor = Fade(typed ? f.textColor : f.placeholderColor, alpha);
    if (const TextImage* image = text_.Get(shown, {f.fontSize, 0, false, false, HAlign::LEFT},
                                           textColor, inner.w, inner.h)) {
        // The end of long text stays in view: the right end for left-to-right text, the left
        // end for right-to-left text.
        const float w = static_cast<float>(image->w) / scale_;
        const float h = static_cast<float>(image->h) / scale_;
        // Text that fits sits at its reading start; text that is too long is held by its other
        // end. Left-to-right text 260 wide in 200 starts at inner.x - 60, so the first 60 units
        // are clipped away and the newest letters stay visible.
        const bool alignRight = rtl != (w > inner.w);
        // A placeholder stands clear of the caret waiting at its reading start.
        const float caretRoom = typed ? 0 : 16;
        drawn = {alignRight ? inner.x + inner.w - w - caretRoom : inner.x + caretRoom,
                 inner.y + (inner.h - h) / 2, w, h};
        const Rect visible = Bounds(inner, m);
        const Clip textClip{clip.on ? Intersect(clip.rect, visible) : visible, true};
        SetClip(textClip);
        Copy(image->texture, drawn, m, {255, 255, 255, textColor.a}, image->w, image->h);
        // The outer clip comes back before the caret, which may stand a little outside the padded
        // area.
        SetClip(clip);
    }
    if (!f.IsFocused() || !caretOn_) return;
    const float caretH = static_cast<float>(f.fontSize) * 1.2f;
    float x = typed ? (rtl ? drawn.x - 8 : drawn.x + drawn.w + 4)
                    : (rtl ? inner.x + inner.w - 5 : inner.x);
    // For overlong left-to-right text the caret would stand four units past the inside; the limit
    // brings it to three. The left limit leaves room for the gap of 8 used with right-to-left
    // text.
    x = std::clamp(x, inner.x - 8, inner.x + inner.w + 3);
    Fill({x, inner.y + (inner.h - caretH) / 2, 5, caretH}, 0, Fade(f.textColor, alpha), m);
}

// Dot centres are used as canvas positions, without the list's map.
void SdlRenderer::DrawPageDots(const PageScrollList& pages, float alpha) {
    for (int i = 0; i < pages.LaidOutPages(); ++i) {
        const Vec2 centre = PageDotCentre(pages, i);
        // A long list has more dots than the canvas is wide.
        if (centre.x + kPageDotRadius < 0 || centre.x - kPageDotRadius > canvas_.x) continue;
        const Color c = i == pages.CurrentPage() ? kWhite : Color{255, 255, 255, 90};
        shapes_.Disc(centre, kPageDotRadius, Fade(c, alpha));
    }
}

// Turns the image's pixel size into canvas units and aligns it in the box. Text larger than the
// box gets a negative offset: 120 centred in 100 starts 10 units before the left edge.
Rect SdlRenderer::TextPlace(const TextImage& image, const Rect& box, HAlign align,
                            VAlign valign) const {
    const float w = static_cast<float>(image.w) / scale_;
    const float h = static_cast<float>(image.h) / scale_;
    float x = box.x, y = box.y;
    if (align == HAlign::CENTER) x += (box.w - w) / 2;
    if (align == HAlign::RIGHT) x += box.w - w;
    if (valign == VAlign::MIDDLE) y += (box.h - h) / 2;
    if (valign == VAlign::BOTTOM) y += box.h - h;
    return {x, y, w, h};
}

// Tells where the label's text would lie, before any map is applied, using the same style and
// placement as DrawLabel. It measures the whole text image even for digit labels, and gives an
// empty rectangle when there is no image.
Rect SdlRenderer::ShownTextRect(const Label& label) {
    const TextStyle style = StyleOf(label, CaptionSize(label));
    const TextImage* image =
        text_.Get(label.text, style, label.textColor, label.rect.w, label.rect.h);
    return image ? TextPlace(*image, label.rect, style.align, label.verticalAlign) : Rect{};
}

// Returns the text's place before the map, or an empty rectangle when nothing was drawn.
Rect SdlRenderer::DrawText(const std::string& text, const TextStyle& style, const Rect& box,
                           HAlign align, VAlign valign, Color color, const Affine& m) {
    if (color.a == 0) return {};
    const TextImage* image = text_.Get(text, style, color, box.w, box.h);
    if (!image) return {};
    const Rect drawn = TextPlace(*image, box, align, valign);
    Copy(image->texture, drawn, m, {255, 255, 255, color.a}, image->w, image->h);
    return drawn;
}

void SdlRenderer::Copy(SDL_Texture* texture, const Rect& local, const Affine& m, Color tint,
                       int pixelW, int pixelH, bool mirror) {
    if (tint.a == 0 || local.w <= 0 || local.h <= 0) return;
    if (shapes_.Measuring()) {
        if (m.IsIdentity() && pixelW > 0) {
            shapes_.AddMeasured(shapes_.FromPixels(RoundPixel(local.x * scale_),
                                                   RoundPixel(local.y * scale_), pixelW, pixelH));
        } else {
            const Rect b = Bounds(local, m);
            shapes_.AddMeasured({b.x, b.y, b.w, b.h});
        }
        return;
    }
    // White and opaque switch modulation off, which keeps SDL's fast blitters.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (m.IsIdentity()) {
        const SDL_FRect dst = pixelW > 0
                                  ? shapes_.FromPixels(RoundPixel(local.x * scale_),
                                                       RoundPixel(local.y * scale_), pixelW, pixelH)
                                  : shapes_.Snap(local);
        if (mirror)
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    if (m.IsUpright()) {
        const SDL_FRect dst{m.a * local.x + m.tx, m.d * local.y + m.ty, m.a * local.w,
                            m.d * local.h};
        if (!mirror && CopyResized(texture, dst)) return;
        if (mirror)
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    const Vec2 c = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
    const float w = local.w * m.ScaleX(), h = local.h * m.ScaleY();
    const bool mirrored = (m.a * m.d - m.b * m.c < 0) != mirror;
    const double angle =
        (mirrored ? std::atan2(-m.c, m.d) : std::atan2(m.b, m.a)) * 180.0 / 3.14159265358979;
    const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlRenderer::CopyResized(SDL_Texture* texture, const SDL_FRect& dst) {
    const int x0 = static_cast<int>(std::lround(dst.x * scale_));
    const int y0 = static_cast<int>(std::lround(dst.y * scale_));
    const int w = static_cast<int>(std::lround((dst.x + dst.w) * scale_)) - x0;
    const int h = static_cast<int>(std::lround((dst.y + dst.h) * scale_)) - y0;
    // Cut at the canvas's top and left, where whole pixels round the other way.
    if (x0 < 0 || y0 < 0) return false;
    const SdlScaledCopies::Copy* copy = scaled_.Get(texture, w, h);
    if (!copy) return false;
    if (!copy->texture) return true;  // nothing of it shows
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(copy->texture, r, g, b);
    SDL_SetTextureAlphaMod(copy->texture, a);
    const SDL_FRect at = shapes_.FromPixels(x0 + copy->x, y0 + copy->y, copy->w, copy->h);
    SDL_RenderCopyF(renderer_, copy->texture, nullptr, &at);
    return true;
}

void SdlRenderer::SetClip(const Clip& clip) {
    Rect want = clip.rect;
    bool on = clip.on;
    if (region_) {
        want = on ? Intersect(want, *region_) : *region_;
        on = true;
    }
    if (!on) {
        shapes_.SetClip(nullptr);
        if (!shapes_.Measuring()) SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(want.x));
    const int y0 = static_cast<int>(std::floor(want.y));
    const int x1 = static_cast<int>(std::ceil(want.x + want.w));
    const int y1 = static_cast<int>(std::ceil(want.y + want.h));
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    shapes_.SetClip(&r);
    if (!shapes_.Measuring()) SDL_RenderSetClipRect(renderer_, &r);
}

// Remembers the display form of right-to-left input, so a field is not shaped anew every frame.
// The reference stays good until a later call clears the map, so it must not be held across calls.
const std::string& SdlRenderer::Shaped(const std::string& logical) {
    if (auto it = shaped_.find(logical); it != shaped_.end()) return it->second;
    // The map is emptied whole when a new text finds 65 entries in it, which bounds it while
    // someone types, as each keystroke makes a new text.
    if (shaped_.size() > 64) shaped_.clear();
    return shaped_[logical] = Shaper::ToDisplay(logical);
}

}  // namespace platform::sdl
