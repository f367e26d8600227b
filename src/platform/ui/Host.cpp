#include "platform/ui/Host.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"

namespace platform {

void Host::CollectActive(Element& e, std::vector<Live>& out, bool inViewOnly) {
    if (!e.IsActiveSelf()) return;
    for (const auto& b : e.Behaviours()) out.push_back({b.get(), b->AliveToken()});
    const auto [first, end] =
        inViewOnly ? ChildrenInView(e) : std::pair<size_t, size_t>{0, e.ChildCount()};
    for (size_t i = first; i < end; ++i) CollectActive(*e.Child(i), out, inViewOnly);
}

bool Host::Shown(const Live& l) { return *l.alive && l.screen->IsShown(); }

bool Host::StillActive(const Live& l) const {
    return *l.alive && (Element::StructureVersion() == activeVersion_ || l.screen->IsShown());
}

void Host::Gather() {
    const bool structure = activeVersion_ != Element::StructureVersion() || !activeKnown_;
    if (structure) {
        // Only those that have not had their first frame; they drop out once they have.
        waiting_.clear();
        std::vector<Live> all;
        CollectActive(root_, all, false);
        for (const Live& l : all)
            if (!l.screen->firstFrameDone_) waiting_.push_back(l);
    }
    if (structure || viewVersion_ != PageScrollList::ViewVersion()) {
        framed_.clear();
        CollectActive(root_, framed_, true);
    }
    activeVersion_ = Element::StructureVersion();
    viewVersion_ = PageScrollList::ViewVersion();
    activeKnown_ = true;
}

void Host::Start() {
    if (started_) return;
    started_ = true;
    std::vector<Live> active;
    CollectActive(root_, active, false);
    root_.MakeLive();
    for (const Live& l : active) {
        if (!Shown(l) || l.screen->created_) continue;
        l.screen->created_ = true;
        l.screen->onCreate();
    }
    for (const Live& l : active) {
        if (!Shown(l) || l.screen->shown_) continue;
        l.screen->shown_ = true;
        l.screen->onShow();
    }
}

void Host::Frame(float seconds) {
    if (!started_) Start();
    clock_.Advance(seconds);
    // Gathered again only when the tree changed: a screen of thousands of tiles would pay for
    // walking them all every frame.
    Gather();
    // Only rebuilt here, before the next frame; a hook that switches elements makes the ones
    // after it check their element.
    for (const Live& l : waiting_) {
        if (!StillActive(l) || l.screen->firstFrameDone_) continue;
        l.screen->firstFrameDone_ = true;
        l.screen->onFirstFrame();
    }
    std::erase_if(waiting_, [](const Live& l) { return !*l.alive || l.screen->firstFrameDone_; });
    for (const Live& l : framed_)
        if (StillActive(l)) l.screen->onFrame();
    scheduler_.Advance(seconds);
    Element::FlushDestroyed();
    LayoutTree(root_, {0, 0, canvasSize_.x, canvasSize_.y});
    ++frames_;
}

}  // namespace platform
