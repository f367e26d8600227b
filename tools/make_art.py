#!/usr/bin/env python3
"""Draws every picture the game ships, from code alone.

    python3 tools/make_art.py            # re-creates everything under assets/pictures/
    python3 tools/make_art.py clock eye  # only the pictures whose function name matches

Standard library only. Shapes are signed-distance functions (negative inside), so
cut-outs, outlines and rounding are one-liners; pixels on an edge are sampled 4 x 4
for anti-aliasing, and an 8 x 8 tile test skips the pixels far from any edge.
The output is RGBA 8-bit PNG and is byte-for-byte the same on every run.
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
PICTURES = os.path.join(ROOT, 'assets', 'pictures')

INF = float('inf')


# ----------------------------------------------------------------------------
# Colours: tuples of floats 0..1, straight (not premultiplied) alpha.

def hexc(s, a=1.0):
    s = s.lstrip('#')
    return (int(s[0:2], 16) / 255.0, int(s[2:4], 16) / 255.0, int(s[4:6], 16) / 255.0, a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


NIGHT = hexc('#0E0C2A')  # shadows lean towards the stage's blue instead of grey


def shade(c, k=0.22):
    return mix(c, (NIGHT[0], NIGHT[1], NIGHT[2], c[3]), k)


def tint(c, k=0.25):
    return mix(c, (1.0, 1.0, 1.0, c[3]), k)


def alpha(c, a):
    return (c[0], c[1], c[2], a)


STAGE = hexc('#1B1842')
CARD = hexc('#2F2A6C')
CORAL = hexc('#FF6B6B')
GOLD = hexc('#FFC83D')
GREEN = hexc('#2ECC71')
RED = hexc('#E74C3C')
SKY = hexc('#48BAFF')
WHITE = hexc('#FFFFFF')
SNOW = hexc('#EEF0FA')  # the shaded side of white things
INK = hexc('#1B1842')   # dark details drawn on light shapes


# ----------------------------------------------------------------------------
# Shapes. Every shape has sdf(x, y) (a lower bound of the true distance, exact
# sign) and a bounding box (x0, y0, x1, y1).

class Shape:
    bbox = (-INF, -INF, INF, INF)

    def sdf(self, x, y):
        raise NotImplementedError

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersect(self, other)

    def __sub__(self, other):
        return Subtract(self, other)

    def grow(self, r):
        return Offset(self, r)

    def outline(self, width):
        return Stroke(self, width)

    def moved(self, dx, dy):
        return Transform(self, dx=dx, dy=dy)

    def rotated(self, degrees, cx, cy):
        return Transform(self, angle=degrees, cx=cx, cy=cy)

    def scaled(self, s, cx, cy):
        return Transform(self, scale=s, cx=cx, cy=cy)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.m = min(rx, ry)
        self.bbox = (cx - rx, cy - ry, cx + rx, cy + ry)

    def sdf(self, x, y):
        # Distance in the unit circle's space, scaled by the shorter radius: never too large.
        return (math.hypot((x - self.cx) / self.rx, (y - self.cy) / self.ry) - 1.0) * self.m


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.cx, self.cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        self.hw, self.hh = (x1 - x0) / 2.0, (y1 - y0) / 2.0
        self.r = min(r, self.hw, self.hh)
        self.bbox = (x0, y0, x1, y1)

    def sdf(self, x, y):
        r = self.r
        qx = abs(x - self.cx) - self.hw + r
        qy = abs(y - self.cy) - self.hh + r
        if qx > 0.0 and qy > 0.0:
            return math.hypot(qx, qy) - r
        return max(qx, qy) - r


class Polygon(Shape):
    def __init__(self, points):
        self.pts = []
        for x, y in points:
            if not self.pts or math.hypot(x - self.pts[-1][0], y - self.pts[-1][1]) > 1e-6:
                self.pts.append((float(x), float(y)))
        if math.hypot(self.pts[0][0] - self.pts[-1][0], self.pts[0][1] - self.pts[-1][1]) <= 1e-6:
            self.pts.pop()
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        self.bbox = (min(xs), min(ys), max(xs), max(ys))
        n = len(self.pts)
        self.edges = []
        for i in range(n):
            ax, ay = self.pts[i]
            bx, by = self.pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            self.edges.append((ax, ay, bx, by, ex, ey, 1.0 / (ex * ex + ey * ey)))

    def sdf(self, x, y):
        best = INF
        inside = False
        for ax, ay, bx, by, ex, ey, inv in self.edges:
            wx, wy = x - ax, y - ay
            t = (wx * ex + wy * ey) * inv
            if t < 0.0:
                t = 0.0
            elif t > 1.0:
                t = 1.0
            dx, dy = wx - ex * t, wy - ey * t
            d = dx * dx + dy * dy
            if d < best:
                best = d
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d


class Capsule(Shape):
    """A thick straight line with round ends."""

    def __init__(self, x0, y0, x1, y1, width):
        self.ax, self.ay = x0, y0
        self.ex, self.ey = x1 - x0, y1 - y0
        self.ll = self.ex * self.ex + self.ey * self.ey or 1e-9
        self.r = width / 2.0
        r = self.r
        self.bbox = (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r)

    def sdf(self, x, y):
        wx, wy = x - self.ax, y - self.ay
        t = (wx * self.ex + wy * self.ey) / self.ll
        t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
        return math.hypot(wx - self.ex * t, wy - self.ey * t) - self.r


class Arc(Shape):
    """A thick circular arc with round ends, from a0 to a1 degrees (clockwise on screen, 0 = right)."""

    def __init__(self, cx, cy, r, a0, a1, width):
        self.cx, self.cy, self.rad, self.hw = cx, cy, r, width / 2.0
        self.a0 = math.radians(a0)
        self.span = math.radians(a1 - a0) % (2 * math.pi) or 2 * math.pi
        self.ends = [(cx + r * math.cos(a), cy + r * math.sin(a))
                     for a in (self.a0, self.a0 + self.span)]
        e = r + self.hw
        self.bbox = (cx - e, cy - e, cx + e, cy + e)

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        a = (math.atan2(dy, dx) - self.a0) % (2 * math.pi)
        if a <= self.span:
            return abs(math.hypot(dx, dy) - self.rad) - self.hw
        return min(math.hypot(x - ex, y - ey) for ex, ey in self.ends) - self.hw


class HalfPlane(Shape):
    """Everything on the side of the line a->b that lies to its right on screen (clockwise)."""

    def __init__(self, ax, ay, bx, by):
        ex, ey = bx - ax, by - ay
        n = math.hypot(ex, ey)
        self.nx, self.ny = -ey / n, ex / n
        self.c = self.nx * ax + self.ny * ay

    def sdf(self, x, y):
        return self.c - (self.nx * x + self.ny * y)


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes
        bs = [s.bbox for s in shapes]
        self.bbox = (min(b[0] for b in bs), min(b[1] for b in bs),
                     max(b[2] for b in bs), max(b[3] for b in bs))

    def sdf(self, x, y):
        return min(s.sdf(x, y) for s in self.shapes)


class Intersect(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes
        bs = [s.bbox for s in shapes]
        self.bbox = (max(b[0] for b in bs), max(b[1] for b in bs),
                     min(b[2] for b in bs), min(b[3] for b in bs))

    def sdf(self, x, y):
        return max(s.sdf(x, y) for s in self.shapes)


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = a.bbox

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), -self.b.sdf(x, y))


class Offset(Shape):
    """Grows (r > 0) or shrinks a shape; growing a polygon rounds its corners."""

    def __init__(self, shape, r):
        self.shape, self.r = shape, r
        b = shape.bbox
        self.bbox = (b[0] - r, b[1] - r, b[2] + r, b[3] + r)

    def sdf(self, x, y):
        return self.shape.sdf(x, y) - self.r


class Stroke(Shape):
    """A band of the given width centred on a shape's edge."""

    def __init__(self, shape, width):
        self.shape, self.hw = shape, width / 2.0
        b = shape.bbox
        self.bbox = (b[0] - self.hw, b[1] - self.hw, b[2] + self.hw, b[3] + self.hw)

    def sdf(self, x, y):
        return abs(self.shape.sdf(x, y)) - self.hw


class Transform(Shape):
    """Rotation (degrees, clockwise on screen) and uniform scale about (cx, cy), then a move."""

    def __init__(self, shape, angle=0.0, scale=1.0, cx=0.0, cy=0.0, dx=0.0, dy=0.0):
        self.shape, self.s = shape, scale
        a = math.radians(angle)
        self.cos, self.sin = math.cos(a), math.sin(a)
        self.cx, self.cy, self.dx, self.dy = cx, cy, dx, dy
        b = shape.bbox
        if b[0] == -INF:
            self.bbox = b
        else:
            corners = [self.forward(x, y) for x in (b[0], b[2]) for y in (b[1], b[3])]
            self.bbox = (min(c[0] for c in corners), min(c[1] for c in corners),
                         max(c[0] for c in corners), max(c[1] for c in corners))

    def forward(self, x, y):
        x, y = x - self.cx, y - self.cy
        return (self.cx + self.dx + self.s * (x * self.cos - y * self.sin),
                self.cy + self.dy + self.s * (x * self.sin + y * self.cos))

    def sdf(self, x, y):
        x, y = (x - self.cx - self.dx) / self.s, (y - self.cy - self.dy) / self.s
        return self.shape.sdf(self.cx + x * self.cos + y * self.sin,
                              self.cy - x * self.sin + y * self.cos) * self.s


def regular(cx, cy, r, n, start=-90.0):
    """Corners of a regular n-gon; the first one points at `start` degrees (default: up)."""
    return [(cx + r * math.cos(math.radians(start + 360.0 * i / n)),
             cy + r * math.sin(math.radians(start + 360.0 * i / n))) for i in range(n)]


def star(cx, cy, r_out, r_in, n=5, start=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


def polyline(points, width):
    """A thick line through the points, with round joints and ends."""
    return Union(*[Capsule(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], width)
                   for i in range(len(points) - 1)])


def heart(cx, cy, size):
    """A heart `size` wide, centred on (cx, cy)."""
    r = size * 0.28
    lobes = Circle(cx - r * 0.95, cy - size * 0.12, r) | Circle(cx + r * 0.95, cy - size * 0.12, r)
    tip = Polygon([(cx - size * 0.5 + r * 0.1, cy - size * 0.02),
                   (cx + size * 0.5 - r * 0.1, cy - size * 0.02),
                   (cx, cy + size * 0.44)])
    return (lobes | tip.grow(size * 0.02))


# ----------------------------------------------------------------------------
# Paints: a colour, or a function (x, y) -> colour.

def linear(x0, y0, x1, y1, c0, c1):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy

    def paint(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / ll
        t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
        return mix(c0, c1, t)
    return paint


def radial(cx, cy, r, c0, c1):
    def paint(x, y):
        t = math.hypot(x - cx, y - cy) / r
        return mix(c0, c1, t if t < 1.0 else 1.0)
    return paint


# ----------------------------------------------------------------------------
# Canvas and PNG output.

SS = 4                       # edge pixels are sampled SS x SS
SUB = [((i + 0.5) / SS - 0.5) for i in range(SS)]
TILE = 8
HALF_DIAG = TILE / 2.0 * math.sqrt(2.0)
PIXEL_REACH = math.sqrt(0.5)  # pixel centre to its corner


class Canvas:
    def __init__(self, w, h, background=None, design=None):
        """`design`: the width the drawing code was written for, if not `w`; everything
        drawn is scaled to fit, so one drawing can be saved at several sizes."""
        self.w, self.h = w, h
        self.scale = w / float(design) if design else 1.0
        if background is None:
            self.p = [0.0] * (w * h * 4)
        else:
            r, g, b, a = background
            self.p = [r * a, g * a, b * a, a] * (w * h)

    def fill(self, shape, paint, soft=0.0, opacity=1.0):
        """Paints a shape over what is there; `soft` blurs its edge over that many pixels."""
        self._draw(shape, paint, soft, opacity, erase=False)

    def erase(self, shape, soft=0.0):
        """Makes a shape transparent again (cuts a hole through everything drawn)."""
        self._draw(shape, WHITE, soft, 1.0, erase=True)

    def _coverage(self, sdf, x, y, soft):
        d = sdf(x, y)
        if soft > 0.0:
            t = 0.5 - d / (2.0 * soft)
            t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
            return t * t * (3.0 - 2.0 * t)
        if d >= PIXEL_REACH:
            return 0.0
        if d <= -PIXEL_REACH:
            return 1.0
        total = 0.0
        for oy in SUB:
            for ox in SUB:
                # Each sub-sample is itself a quarter-pixel box, so straight edges stay smooth.
                t = 0.5 - sdf(x + ox, y + oy) * SS
                total += 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
        return total / (SS * SS)

    def _draw(self, shape, paint, soft, opacity, erase):
        if self.scale != 1.0:
            s = self.scale
            shape = Transform(shape, scale=s)
            soft *= s
            if not isinstance(paint, tuple):
                design_paint = paint
                paint = lambda x, y: design_paint(x / s, y / s)
        b = shape.bbox
        reach = soft + 2.0
        x0 = max(0, int(math.floor(b[0] - reach)))
        y0 = max(0, int(math.floor(b[1] - reach)))
        x1 = min(self.w, int(math.ceil(b[2] + reach)))
        y1 = min(self.h, int(math.ceil(b[3] + reach)))
        if x0 >= x1 or y0 >= y1:
            return
        const = paint if isinstance(paint, tuple) else None
        sdf = shape.sdf
        limit = HALF_DIAG + PIXEL_REACH + soft + 0.01
        p, w = self.p, self.w
        for ty in range(y0, y1, TILE):
            for tx in range(x0, x1, TILE):
                tx1, ty1 = min(tx + TILE, x1), min(ty + TILE, y1)
                d = sdf((tx + tx1) / 2.0, (ty + ty1) / 2.0)
                if d > limit:
                    continue
                full = d < -limit
                for y in range(ty, ty1):
                    cy = y + 0.5
                    for x in range(tx, tx1):
                        cx = x + 0.5
                        cov = 1.0 if full else self._coverage(sdf, cx, cy, soft)
                        if cov <= 0.0:
                            continue
                        i = (y * w + x) * 4
                        if erase:
                            k = 1.0 - cov
                            p[i] *= k
                            p[i + 1] *= k
                            p[i + 2] *= k
                            p[i + 3] *= k
                            continue
                        r, g, bl, a = const if const else paint(cx, cy)
                        a *= cov * opacity
                        k = 1.0 - a
                        p[i] = r * a + p[i] * k
                        p[i + 1] = g * a + p[i + 1] * k
                        p[i + 2] = bl * a + p[i + 2] * k
                        p[i + 3] = a + p[i + 3] * k

    def save(self, rel_path):
        path = os.path.join(PICTURES, rel_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = self._bytes()
        with open(path, 'wb') as f:
            f.write(encode_png(self.w, self.h, data))
        print('%-40s %4d x %-4d %7d bytes' % (os.path.relpath(path, ROOT), self.w, self.h,
                                              os.path.getsize(path)))

    def _bytes(self):
        w, h, p = self.w, self.h, self.p
        out = bytearray(w * h * 4)
        for i in range(0, w * h * 4, 4):
            a = p[i + 3]
            if a <= 0.0005:
                continue
            inv = 255.0 / a
            out[i] = min(255, int(p[i] * inv + 0.5))
            out[i + 1] = min(255, int(p[i + 1] * inv + 0.5))
            out[i + 2] = min(255, int(p[i + 2] * inv + 0.5))
            out[i + 3] = min(255, int(a * 255.0 + 0.5))
        bleed_edges(out, w, h)
        return out


def bleed_edges(px, w, h):
    """Gives fully transparent pixels next to a shape that shape's colour (still at alpha 0),
    so scaling the picture in the game does not pull a dark fringe into its edges."""
    src = bytes(px)
    for y in range(h):
        row = y * w
        for x in range(w):
            i = (row + x) * 4
            if src[i + 3]:
                continue
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if 0 <= nx < w and 0 <= ny < h:
                    j = (ny * w + nx) * 4
                    if src[j + 3]:
                        px[i:i + 3] = src[j:j + 3]
                        break


def encode_png(w, h, rgba):
    stride = w * 4
    rows = [bytes(rgba[y * stride:(y + 1) * stride]) for y in range(h)]
    # Filter "Up" on every row compresses flat art well and costs one pass.
    raw = bytearray()
    prev = bytes(stride)
    for row in rows:
        raw.append(2)
        raw.extend(bytes((a - b) & 255 for a, b in zip(row, prev)))
        prev = row

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
            chunk(b'IEND', b''))


# ----------------------------------------------------------------------------
# Shared looks.

def with_rim(cv, shape, colour, drop, rim=None):
    """Flat shape standing on a darker copy of itself: the game's soft depth."""
    cv.fill(shape.moved(0, drop), rim or shade(colour))
    cv.fill(shape, colour)


def sparkle(cx, cy, r):
    """A four-pointed twinkle."""
    k = r * 0.28
    return Polygon([(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
                    (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)])


def clock_hand_angle(hours_from_twelve):
    return -90.0 + hours_from_twelve * 30.0


# ----------------------------------------------------------------------------
# UI pictures (transparent background).

def clock():
    cv = Canvas(360, 360)
    cx, cy, R = 180.0, 200.0, 126.0
    # Legs and bells sit behind the body.
    for side in (-1, 1):
        cv.fill(Capsule(cx + side * 70, cy + 96, cx + side * 100, cy + 140, 24), shade(CORAL, 0.35))
        a = math.radians(-90 + side * 42)
        bx, by = cx + (R + 6) * math.cos(a), cy + (R + 6) * math.sin(a)
        bell = (Circle(bx, by, 48) & HalfPlane(bx + 60, by, bx - 60, by)).rotated(side * 42, bx, by)
        kx, ky = bx + 50 * math.cos(a), by + 50 * math.sin(a)
        cv.fill(Circle(kx, ky, 10), shade(GOLD, 0.3))
        with_rim(cv, bell.grow(2), GOLD, 6, shade(GOLD, 0.3))
        cv.fill(bell & Ellipse(bx - side * 14, by - 18, 12, 20).rotated(side * 42, bx, by),
                alpha(WHITE, 0.35))
    # Hammer between the bells.
    cv.fill(Capsule(cx, cy - R - 2, cx, cy - R - 34, 12), shade(CORAL, 0.35))
    cv.fill(Circle(cx, cy - R - 36, 14), shade(CORAL, 0.25))
    # Body with rim, face with a soft lower shade.
    with_rim(cv, Circle(cx, cy, R), CORAL, 10, shade(CORAL, 0.3))
    cv.fill(Arc(cx, cy, R - 12, 200, 250, 10), alpha(WHITE, 0.45))
    face = Circle(cx, cy, R - 24)
    cv.fill(face, linear(0, cy - R, 0, cy + R, WHITE, SNOW))
    cv.fill(Arc(cx, cy, R - 24, 20, 160, 10) & face, shade(SNOW, 0.1))
    for h in range(12):
        a = math.radians(clock_hand_angle(h))
        if h % 3 == 0:
            r0, r1 = R - 44, R - 60
            cv.fill(Capsule(cx + r0 * math.cos(a), cy + r0 * math.sin(a),
                            cx + r1 * math.cos(a), cy + r1 * math.sin(a), 10), CARD)
        else:
            r0 = R - 46
            cv.fill(Circle(cx + r0 * math.cos(a), cy + r0 * math.sin(a), 4), tint(CARD, 0.45))
    # Ten past ten: the clock smiles.
    for hours, length, width, colour in ((10.33, 46, 14, CARD), (2.0, 68, 10, CARD)):
        a = math.radians(clock_hand_angle(hours))
        cv.fill(Capsule(cx, cy, cx + length * math.cos(a), cy + length * math.sin(a), width), colour)
    a = math.radians(clock_hand_angle(6.6))
    cv.fill(Capsule(cx - 18 * math.cos(a), cy - 18 * math.sin(a),
                    cx + 74 * math.cos(a), cy + 74 * math.sin(a), 4), CORAL)
    cv.fill(Circle(cx, cy, 11), GOLD)
    cv.fill(Circle(cx, cy, 4), shade(GOLD, 0.35))
    cv.save('clock.png')


def loading():
    cv = Canvas(256, 256)
    c, r, width = 128.0, 100.0, 28.0
    head = -90.0      # the bright head points up; the game spins it clockwise
    tail = 320.0      # degrees over which the tail fades out behind the head

    def paint(x, y):
        behind = (head - math.degrees(math.atan2(y - c, x - c))) % 360.0
        if behind > tail:
            return (1.0, 1.0, 1.0, 0.0)
        t = 1.0 - behind / tail
        colour = mix(SKY, WHITE, max(0.0, (t - 0.75) / 0.25))
        return alpha(colour, t ** 1.7)
    cv.fill(Circle(c, c, r).outline(width), paint)
    hx, hy = c + r * math.cos(math.radians(head)), c + r * math.sin(math.radians(head))
    cv.fill(Circle(hx, hy, width / 2.0), WHITE)
    cv.save('loading.png')


def draw_trophy(cv):
    """A gold cup with a star, drawn on a 256-wide design."""
    cx = 128.0
    dark = shade(GOLD, 0.3)
    # Handles behind the bowl.
    for side in (-1, 1):
        hx = cx + side * 58
        cv.fill(Arc(hx, 84, 28, 90 if side < 0 else -90, 270 if side < 0 else 90, 13), dark)
    bowl = (Ellipse(cx, 44, 66, 92) & HalfPlane(0, 44, 256, 44)) | RoundRect(cx - 70, 34, cx + 70, 50, 8)
    with_rim(cv, bowl, GOLD, 6, dark)
    cv.fill(bowl & Ellipse(cx - 30, 84, 14, 36), alpha(WHITE, 0.35))
    cv.fill(Ellipse(cx, 42, 58, 7), dark)
    # Stem, knot and a stepped base.
    cv.fill(Polygon([(cx - 12, 128), (cx + 12, 128), (cx + 16, 176), (cx - 16, 176)]), dark)
    cv.fill(Ellipse(cx, 150, 20, 9), GOLD)
    with_rim(cv, RoundRect(cx - 46, 172, cx + 46, 194, 8), GOLD, 5, dark)
    with_rim(cv, RoundRect(cx - 60, 194, cx + 60, 222, 10), tint(CARD, 0.15), 6, shade(CARD, 0.3))
    cv.fill(RoundRect(cx - 28, 202, cx + 28, 212, 5), GOLD)
    # The star on the cup.
    s = star(cx, 86, 30, 13).grow(2)
    cv.fill(s.moved(0, 3), dark)
    cv.fill(s, WHITE)
    cv.fill(sparkle(46, 40, 14), WHITE)
    cv.fill(sparkle(214, 150, 10), alpha(WHITE, 0.85))
    cv.fill(sparkle(206, 28, 8), alpha(GOLD, 0.95))


def trophy():
    cv = Canvas(360, 360, design=256)
    draw_trophy(cv)
    cv.save('trophy.png')


def winner():
    cv = Canvas(256, 256)
    dark = shade(GOLD, 0.3)
    crown = Polygon([(50, 186), (40, 84), (90, 134), (128, 66), (166, 134), (216, 84), (206, 186)]).grow(6)
    band = RoundRect(44, 172, 212, 212, 12)
    for x, y in ((40, 80), (128, 60), (216, 80)):
        cv.fill(Circle(x, y + 6, 15), dark)
        cv.fill(Circle(x, y, 15), GOLD)
        cv.fill(Circle(x - 4, y - 4, 5), alpha(WHITE, 0.6))
    with_rim(cv, crown, GOLD, 6, dark)
    cv.fill(crown & Polygon([(30, 70), (66, 110), (60, 190), (30, 190)]), tint(GOLD, 0.25))
    with_rim(cv, band, shade(GOLD, 0.1), 6, dark)
    for x, colour in ((84, CORAL), (128, SKY), (172, GREEN)):
        cv.fill(Circle(x, 192, 10), colour)
        cv.fill(Circle(x - 3, 189, 3), alpha(WHITE, 0.6))
    s = star(128, 138, 28, 12).grow(2)
    cv.fill(s.moved(0, 3), dark)
    cv.fill(s, WHITE)
    cv.fill(sparkle(36, 30, 14), WHITE)
    cv.fill(sparkle(226, 150, 10), alpha(WHITE, 0.85))
    cv.save('winner.png')


def almond(cx, cy, width, height, steps=24):
    """An eye outline: two circular arcs meeting at sharp corners, as a polygon."""
    half_w, half_h = width / 2.0, height / 2.0
    # Circle through both corners and the top (or bottom) of the eye.
    r = (half_w * half_w + half_h * half_h) / (2.0 * half_h)
    pts = []
    for upper in (True, False):
        ocy = cy + (r - half_h) if upper else cy - (r - half_h)
        for i in range(steps + 1):
            x = cx - half_w + width * i / steps
            if not upper:
                x = cx + half_w - width * i / steps
            dy = math.sqrt(max(0.0, r * r - (x - cx) ** 2))
            pts.append((x, ocy - dy if upper else ocy + dy))
    return Polygon(pts)


def eye():
    cv = Canvas(200, 200)
    lens = almond(100, 100, 150, 88).grow(9)
    with_rim(cv, lens, WHITE, 5, SNOW)
    iris = Circle(100, 100, 38)
    cv.fill(iris & lens, SKY)
    cv.fill(Circle(100, 100, 38).outline(6) & lens, shade(SKY, 0.25))
    cv.fill(Circle(100, 100, 18), INK)
    cv.fill(Circle(112, 88, 8), WHITE)
    cv.save('eye.png')


def eye_closed():
    cv = Canvas(200, 200)
    # The lower lid of the open eye, drawn as a line, with lashes hanging from it.
    half_w, half_h = 80.0, 42.0
    r = (half_w * half_w + half_h * half_h) / (2.0 * half_h)
    cy0 = 84.0 - (r - half_h)
    pts = []
    for i in range(25):
        x = 100 - half_w + 2 * half_w * i / 24
        pts.append((x, cy0 + math.sqrt(r * r - (x - 100) ** 2)))
    lid = polyline(pts, 14)
    lashes = []
    for x in (48, 74, 100, 126, 152):
        y = cy0 + math.sqrt(r * r - (x - 100) ** 2)
        nx, ny = (x - 100) / r, (y - cy0) / r
        lashes.append(Capsule(x + nx * 6, y + ny * 6, x + nx * 30, y + ny * 30, 12))
    shape = Union(lid, *lashes)
    with_rim(cv, shape, WHITE, 6, SNOW)
    cv.save('eye_closed.png')


def speaker():
    body = RoundRect(26, 74, 70, 126, 10)
    cone = Polygon([(62, 78), (104, 42), (104, 158), (62, 122)]).grow(7)
    return body | cone


def sound_on():
    cv = Canvas(200, 200)
    waves = Arc(104, 100, 38, -44, 44, 14) | Arc(104, 100, 66, -46, 46, 14)
    with_rim(cv, speaker() | waves, WHITE, 6, SNOW)
    cv.save('sound_on.png')


def sound_off():
    cv = Canvas(200, 200)
    with_rim(cv, speaker(), WHITE, 6, SNOW)
    cross = Capsule(132, 76, 178, 124, 16) | Capsule(178, 76, 132, 124, 16)
    with_rim(cv, cross, CORAL, 6)
    cv.save('sound_off.png')


def gear(cx, cy, r_body, r_tip, teeth, tooth_w, hole):
    tooth = RoundRect(cx - tooth_w / 2.0, cy - r_tip, cx + tooth_w / 2.0, cy, 7)
    shape = Union(Circle(cx, cy, r_body),
                  *[tooth.rotated(360.0 * i / teeth, cx, cy) for i in range(teeth)])
    return shape - Circle(cx, cy, hole)


def settings():
    cv = Canvas(200, 200)
    g = gear(100, 96, 62, 86, 8, 32, 26)
    with_rim(cv, g, WHITE, 8, SNOW)
    cv.fill(Circle(100, 96, 44).outline(6), SNOW)
    cv.save('settings.png')


def round_button(cv, cx, cy, r, colour, drop):
    with_rim(cv, Circle(cx, cy, r), colour, drop)
    cv.fill(Arc(cx, cy, r - 12, 200, 250, 8), alpha(WHITE, 0.35))


def back():
    cv = Canvas(200, 200)
    round_button(cv, 100, 94, 88, SKY, 10)
    arrow = Capsule(60, 94, 140, 94, 22) | polyline([(98, 56), (60, 94), (98, 132)], 22)
    with_rim(cv, arrow, WHITE, 4, shade(SKY, 0.3))
    cv.save('back.png')


def close():
    cv = Canvas(160, 160)
    round_button(cv, 80, 75, 70, CORAL, 8)
    x = Capsule(56, 51, 104, 99, 18) | Capsule(104, 51, 56, 99, 18)
    with_rim(cv, x, WHITE, 4, shade(CORAL, 0.3))
    cv.save('close.png')


def check():
    cv = Canvas(160, 160)
    round_button(cv, 80, 75, 70, GREEN, 8)
    tick = polyline([(48, 78), (70, 100), (112, 56)], 19)
    with_rim(cv, tick, WHITE, 4, shade(GREEN, 0.3))
    cv.save('check.png')


def dashed_round_rect(x0, y0, x1, y1, r, dashes, fraction, width):
    """The dashes of a dashed rounded-rectangle border, each as its own shape."""
    # Walk the border once, densely, then cut it into equal dashes.
    path = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, a0 in corners:
        for i in range(13):
            a = math.radians(a0 + 90.0 * i / 12)
            path.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    path.append(path[0])
    dense = [path[0]]
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        n = max(1, int(math.hypot(bx - ax, by - ay) / 3.0))
        dense.extend((ax + (bx - ax) * k / n, ay + (by - ay) * k / n) for k in range(1, n + 1))
    lengths = [0.0]
    for (ax, ay), (bx, by) in zip(dense, dense[1:]):
        lengths.append(lengths[-1] + math.hypot(bx - ax, by - ay))
    total = lengths[-1]
    shapes = []
    for d in range(dashes):
        start = total * d / dashes
        end = start + total / dashes * fraction
        pts = [p for p, s in zip(dense, lengths) if start <= s <= end]
        if len(pts) >= 2:
            shapes.append(polyline(pts[::2] + [pts[-1]], width))
    return shapes


def plus():
    cv = Canvas(300, 300)
    tile = RoundRect(14, 14, 286, 280, 52)
    with_rim(cv, tile, tint(CARD, 0.12), 8, shade(CARD, 0.3))
    for dash in dashed_round_rect(32, 32, 268, 262, 36, 28, 0.55, 7):
        cv.fill(dash, alpha(WHITE, 0.5))
    cross = Capsule(150, 82, 150, 212, 36) | Capsule(85, 147, 215, 147, 36)
    with_rim(cv, cross, GOLD, 7)
    cv.save('plus.png')


def edit():
    cv = Canvas(160, 160)
    # Drawn lying down, tip to the left, then turned to point down-left.
    cy, top, bottom = 80.0, 62.0, 98.0
    parts = [
        (Polygon([(2, cy), (38, top), (38, bottom)]).grow(1.5), hexc('#F7D9A8')),
        (Polygon([(2, cy), (16, cy - 7), (16, cy + 7)]).grow(1.5), INK),
        (RoundRect(36, top, 118, bottom, 2), GOLD),
        (RoundRect(36, cy + 6, 118, bottom, 2), shade(GOLD, 0.2)),
        (RoundRect(116, top - 1, 132, bottom + 1, 3), SNOW),
        (RoundRect(128, top, 156, bottom, 10) - RoundRect(100, top - 2, 130, bottom + 2), CORAL),
    ]
    whole = Union(*[shape for shape, _ in parts]).rotated(-45, 80, 80)
    cv.fill(whole.moved(0, 6), shade(GOLD, 0.45))
    for shape, colour in parts:
        cv.fill(shape.rotated(-45, 80, 80), colour)
    cv.save('edit.png')


def trash():
    cv = Canvas(140, 140)
    handle = RoundRect(50, 14, 90, 34, 8) - RoundRect(60, 22, 80, 40, 3)
    lid = RoundRect(20, 28, 120, 42, 6)
    body = Polygon([(30, 50), (110, 50), (102, 124), (38, 124)]).grow(5)
    with_rim(cv, body, RED, 6)
    with_rim(cv, handle | lid, shade(RED, 0.12), 5, shade(RED, 0.35))
    for x0, x1 in ((52, 55), (70, 70), (88, 85)):
        cv.fill(Capsule(x0, 66, x1, 110, 8), alpha(WHITE, 0.75))
    cv.save('trash.png')


class Rng:
    """A tiny fixed-seed generator, so the confetti lands in the same place on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648.0

    def between(self, lo, hi):
        return lo + (hi - lo) * self.next()


def mask_outline(cx, cy, w, h):
    """A theatre mask: broad brow, narrowing to a rounded chin."""
    pts = []
    for i in range(96):
        t = 2.0 * math.pi * i / 96
        c, s = math.cos(t), math.sin(t)
        x = (1 if c >= 0 else -1) * abs(c) ** 0.8 * (1.0 - 0.3 * max(0.0, s) ** 1.6)
        pts.append((cx + w / 2.0 * x, cy + h / 2.0 * s))
    return Polygon(pts)


def draw_mask(cv, cx, cy, w, h, turn, colour, happy):
    dark = hexc('#14113A')

    def put(shape, paint):
        cv.fill(shape.rotated(turn, cx, cy), paint)
    face = mask_outline(cx, cy, w, h)
    put(face.moved(0, 12), shade(colour, 0.32))
    put(face, colour)
    put(face & Ellipse(cx - w * 0.16, cy - h * 0.2, w * 0.2, h * 0.13), alpha(WHITE, 0.25))
    ey, ex = cy - h * 0.1, w * 0.2
    for side in (-1, 1):
        x = cx + side * ex
        r = w * 0.12
        if happy:
            # Laughing eyes: arches bent upwards, eyebrows high.
            put(Circle(x, ey + r * 0.35, r) - Circle(x, ey + r * 0.95, r * 1.1), dark)
            put(Arc(x, ey - r * 0.1, r * 1.3, 225, 315, w * 0.035), shade(colour, 0.4))
            put(Ellipse(x + side * w * 0.06, cy + h * 0.1, w * 0.08, h * 0.04), alpha(CORAL, 0.55))
        else:
            # Drooping eyes with the brows lifted in the middle.
            put(Ellipse(x, ey, r * 1.05, r * 0.62).rotated(side * 16, x, ey), dark)
            put(Capsule(x - side * r * 1.1, ey - r * 1.6, x + side * r * 0.9, ey - r * 0.8,
                        w * 0.035), shade(colour, 0.4))
    if happy:
        my = cy + h * 0.12
        mouth = (Circle(cx, my, w * 0.27) & HalfPlane(cx - 10, my, cx + 10, my)).grow(3)
        put(mouth, dark)
        put(mouth & Circle(cx, my + w * 0.36, w * 0.17), CORAL)
    else:
        my = cy + h * 0.36
        mouth = (Circle(cx, my, w * 0.19) & HalfPlane(cx + 10, my, cx - 10, my)).grow(3)
        put(mouth, dark)
        tx, ty = cx + ex + w * 0.02, ey + h * 0.16
        tear = Circle(tx, ty + 8, 11) | Polygon([(tx - 10, ty + 4), (tx + 10, ty + 4), (tx, ty - 16)])
        put(tear, WHITE)


def logo():
    cv = Canvas(800, 500)
    rng = Rng(20240611)
    colours = [CORAL, GOLD, GREEN, SKY, WHITE, hexc('#FF5FA2')]
    masks = [(500, 236, 250, 300), (305, 252, 260, 310)]
    placed = []
    tries = 0
    while len(placed) < 34 and tries < 2000:
        tries += 1
        x, y = rng.between(30, 770), rng.between(30, 470)
        if any(((x - mx) / (mw * 0.62)) ** 2 + ((y - my) / (mh * 0.6)) ** 2 < 1.0
               for mx, my, mw, mh in masks):
            continue
        if any(math.hypot(x - px, y - py) < 58 for px, py in placed):
            continue
        placed.append((x, y))
    for n, (x, y) in enumerate(placed):
        colour = colours[n % len(colours)]
        turn = rng.between(0, 180)
        kind = n % 4
        if kind == 0:
            piece = RoundRect(x - 11, y - 5, x + 11, y + 5, 3).rotated(turn, x, y)
        elif kind == 1:
            piece = Circle(x, y, rng.between(5, 8))
        elif kind == 2:
            piece = Polygon(regular(x, y, 10, 3, turn)).grow(1.5)
        else:
            piece = Arc(x, y, 12, turn, turn + 120, 6)
        cv.fill(piece, colour)
    draw_mask(cv, 500, 236, 250, 300, 14, SKY, happy=False)
    draw_mask(cv, 305, 252, 260, 310, -12, GOLD, happy=True)
    for x, y, r in ((140, 120, 22), (668, 392, 18), (690, 90, 14), (112, 400, 12)):
        cv.fill(sparkle(x, y, r), WHITE)
    cv.save('logo.png')


# ----------------------------------------------------------------------------
# Topic tiles: 480 x 480, a rounded square in the topic's colour with a white/gold icon.

TOPIC_SIZE = 480


def topic_tile(colour):
    cv = Canvas(TOPIC_SIZE, TOPIC_SIZE)
    face = RoundRect(10, 10, 470, 458, 76)
    cv.fill(RoundRect(10, 22, 470, 470, 76), shade(colour, 0.3))
    cv.fill(face, linear(0, 10, 0, 458, tint(colour, 0.12), colour))
    # A faint big ring in one corner keeps the flat tile from looking empty.
    cv.fill(face & Circle(420, 70, 150).outline(44), alpha(WHITE, 0.07))
    return cv


def icon(cv, tile, shape, paint, drop=12):
    """Draws an icon part over its own shadow on the tile."""
    cv.fill(shape.moved(0, drop), alpha(shade(tile, 0.35), 0.55))
    cv.fill(shape, paint)


def bubble(x0, y0, x1, y1, r, tail):
    return RoundRect(x0, y0, x1, y1, r) | Polygon(tail).grow(4)


def topic_sayings():
    tile = SKY
    cv = topic_tile(tile)
    back_bubble = bubble(178, 96, 404, 258, 62, [(330, 240), (384, 316), (278, 248)])
    front = bubble(76, 176, 318, 350, 66, [(118, 330), (98, 404), (190, 342)])
    icon(cv, tile, back_bubble, GOLD)
    cv.fill(front.moved(0, 12), alpha(shade(tile, 0.35), 0.55))
    cv.fill(front, WHITE)
    for x in (140, 197, 254):
        cv.fill(Circle(x, 263, 19), tile)
    for x in (254, 298, 342):
        cv.fill(Circle(x, 170, 11), shade(GOLD, 0.25))
    cv.save('topics/sayings.png')


def topic_famous_characters():
    tile = hexc('#9B59F0')
    cv = topic_tile(tile)
    cx = 240.0
    cape = Polygon([(cx - 62, 244), (cx + 62, 244), (cx + 150, 396), (cx + 100, 384), (cx + 60, 400),
                    (cx - 60, 400), (cx - 100, 384), (cx - 150, 396)]).grow(6)
    icon(cv, tile, cape, CORAL)
    cv.fill(cape & Polygon([(cx - 62, 244), (cx - 20, 244), (cx - 60, 396), (cx - 150, 400)]),
            shade(CORAL, 0.12))
    cv.fill(cape & Polygon([(cx + 62, 244), (cx + 20, 244), (cx + 60, 396), (cx + 150, 400)]),
            shade(CORAL, 0.12))
    body = RoundRect(cx - 86, 262, cx + 86, 470, 72) & RoundRect(0, 0, 480, 404, 0)
    head = Circle(cx, 166, 68)
    icon(cv, tile, body | head, WHITE)
    cv.fill(head.moved(0, 8) & body, SNOW)
    cv.fill(head, WHITE)
    mask = Ellipse(cx - 28, 164, 40, 26) | Ellipse(cx + 28, 164, 40, 26) | RoundRect(cx - 34, 148, cx + 34, 174, 8)
    cv.fill(mask, INK)
    for side in (-1, 1):
        cv.fill(Ellipse(cx + side * 26, 166, 16, 9), WHITE)
        cv.fill(Capsule(cx + side * 66, 158, cx + side * 96, 142, 12), INK)
        cv.fill(Circle(cx + side * 56, 268, 13), GOLD)
    cv.fill(star(cx, 328, 46, 20).grow(3), GOLD)
    cv.save('topics/famous-characters.png')


def topic_animals():
    tile = hexc('#C98550')
    cv = topic_tile(tile)
    pad = Polygon([(240, 258), (312, 350), (168, 350)]).grow(48)
    toes = [Ellipse(x, y, 32, 42).rotated(t, x, y)
            for x, y, t in ((128, 226, -28), (196, 152, -9), (284, 152, 9), (352, 226, 28))]
    icon(cv, tile, Union(pad, *toes), WHITE)
    cv.save('topics/animals.png')


def topic_places():
    tile = hexc('#1ABC9C')
    cv = topic_tile(tile)
    cx, cy, r, tip = 240.0, 190.0, 104.0, 404.0
    spread = math.degrees(math.acos((r - 8) / (tip - 8 - cy)))
    head = Circle(cx, cy, r - 8)
    pts = [(cx, tip - 8)] + [(cx + (r - 8) * math.cos(math.radians(a)), cy + (r - 8) * math.sin(math.radians(a)))
                             for a in (90 - spread, 90 + spread)]
    pin = (head | Polygon(pts)).grow(8)
    cv.fill(Ellipse(cx, tip + 8, 70, 16), alpha(shade(tile, 0.4), 0.6))
    icon(cv, tile, pin, WHITE)
    cv.fill(Circle(cx, cy, 70), shade(tile, 0.05))
    # A little columned hall inside the pin's head.
    hall_colour = GOLD
    cv.fill(Polygon([(cx, 138), (cx + 52, 164), (cx - 52, 164)]).grow(4), hall_colour)
    cv.fill(RoundRect(cx - 52, 222, cx + 52, 236, 4), hall_colour)
    for x in (-36, -12, 12, 36):
        cv.fill(RoundRect(cx + x - 7, 172, cx + x + 7, 220, 3), hall_colour)
    cv.save('topics/places.png')


def topic_new_generation():
    tile = hexc('#FF5FA2')
    cv = topic_tile(tile)
    phone = RoundRect(150, 70, 330, 410, 36)
    icon(cv, tile, phone, INK)
    cv.fill(RoundRect(166, 104, 314, 376, 16), WHITE)
    cv.fill(RoundRect(214, 84, 266, 94, 5), tint(INK, 0.25))
    cv.fill(RoundRect(216, 388, 264, 396, 4), tint(INK, 0.35))
    h = heart(240, 238, 120)
    cv.fill(h.moved(0, 5), shade(tile, 0.2))
    cv.fill(h, tile)
    # Likes floating off the screen.
    for x, y, size, colour in ((356, 150, 56, GOLD), (382, 236, 36, WHITE), (104, 290, 44, WHITE)):
        icon(cv, tile, heart(x, y, size), colour, drop=6)
    cv.save('topics/new-generation.png')


def topic_sports():
    tile = GREEN
    cv = topic_tile(tile)
    cx, cy, R = 240.0, 234.0, 148.0
    ball = Circle(cx, cy, R)
    icon(cv, tile, ball, WHITE)
    cv.fill(ball - Circle(cx - 14, cy - 16, R - 6), SNOW)
    # Seen from above one black patch: five more sit round the rim, joined by the seams.
    patches = [Polygon(regular(cx, cy, 50, 5)).grow(6)]
    seams = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        ux, uy = math.cos(a), math.sin(a)
        patches.append(Polygon(regular(cx + R * 0.97 * ux, cy + R * 0.97 * uy, 52, 5,
                                       math.degrees(a) + 180)).grow(6))
        seams.append(Capsule(cx + 50 * ux, cy + 50 * uy, cx + R * 0.7 * ux, cy + R * 0.7 * uy, 10))
    cv.fill(Union(*(patches + seams)) & ball, INK)
    cv.fill(ball.outline(10), shade(WHITE, 0.12))
    cv.save('topics/sports.png')


def topic_technology():
    tile = hexc('#5468FF')
    cv = topic_tile(tile)
    lid = RoundRect(110, 104, 370, 300, 20)
    base = Polygon([(82, 310), (398, 310), (418, 340), (62, 340)]).grow(8)
    icon(cv, tile, lid | base, WHITE)
    cv.fill(RoundRect(128, 122, 352, 282, 10), INK)
    cv.fill(RoundRect(206, 304, 274, 318, 6), SNOW)
    cv.fill(base & HalfPlane(0, 336, 480, 336), SNOW)
    # Code on the screen: < / >
    code = (polyline([(200, 168), (166, 202), (200, 236)], 16) |
            polyline([(280, 168), (314, 202), (280, 236)], 16) |
            Capsule(254, 160, 226, 244, 16))
    cv.fill(code, GOLD)
    cv.save('topics/technology.png')


def topic_situations():
    tile = GOLD
    cv = topic_tile(tile)
    burst = star(240, 236, 178, 134, n=11, start=-74).grow(10)
    icon(cv, tile, burst, WHITE)
    bolt = Polygon([(262, 112), (166, 258), (232, 258), (206, 366), (314, 206), (246, 206), (282, 112)]).grow(5)
    cv.fill(bolt.moved(0, 7), shade(CORAL, 0.25))
    cv.fill(bolt, CORAL)
    cv.save('topics/situations.png')


def topic_professions():
    tile = hexc('#5F7AA6')
    cv = topic_tile(tile)
    cx, base = 240.0, 316.0
    dome = Ellipse(cx, base, 132, 176) & HalfPlane(cx + 10, base, cx - 10, base)
    brim = RoundRect(60, base - 16, 420, base + 26, 21)
    icon(cv, tile, dome | brim, GOLD)
    cv.fill(RoundRect(212, base - 180, 268, base - 24, 22), shade(GOLD, 0.15))
    cv.fill(RoundRect(220, base - 178, 260, base - 30, 18) & dome, tint(GOLD, 0.2))
    cv.fill(dome & Ellipse(cx - 78, base - 78, 24, 56).rotated(20, cx - 78, base - 78), alpha(WHITE, 0.35))
    cv.fill(RoundRect(60, base + 8, 420, base + 26, 9) & brim, shade(GOLD, 0.2))
    cv.save('topics/professions.png')


def topic_movies():
    tile = RED
    cv = topic_tile(tile)
    board = RoundRect(92, 206, 388, 400, 22)
    hinge_x, hinge_y = 100.0, 198.0
    clapper = RoundRect(92, 142, 388, 192, 12).rotated(-14, hinge_x, hinge_y)
    icon(cv, tile, board | clapper, INK)
    band = RoundRect(92, 206, 388, 254, 0) & board
    for i in range(-1, 6):
        x = 92 + i * 60
        skew = Polygon([(x + 16, 140), (x + 46, 140), (x + 16, 200), (x - 14, 200)])
        cv.fill(Polygon([(x + 20, 206), (x + 50, 206), (x + 26, 254), (x - 4, 254)]) & band, WHITE)
        cv.fill(skew.rotated(-14, hinge_x, hinge_y) & clapper, WHITE)
    cv.fill(Circle(hinge_x + 8, hinge_y, 11), SNOW)
    for y, w in ((290, 180), (330, 130)):
        cv.fill(RoundRect(128, y, 128 + w, y + 14, 7), alpha(WHITE, 0.55))
    cv.fill(star(318, 330, 34, 15).grow(2), GOLD)
    cv.save('topics/movies.png')


def topic_food():
    tile = hexc('#FF8A3D')
    cv = topic_tile(tile)
    tip_x, tip_y, R, half = 240.0, 408.0, 290.0, 27.0
    # The slice as a polygon (its arc sampled) so growing it rounds the corners.
    edge = [(tip_x + R * math.cos(math.radians(a)), tip_y + R * math.sin(math.radians(a)))
            for a in [-90 - half + 2 * half * i / 24 for i in range(25)]]
    core = Polygon([(tip_x, tip_y)] + edge)
    slice_ = core.grow(6)
    crust_colour = hexc('#E59A4A')
    cv.fill(core.grow(18).moved(0, 12), alpha(shade(tile, 0.35), 0.55))
    cv.fill(core.grow(18), WHITE)
    cv.fill(slice_, GOLD)
    cv.fill(slice_ - Circle(tip_x, tip_y, R - 30), crust_colour)
    cv.fill(slice_ & Circle(tip_x, tip_y, R - 30).outline(8), shade(crust_colour, 0.2))
    for x, y, r in ((208, 200, 28), (276, 250, 25), (226, 300, 21), (282, 168, 20)):
        cv.fill(Circle(x, y + 3, r), shade(RED, 0.25))
        cv.fill(Circle(x, y, r), RED)
        cv.fill(Circle(x - r * 0.3, y - r * 0.3, r * 0.25), alpha(WHITE, 0.4))
    for x, y in ((250, 208), (196, 262), (258, 328), (312, 206)):
        cv.fill(Ellipse(x, y, 7, 4).rotated(30, x, y), hexc('#3DAA57'))
    cv.save('topics/food.png')


def word_card(x0, y0, x1, y1, turn):
    return RoundRect(x0, y0, x1, y1, 26).rotated(turn, (x0 + x1) / 2.0, (y0 + y1) / 2.0)


def topic_generic():
    """For a topic that has no picture of its own: a fanned stack of word cards."""
    tile = hexc('#6C63D9')
    cv = topic_tile(tile)
    for turn, colour in ((-16, SNOW), (-5, tint(tile, 0.75))):
        icon(cv, tile, word_card(140, 104, 320, 366, turn), colour, drop=8)
    front = word_card(166, 112, 346, 374, 9)
    icon(cv, tile, front, WHITE)
    cv.fill(star(256, 243, 52, 22, start=-81).grow(3), GOLD)
    cv.save('topics/generic.png')


def topic_custom():
    """For a topic the players wrote themselves: a word card with a pencil on it."""
    tile = CORAL
    cv = topic_tile(tile)
    card = word_card(116, 96, 318, 384, -8)
    icon(cv, tile, card, WHITE)
    for y, w in ((160, 120), (206, 150), (252, 96)):
        line = RoundRect(152, y, 152 + w, y + 18, 9).rotated(-8, 217, 240)
        cv.fill(line, alpha(shade(tile, 0.1), 0.45))
    cx, cy, length, half = 300.0, 290.0, 250.0, 26.0
    parts = [
        (Polygon([(cx - length / 2, cy), (cx - length / 2 + 52, cy - half), (cx - length / 2 + 52, cy + half)]).grow(2), hexc('#F7D9A8')),
        (Polygon([(cx - length / 2, cy), (cx - length / 2 + 20, cy - 10), (cx - length / 2 + 20, cy + 10)]).grow(2), INK),
        (RoundRect(cx - length / 2 + 50, cy - half, cx + length / 2 - 44, cy + half, 3), GOLD),
        (RoundRect(cx - length / 2 + 50, cy + 8, cx + length / 2 - 44, cy + half, 3), shade(GOLD, 0.2)),
        (RoundRect(cx + length / 2 - 48, cy - half - 2, cx + length / 2 - 22, cy + half + 2, 4), SNOW),
        (RoundRect(cx + length / 2 - 28, cy - half, cx + length / 2, cy + half, 16)
         - RoundRect(cx, cy - half - 4, cx + length / 2 - 24, cy + half + 4), WHITE),
    ]
    whole = Union(*[shape for shape, _ in parts]).rotated(-50, cx, cy)
    cv.fill(whole.moved(0, 12), alpha(shade(tile, 0.35), 0.55))
    for shape, colour in parts:
        cv.fill(shape.rotated(-50, cx, cy), colour)
    cv.save('topics/custom.png')


# ----------------------------------------------------------------------------
# Language pictures: 300 x 200 with rounded corners.

FLAG_W, FLAG_H, FLAG_R = 300, 200, 26
FLAG_BLUE = hexc('#24479E')
FLAG_RED = hexc('#E0393E')
FLAG_GREEN = hexc('#1FA55A')


def flag_frame():
    return RoundRect(0, 0, FLAG_W, FLAG_H, FLAG_R)


def draw_english(cv, clip):
    cv.fill(clip, FLAG_BLUE)
    for (x0, y0, x1, y1) in ((0, 0, FLAG_W, FLAG_H), (FLAG_W, 0, 0, FLAG_H)):
        diagonal = Capsule(x0 - 60, y0 - 40, x1 + 60, y1 + 40, 40)
        cv.fill(diagonal & clip, WHITE)
        cv.fill(Capsule(x0 - 60, y0 - 40, x1 + 60, y1 + 40, 14) & clip, FLAG_RED)
    cx, cy = FLAG_W / 2.0, FLAG_H / 2.0
    cv.fill((RoundRect(cx - 32, -10, cx + 32, FLAG_H + 10) | RoundRect(-10, cy - 32, FLAG_W + 10, cy + 32)) & clip, WHITE)
    cv.fill((RoundRect(cx - 19, -10, cx + 19, FLAG_H + 10) | RoundRect(-10, cy - 19, FLAG_W + 10, cy + 19)) & clip, FLAG_RED)


def draw_tricolour(cv, clip):
    third = FLAG_H / 3.0
    cv.fill(RoundRect(-10, -10, FLAG_W + 10, third + 0.5) & clip, FLAG_GREEN)
    cv.fill(RoundRect(-10, third, FLAG_W + 10, 2 * third) & clip, WHITE)
    cv.fill(RoundRect(-10, 2 * third - 0.5, FLAG_W + 10, FLAG_H + 10) & clip, FLAG_RED)


def flag_finish(cv):
    # A thin darker edge and a soft sheen keep the white parts apart from a light background.
    frame = flag_frame()
    cv.fill(frame, linear(0, 0, 0, FLAG_H * 0.6, alpha(WHITE, 0.16), alpha(WHITE, 0.0)))
    cv.fill(frame.grow(-1.5).outline(3), alpha(NIGHT, 0.28))


def flag_english():
    cv = Canvas(FLAG_W, FLAG_H)
    draw_english(cv, flag_frame())
    flag_finish(cv)
    cv.save('flags/English.png')


def flag_farsi():
    cv = Canvas(FLAG_W, FLAG_H)
    draw_tricolour(cv, flag_frame())
    flag_finish(cv)
    cv.save('flags/Farsi.png')


def flag_finglish():
    cv = Canvas(FLAG_W, FLAG_H)
    frame = flag_frame()
    # Split along the diagonal from the top-right corner to the bottom-left one.
    upper_left = HalfPlane(FLAG_W, 0, 0, FLAG_H)
    lower_right = HalfPlane(0, FLAG_H, FLAG_W, 0)
    draw_english(cv, frame & upper_left)
    draw_tricolour(cv, frame & lower_right)
    seam = Capsule(FLAG_W + 20, -20 * FLAG_H / FLAG_W, -20, FLAG_H + 20 * FLAG_H / FLAG_W, 9) & frame
    cv.fill(seam, WHITE)
    cv.fill(seam.grow(-2.5), alpha(NIGHT, 0.55))
    flag_finish(cv)
    cv.save('flags/Finglish.png')


PICTURE_FUNCTIONS = [
    clock, loading, trophy, winner, eye, eye_closed, sound_on, sound_off, settings, back, close, check,
    plus, edit, trash, logo,
    topic_sayings, topic_famous_characters, topic_animals, topic_places, topic_new_generation,
    topic_sports, topic_technology, topic_situations, topic_professions, topic_movies, topic_food, topic_generic, topic_custom,
    flag_english, flag_farsi, flag_finglish,
]


def main(argv):
    wanted = argv[1:]
    for fn in PICTURE_FUNCTIONS:
        if not wanted or any(w in fn.__name__ for w in wanted):
            fn()


if __name__ == '__main__':
    main(sys.argv)
