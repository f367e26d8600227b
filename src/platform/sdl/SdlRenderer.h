#pragma once
#include <SDL.h>

#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/FrameSignature.h"
#include "platform/sdl/SdlDigitGlyphs.h"
#include "platform/sdl/SdlPagePictures.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlScaledCopies.h"
#include "platform/sdl/SdlShapes.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Affine.h"
#include "platform/ui/Element.h"
#include "platform/ui/PicturesAhead.h"
#include "platform/ui/WidgetTypes.h"

namespace platform::sdl {

// How the backend is organised
// ----------------------------
// The game builds a retained element tree and never draws; this folder is the only code that
// talks to SDL. Each pass of the loop (SdlApp::Step) goes:
//   SDL events -> SdlInput (hit tests the tree, presses buttons, drags lists, feeds text fields,
//   raises the back key on SdlDevice) -> the game's frame -> SdlRenderer::DrawScreen -> present.
// - SdlRenderer (this file) walks the active tree in child order and draws each element from its
//   laid-out rect, on a 1080 x 1920 logical canvas that SDL scales to the window with letterbox
//   bars. Scale and z rotation of an element and its ancestors compose into an Affine about each
//   pivot. It keeps no state about the tree between frames except caches keyed by content and
//   the last still picture with its FrameSignature, so a screen standing still is not redrawn.
// - FrameSignature: what decides a frame's picture, to tell an unchanged frame.
// - SdlShapes: anti-aliased rounded fills and outlines from small cached ring textures.
// - SdlTextCache: SDL_ttf text, wrapped and shrunk here, cached as textures (LRU).
// - SdlPictureCache: PNG pictures by resource path.
// - WidgetGeometry: where slider handles and dropdown rows are, shared by drawing and input.
// - SdlInput, SdlAudio (SDL_mixer), SdlDevice: the platform interfaces on SDL.
// - SdlApp: SDL start-up, window, services, the loop, screenshots. main.cpp puts the game on it.
// - SdlBaseline: bare SDL programs the benchmarks measure the game against.
//
// What the widgets look like: an element's `color` fills its rect (rounded by cornerRadius,
// outlined by outlineColor/outlineWidth); a Button darkens by pressedColor while pressed and it
// and its children fade while not interactable; a Toggle fills with onColor/offColor (its color
// when those are clear); a Slider uses its color for the track (faint white when clear); an
// InputField is a white box when its color is clear and shows its placeholder as given (the game
// shapes it like any label) but shapes typed right-to-left text itself.
class SdlRenderer : public IPicturesAhead {
  public:
    SdlRenderer(SDL_Renderer* renderer, const IResources& resources, Vec2 canvas = kCanvasSize);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool LoadFonts(const std::string& assetsDir) {
        digits_.LoadFonts(assetsDir);
        return text_.LoadFonts(assetsDir);
    }
    // Lays the tree out, eases page lists by dt, clears the current target (the window or a
    // canvas-sized texture) and draws every active element onto it.
    void Draw(Element& root, float dt);
    // Draw for the window, with the window as the target; while nothing that decides the
    // picture changes, the window shows a kept picture again instead.
    void DrawScreen(Element& root, float dt);
    // The window keeps its picture between presents (a browser canvas that preserves its
    // drawing buffer): DrawScreen then draws what changed straight onto it.
    void WindowKeepsPicture(bool keeps) {
        windowKeeps_ = keeps;
        keptValid_ = false;
    }
    // The next DrawScreen draws afresh (the window changed, or the renderer lost its targets).
    void ForgetScreen() {
        shown_.Clear();
        keptValid_ = false;
        pagePictures_.Clear();  // target textures may have lost their pixels too
    }
    // Queued; one is decoded in each frame that shows the kept picture unchanged.
    void DecodeAhead(const std::string& path) override { ahead_.push_back(path); }
    SdlPictureCache& Pictures() { return pictures_; }
    size_t PicturesWaitingAhead() const { return ahead_.size(); }
    // A check for tests: the pixels of the kept picture that differ from the whole tree drawn
    // afresh (-1 when there is no kept picture). Draws; call between frames.
    int StalePixels(Element& root);
    // Canvas area the last DrawScreen drew (0 when it showed the kept picture unchanged).
    float LastPaintedArea() const { return lastPainted_; }
    // What the caches hold, against their caps.
    struct CacheBytes {
        size_t rings, text, digits, pictures, kept, scaled;
    };
    CacheBytes Bytes() const {
        return {shapes_.Bytes(),
                text_.Bytes(),
                digits_.Bytes(),
                pictures_.Bytes(),
                static_cast<size_t>(keptW_) * static_cast<size_t>(keptH_) * 4,
                scaled_.Bytes()};
    }
    static constexpr CacheBytes kCaps{SdlShapes::kRingBytes,
                                      SdlTextCache::kBytes,
                                      SdlDigitGlyphs::kBytes,
                                      SdlPictureCache::kSourceBytes + SdlPictureCache::kSizedBytes +
                                          SdlPictureCache::kTurnedBytes,
                                      0,
                                      SdlScaledCopies::kBytes};
    // Pages of moving page lists drawn into pictures so far, the pictures copied onto frames so
    // far, and what the pictures kept hold (under SdlPagePictures::kBytes).
    size_t PagePicturesDrawn() const { return pagesDrawn_; }
    size_t PagePicturesCopied() const { return pagesCopied_; }
    size_t PagePictureBytes() const { return pagePictures_.Bytes(); }
    // Text textures and rings made so far.
    size_t TextRendered() const { return text_.Rendered(); }
    size_t RingsMade() const { return shapes_.RingsMade(); }
    size_t RingCount() const { return shapes_.Rings(); }
    // Resized copies of textures made so far.
    size_t ScaledCopiesMade() const { return scaled_.Made(); }
    // The size the label is drawn at, after shrinking to fit its box and to its toggle group's one
    // caption size; as of the last frame prepared.
    int ShownFontSize(const Label& label);
    // Where the label's text is drawn (canvas units, before scale and rotation), as of the last
    // frame prepared; empty when it draws nothing.
    Rect ShownTextRect(const Label& label);
    // The focused input field the last frame showed, if any.
    InputField* FocusedField() const { return focused_; }

  private:
    void DecodeOneAhead();
    std::deque<std::string> ahead_;

    struct Clip {
        Rect rect;
        bool on = false;
    };
    // Layout, page easing, the focused field, the caret and the frame's signature.
    void Prepare(Element& root, float dt);
    void Note(Element& e);
    // What an element's drawing covered in a frame, and what decided it.
    struct Record {
        const Element* element = nullptr;
        Rect bounds;  // canvas units, cut to its clip; empty when it drew nothing
        Affine m;
        float alpha = 1;
        bool hidden = false;                // under the backdrop
        bool caret = false;                 // the focused field with its caret shown
        bool inexact = false;               // scaled or turned: pixels differ when cut
        size_t sigBegin = 0, sigEnd = 0;    // its own bytes in the frame's signature
        size_t textAt = std::string::npos;  // a label's text among them
        // Its subtree: the records up to `end`, all they cover, and whether one of them must be
        // walked in every pass.
        size_t end = 0;
        Rect tree;
        bool pinned = false;
        // A number drawn upright from digit glyphs: its characters and each one's box.
        std::string digits;
        std::vector<Rect> digitBoxes;
    };
    // When the two records differ only in the element's outline, the bands along its edges
    // that the outline's corners and sides cover, old and new, go to `damage`; else false.
    bool OutlineBands(const Record& now, const Record& then, std::vector<Rect>& damage) const;
    // Whether the two records differ only in digits of a number drawn in the same boxes.
    bool OnlyDigitsDiffer(const Record& now, const Record& then) const;
    struct OpenList {
        const Dropdown* dropdown;
        float alpha;
        size_t record;
    };
    void BeginCacheFrame();
    void BeginPass(Element& root);
    // Clears the current target and draws the prepared tree onto it.
    void Paint(Element& root);
    // Clears the region of `kept_` and draws what overlaps it, cut to it.
    void PaintRegion(Element& root, const Rect& region);
    // Measures the prepared tree and draws onto the current target what changed since the
    // picture it holds, or all of it; that picture is then this frame's.
    void PaintChanges(Element& root);
    // Fills `records_` for the prepared tree without drawing.
    void Measure(Element& root);
    // The regions to draw again for `kept_` to show this frame; false when it is most of it.
    bool FindDamage(std::vector<Rect>& damage);
    // Draws into `kept_` from now on, made at the window's output size; false when impossible.
    bool TargetKept();
    // Copies `kept_` over the whole window.
    void ShowKept();
    void Walk(Element& e, const Affine& parent, const Clip& clip, float alpha);
    void DrawSelf(Element& e, const Affine& m, const Clip& clip, float alpha);
    void Panel(const Element& e, const Affine& m, Color fill, float alpha);
    void Fill(const Rect& r, float radius, Color c, const Affine& m);
    void DrawLabel(const Label& label, const Affine& m, float alpha);
    // The label's font size before its own shrinking: the one size of its toggle group's captions
    // when that is smaller.
    int CaptionSize(const Label& label);
    // A label of digits from glyph textures; false when the text cache must draw it.
    bool DrawDigits(const Label& label, const Affine& m, Color color);
    int DigitLineHeight(int pixelSize, bool bold, FontFace face);
    std::map<std::tuple<int, bool, FontFace>, int> digitLines_;
    void DrawImage(const Image& image, const Affine& m, float alpha);
    void DrawTurnedImage(const Image& image, const Rect& dst, const Affine& m, Color tint);
    void DrawSlider(const Slider& slider, const Affine& m, float alpha);
    void DrawDropdownBox(const Dropdown& dropdown, const Affine& m, float alpha);
    void DrawDropdownList(const Dropdown& dropdown, float alpha);
    void DrawInputField(InputField& field, const Affine& m, const Clip& clip, float alpha);
    void DrawPageDots(const PageScrollList& pages, float alpha);
    // Where text of that image sits in a box with the label alignments.
    Rect TextPlace(const TextImage& image, const Rect& box, HAlign align, VAlign valign) const;
    // Text in a box with the label alignments; returns the drawn rect (canvas units, unscaled).
    Rect DrawText(const std::string& text, const TextStyle& style, const Rect& box, HAlign align,
                  VAlign valign, Color color, const Affine& m);
    // Copies a texture to a local rect under m; `pixelW/H` > 0 keeps it pixel for pixel;
    // `mirror` flips it left for right.
    void Copy(SDL_Texture* texture, const Rect& local, const Affine& m, Color tint, int pixelW = 0,
              int pixelH = 0, bool mirror = false);
    // An upright scaled copy from a kept resized copy, pixel for pixel; false when there is none.
    bool CopyResized(SDL_Texture* texture, const SDL_FRect& dst);
    void SetClip(const Clip& clip);
    const std::string& Shaped(const std::string& logical);

    // Pages of a page list that moves, drawn once as pictures and copied at their offsets
    // (SdlRendererPages.cpp). Planned while measuring, when what lies under the list is the
    // frame's clear colour; the passes of that frame then copy the pictures instead of walking
    // the pages' items.
    struct PageMove {
        PageScrollList* list = nullptr;
        const Element* content = nullptr;
        Rect view;                            // the list's rect cut to its clip
        int px0 = 0, py0 = 0;                 // the resting list's top left corner, output pixels
        int pw = 0, ph = 0;                   // a page's picture, output pixels
        int firstPage = 0, pages = 0;         // in view
        size_t firstRecord = 0, records = 0;  // what walking the items adds to the walk
        bool usable = false;                  // its pictures are drawn and may be copied
    };
    // While measuring the content of a page list: a plan when its pages can move as pictures.
    PageMove* PlanPageMove(const Element& content, const Affine& m, const Clip& clip, float alpha);
    // After measuring its items: whether each drew inside its own page.
    bool ItemsStayOnTheirPages(const PageMove& move) const;
    // Draws the pictures that are missing or out of date; a move without them is drawn as usual.
    void MakePagePictures();
    bool DrawPagePicture(PageMove& move, int page);
    void SignPageItem(FrameSignature& sig, const Element& e);
    // The plan of this frame for that content, when its pictures are there.
    const PageMove* MovingPagesOf(const Element& content) const;
    void CopyPagePictures(const PageMove& move);
    // Fills the region with the current colour, but for what the pictures of moving pages cover
    // whole: they are opaque and copied over it.
    void FillClearAround(const Rect& region);
    // How far, in output pixels, the page is drawn to the right of the resting list.
    int PagePixelOffset(const PageMove& move, int page) const;

    SDL_Renderer* renderer_;
    Vec2 canvas_;
    SdlShapes shapes_;
    SdlTextCache text_;
    SdlDigitGlyphs digits_;
    SdlPictureCache pictures_;
    SdlScaledCopies scaled_;
    float scale_ = 1;
    double time_ = 0;
    float dt_ = 0;
    std::vector<OpenList> openDropdowns_;
    InputField* focused_ = nullptr;
    const Element* backdrop_ = nullptr;  // full-canvas opaque panel the frame clears to
    bool hidden_ = false;                // still walking what the backdrop covers
    InputField* caretField_ = nullptr;
    double caretSince_ = 0;
    bool caretOn_ = false;
    // Of the frame being drawn and of the picture in `kept_`.
    FrameSignature next_, shown_;
    struct Span {
        size_t begin, end, textAt;
    };
    std::unordered_map<const Element*, Span> spans_;  // in next_
    std::vector<Record> records_, shownRecords_;
    size_t walked_ = 0;             // elements visited in this pass
    const Rect* region_ = nullptr;  // the region being drawn again, if any
    Color clear_{0, 0, 0, 255}, shownClear_{0, 0, 0, 255};
    // The letterbox bars: the clear colour under any dimming that covers the canvas.
    Color bars_{0, 0, 0, 255}, shownBars_{0, 0, 0, 255};
    SDL_Texture* kept_ = nullptr;  // the picture on the window, at the output's size
    bool keptValid_ = false;
    int keptW_ = 0, keptH_ = 0;
    bool windowKeeps_ = false;
    int windowW_ = 0, windowH_ = 0;  // the output size the window's picture was drawn at
    float lastPainted_ = 0;
    uint64_t layoutCalls_ = 0;  // the count of layouts after this drawer's last one
    std::unordered_map<std::string, std::string> shaped_;
    std::unordered_map<const ToggleGroup*, int> groupCaptionSizes_;  // of the frame prepared
    std::vector<PageMove> moves_;
    uint64_t frame_ = 0, movesFrame_ = 0;  // frames prepared, and the one moves_ is of
    std::vector<const void*> listsShown_;  // page lists the last measuring pass met, unhidden
    bool direct_ = false;                  // every page drawn from its items
    size_t pagesDrawn_ = 0, pagesCopied_ = 0;
    SdlPagePictures pagePictures_;
};

}  // namespace platform::sdl
