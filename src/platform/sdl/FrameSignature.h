#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ui/Element.h"

namespace platform::sdl {

// Everything that decides the picture of a frame, written out byte for byte: the output and
// for every active element, in drawing order, its type, laid-out rect, scale, rotation, pivot,
// look and widget state (text, value, pressed, on, focus, scroll...). Two frames with equal
// signatures draw the same pixels, so SdlRenderer shows its kept picture instead of drawing the
// second one. The bytes are compared whole rather than hashed: no collision can ever leave a
// stale picture, and a screen of a few hundred elements takes a few microseconds either way.
// Whatever SdlRenderer::DrawSelf reads must be described here.
class FrameSignature {
  public:
    void Clear() { bytes_.clear(); }
    template <typename T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Put(const std::string& text) {
        Put(text.size());
        bytes_ += text;
    }
    // The element's own look and state; its active children follow, then End.
    void Begin(const Element& e);
    void End() { Put('/'); }
    // Where the last label's text was written (its length first), or npos.
    size_t TextAt() const { return textAt_; }

    // Whether two elements' own bytes differ at most in their outline's colour and width; with
    // the width each gives.
    static bool OnlyOutlineDiffers(std::string_view now, std::string_view then, float* nowWidth,
                                   float* thenWidth);

    bool operator==(const FrameSignature&) const = default;
    size_t Size() const { return bytes_.size(); }
    std::string_view Slice(size_t begin, size_t end) const {
        return std::string_view(bytes_).substr(begin, end - begin);
    }
    void Swap(FrameSignature& other) { bytes_.swap(other.bytes_); }

  private:
    std::string bytes_;
    size_t textAt_ = std::string::npos;
};

}  // namespace platform::sdl
