#pragma once

namespace game {

// Something shown that follows the interface language.
class IChangeLanguage {
  public:
    virtual ~IChangeLanguage() = default;
    virtual void UpdateValues() = 0;
    virtual void RegisterListener() = 0;
    virtual void DeregisterListener() = 0;
};

}  // namespace game
