#pragma once
#include <vector>

#include "platform/host/FrameClock.h"
#include "platform/host/Screen.h"
#include "platform/ui/Element.h"

namespace game {

// Confetti falling over the element it sits on, from every show for `seconds`: pieces of the
// palette that drift, sway and spin. The pieces are made once, with fixed starting places, so a
// moment always looks the same and costs no allocation after the first show. Given a `floor`,
// the pieces fall only in the band above that element's top, over and over, and never below it.
// No piece is shown over any of the `clear` elements (their rounded shapes): what is written on
// them keeps its gaps, so a piece between two words never reads as a letter joining them.
class Confetti : public platform::Screen {
  public:
    Confetti(const platform::FrameClock& clock, std::vector<platform::Color> colours,
             int pieces = 60, float seconds = 4, const platform::Element* floor = nullptr,
             std::vector<const platform::Element*> clear = {})
        : clock_(clock),
          colours_(std::move(colours)),
          pieces_(pieces),
          seconds_(seconds),
          floor_(floor),
          clear_(std::move(clear)) {}
    void onShow() override;
    void onFrame() override;

  private:
    void Place();
    const platform::FrameClock& clock_;
    std::vector<platform::Color> colours_;
    int pieces_;
    float seconds_;
    const platform::Element* floor_;
    std::vector<const platform::Element*> clear_;
    float time_ = 0;
    platform::Element* layer_ = nullptr;
};

// Pops its element in at every show: from a smaller size up past its own and back, in a
// fraction of a second.
class PopIn : public platform::Screen {
  public:
    explicit PopIn(const platform::FrameClock& clock, float from = 0.4f, float seconds = 0.45f)
        : clock_(clock), from_(from), seconds_(seconds) {}
    void onShow() override;
    void onFrame() override;

  private:
    const platform::FrameClock& clock_;
    float from_, seconds_;
    float time_ = 0;
};

}  // namespace game
