#pragma once
#include <string>
#include <utility>

#include "localisation/IChangeLanguage.h"
#include "localisation/LanguageListenerRegistry.h"
#include "platform/host/Screen.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"

namespace game {

// Sets the whole interface's reading direction from the interface language: every screen is
// described left to right and mirrors itself under a Farsi interface. Lives on an element that
// is always shown.
class InterfaceDirection : public platform::Screen, public IChangeLanguage {
  public:
    explicit InterfaceDirection(platform::Element& root) : root_(root) {}
    ~InterfaceDirection() override { DeregisterListener(); }

    void onShow() override {
        RegisterListener();
        UpdateValues();
    }
    void onHide() override { DeregisterListener(); }

    void UpdateValues() override {
        root_.direction = IsFarsi() ? platform::LayoutDirection::RIGHT_TO_LEFT
                                    : platform::LayoutDirection::LEFT_TO_RIGHT;
    }
    void RegisterListener() override { LanguageListenerRegistry::AddListener(this); }
    void DeregisterListener() override { LanguageListenerRegistry::RemoveListener(this); }

  private:
    platform::Element& root_;
};

// A caption or picture that points along the reading direction (a page arrow): it shows
// `leftToRight` or `rightToLeft` (a text, or a picture's path) as the interface reads, since a
// label draws its text as given and a picture is not mirrored.
class DirectionalCaption : public platform::Screen, public IChangeLanguage {
  public:
    DirectionalCaption(std::string leftToRight, std::string rightToLeft)
        : leftToRight_(std::move(leftToRight)), rightToLeft_(std::move(rightToLeft)) {}
    ~DirectionalCaption() override { DeregisterListener(); }

    void onShow() override {
        RegisterListener();
        UpdateValues();
    }
    void onHide() override { DeregisterListener(); }

    void UpdateValues() override {
        const std::string& shown = IsFarsi() ? rightToLeft_ : leftToRight_;
        if (auto* label = dynamic_cast<platform::Label*>(element())) label->text = shown;
        if (auto* image = dynamic_cast<platform::Image*>(element())) image->picture = shown;
    }
    void RegisterListener() override { LanguageListenerRegistry::AddListener(this); }
    void DeregisterListener() override { LanguageListenerRegistry::RemoveListener(this); }

  private:
    std::string leftToRight_, rightToLeft_;
};

}  // namespace game
