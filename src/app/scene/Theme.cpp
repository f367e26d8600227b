#include "app/scene/Theme.h"

#include "app/GamePlayManager.h"
#include "localisation/ChangeLanguageComponent.h"

namespace game::theme {

platform::Element* ScreenPanel(platform::Element& root, const std::string& name, Color background) {
    auto* panel = root.Add<platform::Element>(name);
    panel->color = background;
    panel->raycastTarget = true;  // a screen covers what lies beneath it
    panel->SetActive(false);
    return panel;
}

platform::Element* DialogCard(platform::Element& dialog, float width, float height) {
    dialog.color = kDim;
    dialog.raycastTarget = true;
    auto* card = dialog.Add<platform::Element>("Card");
    card->SetCentered({0.5f, 0.5f}, {width, height});
    card->color = kCard;
    card->cornerRadius = 48;
    card->outlineColor = kCardLight;
    card->outlineWidth = 4;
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

platform::Button* MakeButton(platform::Element& parent, const std::string& name,
                             const std::string& caption, Color color, int fontSize,
                             Color textColor) {
    auto* button = parent.Add<platform::Button>(name);
    button->color = color;
    button->cornerRadius = 40;
    auto* label = Text(*button, "Text", caption, fontSize, textColor);
    label->SetAnchors({0, 0}, {1, 1}, {24, 8}, {-24, -8});
    label->bold = true;
    label->minFontSize = fontSize / 2;
    return button;
}

platform::Label* ButtonLabel(platform::Button& button) {
    return button.Find<platform::Label>("Text");
}

platform::Label* Caption(platform::Element& parent, const std::string& name, const std::string& key,
                         int fontSize, Color color) {
    auto* label = Text(parent, name, key, fontSize, color);
    label->AddBehaviour<ChangeLanguageComponent>()->key = key;
    return label;
}

platform::Button* CaptionButton(platform::Element& parent, const std::string& name,
                                const std::string& key, Color color, int fontSize,
                                Color textColor) {
    auto* button = MakeButton(parent, name, key, color, fontSize, textColor);
    ButtonLabel(*button)->AddBehaviour<ChangeLanguageComponent>()->key = key;
    return button;
}

platform::Image* Picture(platform::Element& parent, const std::string& name,
                         const std::string& picture) {
    auto* image = parent.Add<platform::Image>(name);
    image->picture = picture;
    return image;
}

void PlayTap(platform::Button& button) {
    button.onClick.Add([] {
        GamePlayManager::ins->PlayEffect();
    });
}

platform::Button* BackButton(platform::Element& panel) {
    auto* back = panel.Add<platform::Button>("BackButton");
    At(back, 115, 125, 150, 150);
    back->color = kCard;
    back->outlineColor = kCardLight;
    back->outlineWidth = 4;
    back->cornerRadius = 75;
    auto* icon = Picture(*back, "Icon", "pictures/back");
    icon->SetAnchors({0, 0}, {1, 1}, {33, 33}, {-33, -33});
    icon->mirrorWithDirection = true;
    PlayTap(*back);
    return back;
}

}  // namespace game::theme
