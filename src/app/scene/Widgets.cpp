/*
 * Builds reusable controls in two stages. The functions returning Node only describe a control,
 * nesting calls that each take a node and hand back an adjusted one. Once the elements exist,
 * WireSwitch and WirePillChoice look them up by name and connect each toggle to the part that
 * shows its on state. The names given in the descriptions are therefore shared between both stages
 * and must change together.
 */
#include "app/scene/Widgets.h"

#include <utility>

#include "app/scene/Theme.h"
#include "platform/ui/Slider.h"

namespace game::widgets {

using describe::At;
using describe::Node;
using describe::Place;
using theme::Look;

Node Slider(Place place, Range range) {
    // The creation lambda keeps its own copy of range, so it stays usable after this function has
    // returned the node.
    return describe::Rounded(
        describe::Filled(
            describe::Widget("Slider", place,
                             [range](platform::Element& parent, const std::string& name) {
                                 auto* slider = parent.Add<platform::Slider>(name);
                                 slider->SetWholeNumbers(true);
                                 slider->SetMaxValue(range.max);
                                 slider->SetMinValue(range.min);
                                 slider->fillColor = theme::kAccent;
                                 slider->handleColor = theme::kText;
                                 return slider;
                             }),
            theme::kBackgroundDeep),
        40);
}

namespace {
// A disc or pill of one colour.
Node Disc(const std::string& name, Place place, theme::Color colour,
          std::vector<Node> children = {}) {
    return describe::Filled(
        describe::Rounded(describe::Panel(name, place, Look::CARD, std::move(children)),
                          theme::kPill),
        colour);
}
}  // namespace

// Nothing slides: there are two knobs, a dim one on the track and a bright one inside "On", so
// showing "On" changes track colour and knob position together. In a track 300 wide, the dim knob
// spans 15 to 105 and the bright one 195 to 285.
Node Switch(Place place) {
    constexpr float kKnob = 90, kKnobInset = 15;
    return describe::Filled(
        describe::Styled(
            describe::Made<platform::Toggle>(
                "Switch", place,
                {
                    Disc("Knob", At({.left = kKnobInset, .width = kKnob, .height = kKnob}),
                         theme::kTextDim),
                    describe::Overlapping(Disc(
                        "On", {}, theme::kAccent,
                        {Disc("Knob", At({.right = kKnobInset, .width = kKnob, .height = kKnob}),
                              theme::kText)})),
                }),
            Look::ROUND_ICON),
        theme::kBackgroundDeep);
}

platform::Toggle* WireSwitch(platform::Element& holder) {
    auto& toggle = describe::Get<platform::Toggle>(holder, "Switch");
    auto& lit = describe::Get(toggle, "On");
    // A new switch starts dark; the toggle is then given the lit track as its graphic.
    lit.SetActive(false);
    toggle.graphic = &lit;
    return &toggle;
}

Node PillChoice(const std::string& name, UiKey key, int fontSize, int minFontSize,
                std::optional<CaptionSize> size) {
    Node caption = describe::Caption(
        "Text", key,
        At({.left = theme::kCaptionInset, .top = 8, .right = theme::kCaptionInset, .bottom = 8}),
        fontSize);
    // Without a size the caption stays as Caption made it.
    if (size) caption = describe::Sized(std::move(caption), *size);
    return describe::Styled(
        describe::Made<platform::Toggle>(
            name, {},
            {
                describe::Overlapping(describe::Panel("Selected", {}, Look::PRIMARY_BUTTON)),
                describe::Bold(std::move(caption), minFontSize),
            }),
        Look::PILL_TOGGLE);
}

Node PillPair(std::string name, Place place, float gap, std::vector<Node> choices) {
    // The same gap serves as padding and spacing: with a gap of 10, two pills in a pair 420 wide
    // share 420 - 3 * 10 = 390.
    Node pair = describe::Padded(
        describe::Aligned(describe::Styled(describe::Made<platform::ToggleGroup>(
                                               std::move(name), place, std::move(choices)),
                                           Look::TRACK),
                          platform::BoxAlign::FILL),
        gap);
    pair.layout = platform::LayoutKind::HORIZONTAL;
    pair.spacing = gap;
    return pair;
}

platform::Toggle& WirePillChoice(platform::ToggleGroup& group, const std::string& name,
                                 platform::Label** caption) {
    // The name must be the one passed to PillChoice, and the choice must already exist under this
    // group.
    auto& toggle = describe::Get<platform::Toggle>(group, name);
    auto& lit = describe::Get(toggle, "Selected");
    lit.SetActive(false);
    toggle.graphic = &lit;
    auto& label = describe::Get<platform::Label>(toggle, "Text");
    theme::CaptionReadsOnFace(toggle, label, theme::kAccent);
    // Membership is set explicitly here, not left to the toggle being a child of the group.
    toggle.SetGroup(&group);
    if (caption) *caption = &label;
    return toggle;
}

Node DoneButton(Place place, int fontSize, CaptionSize size, float radius) {
    // The name is fixed, so two of these under one parent can't be told apart by name.
    return describe::Rounded(
        describe::Sized(
            describe::Button("DoneButton", "Done", place, Look::PRIMARY_BUTTON, fontSize), size),
        radius);
}

}  // namespace game::widgets
