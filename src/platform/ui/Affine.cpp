/*
 * Builds the maps that place scaled and rotated elements on the canvas, and the rectangle helpers
 * that go with them. Local makes one element's map about its pivot from the rect of the last
 * layout pass, so layout must have run first. World chains these maps up the parent links.
 */
#include "platform/ui/Affine.h"

#include <algorithm>
#include <cmath>

namespace platform {

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-8f) return {0, 0, 0, 0, -1e9f, -1e9f};  // collapsed: hits nothing
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted linear part, so that applying the map and
    // then its inverse returns the starting point.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Length of the mapped x unit vector, so rotation does not change it and mirroring does not make
// it negative.
float Affine::ScaleX() const { return std::hypot(a, b); }
float Affine::ScaleY() const { return std::hypot(c, d); }

bool Affine::HasLocal(const Element& e) {
    return e.localScale.x != 1 || e.localScale.y != 1 || e.localEulerAngles.z != 0;
}

Affine Affine::Local(const Element& e) {
    if (!HasLocal(e)) return {};
    const float px = e.rect.x + e.pivot.x * e.rect.w;
    const float py = e.rect.y + e.pivot.y * e.rect.h;
    // With y pointing down, a counter-clockwise turn on screen is a negative angle.
    const float t = -e.localEulerAngles.z * 3.14159265f / 180.f;
    const float cs = std::cos(t), sn = std::sin(t);
    Affine m{
        cs * e.localScale.x, sn * e.localScale.x, -sn * e.localScale.y, cs * e.localScale.y, 0, 0};
    // Chosen so that the pivot maps to itself: with px = 100 and a plain scale of 2, tx = 100 -
    // 200 = -100, and 2 * 100 - 100 is 100 again.
    m.tx = px - (m.a * px + m.c * py);
    m.ty = py - (m.b * px + m.d * py);
    return m;
}

Affine Affine::World(const Element& e) {
    Affine m;
    for (const Element* at = &e; at; at = at->Parent())
        if (HasLocal(*at)) m = Local(*at) * m;
    return m;
}

Rect Bounds(const Rect& r, const Affine& m) {
    if (m.IsIdentity()) return r;
    // All four corners are needed, because after a turn or a mirroring a different corner can be
    // the extreme on each side.
    const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give zero size rather than a negative one: spans 0..10 and
    // 20..30 give x0 = 20, x1 = 10, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace platform
