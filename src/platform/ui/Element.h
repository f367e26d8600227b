#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace platform {

// How a container places its children: NONE leaves them to their anchors; a VERTICAL column
// stacks them downwards, a HORIZONTAL row side by side in reading order.
enum class LayoutKind { NONE, VERTICAL, HORIZONTAL };
// Where children sit along an axis of a row or column; FILL stretches across it.
enum class BoxAlign { START, CENTER, END, FILL };
// Which way an element's children read. INHERITED takes the parent's; a right-to-left element
// mirrors its children's places (anchors, offsets, rows, label alignment, slider fill, page
// order). LEFT_TO_RIGHT marks what must not mirror inside a right-to-left interface (digits).
enum class LayoutDirection { INHERITED, LEFT_TO_RIGHT, RIGHT_TO_LEFT };
// Named ways to anchor an element in its parent.
enum class AnchorPreset { FILL, TOP_BAR, BOTTOM_BAR, CENTRED_CARD };

// A node of the retained interface tree. The parent owns its children; later siblings draw
// above earlier ones. Everyone else keeps plain pointers, wired once when the scene is built.
class Element {
  public:
    explicit Element(std::string name = "");
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    std::string name;

    // --- tree ---
    Element* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Element* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }
    int SiblingIndex() const;
    Element* Root();
    Element* FindChild(const std::string& childName) const;  // direct children only
    // Slash-separated path of child names below this element ("Controls/CorrectButton").
    Element* Find(const std::string& path) const;
    // First element of that name anywhere below, depth first.
    Element* FindDescendant(const std::string& descendantName) const;
    template <typename T>
    T* Find(const std::string& path) const {
        return dynamic_cast<T*>(Find(path));
    }

    // Makes a new element as the last child and returns it. If the parent is active in a started
    // tree, the new element's controllers get onCreate and onShow inside this call.
    template <typename T = Element, typename... A>
    T* Add(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        AddChild(std::move(owned));
        return raw;
    }
    Element* AddChild(std::unique_ptr<Element> child);
    // Destroys every child. Safe from a handler of one of those children: they are detached at
    // once (getting onHide) and freed only between frames.
    void DestroyChildren();
    // Detaches this element from its parent and frees it between frames.
    void Destroy();
    // Frees what DestroyChildren and Destroy detached; the host calls it between frames.
    static void FlushDestroyed();
    // Changes whenever any tree gains or loses an element or a controller, or an element is
    // switched on or off, so what is gathered from a tree can be kept until then.
    static uint64_t StructureVersion() { return structureVersion_; }

    // --- activity ---
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    // The root of a built scene is made live once; before that SetActive runs no hooks.
    void MakeLive() { live_ = true; }
    bool IsLive() const;

    // --- controllers ---
    template <typename T, typename... A>
    T* AddBehaviour(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        AttachBehaviour(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Screen>>& Behaviours() const { return behaviours_; }

    // --- layout, in canvas units (y downwards) ---
    // The rectangle is parentMin + anchorMin * parentSize + offsetMin to
    // parentMin + anchorMax * parentSize + offsetMax; scale and rotation turn about the pivot.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    Vec2 offsetMin{0, 0}, offsetMax{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{0, 0, 0};
    // Height in a column (width in a row) this element takes inside its container.
    float preferredSize = 0;
    // Width in a column (height in a row); 0 takes the container's whole breadth.
    float preferredCross = 0;
    // Inside a row or column: the room kept round this element, and its share of the length the
    // fixed sizes leave over (0: it keeps its preferred size).
    Margins margin;
    float stretch = 0;
    // Left to its anchors even inside a row or column (a close control in a card's corner).
    bool ignoreLayout = false;
    LayoutKind layout = LayoutKind::NONE;
    float spacing = 0;
    float padding = 0;
    // Packing of a row's or column's children along it, and their place across it.
    BoxAlign mainAlign = BoxAlign::START;
    BoxAlign crossAlign = BoxAlign::FILL;
    LayoutDirection direction = LayoutDirection::INHERITED;
    // Whether this element's children read right to left, from the nearest set direction up.
    bool IsRightToLeft() const;

    void SetAnchors(Vec2 min, Vec2 max, Vec2 offMin = {0, 0}, Vec2 offMax = {0, 0});
    // Fixed-size element centred on an anchor point of the parent.
    void SetCentered(Vec2 anchor, Vec2 size);
    // FILL: the parent less `margin` all round (size unused). TOP_BAR / BOTTOM_BAR: full width,
    // size.y tall, `margin` in from that edge and the sides. CENTRED_CARD: size, centred.
    void SetPreset(AnchorPreset preset, Vec2 size = {0, 0}, float margin = 0);

    // Rectangle computed by the last layout pass (before scale and rotation).
    Rect rect;

    // --- look ---
    Color color{0, 0, 0, 0};  // background fill; alpha 0 draws nothing
    float cornerRadius = 0;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    // Whether the element takes pointer input (and blocks what lies beneath it).
    bool raycastTarget = false;
    // Children are clipped to this element's rectangle.
    bool clipChildren = false;
    // Laid over its siblings by design (a badge on a tile, confetti over a screen), where
    // siblings otherwise keep clear of one another.
    bool overlapsSiblings = false;

  protected:
    void AttachBehaviour(std::unique_ptr<Screen> behaviour);

  private:
    friend class Host;
    void RunShow();
    void RunHide();
    void Detach();

    static inline uint64_t structureVersion_ = 0;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Screen>> behaviours_;
    Element* parent_ = nullptr;
    bool activeSelf_ = true;
    bool live_ = false;
};

}  // namespace platform
