/*
 * Gathers the controllers of active elements and drives their callbacks, at the start and then
 * frame by frame. Handlers may hide or destroy screens midway, so each gathered pointer carries a
 * liveness token and is checked again just before its callback. Frame calls Start itself when that
 * has not happened yet.
 */
#include "platform/ui/Host.h"

#include <memory>
#include <vector>

#include "platform/ui/Layout.h"

namespace platform {

void Host::CollectActive(Element& e, std::vector<Live>& out) {
    if (!e.IsActiveSelf()) return;
    for (const auto& b : e.Behaviours()) out.push_back({b.get(), b->AliveToken()});
    for (const auto& c : e.Children()) CollectActive(*c, out);
}

// The token is read first: the shared pointer keeps it readable, while l.screen may dangle once it
// says false.
bool Host::StillActive(const Live& l) { return *l.alive && l.screen->IsShown(); }

void Host::Start() {
    if (started_) return;
    started_ = true;
    std::vector<Live> active;
    CollectActive(root_, active);
    root_.MakeLive();
    for (const Live& l : active) {
        if (!StillActive(l) || l.screen->created_) continue;
        l.screen->created_ = true;
        l.screen->onCreate();
    }
    // A separate pass, so that the onCreate calls above are done before the first onShow here.
    for (const Live& l : active) {
        if (!StillActive(l) || l.screen->shown_) continue;
        l.screen->shown_ = true;
        l.screen->onShow();
    }
}

void Host::Frame(float seconds) {
    if (!started_) Start();
    clock_.Advance(seconds);
    // Gathered again only when the tree changed: a screen of thousands of tiles would pay for
    // walking them all every frame.
    if (activeVersion_ != Element::StructureVersion() || !activeKnown_) {
        active_.clear();
        CollectActive(root_, active_);
        activeVersion_ = Element::StructureVersion();
        // Without this flag a first version of 0 would equal the initial activeVersion_ and the
        // list would stay empty.
        activeKnown_ = true;
    }
    const std::vector<Live>& active = active_;  // only rebuilt here, before the next frame
    for (const Live& l : active) {
        if (!StillActive(l) || l.screen->firstFrameDone_) continue;
        l.screen->firstFrameDone_ = true;
        l.screen->onFirstFrame();
    }
    for (const Live& l : active)
        if (StillActive(l)) l.screen->onFrame();
    scheduler_.Advance(seconds);
    Element::FlushDestroyed();
    LayoutTree(root_, {0, 0, canvasSize_.x, canvasSize_.y});
    ++frames_;
}

}  // namespace platform
