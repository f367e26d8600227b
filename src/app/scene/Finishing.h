#pragma once
#include <functional>
#include <utility>

#include "app/scene/Describe.h"
#include "platform/ui/Toggle.h"

// Finishing touches for screen descriptions that the description has no word of its own for:
// an outline's colour, a behaviour, an element made hidden.
namespace game::finish {

// `n` as described, then finished by `touch` once it is made (before it is placed). A finished
// node is made by its own factory: refine a text (Bold, Shrinks, Sized...) before finishing it,
// since those refinements do not reach through a finish.
inline describe::Node Then(describe::Node n, std::function<void(platform::Element&)> touch) {
    describe::Node outer = n;
    outer.kind = describe::Node::Kind::WIDGET;
    outer.children.clear();
    outer.look.reset();
    outer.fill.reset();
    outer.cornerRadius = -1;
    outer.outlineWidth = -1;
    outer.tapSound = false;
    outer.make = [inner = std::move(n), touch = std::move(touch)](platform::Element& parent,
                                                                  const std::string&) {
        platform::Element* made = describe::Make(parent, inner);
        touch(*made);
        return made;
    };
    return outer;
}

// A label finished by `touch`.
inline describe::Node ThenLabel(describe::Node n, std::function<void(platform::Label&)> touch) {
    return Then(std::move(n), [touch = std::move(touch)](platform::Element& e) {
        touch(static_cast<platform::Label&>(e));
    });
}

inline describe::Node Hidden(describe::Node n) {
    return Then(std::move(n), [](platform::Element& e) { e.SetActive(false); });
}

// An outline of its own colour, over the look's.
inline describe::Node Edged(describe::Node n, platform::Color colour, float width) {
    return Then(describe::Outlined(std::move(n), width),
                [colour](platform::Element& e) { e.outlineColor = colour; });
}

// A text set from the start of the reading order (or its end): the description's own alignment,
// so it holds in any order of refinements.
inline describe::Node Starting(describe::Node n) {
    n.textAlign = platform::HAlign::LEFT;
    return n;
}
inline describe::Node Ending(describe::Node n) {
    n.textAlign = platform::HAlign::RIGHT;
    return n;
}

// A plain group of elements, drawing nothing itself.
inline describe::Node Group(std::string name, describe::Place place,
                            std::vector<describe::Node> children) {
    describe::Node n;
    n.name = std::move(name);
    n.place = place;
    n.children = std::move(children);
    return n;
}

// A toggle lit by a face of `face` colour, rounded by `radius`, while it is on.
inline describe::Node LitToggle(std::string name, describe::Place place, platform::Color face,
                                float radius, std::vector<describe::Node> children = {},
                                std::string faceName = "On") {
    return describe::Widget(
        std::move(name), place,
        [face, radius, faceName](platform::Element& parent, const std::string& n) {
            auto* toggle = parent.Add<platform::Toggle>(n);
            auto* on = theme::Panel(*toggle, faceName, face, radius);
            toggle->graphic = on;
            on->overlapsSiblings = true;  // the lit face behind what the toggle shows
            on->SetActive(false);
            return toggle;
        },
        std::move(children));
}

}  // namespace game::finish
