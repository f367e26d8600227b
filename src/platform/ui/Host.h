#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/FrameClock.h"
#include "platform/host/Scheduler.h"
#include "platform/ui/Element.h"

namespace platform {

// Runs a built scene: starts it (onCreate of every active controller, then onShow of those not
// shown yet) and then one frame after another.
class Host {
public:
    Host(Element& root, FrameClock& clock, Scheduler& scheduler, Vec2 canvasSize = kCanvasSize)
        : root_(root), clock_(clock), scheduler_(scheduler), canvasSize_(canvasSize) {}

    // Scene load.
    void Start();
    bool Started() const { return started_; }
    // One frame of `seconds`: onFirstFrame of controllers newly active, onFrame of every active
    // controller, then the scheduler's due calls, freeing destroyed elements and a layout pass.
    void Frame(float seconds);
    int FrameCount() const { return frames_; }

private:
    Element& root_;
    FrameClock& clock_;
    Scheduler& scheduler_;
    Vec2 canvasSize_;
    bool started_ = false;
    int frames_ = 0;
    // The active tree's controllers as last gathered, with the tree's version then: those still
    // waiting for their first frame, and those that get frames. Items of a page list on pages
    // out of view get no frames (a list of thousands of topics would pay for each every frame);
    // they get them again when their page comes into view.
    struct Live {
        Screen* screen;
        std::shared_ptr<const bool> alive;
    };
    std::vector<Live> waiting_, framed_;
    uint64_t activeVersion_ = 0, viewVersion_ = 0;
    bool activeKnown_ = false;
    void Gather();
    static void CollectActive(Element& e, std::vector<Live>& out, bool inViewOnly);
    // Whether the controller's element is still active: known without walking up the tree
    // while nothing has been switched since the gathering.
    bool StillActive(const Live& l) const;
    static bool Shown(const Live& l);
};

}  // namespace platform
