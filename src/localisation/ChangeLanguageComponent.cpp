/*
 * Keeps a label's caption in the interface language while the label is on screen. onShow joins the
 * listener registry and fills the label at once, so a language change made while it was hidden is
 * picked up then. onHide leaves the registry again, and UpdateValues does the same refresh for
 * both the show and a language change.
 */
#include "localisation/ChangeLanguageComponent.h"

#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"

namespace game {

// The registry holds bare pointers, so a component destroyed while still shown must leave it here;
// leaving twice does no harm.
ChangeLanguageComponent::~ChangeLanguageComponent() { DeregisterListener(); }

void ChangeLanguageComponent::onShow() {
    RegisterListener();
    UpdateValues();
}

void ChangeLanguageComponent::onHide() { DeregisterListener(); }

void ChangeLanguageComponent::UpdateValues() {
    auto* label = dynamic_cast<platform::Label*>(element());
    // An element that is not a label is left alone.
    if (!label) return;
    const std::string text = UILocalizationManager::ins->GetAppropriateText(UiKey::AtRunTime(key_));
    if (ownSize_)
        ApplyCaptionSize(label, *ownSize_);
    else if (PreferenceManager::GetShouldUpdate())
        ApplyCaptionSize(label, kStandardCaptionSize);
    label->text = text;
}

void ChangeLanguageComponent::RegisterListener() { LanguageListenerRegistry::AddListener(this); }

void ChangeLanguageComponent::DeregisterListener() {
    LanguageListenerRegistry::RemoveListener(this);
}

}  // namespace game
