/*
 * Turns a scene described as data into live elements. Builder functions fill plain Node values,
 * modifiers change a node and hand it back, and Make walks the finished tree, creating each
 * element under its parent. Nothing exists on screen until Make or MakeInto runs, so nodes can be
 * nested and reshaped freely before that. Captions and buttons carry a text key, which a language
 * component on their label goes on using.
 */
#include "app/scene/Describe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "localisation/ChangeLanguageComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game::describe {

namespace {
// One axis of a Spot: anchors and offsets from two edges, an edge and a size, or a centred size.
void Axis(float near, float far, float size, float inset, float centre, float& anchorMin,
          float& anchorMax, float& offsetMin, float& offsetMax) {
    // NaN marks a value that was not given, which leaves 0 usable as a real distance.
    const bool hasNear = !std::isnan(near), hasFar = !std::isnan(far);
    // With both edges given the size is ignored and the stretch further down applies.
    if (!std::isnan(size) && !(hasNear && hasFar)) {
        if (hasNear) {
            // Near 20 and size 100 give offsets 20 and 120, both measured from the near edge.
            anchorMin = anchorMax = 0;
            offsetMin = near;
            offsetMax = near + size;
        } else if (hasFar) {
            // Far 20 and size 100 give offsets -120 and -20, measured from the far edge, so they
            // are negative.
            anchorMin = anchorMax = 1;
            offsetMin = -far - size;
            offsetMax = -far;
        } else {
            // Size 100 spans -50 to 50 around the anchor, which is a fraction of the parent: 0.5
            // is its middle.
            anchorMin = anchorMax = centre;
            offsetMin = -size / 2;
            offsetMax = size / 2;
        }
        return;
    }
    // Stretches with the parent, and a missing edge falls back to the inset: near 10, no far edge
    // and inset 24 give offsets 10 and -24.
    anchorMin = 0;
    anchorMax = 1;
    offsetMin = hasNear ? near : inset;
    offsetMax = -(hasFar ? far : inset);
}
}  // namespace

Place At(const Spot& s) {
    Place p;
    Axis(s.left, s.right, s.width, s.inset, s.centre.x, p.anchorMin.x, p.anchorMax.x, p.offsetMin.x,
         p.offsetMax.x);
    // Top is the near edge here, since y grows downwards.
    Axis(s.top, s.bottom, s.height, s.inset, s.centre.y, p.anchorMin.y, p.anchorMax.y,
         p.offsetMin.y, p.offsetMax.y);
    return p;
}

// Turns canvas units into fractions of the canvas: x = 540 on the 1080 wide canvas gives 0.5.
platform::Vec2 OnCanvas(float x, float y) {
    return {x / platform::kCanvasSize.x, y / platform::kCanvasSize.y};
}

Node Panel(std::string name, Place place, theme::Look look, std::vector<Node> children) {
    Node n;
    n.kind = Node::Kind::PANEL;
    n.name = std::move(name);
    n.place = place;
    n.look = look;
    n.children = std::move(children);
    return n;
}

Node Text(std::string name, Place place, int fontSize, platform::Color color) {
    Node n;
    n.kind = Node::Kind::TEXT;
    n.name = std::move(name);
    n.place = place;
    n.fontSize = fontSize;
    n.color = color;
    return n;
}

Node Caption(std::string name, UiKey key, Place place, int fontSize, platform::Color color) {
    Node n = Text(std::move(name), place, fontSize, color);
    n.kind = Node::Kind::CAPTION;
    // Holds the key, not the words to show; FollowLanguage turns it back into a UiKey.
    n.text = key.str();
    return n;
}

Node Button(std::string name, UiKey key, Place place, theme::Look look, int fontSize) {
    Node n;
    n.kind = Node::Kind::BUTTON;
    n.name = std::move(name);
    n.text = key.str();
    n.place = place;
    n.look = look;
    n.fontSize = fontSize;
    return n;
}

Node Picture(std::string name, std::string resource, Place place) {
    Node n;
    n.kind = Node::Kind::PICTURE;
    n.name = std::move(name);
    // For a picture the text field carries the resource name.
    n.text = std::move(resource);
    n.place = place;
    return n;
}

Node Widget(std::string name, Place place,
            std::function<platform::Element*(platform::Element&, const std::string&)> make,
            std::vector<Node> children) {
    Node n;
    n.kind = Node::Kind::WIDGET;
    n.name = std::move(name);
    n.place = place;
    n.children = std::move(children);
    // Make calls this with the parent and the name, then styles and places what it returns, so it
    // must return an element.
    n.make = std::move(make);
    return n;
}

namespace {
Node Lined(std::string name, Place place, platform::LayoutKind layout, float spacing,
           std::vector<Node> children) {
    // The kind stays at Node's default; only the layout sets rows and columns apart.
    Node n;
    n.name = std::move(name);
    n.place = place;
    n.layout = layout;
    n.spacing = spacing;
    n.children = std::move(children);
    return n;
}
}  // namespace

Node Row(std::string name, Place place, float spacing, std::vector<Node> children) {
    return Lined(std::move(name), place, platform::LayoutKind::HORIZONTAL, spacing,
                 std::move(children));
}

Node Column(std::string name, Place place, float spacing, std::vector<Node> children) {
    return Lined(std::move(name), place, platform::LayoutKind::VERTICAL, spacing,
                 std::move(children));
}

// Like the other modifiers, takes the node by value and returns it, so calls can be nested around
// a builder. Where two set the same field, the outer call wins.
Node Bold(Node n, int minFontSize) {
    n.bold = true;
    n.minFontSize = minFontSize;
    return n;
}

Node Displayed(Node n) {
    n.face = platform::FontFace::DISPLAY;
    return n;
}

Node Title(Node n, int minFontSize) {
    n.face = theme::kTitleFace;
    return Bold(std::move(n), minFontSize);
}

Node Numeral(Node n) {
    n.face = theme::kNumeralFace;
    return n;
}

Node Shrinks(Node n, int minFontSize) {
    n.minFontSize = minFontSize;
    return n;
}

Node Sized(Node n, theme::Role role) { return Sized(std::move(n), theme::SizeOf(role)); }

Node Sized(Node n, theme::CaptionSize size) {
    n.captionSize = size;
    // The label is created at the English size; the full captionSize is kept as well and applied
    // to the label or its language component in Make.
    n.fontSize = size.english;
    return n;
}

Node Rounded(Node n, float radius) {
    n.cornerRadius = radius;
    return n;
}

Node Outlined(Node n, float width) {
    n.outlineWidth = width;
    return n;
}

Node Filled(Node n, platform::Color fill) {
    n.fill = fill;
    return n;
}

Node Tapped(Node n) {
    n.tapSound = true;
    return n;
}

// Size runs along the parent's row or column, cross at right angles to it.
Node Along(Node n, float size, float cross) {
    n.size = size;
    n.cross = cross;
    return n;
}

Node Margined(Node n, platform::Margins margin) {
    n.margin = margin;
    return n;
}

Node Stretched(Node n, float share) {
    n.stretch = share;
    return n;
}

Node Overlapping(Node n) {
    n.overlaps = true;
    return n;
}

Node Anchored(Node n) {
    // Becomes ignoreLayout in Make, so the node's own Place counts even inside a row or column.
    n.anchored = true;
    return n;
}

Node Padded(Node n, float padding) {
    n.padding = padding;
    return n;
}

Node LaidOut(Node n, platform::LayoutKind layout, float spacing) {
    n.layout = layout;
    n.spacing = spacing;
    return n;
}

Node Aligned(Node n, platform::BoxAlign main, platform::BoxAlign cross) {
    n.mainAlign = main;
    n.crossAlign = cross;
    return n;
}

void Put(platform::Element& e, const Place& p) {
    e.SetAnchors(p.anchorMin, p.anchorMax, p.offsetMin, p.offsetMax);
}

namespace {

// Runs for TEXT and CAPTION nodes; a button's label does not pass through here.
void Style(platform::Label& label, const Node& node) {
    label.bold = node.bold;
    label.face = node.face;
    label.minFontSize = node.minFontSize;
    label.align = node.textAlign;
    label.verticalAlign = node.textVerticalAlign;
    label.wrap = node.wrap;
}

// A caption follows the interface language while it is shown. Its own size goes with it, so a
// change of language on its screen keeps that size instead of the standard caption size.
void FollowLanguage(platform::Label& label, const Node& node) {
    const UiKey key = UiKey::AtRunTime(node.text);
    if (node.captionSize)
        label.AddBehaviour<ChangeLanguageComponent>(key, *node.captionSize);
    else
        label.AddBehaviour<ChangeLanguageComponent>(key);
}

}  // namespace

Node Stacked(Node n, float top, float height, float side, float width) {
    // One side value serves left and right. This replaces a margin, size or cross set earlier on
    // the node.
    n.margin = {side, top, side, 0};
    n.size = height;
    n.cross = width;
    return n;
}

// An empty node that takes a share of the room left over, to push its neighbours apart.
Node Space(float share) {
    Node n;
    n.name = "Space";
    n.stretch = share;
    return n;
}

namespace {
// Shared by Make and MakeInto, so new and existing elements arrange their children by the same
// fields.
void Lay(platform::Element& e, const Node& node) {
    e.layout = node.layout;
    e.spacing = node.spacing;
    e.padding = node.padding;
    e.mainAlign = node.mainAlign;
    e.crossAlign = node.crossAlign;
}
}  // namespace

// Creates the element for the node's kind, then applies looks, place and layout, and last its
// children. The parent owns the result; the returned pointer is only for reaching it.
platform::Element* Make(platform::Element& parent, const Node& node) {
    platform::Element* made = nullptr;
    switch (node.kind) {
        case Node::Kind::PANEL:
            made = parent.Add<platform::Element>(node.name);
            break;
        case Node::Kind::TEXT: {
            auto* label = theme::Text(parent, node.name, node.text, node.fontSize, node.color);
            Style(*label, node);
            // Plain text gets no language component, so its caption size is applied directly.
            if (node.captionSize) theme::Sized(label, *node.captionSize);
            made = label;
            break;
        }
        case Node::Kind::CAPTION: {
            // A caption's or button's text was set from a key checked by Caption or Button.
            auto* label = theme::Text(parent, node.name, node.text, node.fontSize, node.color);
            Style(*label, node);
            FollowLanguage(*label, node);
            made = label;
            break;
        }
        case Node::Kind::BUTTON: {
            auto* button =
                theme::MakeButton(parent, node.name, node.text, theme::kAccent, node.fontSize);
            FollowLanguage(*theme::ButtonLabel(*button), node);
            made = button;
            break;
        }
        case Node::Kind::PICTURE:
            made = theme::Picture(parent, node.name, node.text);
            break;
        case Node::Kind::WIDGET:
            made = node.make(parent, node.name);
            break;
    }
    // The look comes first because the single values after it are exceptions to it: a node with
    // both a look and a fill ends up with the fill.
    if (node.look) theme::Apply(*made, *node.look);
    if (node.fill) made->color = *node.fill;
    // Negative means not set, so 0 can still ask for square corners; the outline width works
    // alike.
    if (node.cornerRadius >= 0) made->cornerRadius = node.cornerRadius;
    if (node.outlineWidth >= 0) made->outlineWidth = node.outlineWidth;
    // Tests the element and not the node's kind, so a widget that turns out to be a button is
    // treated the same. It has to follow look and fill, as the caption's colour is chosen to suit
    // the final background.
    if (auto* button = dynamic_cast<platform::Button*>(made)) {
        if (auto* caption = theme::ButtonLabel(*button))
            caption->textColor = theme::TextOn(made->color);
        if (node.tapSound) theme::PlayTap(*button);
    }
    Put(*made, node.place);
    Lay(*made, node);
    made->preferredSize = node.size;
    made->preferredCross = node.cross;
    made->margin = node.margin;
    made->stretch = node.stretch;
    made->overlapsSiblings = node.overlaps;
    made->ignoreLayout = node.anchored;
    // Children are added in list order, each with its own subtree complete before the next begins.
    for (const Node& child : node.children) Make(*made, child);
    return made;
}

void Make(platform::Element& parent, const std::vector<Node>& nodes) {
    for (const Node& node : nodes) Make(parent, node);
}

void MakeInto(platform::Element& existing, const Node& node) {
    // Only the layout fields and the children are used; name, place and look of the node are
    // ignored and the existing element keeps its own. Its former layout values are overwritten,
    // even by the node's defaults.
    Lay(existing, node);
    Make(existing, node.children);
}

void MissingElement(const platform::Element& root, const std::string& path) {
    std::fprintf(stderr, "scene: no element %s under %s\n", path.c_str(), root.name.c_str());
    // A wrong path is a mistake in the scene's description, so the run ends here with the path
    // named and no caller has to deal with a null element.
    std::abort();
}

Node Styled(Node n, theme::Look look) {
    n.look = look;
    return n;
}

Node Lettered(Node n, platform::HAlign align, platform::VAlign verticalAlign) {
    n.textAlign = align;
    n.textVerticalAlign = verticalAlign;
    return n;
}

Node OneLine(Node n) {
    n.wrap = false;
    return n;
}

}  // namespace game::describe
