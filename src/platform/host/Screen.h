#pragma once
#include <memory>

namespace platform {

class Element;

// A controller attached to an element of the interface tree. The host calls its hooks:
// - onCreate: once, the first time the element is active in the tree (at scene start for the
//   elements active then, otherwise at their first show);
// - onShow: every time the element becomes active, the first time included; on the first
//   activation after onCreate and before onFirstFrame;
// - onFirstFrame: once, before the first frame in which the element is active;
// - onHide: every time the element stops being active (also when it is destroyed while active);
// - onFrame: once per frame while the element is active.
// Showing and hiding run the hooks at once, inside the SetActive call. An inactive controller
// gets no hooks and no frames, but its methods can still be called directly.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() { *alive_ = false; }

    virtual void onCreate() {}
    virtual void onShow() {}
    virtual void onFirstFrame() {}
    virtual void onHide() {}
    virtual void onFrame() {}

    // The element this controller sits on.
    Element* element() const { return element_; }
    // True while the element is active in the tree.
    bool IsShown() const;
    // Shows or hides the element this controller sits on.
    void Show();
    void Hide();

    // Watch token: false once this object is destroyed. The host uses it to skip controllers
    // that a hook destroyed during the same walk.
    std::shared_ptr<const bool> AliveToken() const { return alive_; }

private:
    friend class Element;
    friend class Host;
    Element* element_ = nullptr;
    bool created_ = false;
    bool shown_ = false;
    bool firstFrameDone_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
