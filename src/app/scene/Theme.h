#pragma once
#include <string>

#include "app/scene/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game::theme {

using platform::Color;

// The game's palette: a deep night-blue stage, bright cards and clear answer colours. The colours
// come from art/palette.json, which the pictures are drawn in too.
inline constexpr Color kBackground = palette::kStage;
inline constexpr Color kBackgroundDeep = palette::kStageDeep;
inline constexpr Color kCard = palette::kCard;
inline constexpr Color kCardLight = palette::kCardLight;
inline constexpr Color kAccent = palette::kCoral;  // primary actions
inline constexpr Color kGold = palette::kGold;     // highlights, the winner
inline constexpr Color kCorrect = palette::kGreen;
inline constexpr Color kWrong = palette::kRed;
inline constexpr Color kSky = palette::kSky;
inline constexpr Color kText = palette::kWhite;
inline constexpr Color kTextDim = palette::kTextDim;
inline constexpr Color kTextDark = palette::kInk;
inline constexpr Color kDim{0, 0, 0, 170};

// A full-screen panel of a screen.
platform::Element* ScreenPanel(platform::Element& root, const std::string& name,
                               Color background = kBackground);
// A dialog: a full-screen dimmer that blocks taps beneath, holding a centred card of the given
// size. Returns the card.
platform::Element* DialogCard(platform::Element& dialog, float width, float height);
platform::Element* Panel(platform::Element& parent, const std::string& name, Color color,
                         float radius = 0);
platform::Label* Text(platform::Element& parent, const std::string& name, const std::string& text,
                      int fontSize, Color color = kText);
// A rounded button with a centred label child named "Text".
platform::Button* MakeButton(platform::Element& parent, const std::string& name,
                             const std::string& caption, Color color, int fontSize = 64,
                             Color textColor = kText);
platform::Label* ButtonLabel(platform::Button& button);
// A label that shows the interface text of `key` in the current language and follows language
// changes (it carries a ChangeLanguageComponent).
platform::Label* Caption(platform::Element& parent, const std::string& name, const std::string& key,
                         int fontSize, Color color = kText);
// A button whose caption follows the language.
platform::Button* CaptionButton(platform::Element& parent, const std::string& name,
                                const std::string& key, Color color, int fontSize = 64,
                                Color textColor = kText);
platform::Image* Picture(platform::Element& parent, const std::string& name,
                         const std::string& picture);
// The label drawn in the display face: titles, names called out and big numbers.
inline platform::Label* Display(platform::Label* label) {
    label->face = platform::FontFace::DISPLAY;
    return label;
}

// Places a fixed-size element by its centre, in canvas units of a full-screen parent.
template <typename E>
E* At(E* e, float cx, float cy, float w, float h) {
    e->SetCentered({cx / 1080.f, cy / 1920.f}, {w, h});
    return e;
}
template <typename E>
E& At(E& e, float cx, float cy, float w, float h) {
    return *At(&e, cx, cy, w, h);
}
// The tap sound on every press of the button.
void PlayTap(platform::Button& button);
// The round back arrow in a screen's top-left corner, with the tap sound; the caller adds what
// going back does.
platform::Button* BackButton(platform::Element& panel);

}  // namespace game::theme
