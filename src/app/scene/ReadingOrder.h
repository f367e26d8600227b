#pragma once
#include <initializer_list>

#include "localisation/IChangeLanguage.h"
#include "localisation/LanguageListenerRegistry.h"
#include "platform/host/Screen.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"

namespace game {

// Mirrors its element within the parent while the interface reads right to left (Farsi): the
// screens are built for left-to-right reading, and each part of a row that carries this stands
// at the opposite side instead, a label with its alignment flipped too, so that the row's first
// part comes first for a Farsi reader. Applied at every show and at language changes while shown.
// Attach it after the element is placed.
class ReadingOrder : public platform::Screen, public IChangeLanguage {
  public:
    ~ReadingOrder() override { DeregisterListener(); }

    void onShow() override {
        RegisterListener();
        UpdateValues();
    }
    void onHide() override { DeregisterListener(); }

    void UpdateValues() override {
        const bool rightToLeft = PreferenceManager::GetActiveLanguage() == "Farsi";
        if (rightToLeft != mirrored_) Flip();
    }
    void RegisterListener() override { LanguageListenerRegistry::AddListener(this); }
    void DeregisterListener() override { LanguageListenerRegistry::RemoveListener(this); }

  private:
    // Its own inverse: flipping twice gives the built placement back.
    void Flip() {
        platform::Element& e = *element();
        const float anchorLeft = e.anchorMin.x;
        e.anchorMin.x = 1 - e.anchorMax.x;
        e.anchorMax.x = 1 - anchorLeft;
        const float offsetLeft = e.offsetMin.x;
        e.offsetMin.x = -e.offsetMax.x;
        e.offsetMax.x = -offsetLeft;
        if (auto* label = dynamic_cast<platform::Label*>(&e)) {
            if (label->align == platform::HAlign::LEFT)
                label->align = platform::HAlign::RIGHT;
            else if (label->align == platform::HAlign::RIGHT)
                label->align = platform::HAlign::LEFT;
        }
        mirrored_ = !mirrored_;
    }

    bool mirrored_ = false;
};

// Gives every part of a row the reading order.
inline void FollowReadingOrder(std::initializer_list<platform::Element*> parts) {
    for (platform::Element* part : parts)
        if (part) part->AddBehaviour<ReadingOrder>();
}

}  // namespace game
