#pragma once
#include <string>

#include "localisation/IChangeLanguage.h"
#include "platform/host/Screen.h"

namespace game {

// Sits on a platform::Label and shows the interface text of `key`, refreshed whenever it is
// shown and whenever the interface language changes while it is shown.
class ChangeLanguageComponent : public platform::Screen, public IChangeLanguage {
  public:
    explicit ChangeLanguageComponent(std::string k = "") : key(std::move(k)) {}
    ~ChangeLanguageComponent() override;

    std::string key;

    void onShow() override;
    void onHide() override;

    void UpdateValues() override;
    void RegisterListener() override;
    void DeregisterListener() override;
};

}  // namespace game
