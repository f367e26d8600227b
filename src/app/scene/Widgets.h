#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/scene/Describe.h"
#include "platform/ui/Toggle.h"

// Described widgets more than one screen is made of: one description each, so they look and
// behave the same wherever they appear.
namespace game::widgets {

// A slider's range in its own unit; every slider moves in whole steps.
struct Range {
    float min, max;
};
// A wide rounded slider named "Slider", made with its range before any handler is attached, so
// building it stores nothing.
describe::Node Slider(describe::Place place, Range range);

// An on/off switch named "Switch": a dark track with its knob at the start; on, the track lights
// up in the accent colour with the knob at the end.
describe::Node Switch(describe::Place place);
// The switch under `holder`, its lit track shown only while on.
platform::Toggle* WireSwitch(platform::Element& holder);

// One choice of a pill pair (a dark track holding two toggles side by side): a pill that lights
// up in the accent colour while on, its caption reading on that face. A caption without a size
// of its own takes the standard one wherever the language changes.
describe::Node PillChoice(const std::string& name, UiKey key, int fontSize, int minFontSize,
                          std::optional<CaptionSize> size = std::nullopt);
// The pair itself, `gap` between its pills and round them.
describe::Node PillPair(std::string name, describe::Place place, float gap,
                        std::vector<describe::Node> choices);
// A choice of the pair wired into its group; `caption`, when given, receives its caption.
platform::Toggle& WirePillChoice(platform::ToggleGroup& group, const std::string& name,
                                 platform::Label** caption = nullptr);

// The primary action that closes a screen or dialog, named "DoneButton".
describe::Node DoneButton(describe::Place place, int fontSize, CaptionSize size, float radius);

}  // namespace game::widgets
