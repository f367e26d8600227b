#pragma once
#include <optional>
#include <string>

#include "localisation/CaptionSize.h"
#include "localisation/IChangeLanguage.h"
#include "localisation/UiKeyType.h"
#include "platform/host/Screen.h"

namespace game {

// Sits on a platform::Label and shows the interface text of `key`, refreshed whenever it is
// shown and whenever the interface language changes while it is shown. Its size is the one the
// screen gives it, or else the standard one, which the settings screen holds back while it is up
// (PreferenceManager::GetShouldUpdate).
class ChangeLanguageComponent : public platform::Screen, public IChangeLanguage {
  public:
    ChangeLanguageComponent() = default;
    explicit ChangeLanguageComponent(UiKey k) : key_(k.str()) {}
    ChangeLanguageComponent(UiKey k, CaptionSize own) : key_(k.str()), ownSize_(own) {}
    ~ChangeLanguageComponent() override;

    // The key shown; set only from a UiKey, so a literal one was checked when it compiled.
    const std::string& key() const { return key_; }
    void SetKey(UiKey k) { key_ = k.str(); }

    void onShow() override;
    void onHide() override;

    void UpdateValues() override;
    void RegisterListener() override;
    void DeregisterListener() override;

  private:
    std::string key_;
    std::optional<CaptionSize> ownSize_;
};

}  // namespace game
