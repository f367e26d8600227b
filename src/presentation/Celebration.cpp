#include "presentation/Celebration.h"

#include <algorithm>
#include <cmath>

#include "presentation/ButtonSizeHandler.h"

namespace game {

namespace {

constexpr float kTau = 6.2831853f;

// A fixed pseudo-random number in [0, 1) for piece `i`, draw `k`: the same every run.
float Fixed(int i, int k) {
    const float v = std::sin(static_cast<float>(i * 12.9898 + k * 78.233)) * 43758.547f;
    return v - std::floor(v);
}

// Whether a piece centred at (x, y), reaching `reach` from its centre however it turns, touches
// the rounded rectangle `r` (corner radius `radius`).
bool Touches(float x, float y, float reach, const platform::Rect& r, float radius) {
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    const float dx = std::max(std::abs(x - (r.x + r.w / 2)) - (r.w / 2 - radius), 0.f);
    const float dy = std::max(std::abs(y - (r.y + r.h / 2)) - (r.h / 2 - radius), 0.f);
    return std::hypot(dx, dy) - radius < reach;
}

}  // namespace

void Confetti::onShow() {
    if (!layer_) {
        // Above everything the screen holds, and never in the way of a tap.
        layer_ = element()->Add<platform::Element>("Confetti");
        for (int i = 0; i < pieces_; ++i) {
            auto* piece = layer_->Add<platform::Element>();
            piece->overlapsSiblings = true;  // pieces fall through one another
            piece->color = colours_.empty() ? platform::Color{255, 255, 255, 255}
                                            : colours_[static_cast<size_t>(i) % colours_.size()];
            piece->cornerRadius = Fixed(i, 5) < 0.3f ? 100 : 3;
        }
    }
    time_ = 0;
    layer_->SetActive(true);
    Place();
}

void Confetti::onFrame() {
    if (!layer_ || !layer_->IsActiveSelf()) return;
    time_ += clock_.DeltaTime();
    if (time_ > seconds_) {
        layer_->SetActive(false);
        return;
    }
    Place();
}

void Confetti::Place() {
    const float w = platform::kCanvasSize.x;
    // The band's depth in the layer's own places; none without a floor.
    const float band = floor_ ? floor_->rect.y - layer_->rect.y : 0.f;
    const auto& pieces = layer_->Children();
    for (size_t n = 0; n < pieces.size(); ++n) {
        const int i = static_cast<int>(n);
        platform::Element& p = *pieces[n];
        const float size = 18 + 22 * Fixed(i, 1);
        const float speed = 380 + 420 * Fixed(i, 2);
        const float x = w * Fixed(i, 3) + 60 * std::sin(time_ * 2.5f + kTau * Fixed(i, 4));
        // A burst over the upper half at once, then falling through the screen.
        float y = -200 + 1100 * Fixed(i, 6) + speed * time_;
        const float piece = size * 0.6f;
        bool shown = true;
        if (floor_) {
            // Round again from above the band, so the band stays as full as the whole screen
            // would be; a piece reaching past the floor is hidden rather than drawn over it.
            const float span = std::max(band, 0.f) + 200;
            y = -200 + std::fmod(span * Fixed(i, 6) + speed * time_, span);
            shown = y + piece <= band;
        }
        // Each clear element's place, in the layer's own places (both are laid out on the
        // canvas); before its first layout it has none, and no piece is shown.
        for (const platform::Element* clear : clear_) {
            if (!shown) break;
            const platform::Rect& c = clear->rect;
            const platform::Rect local{c.x - layer_->rect.x, c.y - layer_->rect.y, c.w, c.h};
            shown = c.w > 0 && c.h > 0 &&
                    !Touches(x + size / 2, y + piece / 2, std::hypot(size, piece) / 2, local,
                             clear->cornerRadius);
        }
        p.SetAnchors({0, 0}, {0, 0}, {x, y}, {x + size, y + piece});
        p.localEulerAngles.z = 360 * Fixed(i, 7) + 240 * time_ * (Fixed(i, 8) < 0.5f ? -1 : 1);
        // Fades out over the last second.
        const float fade = std::clamp(seconds_ - time_, 0.f, 1.f);
        p.color.a = shown ? static_cast<uint8_t>(235 * fade) : 0;
    }
}

void PopIn::onShow() {
    time_ = 0;
    element()->localScale = {from_, from_, 1};
}

void PopIn::onFrame() {
    if (time_ >= seconds_) return;
    time_ = std::min(seconds_, time_ + clock_.DeltaTime());
    // Ease out with a small overshoot (back easing).
    const float t = time_ / seconds_ - 1;
    const float eased = 1 + t * t * (2.70158f * t + 1.70158f);
    // In the pulse's steps, so a pop-in goes through the same few sizes every time and the
    // renderer's kept rings and copies serve them all (the last step is the size itself).
    const float step = ButtonSizeHandler::SCALE_STEP;
    const float s = std::round((from_ + (1 - from_) * eased) / step) * step;
    element()->localScale = {s, s, 1};
}

}  // namespace game
