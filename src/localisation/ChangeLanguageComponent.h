#pragma once
#include <string>

#include "localisation/IChangeLanguage.h"
#include "localisation/UiKey.h"
#include "platform/host/Screen.h"

namespace game {

// Sits on a platform::Label and shows the interface text of `key`, refreshed whenever it is
// shown and whenever the interface language changes while it is shown.
class ChangeLanguageComponent : public platform::Screen, public IChangeLanguage {
  public:
    ChangeLanguageComponent() = default;
    explicit ChangeLanguageComponent(UiKey k) : key_(k.str()) {}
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
};

}  // namespace game
