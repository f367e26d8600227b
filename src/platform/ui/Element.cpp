/*
 * Runs the interface tree: ownership, lookup, activity, and the onCreate, onShow and onHide hooks
 * of the controllers attached to its elements. Hooks run only in a tree whose root is live, and an
 * element counts as active only if all its ancestors are. Since a hook may change the tree while
 * it is being walked, walks that run hooks work on copied pointer lists and check again before
 * each step. Detached elements go to a graveyard that FlushDestroyed empties, which keeps those
 * copied pointers readable meanwhile.
 */
#include "platform/ui/Element.h"

#include <algorithm>

#include "platform/Context.h"

namespace platform {

namespace {
// Elements detached during a frame; freed between frames so that raw pointers held by a running
// handler stay valid until it returns. Whatever is left ends with the context.
struct Buried {
    std::vector<std::unique_ptr<Element>> elements;
};
std::vector<std::unique_ptr<Element>>& Graveyard() {
    return Context::Require(typeid(Buried)).Value<Buried>().elements;
}
}  // namespace

// A controller not yet attached to an element counts as hidden, and Show and Hide then do nothing.
bool Screen::IsShown() const { return element_ != nullptr && element_->IsActiveInHierarchy(); }
void Screen::Show() {
    if (element_) element_->SetActive(true);
}
void Screen::Hide() {
    if (element_) element_->SetActive(false);
}

Element::Element(std::string n) : name(std::move(n)) {}

Element::~Element() = default;

int Element::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

Element* Element::Root() {
    Element* e = this;
    while (e->parent_) e = e->parent_;
    return e;
}

Element* Element::FindChild(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Walks one name per level: "A/B" looks up "A" here, then "B" from start = 2. A missing name ends
// the walk with null. An empty part is looked up like any other name, so an empty path does not
// return this element.
Element* Element::Find(const std::string& path) const {
    const Element* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
        at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Element*>(at);
}

// A match deep inside an earlier sibling wins over a later direct child.
Element* Element::FindDescendant(const std::string& descendantName) const {
    for (const auto& c : children_) {
        if (c->name == descendantName) return c.get();
        if (Element* deeper = c->FindDescendant(descendantName)) return deeper;
    }
    return nullptr;
}

// Only the topmost element's flag counts, so a subtree stops being live the moment it is detached,
// unless MakeLive was called on its own top element.
bool Element::IsLive() const {
    const Element* e = this;
    while (e->parent_) e = e->parent_;
    return e->live_;
}

bool Element::IsActiveInHierarchy() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->activeSelf_) return false;
    return true;
}

Element* Element::AddChild(std::unique_ptr<Element> child) {
    Element* raw = child.get();
    // Set before the IsLive check below, which climbs through this link.
    raw->parent_ = this;
    ++structureVersion_;
    children_.push_back(std::move(child));
    if (IsLive() && raw->IsActiveInHierarchy()) raw->RunShow();
    return raw;
}

void Element::AttachBehaviour(std::unique_ptr<Screen> behaviour) {
    Screen* raw = behaviour.get();
    raw->element_ = this;
    ++structureVersion_;
    behaviours_.push_back(std::move(behaviour));
    if (IsLive() && IsActiveInHierarchy()) {
        if (!raw->created_) {
            // Marked before the call, so that a hook which triggers another show does not run
            // onCreate twice.
            raw->created_ = true;
            raw->onCreate();
        }
        // onCreate may have hidden the element; onShow then waits for the next RunShow.
        if (!raw->shown_ && IsActiveInHierarchy()) {
            raw->shown_ = true;
            raw->onShow();
        }
    }
}

// Moves ownership from the parent to the graveyard without running hooks; callers run RunHide
// first. An element without a parent is left alone.
void Element::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    ++structureVersion_;
    std::unique_ptr<Element> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    Graveyard().push_back(std::move(owned));
}

void Element::DestroyChildren() {
    std::vector<Element*> doomed;
    // Copied because onHide may add or remove children. Children added during the loop are not in
    // the copy and stay.
    for (auto& c : children_) doomed.push_back(c.get());
    for (Element* c : doomed) {
        // An earlier hook may already have detached this one; its pointer can still be read
        // because the graveyard holds it.
        if (c->parent_ != this) continue;
        if (IsLive() && c->IsActiveInHierarchy()) c->RunHide();
        c->Detach();
    }
}

void Element::Destroy() {
    // Must come before Detach: once the parent link is cut, IsLive no longer reaches the live root
    // and the hooks would be skipped.
    if (IsLive() && IsActiveInHierarchy()) RunHide();
    Detach();
}

void Element::FlushDestroyed() {
    if (!Context::Current()) return;
    // Freeing may destroy controllers whose destructors detach more; loop until quiet.
    while (!Graveyard().empty()) {
        // The batch is moved out first, so that destructors which detach more elements add to the
        // graveyard and not to the list being cleared.
        auto batch = std::move(Graveyard());
        Graveyard().clear();
        batch.clear();
    }
}

void Element::SetActive(bool active) {
    if (activeSelf_ == active) return;
    ++structureVersion_;
    const bool was = IsActiveInHierarchy();
    activeSelf_ = active;
    const bool now = IsActiveInHierarchy();
    // Switching an element under a hidden ancestor changes only its own flag: was and now are both
    // false, so no hook runs until that ancestor is shown.
    if (was == now || !IsLive()) return;
    if (now)
        RunShow();
    else
        RunHide();
}

void Element::SetAnchors(Vec2 min, Vec2 max, Vec2 offMin, Vec2 offMax) {
    anchorMin = min;
    anchorMax = max;
    offsetMin = offMin;
    offsetMax = offMax;
}

bool Element::IsRightToLeft() const {
    // The nearest explicit direction wins, this element's own included; if none is set up to the
    // root, the answer is left to right.
    for (const Element* e = this; e; e = e->parent_) {
        if (e->direction == LayoutDirection::RIGHT_TO_LEFT) return true;
        if (e->direction == LayoutDirection::LEFT_TO_RIGHT) return false;
    }
    return false;
}

// Offsets count from the anchors with y downwards. With size.y = 100 and margin = 20 in a parent
// 1920 tall, TOP_BAR spans y 20 to 120 and BOTTOM_BAR 1800 to 1900.
void Element::SetPreset(AnchorPreset preset, Vec2 size, float margin) {
    switch (preset) {
        case AnchorPreset::FILL:
            SetAnchors({0, 0}, {1, 1}, {margin, margin}, {-margin, -margin});
            break;
        case AnchorPreset::TOP_BAR:
            SetAnchors({0, 0}, {1, 0}, {margin, margin}, {-margin, margin + size.y});
            break;
        case AnchorPreset::BOTTOM_BAR:
            SetAnchors({0, 1}, {1, 1}, {margin, -margin - size.y}, {-margin, -margin});
            break;
        case AnchorPreset::CENTRED_CARD:
            SetCentered({0.5f, 0.5f}, size);
            break;
    }
}

void Element::SetCentered(Vec2 anchor, Vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    offsetMin = {-size.x / 2, -size.y / 2};
    offsetMax = {size.x / 2, size.y / 2};
}

// The subtree rooted here has just become active. Children come first, so that by the time a
// screen's controller runs its onShow the labels and views inside it have refreshed themselves
// and whatever the controller sets (texts, font sizes) is what stays. A hook may hide or destroy
// parts of the tree; every step re-checks.
void Element::RunShow() {
    std::vector<Element*> kids;
    for (auto& c : children_) kids.push_back(c.get());
    for (Element* c : kids) {
        if (c->parent_ != this || !IsActiveInHierarchy()) continue;
        if (c->activeSelf_) c->RunShow();
    }
    // Collected after the children have run, so controllers their hooks attached here are
    // included; the flags below keep those already shown from running twice.
    std::vector<Screen*> own;
    for (auto& b : behaviours_) own.push_back(b.get());
    for (Screen* b : own) {
        // Once a hook has hidden this element, the remaining controllers stay unshown and get
        // their turn at the next show.
        if (!IsActiveInHierarchy()) return;
        if (!b->created_) {
            b->created_ = true;
            b->onCreate();
        }
        if (!b->shown_ && IsActiveInHierarchy()) {
            b->shown_ = true;
            b->onShow();
        }
    }
}

// Opposite order to RunShow: controllers first, then children, so onHide runs before the parts
// inside are hidden. Inactive children are visited too, but shown_ limits onHide to controllers
// that had their onShow. Under SetActive the element is already inactive when this runs, under
// Destroy still active.
void Element::RunHide() {
    std::vector<Screen*> own;
    for (auto& b : behaviours_) own.push_back(b.get());
    for (Screen* b : own) {
        if (b->shown_) {
            // Cleared before the call, so a hook that hides the element again does not get a
            // second onHide.
            b->shown_ = false;
            b->onHide();
        }
    }
    std::vector<Element*> kids;
    for (auto& c : children_) kids.push_back(c.get());
    for (Element* c : kids) {
        if (c->parent_ != this) continue;
        c->RunHide();
    }
}

}  // namespace platform
