/*
 * Turns one element of the interface tree into raw bytes, so that two frames can be compared by
 * comparing their bytes. Begin appends a fixed block of common fields first and then whatever the
 * element's concrete type adds. OnlyOutlineDiffers relies on that fixed block: it finds the
 * outline by byte offset in two such slices, so the constants and the order of writes in Begin
 * must change together.
 */
#include "platform/sdl/FrameSignature.h"

#include <cstring>
#include <typeinfo>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace platform::sdl {

namespace {

// Where Begin puts the outline: after the type, rect, pivot, scale, rotation, colour and radius.
constexpr size_t kOutlineAt = sizeof(size_t) + sizeof(Element::rect) + sizeof(Element::pivot) +
                              sizeof(Element::localScale) + sizeof(Element::localEulerAngles) +
                              sizeof(Element::color) + sizeof(Element::cornerRadius);
constexpr size_t kWidthAt = kOutlineAt + sizeof(Element::outlineColor);
constexpr size_t kOutlineEnd = kWidthAt + sizeof(Element::outlineWidth);

}  // namespace

// True for identical slices too, since it only rules out differences outside the outline. On false
// the two widths are left unwritten.
bool FrameSignature::OnlyOutlineDiffers(std::string_view now, std::string_view then,
                                        float* nowWidth, float* thenWidth) {
    // The length check comes first: it keeps the offsets below inside both slices, where substr
    // would otherwise throw. The tail after the outline holds clipChildren and the widget state,
    // so a changed caption of equal length still gives false.
    if (now.size() != then.size() || now.size() < kOutlineEnd ||
        now.substr(0, kOutlineAt) != then.substr(0, kOutlineAt) ||
        now.substr(kOutlineEnd) != then.substr(kOutlineEnd))
        return false;
    // Copied rather than cast, because fields are packed without padding and the width may sit at
    // an unaligned address.
    std::memcpy(nowWidth, now.data() + kWidthAt, sizeof(float));
    std::memcpy(thenWidth, then.data() + kWidthAt, sizeof(float));
    return true;
}

void FrameSignature::Begin(const Element& e) {
    const std::type_info& type = typeid(e);
    // Reset for each element, so an offset from an earlier label is not taken for this one's.
    textAt_ = std::string::npos;
    Put(type.hash_code());
    Put(e.rect);
    Put(e.pivot);
    Put(e.localScale);
    Put(e.localEulerAngles);
    Put(e.color);
    Put(e.cornerRadius);
    Put(e.outlineColor);
    Put(e.outlineWidth);
    Put(e.clipChildren);
    // Compares the exact type, so a class derived from Element goes on to the casts. These are
    // separate ifs: an element matching several types writes each matching block.
    if (type == typeid(Element)) return;  // most of a screen; nothing more to say

    if (auto* label = dynamic_cast<const Label*>(&e)) {
        textAt_ = bytes_.size();
        Put(label->text);
        Put(label->fontSize);
        Put(label->minFontSize);
        Put(label->textColor);
        Put(label->ShownAlign());
        Put(label->verticalAlign);
        Put(label->wrap);
        Put(label->bold);
        Put(label->balanced);
    }
    if (auto* image = dynamic_cast<const Image*>(&e)) {
        Put(image->picture);
        Put(image->tint);
        Put(image->preserveAspect);
        // Combined into one flag, so a change of direction alters the bytes only of images that
        // mirror.
        Put(image->mirrorWithDirection && image->IsRightToLeft());
    }
    if (auto* button = dynamic_cast<const Button*>(&e)) {
        Put(button->interactable);
        Put(button->pressed);
        Put(button->pressedColor);
    }
    if (auto* toggle = dynamic_cast<const Toggle*>(&e)) {
        Put(toggle->interactable);
        Put(toggle->IsOn());
        Put(toggle->onColor);
        Put(toggle->offColor);
    }
    if (auto* slider = dynamic_cast<const Slider*>(&e)) {
        Put(slider->interactable);
        Put(slider->NormalizedValue());
        Put(slider->IsRightToLeft());
        Put(slider->fillColor);
        Put(slider->handleColor);
    }
    if (auto* dropdown = dynamic_cast<const Dropdown*>(&e)) {
        Put(dropdown->interactable);
        Put(dropdown->expanded);
        Put(dropdown->IsRightToLeft());
        Put(dropdown->Value());
        Put(dropdown->options.size());
        for (size_t i = 0; i < dropdown->options.size(); ++i)
            Put(dropdown->ShownText(static_cast<int>(i)));
        Put(dropdown->fontSize);
        Put(dropdown->textColor);
        Put(dropdown->listColor);
    }
    if (auto* field = dynamic_cast<const InputField*>(&e)) {
        Put(field->interactable);
        Put(field->Text());
        Put(field->placeholder);
        Put(field->fontSize);
        Put(field->textColor);
        Put(field->placeholderColor);
        Put(field->IsFocused());
    }
    if (auto* pages = dynamic_cast<const PageScrollList*>(&e)) {
        // Turning a page changes these bytes even when the list's own rect and colours stay the
        // same.
        Put(pages->LaidOutPages());  // the dots under the list
        Put(pages->CurrentPage());
    }
}

}  // namespace platform::sdl
