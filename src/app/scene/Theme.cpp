/*
 * Styles interface elements and builds the small parts that screens share, such as dialog cards,
 * buttons and corner controls. The building helpers add a child to the element they are given, set
 * its fields and return it, so that the caller can adjust it further. Text colour follows one
 * chain: channels become linear light, then a luminance, then a contrast ratio, from which TextOn
 * picks the light or the dark ink. MakeButton names its label "Text", and ButtonLabel finds it by
 * that name for Apply and CaptionButton.
 */
#include "app/scene/Theme.h"

#include <algorithm>
#include <cmath>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "localisation/ChangeLanguageComponent.h"
#include "localisation/LanguageFontSize.h"

namespace game::theme {

namespace {

// Undoes the sRGB curve, since contrast is defined on linear light: 128 gives about 0.216, not
// 0.5. Very dark channels take the straight part of the curve, so 10 (0.039) gives about 0.003.
float Linear(uint8_t channel) {
    const float c = static_cast<float>(channel) / 255.f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white gives 1.
float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// Follows the toggle's state every frame: cheap, and right however the state was set.
class FaceCaption : public platform::Screen {
  public:
    // The unlit colour is whatever the caption has at this moment, so it must be set beforehand; a
    // colour assigned later is overwritten at the next frame.
    FaceCaption(platform::Toggle& toggle, platform::Label& caption, Color face)
        : toggle_(toggle), caption_(caption), on_(TextOn(face)), off_(caption.textColor) {}
    void onShow() override { onFrame(); }
    void onFrame() override { caption_.textColor = toggle_.IsOn() ? on_ : off_; }

  private:
    platform::Toggle& toggle_;
    platform::Label& caption_;
    Color on_, off_;
};

}  // namespace

float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// With pure white text, a grey fill of 118 gives about 4.54 and keeps white, while 119 gives about
// 4.48 and turns to the dark ink.
Color TextOn(Color fill) { return Contrast(kText, fill) >= 4.5f ? kText : kTextDark; }

void CaptionReadsOnFace(platform::Toggle& toggle, platform::Label& caption, Color face) {
    toggle.AddBehaviour<FaceCaption>(toggle, caption, face);
}

// Writes only the fields a look names: CARD leaves an earlier outline in place, and PILL_TOGGLE
// changes nothing but the corners. A button needs its label before this call for the caption to be
// matched to the fill, and a caption in a colour other than the two inks is left alone.
void Apply(platform::Element& e, Look look) {
    switch (look) {
        case Look::CARD:
            e.color = kCard;
            e.cornerRadius = 48;
            break;
        case Look::OUTLINED_CARD:
            e.color = kCard;
            e.cornerRadius = 48;
            e.outlineColor = kCardLight;
            e.outlineWidth = 4;
            break;
        case Look::PRIMARY_BUTTON:
            e.color = kAccent;
            e.cornerRadius = kPill;
            break;
        case Look::SECONDARY_BUTTON:
            e.color = kCardLight;
            e.cornerRadius = kPill;
            break;
        case Look::ALTERNATIVE_BUTTON:
            e.color = kSky;
            e.cornerRadius = kPill;
            break;
        case Look::ROUND_ICON:
            e.color = kCard;
            e.cornerRadius = kPill;
            e.outlineColor = kCardLight;
            e.outlineWidth = 4;
            break;
        case Look::TRACK:
            e.color = kBackgroundDeep;
            e.cornerRadius = kPill;
            break;
        case Look::PILL_TOGGLE:
            e.cornerRadius = kPill;
            break;
    }
    // A caption keeps reading on the look's fill.
    if (auto* button = dynamic_cast<platform::Button*>(&e))
        if (auto* caption = ButtonLabel(*button);
            caption && (caption->textColor == kText || caption->textColor == kTextDark))
            caption->textColor = TextOn(e.color);
}

CaptionSize SizeOf(Role role) {
    switch (role) {
        case Role::SCREEN_HEADING:
            return {88, 100};
        case Role::LIST_HEADING:
            return {80, 92};
        case Role::PRIMARY_ACTION:
            return {76, 92};
        case Role::BIG_ACTION:
            return {80, 96};
        case Role::SECONDARY_ACTION:
            return {66, 80};
        case Role::DISMISS_ACTION:
            return {62, 76};
        case Role::SETTING_NAME:
            return {56, 70};
        case Role::CHOICE:
            return {56, 70};
        case Role::IN_GAME_CONTROL:
            return {44, 60};
    }
    // Reached only by a value that is none of the roles above.
    return {48, 48};
}

platform::Label* Sized(platform::Label* label, Role role) { return Sized(label, SizeOf(role)); }

// The English size applies at once; LanguageFontSize holds both sizes for the interface language.
platform::Label* Sized(platform::Label* label, CaptionSize size) {
    label->fontSize = size.english;
    label->AddBehaviour<LanguageFontSize>(size);
    return label;
}

platform::Element* ScreenPanel(platform::Element& root, const std::string& name, Color background) {
    auto* panel = root.Add<platform::Element>(name);
    panel->color = background;
    panel->raycastTarget = true;  // a screen covers what lies beneath it
    panel->overlapsSiblings = true;
    // Starts hidden, so whoever opens the screen has to activate it.
    panel->SetActive(false);
    return panel;
}

// Turns the given element itself into the dimmer, so the dialog's contents belong in the returned
// card.
platform::Element* DialogCard(platform::Element& dialog, float width, float height) {
    dialog.color = kDim;
    dialog.raycastTarget = true;
    auto* card = dialog.Add<platform::Element>("Card");
    describe::Put(*card, describe::At({.width = width, .height = height}));
    Apply(*card, Look::OUTLINED_CARD);
    card->raycastTarget = true;
    return card;
}

platform::Element* Panel(platform::Element& parent, const std::string& name, Color color,
                         float radius) {
    auto* panel = parent.Add<platform::Element>(name);
    panel->color = color;
    panel->cornerRadius = radius;
    return panel;
}

platform::Label* Text(platform::Element& parent, const std::string& name, const std::string& text,
                      int fontSize, Color color) {
    auto* label = parent.Add<platform::Label>(name);
    label->text = text;
    label->fontSize = fontSize;
    label->textColor = color;
    return label;
}

// A textColor of kText means "whichever ink reads on the fill", so passing it explicitly can still
// give dark text; another colour is used as it is.
platform::Button* MakeButton(platform::Element& parent, const std::string& name,
                             const std::string& caption, Color color, int fontSize,
                             Color textColor) {
    auto* button = parent.Add<platform::Button>(name);
    button->color = color;
    button->cornerRadius = 40;
    auto* label =
        Text(*button, "Text", caption, fontSize, textColor == kText ? TextOn(color) : textColor);
    // Fills the button less 36 + 8 = 44 at each side and 8 above and below, so a button 300 wide
    // leaves its caption 212.
    label->SetAnchors({0, 0}, {1, 1}, {kCaptionInset + 8, 8}, {-kCaptionInset - 8, -8});
    label->bold = true;
    // Integer division: a size of 64 may shrink to 32, and 69 to 34.
    label->minFontSize = fontSize / 2;
    return button;
}

// Apply checks the result for null, as a button may have no such child; CaptionButton need not,
// because MakeButton has just added it.
platform::Label* ButtonLabel(platform::Button& button) {
    return button.Find<platform::Label>("Text");
}

// The text is right from the start through key.str(); the component takes over for later language
// changes.
platform::Label* Caption(platform::Element& parent, const std::string& name, UiKey key,
                         int fontSize, Color color) {
    auto* label = Text(parent, name, key.str(), fontSize, color);
    label->AddBehaviour<ChangeLanguageComponent>(key);
    return label;
}

platform::Button* CaptionButton(platform::Element& parent, const std::string& name, UiKey key,
                                Color color, int fontSize, Color textColor) {
    auto* button = MakeButton(parent, name, key.str(), color, fontSize, textColor);
    ButtonLabel(*button)->AddBehaviour<ChangeLanguageComponent>(key);
    return button;
}

platform::Image* Picture(platform::Element& parent, const std::string& name,
                         const std::string& picture) {
    auto* image = parent.Add<platform::Image>(name);
    image->picture = picture;
    return image;
}

// The manager is looked up at the press, not here, so a button can be built before
// GamePlayManager::ins is set, but not pressed.
void PlayTap(platform::Button& button) {
    button.onClick.Add([] { GamePlayManager::ins->PlayEffect(); });
}

// Only the tap sound is attached; the caller adds the handler that closes the dialog.
platform::Button* CloseButton(platform::Element& card) {
    auto* close = card.Add<platform::Button>("CloseButton");
    describe::Put(*close, describe::At({.top = 30, .right = 30, .width = 120, .height = 120}));
    close->ignoreLayout = true;  // the card's corner, whatever the card lays out
    Apply(*close, Look::ROUND_ICON);
    // Has to follow Apply, which fills the disc with kCard.
    close->color = kCardLight;
    auto* icon = Picture(*close, "Icon", "pictures/close");
    describe::Put(*icon, describe::At({.inset = 32}));
    PlayTap(*close);
    return close;
}

// Centred at 115, 125 with a side of 150, it reaches from 40 to 190 across, just short of the 200
// at which the topic screens start their headings.
platform::Button* BackButton(platform::Element& panel) {
    auto* back = panel.Add<platform::Button>("BackButton");
    describe::Put(
        *back, describe::At({.width = 150, .height = 150, .centre = describe::OnCanvas(115, 125)}));
    back->ignoreLayout = true;  // the screen's corner, whatever the screen lays out
    Apply(*back, Look::ROUND_ICON);
    auto* icon = Picture(*back, "Icon", "pictures/back");
    describe::Put(*icon, describe::At({.inset = 33}));
    // Set on the icon alone, so the arrow can turn with the reading direction while the button
    // keeps its place.
    icon->mirrorWithDirection = true;
    PlayTap(*back);
    return back;
}

}  // namespace game::theme
