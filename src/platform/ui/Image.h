#pragma once
#include <string>

#include "platform/ui/Element.h"

namespace platform {

// Shows a picture addressed by its resource path without extension ("pictures/clock").
class Image : public Element {
public:
    explicit Image(std::string n = "") : Element(std::move(n)) {}
    std::string picture;
    Color tint{255, 255, 255, 255};
    bool preserveAspect = true;
    // A picture that points somewhere (a back arrow) is drawn mirrored under right-to-left.
    bool mirrorWithDirection = false;
};

}  // namespace platform
