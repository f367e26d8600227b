#pragma once
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/Theme.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"

namespace game::describe {

// Where an element sits in its parent: anchors and offsets, named by the helpers below.
struct Place {
    platform::Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    platform::Vec2 offsetMin{0, 0}, offsetMax{0, 0};
};

// A measure of a Spot left to the others.
inline constexpr float kFree = std::numeric_limits<float>::quiet_NaN();

// Where an element sits in its parent, by named measures in canvas units, for what a row or
// column does not place. Along each axis give both edges (in from the parent's sides), one edge
// and a size, or a size alone, centred on `centre` (a point of the parent as a fraction of it:
// 0.5 is its middle); an edge left free without a size lies `inset` in from the parent's side.
// `left` is the reading start: a right-to-left interface mirrors it.
struct Spot {
    float inset = 0;
    float left = kFree, top = kFree, right = kFree, bottom = kFree;
    float width = kFree, height = kFree;
    platform::Vec2 centre{0.5f, 0.5f};
};
Place At(const Spot& spot);
// Sets an element made elsewhere where the place says.
void Put(platform::Element& e, const Place& place);
// A point of a full-screen panel given in canvas units, as the fraction `Spot::centre` takes.
platform::Vec2 OnCanvas(float x, float y);

// One element of a screen's description. What an element is decides which fields count: a
// text's or caption's words and size, a button's look and caption, a picture's resource.
struct Node {
    enum class Kind { PANEL, TEXT, CAPTION, BUTTON, PICTURE, WIDGET };
    Kind kind = Kind::PANEL;
    std::string name;
    Place place;
    std::optional<theme::Look> look;
    // Text of a TEXT, interface key of a CAPTION or of a BUTTON's caption, resource of a PICTURE.
    std::string text;
    int fontSize = 0;
    std::optional<theme::CaptionSize> captionSize;  // by language, from a role or given
    platform::Color color = theme::kText;
    bool bold = false;
    platform::FontFace face = platform::FontFace::BODY;
    int minFontSize = 0;
    float cornerRadius = -1;              // -1 keeps what the look gives
    float outlineWidth = -1;              // likewise
    std::optional<platform::Color> fill;  // over the look's fill; a button's caption follows
    bool tapSound = false;
    // A row or column: how it packs its children (each child's `size` along it).
    platform::LayoutKind layout = platform::LayoutKind::NONE;
    float spacing = 0, padding = 0;
    platform::BoxAlign mainAlign = platform::BoxAlign::START;
    platform::BoxAlign crossAlign = platform::BoxAlign::FILL;
    float size = 0, cross = 0;  // preferred size along and across the parent's row or column
    platform::Margins margin;   // room kept round it in the parent's row or column
    float stretch = 0;          // its share of the length the fixed sizes there leave over
    bool overlaps = false;      // laid over its siblings by design
    bool anchored = false;      // placed by `place` even inside a row or column
    // Makes a WIDGET (a slider, toggle, field, list...) under its parent, named as given.
    std::function<platform::Element*(platform::Element& parent, const std::string& name)> make;
    std::vector<Node> children;
    // A text's or caption's alignment in its box, and whether it wraps.
    platform::HAlign textAlign = platform::HAlign::CENTER;
    platform::VAlign textVerticalAlign = platform::VAlign::MIDDLE;
    bool wrap = true;
};

Node Panel(std::string name, Place place, theme::Look look, std::vector<Node> children = {});
Node Text(std::string name, Place place, int fontSize, platform::Color color = theme::kText);
Node Caption(std::string name, UiKey key, Place place, int fontSize,
             platform::Color color = theme::kText);
Node Button(std::string name, UiKey key, Place place, theme::Look look, int fontSize);
Node Picture(std::string name, std::string resource, Place place);
// Any other element, made by `make`; the description still places, styles and fills it.
Node Widget(std::string name, Place place,
            std::function<platform::Element*(platform::Element&, const std::string&)> make,
            std::vector<Node> children = {});
// A row (children side by side in reading order) or a column (stacked downwards).
Node Row(std::string name, Place place, float spacing, std::vector<Node> children);
Node Column(std::string name, Place place, float spacing, std::vector<Node> children);

// Chained refinements of a node.
Node Bold(Node n, int minFontSize = 0);
// Drawn in the display face: titles, names called out, big numbers.
Node Displayed(Node n);
// The title of a screen or dialog: bold, in the theme's title face; it may shrink to
// `minFontSize` rather than overflow.
Node Title(Node n, int minFontSize = 0);
// A count or score, in the theme's numeral face.
Node Numeral(Node n);
// Shrinks the text down to this size rather than overflow.
Node Shrinks(Node n, int minFontSize);
Node Sized(Node n, theme::Role role);
Node Sized(Node n, theme::CaptionSize size);
Node Rounded(Node n, float radius);
Node Outlined(Node n, float width);
Node Filled(Node n, platform::Color fill);
// A button that plays the tap sound at every press.
Node Tapped(Node n);
// Inside a row or column: the length it takes along it, and its breadth across (0: all of it).
Node Along(Node n, float size, float cross = 0);
// Inside a row or column: the room kept round it, and its share of what the fixed sizes leave.
Node Margined(Node n, platform::Margins margin);
Node Stretched(Node n, float share = 1);
// Laid over its siblings by design (a badge, a picture on its halo, confetti).
Node Overlapping(Node n);
// Placed where its place says even inside a row or column, taking no room there.
Node Anchored(Node n);
Node Padded(Node n, float padding);
// Any node (a widget such as a toggle group) laying out its children as a row or a column does.
Node LaidOut(Node n, platform::LayoutKind layout, float spacing = 0);
Node Aligned(Node n, platform::BoxAlign main, platform::BoxAlign cross = platform::BoxAlign::FILL);

// Inside a column: `height` tall, `top` below what comes before it, `side` in from both sides
// (or, with a breadth `width`, centred when the column centres).
Node Stacked(Node n, float top, float height, float side = 0, float width = 0);
// Room in a row or column taking what its fixed sizes leave (by its share), drawing nothing.
Node Space(float share = 1);

// Makes the described elements under `parent` (as its last children) and returns the first made.
platform::Element* Make(platform::Element& parent, const Node& node);
void Make(platform::Element& parent, const std::vector<Node>& nodes);
// Lays out an element made elsewhere (a screen's panel, a dialog's card) as the row or column
// `node` describes and makes the node's children under it; the node's name and place do not
// count.
void MakeInto(platform::Element& existing, const Node& node);

[[noreturn]] void MissingElement(const platform::Element& root, const std::string& path);
// The element at `path` below `root`; a missing one is a broken description, which fails loudly.
template <typename T = platform::Element>
T& Get(const platform::Element& root, const std::string& path) {
    T* found = root.Find<T>(path);
    if (!found) MissingElement(root, path);
    return *found;
}

// An element of type T with nothing to set beyond what the description gives (a plain button,
// toggle, toggle group), made as a WIDGET.
template <typename T>
Node Made(std::string name, Place place, std::vector<Node> children = {}) {
    return Widget(
        std::move(name), place,
        [](platform::Element& parent, const std::string& n) -> platform::Element* {
            return parent.Add<T>(n);
        },
        std::move(children));
}
// A widget in one of the theme's looks.
Node Styled(Node n, theme::Look look);
// A text aligned in its box other than centred; LEFT is the reading start.
Node Lettered(Node n, platform::HAlign align,
              platform::VAlign verticalAlign = platform::VAlign::MIDDLE);
// A text kept on one line (it shrinks instead, when it may).
Node OneLine(Node n);

}  // namespace game::describe
