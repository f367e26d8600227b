#pragma once
#include "platform/ui/Element.h"

namespace platform {

// A 2D affine map on the canvas: x' = a x + c y + tx, y' = b x + d y + ty (y downwards). Elements
// are laid out unscaled; their localScale and z rotation (and their ancestors') become one of
// these, so drawing and hit testing agree on where a scaled or tilted element is.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map applied after `inner`.
    Affine operator*(const Affine& inner) const;
    Affine Inverse() const;
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // Scale and translation only, no mirroring: rectangles stay upright rectangles.
    bool IsUpright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    float ScaleX() const;
    float ScaleY() const;

    // The element's own scale and z rotation about its pivot (Unity's counter-clockwise degrees).
    static bool HasLocal(const Element& e);
    static Affine Local(const Element& e);
    // Local maps of the element and all its ancestors.
    static Affine World(const Element& e);
};

// Axis-aligned bounds of a rectangle under a map.
Rect Bounds(const Rect& r, const Affine& m);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace platform
