#pragma once
#include <string>

#include "app/scene/Palette.h"
#include "localisation/CaptionSize.h"
#include "localisation/UiKeyType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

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
inline constexpr Color kWrong = palette::kRed;  // deep enough for white text at 4.5:1
inline constexpr Color kSky = palette::kSky;
inline constexpr Color kText = palette::kWhite;
inline constexpr Color kTextDim = palette::kTextDim;
inline constexpr Color kTextDark = palette::kInk;
inline constexpr Color kDim{0, 0, 0, 170};

// WCAG contrast ratio of two colours (1 to 21), ignoring alpha.
float Contrast(Color a, Color b);
// The caption colour for text on `fill`: white where it reads at 4.5:1 (WCAG AA), else the dark
// ink.
Color TextOn(Color fill);

// Room a caption keeps from the sides of its pill or button, so it never touches the edge; a
// caption too long for what is left shrinks.
inline constexpr float kCaptionInset = 36;

// Corner radius that rounds an element into a pill or disc whatever its size (corners are
// clamped to half the shorter side).
inline constexpr float kPill = 10000;

// Named looks: the fill, corners and outline of one kind of element, applied by name so that a
// kind looks the same on every screen.
enum class Look {
    CARD,                // a panel of the stage holding one group of things
    OUTLINED_CARD,       // a card that stands out from the stage (dialogs, the timer)
    PRIMARY_BUTTON,      // the one action a screen leads to: a coral pill
    SECONDARY_BUTTON,    // another way on: a lighter pill
    ALTERNATIVE_BUTTON,  // a choice beside the primary action: a sky-blue pill
    ROUND_ICON,          // a disc holding a picture (back, settings, sound)
    TRACK,               // the dark pill a pair or row of choices sits in
    PILL_TOGGLE,         // one choice of a track, lit by a face of its own while on
};
void Apply(platform::Element& e, Look look);

// Caption sizes by role, in English (and Finglish) and in Farsi, whose letters need more size.
enum class Role {
    SCREEN_HEADING,
    LIST_HEADING,
    PRIMARY_ACTION,
    BIG_ACTION,
    SECONDARY_ACTION,
    DISMISS_ACTION,
    SETTING_NAME,
    CHOICE,
    IN_GAME_CONTROL,
};
using game::CaptionSize;
CaptionSize SizeOf(Role role);
// Gives a caption the size of its role in the interface language, at every show.
platform::Label* Sized(platform::Label* label, Role role);
platform::Label* Sized(platform::Label* label, CaptionSize size);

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
// Gives a toggle's caption the colour that reads on its lit face while it is on.
void CaptionReadsOnFace(platform::Toggle& toggle, platform::Label& caption, Color face);
// A label that shows the interface text of `key` in the current language and follows language
// changes (it carries a ChangeLanguageComponent).
platform::Label* Caption(platform::Element& parent, const std::string& name, UiKey key,
                         int fontSize, Color color = kText);
// A button whose caption follows the language.
platform::Button* CaptionButton(platform::Element& parent, const std::string& name, UiKey key,
                                Color color, int fontSize = 64, Color textColor = kText);
platform::Image* Picture(platform::Element& parent, const std::string& name,
                         const std::string& picture);
// The label drawn in the display face: titles, names called out and big numbers.
inline platform::Label* Display(platform::Label* label) {
    label->face = platform::FontFace::DISPLAY;
    return label;
}

// The close control of a dialog card, the same on every dialog: a disc with a cross in the card's
// top corner at the end of the reading order, with the tap sound.
platform::Button* CloseButton(platform::Element& card);
// The tap sound on every press of the button.
void PlayTap(platform::Button& button);
// The round back arrow in a screen's top-left corner, with the tap sound; the caller adds what
// going back does.
platform::Button* BackButton(platform::Element& panel);

// The one face of every title of a screen or dialog, and the one of every count and score. Persian
// letters and digits, which it lacks, are drawn in the Persian face's bold.
inline constexpr platform::FontFace kTitleFace = platform::FontFace::DISPLAY;
inline constexpr platform::FontFace kNumeralFace = platform::FontFace::DISPLAY;

// Every topic tile's name, in two lines at most; only a name whose words do not fit two lines at
// this size shrinks.
inline constexpr CaptionSize kTileNameSize{69, 81};

}  // namespace game::theme
