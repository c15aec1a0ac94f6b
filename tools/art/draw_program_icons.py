#!/usr/bin/env python3
"""Draws the program's own icons into res/icons/svg/<id>/<width>x<height>.svg.

Every icon is drawn once, on a 48-unit design grid, and written at each pixel size the screens
ask for; at each size the grid is snapped to whole pixels, so straight edges and outlines stay
sharp at 16, 24 and 32 pixels as well as at 48.

  128  the program icon (the frame, the About screen, the start-screen picture)
  500-507  the home screen entries (24, 32 and 48 pixels by screen density)
  502, 503 also the row icons of the References and Calculations lists (small-icon size)
  132  the row icon of the unit category chooser (small-icon size)
  130  the swap button of the unit screen's menu bar (small-icon size)
  133  the framed field behind the unit buttons (198 x 48, 264 x 64, 396 x 96)

Run it from anywhere: python3 tools/art/draw_program_icons.py
"""

import math

from svgkit import (INK, KEY_EDGE_DARK, ORANGE_BOTTOM, ORANGE_DARK, ORANGE_TOP, VIOLET, VIOLET_DEEP,
                    VIOLET_INK, VIOLET_LIGHT, WHITE, Svg, clean_folder, fmt, repo_root)

SMALL = [16, 32]          # the small-icon size at 96 and 192 dpi (and what 128 dpi rounds to)
HOME = [24, 32, 48]       # home screen icon sizes by density
ROWS = [16, 24, 32, 48]   # home entries that are also list row icons


class Grid:
    """The 48-unit design grid at one pixel size."""

    def __init__(self, svg, size):
        self.svg, self.u = svg, size / 48.0
        self.line = max(1, round(self.u * 1.5))  # outline width in pixels

    def p(self, v):
        """A design coordinate snapped to a whole pixel."""
        return round(v * self.u)

    def s(self, v):
        """A design coordinate scaled, not snapped (for curves)."""
        return v * self.u

    def box(self, x0, y0, x1, y1, fill, stroke=None, rx=0):
        """A rectangle between snapped edges; its outline lies inside them."""
        X0, Y0, X1, Y1 = self.p(x0), self.p(y0), self.p(x1), self.p(y1)
        if stroke:
            h = self.line / 2.0
            self.svg.rect(X0 + h, Y0 + h, X1 - X0 - self.line, Y1 - Y0 - self.line, fill=fill,
                          stroke=stroke, width=self.line, rx=self.s(rx))
        else:
            self.svg.rect(X0, Y0, X1 - X0, Y1 - Y0, fill=fill, rx=self.s(rx))

    def path(self, pts, fill, stroke=None, close=True, width=None):
        d = "M" + " L".join("%s %s" % (fmt(self.s(x)), fmt(self.s(y))) for x, y in pts)
        self.svg.path(d + (" Z" if close else ""), fill=fill, stroke=stroke,
                      width=width or self.line, extra='stroke-linejoin="round"')

    def vgrad(self, y0, y1, top, bottom):
        return self.svg.linear(0, self.s(y0), 0, self.s(y1), [(0, top), (1, bottom)])


def orange(g, y0, y1):
    return g.vgrad(y0, y1, ORANGE_TOP, ORANGE_BOTTOM)


def violet(g, y0, y1):
    return g.vgrad(y0, y1, "#8D93EE", VIOLET_DEEP)


def ticks(g, x0, x1, y, count, long_every, short, long_):
    step = (x1 - x0) / count
    for i in range(count + 1):
        x = g.p(x0 + i * step)
        h = long_ if i % long_every == 0 else short
        g.svg.rect(x, g.p(y), max(1, g.line), max(1, g.p(y + h) - g.p(y)), fill=VIOLET_INK)


def program_icon(g):
    # A violet tile with a measuring dial above an orange ruler.
    g.box(2, 2, 46, 46, violet(g, 2, 46), stroke=VIOLET_INK, rx=9)
    cx, cy, r = 24, 26, 15
    g.svg.circle(g.s(cx), g.s(cy), g.s(r), fill=g.vgrad(cy - r, cy + r, WHITE, VIOLET_LIGHT),
                 stroke=VIOLET_INK, width=g.line)
    # The scale: an orange band along the top of the dial.
    a0, a1, rr = math.radians(200), math.radians(340), r - 4.5
    x0, y0 = cx + rr * math.cos(a0), cy + rr * math.sin(a0)
    x1, y1 = cx + rr * math.cos(a1), cy + rr * math.sin(a1)
    g.svg.path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(g.s(x0)), fmt(g.s(y0)), fmt(g.s(rr)), fmt(g.s(rr)),
                                              fmt(g.s(x1)), fmt(g.s(y1))),
               stroke=ORANGE_BOTTOM, width=max(1.5, g.s(5)))
    # The needle and its pivot.
    g.path([(cx - 1.6, cy + 1.2), (34, 15.5), (cx + 1.6, cy - 1.2)], fill=VIOLET_INK, stroke=VIOLET_INK,
           width=max(0.8, g.s(1)))
    g.svg.circle(g.s(cx), g.s(cy), g.s(3.2), fill=ORANGE_BOTTOM, stroke=VIOLET_INK, width=max(0.8, g.s(1)))
    # The ruler across the foot of the tile.
    g.box(6, 35, 42, 43, orange(g, 35, 43), stroke=ORANGE_DARK)
    if g.u >= 0.5:
        ticks(g, 9, 39, 36, 10, 5, 2.5, 4)


def unit_conversion(g):
    # An orange ruler under a two-way arrow.
    g.box(3, 26, 45, 39, orange(g, 26, 39), stroke=ORANGE_DARK, rx=1)
    if g.u >= 0.5:
        ticks(g, 7, 41, 27, 8, 2, 3.5, 6.5)
    else:
        ticks(g, 9, 39, 27, 4, 2, 5, 8)
    y = 14
    g.path([(4, y), (14, y - 8), (14, y - 3.5), (34, y - 3.5), (34, y - 8), (44, y), (34, y + 8),
            (34, y + 3.5), (14, y + 3.5), (14, y + 8)], fill=violet(g, y - 8, y + 8), stroke=VIOLET_INK)


def coin(g, cx, cy, r):
    g.svg.circle(g.s(cx), g.s(cy), g.s(r),
                 fill=g.svg.radial(g.s(cx - r / 3), g.s(cy - r / 3), g.s(r * 1.4),
                                   [(0, "#FFE7A6"), (0.55, ORANGE_TOP), (1, ORANGE_BOTTOM)]),
                 stroke=ORANGE_DARK, width=g.line)
    g.svg.circle(g.s(cx), g.s(cy), g.s(r - 3.2), stroke="#E08A3C", width=max(0.7, g.s(1.2)))


def currency(g):
    w = max(1.2, g.s(3))
    coin(g, 31, 17, 14)
    # A euro sign on the coin behind.
    cx, cy = 31.5, 17
    g.svg.path("M%s %s A%s %s 0 1 0 %s %s" % (fmt(g.s(cx + 5)), fmt(g.s(cy - 5.5)), fmt(g.s(7)), fmt(g.s(7)),
                                              fmt(g.s(cx + 5)), fmt(g.s(cy + 5.5))),
               stroke=ORANGE_DARK, width=w, extra='stroke-linecap="round"')
    if g.u >= 0.5:
        g.svg.line(g.s(cx - 9), g.s(cy - 2), g.s(cx + 1.5), g.s(cy - 2), ORANGE_DARK, max(1, g.s(2)))
        g.svg.line(g.s(cx - 9), g.s(cy + 2.5), g.s(cx + 1.5), g.s(cy + 2.5), ORANGE_DARK, max(1, g.s(2)))
    coin(g, 17, 31, 14)
    # A dollar sign on the coin in front.
    cx, cy = 17, 31
    g.svg.path("M%s %s C%s %s %s %s %s %s S%s %s %s %s" % (
        fmt(g.s(cx + 5)), fmt(g.s(cy - 5)), fmt(g.s(cx + 2)), fmt(g.s(cy - 8.5)), fmt(g.s(cx - 6.5)),
        fmt(g.s(cy - 6)), fmt(g.s(cx - 0.5)), fmt(g.s(cy - 0.5)), fmt(g.s(cx - 2)), fmt(g.s(cy + 8.5)),
        fmt(g.s(cx - 5.5)), fmt(g.s(cy + 5))),
        stroke=ORANGE_DARK, width=w, extra='stroke-linecap="round"')
    g.svg.line(g.s(cx), g.s(cy - 10), g.s(cx), g.s(cy + 10), ORANGE_DARK, max(1, g.s(2.4)))


def references(g):
    # A closed book: violet cover, white page edges, an orange ribbon.
    g.box(11, 5, 41, 43, WHITE, stroke=KEY_EDGE_DARK, rx=2)
    g.box(8, 3, 38, 41, violet(g, 3, 41), stroke=VIOLET_INK, rx=2)
    g.box(8, 3, 14, 41, VIOLET_INK, rx=1)
    g.box(17, 10, 33, 19, WHITE, stroke=None, rx=1)
    if g.u >= 0.5:
        g.box(19, 13, 31, 14, VIOLET, stroke=None)
        g.box(19, 16, 28, 17, VIOLET, stroke=None)
    g.path([(30, 1), (36, 1), (36, 24), (33, 20.5), (30, 24)], fill=orange(g, 1, 24), stroke=ORANGE_DARK)


def calculations(g):
    # A pocket calculator: display, a keypad of nine keys and an orange equals key.
    g.box(9, 2, 39, 46, violet(g, 2, 46), stroke=VIOLET_INK, rx=4)
    g.box(13, 6, 35, 16, g.vgrad(6, 16, "#F4F5FF", VIOLET_LIGHT), stroke=VIOLET_INK, rx=1)
    keys = 3
    gap = 2.5
    kw = (35 - 13 - gap * (keys - 1)) / keys
    for row in range(3):
        for col in range(keys):
            x = 13 + col * (kw + gap)
            y = 20 + row * (kw + gap) * 0.95
            last = row == 2 and col == 2
            g.box(x, y, x + kw, y + kw * 0.95, orange(g, y, y + kw) if last else "#F4F5FF",
                  stroke=ORANGE_DARK if last else VIOLET_INK, rx=1)


def tip(g):
    # A bill with a percent sign on an orange coin.
    zig = [(8, 42)]
    for i in range(6):
        zig += [(8 + (i + 0.5) * 4.5, 39), (8 + (i + 1) * 4.5, 42)]
    g.path([(8, 3), (35, 3)] + list(reversed(zig)) + [], fill=g.vgrad(3, 42, WHITE, "#ECEDFB"),
           stroke=KEY_EDGE_DARK)
    for i, w in enumerate([20, 14, 18, 10]):
        y = 9 + i * 6
        g.box(12, y, 12 + w, y + 2, VIOLET, stroke=None)
    cx, cy, r = 34, 33, 12
    coin(g, cx, cy, r)
    w = max(1, g.s(2.6))
    g.svg.line(g.s(cx + 5), g.s(cy - 6), g.s(cx - 5), g.s(cy + 6), ORANGE_DARK, w)
    g.svg.circle(g.s(cx - 4), g.s(cy - 4), g.s(2.4), stroke=ORANGE_DARK, width=max(0.8, g.s(2)))
    g.svg.circle(g.s(cx + 4), g.s(cy + 4), g.s(2.4), stroke=ORANGE_DARK, width=max(0.8, g.s(2)))


def box3d(g, x0, y0, w, h, d):
    front = [(x0, y0 + d), (x0 + w, y0 + d), (x0 + w, y0 + d + h), (x0, y0 + d + h)]
    top = [(x0, y0 + d), (x0 + d, y0), (x0 + w + d, y0), (x0 + w, y0 + d)]
    side = [(x0 + w, y0 + d), (x0 + w + d, y0), (x0 + w + d, y0 + h), (x0 + w, y0 + d + h)]
    g.path(front, fill=orange(g, y0 + d, y0 + d + h), stroke=ORANGE_DARK)
    g.path(top, fill="#FFE1A0", stroke=ORANGE_DARK)
    g.path(side, fill="#E07A32", stroke=ORANGE_DARK)
    g.path([(x0 + w * 0.4, y0 + d), (x0 + w * 0.4 + d, y0)], fill=None, stroke="#C8641E", close=False)


def packages(g):
    # A big and a small package side by side, with a price tag on the big one.
    box3d(g, 2, 12, 22, 26, 7)
    box3d(g, 30, 26, 11, 13, 5)
    g.path([(9, 27), (17, 27), (20, 31), (17, 35), (9, 35)], fill=WHITE, stroke=VIOLET_INK)
    g.svg.circle(g.s(17), g.s(31), g.s(1.3), fill=VIOLET_INK)


def options(g):
    # A gear.
    cx, cy, teeth = 24, 24, 8
    ro, ri = 21, 15.5
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        half = math.pi / teeth
        for da, rad in ((-half * 0.95, ri), (-half * 0.5, ro), (half * 0.5, ro), (half * 0.95, ri)):
            pts.append((cx + rad * math.cos(a + da), cy + rad * math.sin(a + da)))
    g.path(pts, fill=violet(g, 3, 45), stroke=VIOLET_INK)
    g.svg.circle(g.s(cx), g.s(cy), g.s(7.5), fill=orange(g, 16, 32), stroke=VIOLET_INK, width=g.line)
    g.svg.circle(g.s(cx), g.s(cy), g.s(3), fill=WHITE, stroke=VIOLET_INK, width=max(0.8, g.line * 0.8))


def about(g):
    # The letter i on a violet disc.
    g.svg.circle(g.s(24), g.s(24), g.s(21) - g.line / 2.0, fill=violet(g, 3, 45), stroke=VIOLET_INK,
                 width=g.line)
    g.svg.circle(g.s(24), g.s(13.5), g.s(3.6), fill=WHITE)
    g.box(20.5, 20, 27.5, 37, WHITE, rx=1)
    g.box(17.5, 34, 30.5, 38, WHITE, rx=1)
    g.box(17.5, 20, 27.5, 23.5, WHITE, rx=1)


def category(g):
    # A ruler laid across a violet tag: the unit categories.
    g.path([(6, 36), (34, 6), (43, 15), (15, 45)], fill=orange(g, 6, 45), stroke=ORANGE_DARK)
    for i in range(1, 7):
        t = i / 7.0
        x, y = 6 + 28 * t, 36 - 30 * t
        long_ = i % 2 == 0
        d = 7 if long_ else 4.5
        g.svg.line(g.s(x), g.s(y), g.s(x + d * 0.7), g.s(y + d * 0.7), VIOLET_INK, max(1, g.s(1.6)))


def swap(g):
    # An arrow up beside an arrow down.
    up = [(13, 4), (23, 17), (17, 17), (17, 44), (9, 44), (9, 17), (3, 17)]
    down = [(35, 44), (25, 31), (31, 31), (31, 4), (39, 4), (39, 31), (45, 31)]
    g.path(up, fill=orange(g, 4, 44), stroke=ORANGE_DARK)
    g.path(down, fill=violet(g, 4, 44), stroke=VIOLET_INK)


def unit_button(svg, w, h):
    # The framed field behind a unit button: the entry field sits on its upper part, the unit
    # name is written below it, and the arrow on the right says that a tap picks a unit.
    k = h / 48.0
    line = max(1, round(k))
    half = line / 2.0
    fill = svg.linear(0, 0, 0, h, [(0, WHITE), (1, "#E4E6FC")])
    svg.rect(half, half, w - line, h - line, fill=fill, stroke="#7D7AB8", width=line, rx=round(6 * k))
    svg.rect(line + half, line + half, w - 3 * line, h - 3 * line, stroke=WHITE, width=line,
             rx=round(5 * k), extra='stroke-opacity="0.9"')
    x = round(160 * k) + half
    svg.line(x, round(8 * k), x, h - round(8 * k), "#B7B9EA", line)
    cx, cy, r = 179 * k, h / 2.0 + 1 * k, 6 * k
    svg.path("M%s %s L%s %s L%s %s Z" % (fmt(cx - r), fmt(cy - r * 0.55), fmt(cx + r), fmt(cy - r * 0.55),
                                         fmt(cx), fmt(cy + r * 0.65)),
             fill=svg.linear(0, cy - r, 0, cy + r, [(0, "#8D93EE"), (1, VIOLET_DEEP)]),
             stroke=VIOLET_INK, width=max(0.8, k * 0.8), extra='stroke-linejoin="round"')


ICONS = [
    (128, [16, 24, 32, 48, 64, 128], program_icon),
    (130, SMALL, swap),
    (132, SMALL, category),
    (500, HOME, unit_conversion),
    (501, HOME, currency),
    (502, ROWS, references),
    (503, ROWS, calculations),
    (504, HOME, tip),
    (505, HOME, packages),
    (506, HOME, options),
    (507, HOME, about),
]

UNIT_BUTTON_SIZES = [(198, 48), (264, 64), (396, 96)]


def main():
    out = repo_root() / "res" / "icons" / "svg"
    clean_folder(out)
    for pid, sizes, draw in ICONS:
        for size in sizes:
            svg = Svg(size, size)
            draw(Grid(svg, size))
            svg.save(out / str(pid) / ("%dx%d.svg" % (size, size)))
    for w, h in UNIT_BUTTON_SIZES:
        svg = Svg(w, h)
        unit_button(svg, w, h)
        svg.save(out / "133" / ("%dx%d.svg" % (w, h)))


if __name__ == "__main__":
    main()
