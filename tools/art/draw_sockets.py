#!/usr/bin/env python3
"""Draws the socket faces of the world voltages and sockets screen.

Each picture is a wall socket of one type seen from the front, its holes where the standard puts
them, drawn on a 32-unit grid (edges on even units) so that it is sharp at 32 pixels and at 16.
Writes data/images/wPlugs/<id>/32x32.svg (one drawing serves both sizes).

  101 Type A, North America (NEMA 1-15, the wider neutral slot on the left)
  102 Type A, Japan (JIS C 8303, two equal slots)
  103 Type B, North America (NEMA 5-15, earth hole below)
  104 Type B, 20 A (NEMA 5-20, T-shaped neutral slot)
  105 Type C  Europlug socket, two round holes in a round recess
  106 Type D  India, old British 5 A: three round holes in a triangle
  107 Type E  France, Belgium: earth pin standing out at the top of the recess
  108 Type F  Schuko: earth clips at the top and bottom of the recess
  109 Type G  British: vertical earth slot above two horizontal slots
  110 Type H  Israel: three slots in a Y
  111 Type I  Australia, China: two slots in an inverted V above the earth slot
  112 Type J  Switzerland: three round holes, earth below the middle, hexagonal recess
  113 Type K  Denmark: round holes with a half-round earth hole below
  114 Type L  Italy: three round holes in a line
  115 Type M  South Africa: three large round holes in a triangle
  116 Type N  Brazil, South Africa (IEC 60906-1): three round holes, earth a little below the line
              of the other two, in a recessed hexagonal socket
  117 Type O  Thailand (TIS 166-2549): three round holes, earth well below between the other two

Run it from anywhere: python3 tools/art/draw_sockets.py
"""

from svgkit import INK, KEY_EDGE_DARK, Svg, clean_folder, repo_root

RECESS_EDGE = "#6E6A96"
METAL_LIGHT = "#F4F4F8"
METAL_DARK = "#8C8FA6"


def plate(svg):
    fill = svg.linear(0, 1, 0, 31, [(0, "#FFFFFF"), (1, "#DADCF2")])
    svg.rect(1, 1, 30, 30, fill=fill, stroke=KEY_EDGE_DARK, width=2, rx=6)


def recess_fill(svg, top, bottom):
    return svg.linear(0, top, 0, bottom, [(0, "#B9BCE0"), (1, "#D8DAF2")])


def round_recess(svg, r=12):
    svg.circle(16, 16, r, fill=recess_fill(svg, 16 - r, 16 + r), stroke=RECESS_EDGE, width=1.5)


def polygon_recess(svg, d, top, bottom):
    svg.path(d, fill=recess_fill(svg, top, bottom), stroke=RECESS_EDGE, width=1.5,
             extra='stroke-linejoin="round"')


def hole(svg, cx, cy, r):
    svg.circle(cx, cy, r, fill=INK)


def slot(svg, x, y, w, h):
    svg.rect(x, y, w, h, fill=INK, rx=0.5)


def blade(svg, x1, y1, x2, y2, width=3.5):
    svg.line(x1, y1, x2, y2, INK, width)


def metal(svg):
    return svg.linear(0, 0, 0, 32, [(0, METAL_LIGHT), (1, METAL_DARK)])


def type_a_us(svg):
    plate(svg)
    slot(svg, 8, 8, 4, 16)
    slot(svg, 20, 10, 4, 12)


def type_a_japan(svg):
    plate(svg)
    slot(svg, 8, 10, 4, 12)
    slot(svg, 20, 10, 4, 12)


def earth_arch(svg):
    svg.path("M13 27 V23.5 A3 3 0 0 1 19 23.5 V27 Z", fill=INK)


def type_b(svg):
    plate(svg)
    slot(svg, 8, 5, 4, 13)
    slot(svg, 20, 6, 4, 11)
    earth_arch(svg)


def type_b_20a(svg):
    plate(svg)
    slot(svg, 8, 5, 4, 13)
    slot(svg, 4, 9.5, 6, 4)
    slot(svg, 20, 6, 4, 11)
    earth_arch(svg)


def type_c(svg):
    plate(svg)
    round_recess(svg, 11)
    hole(svg, 10.5, 16, 2.5)
    hole(svg, 21.5, 16, 2.5)


def type_d(svg):
    plate(svg)
    hole(svg, 16, 9, 3.2)
    hole(svg, 10, 21.5, 2.4)
    hole(svg, 22, 21.5, 2.4)


def type_e(svg):
    plate(svg)
    round_recess(svg)
    hole(svg, 10, 17, 2.5)
    hole(svg, 22, 17, 2.5)
    svg.circle(16, 9, 2.6, fill=metal(svg), stroke=INK, width=1)


def type_f(svg):
    plate(svg)
    round_recess(svg)
    hole(svg, 10, 16, 2.5)
    hole(svg, 22, 16, 2.5)
    m = metal(svg)
    svg.rect(13, 3, 6, 4, fill=m, stroke=INK, width=1)
    svg.rect(13, 25, 6, 4, fill=m, stroke=INK, width=1)


def type_g(svg):
    plate(svg)
    slot(svg, 14, 5, 4, 9)
    slot(svg, 5, 19, 8, 4)
    slot(svg, 19, 19, 8, 4)


def type_h(svg):
    plate(svg)
    blade(svg, 9, 6.5, 13, 14)
    blade(svg, 23, 6.5, 19, 14)
    slot(svg, 14, 18, 4, 9)


def type_i(svg):
    plate(svg)
    blade(svg, 13, 6, 9, 14)
    blade(svg, 19, 6, 23, 14)
    slot(svg, 14, 18, 4, 9)


def type_j(svg):
    plate(svg)
    polygon_recess(svg, "M9 5 H23 L28 12 V20 L23 27 H9 L4 20 V12 Z", 4, 28)
    hole(svg, 10, 14, 2.4)
    hole(svg, 22, 14, 2.4)
    hole(svg, 16, 20, 2.4)


def type_k(svg):
    plate(svg)
    round_recess(svg)
    hole(svg, 10, 14, 2.5)
    hole(svg, 22, 14, 2.5)
    svg.path("M12.5 19.5 H19.5 A3.5 3.5 0 0 1 12.5 19.5 Z", fill=INK)


def type_l(svg):
    plate(svg)
    svg.rect(10, 3, 12, 26, fill=recess_fill(svg, 3, 29), stroke=RECESS_EDGE, width=1.5, rx=6)
    hole(svg, 16, 9, 2.3)
    hole(svg, 16, 16, 2.3)
    hole(svg, 16, 23, 2.3)


def type_m(svg):
    plate(svg)
    hole(svg, 16, 9, 4.2)
    hole(svg, 8.5, 22, 3.4)
    hole(svg, 23.5, 22, 3.4)


def type_n(svg):
    plate(svg)
    polygon_recess(svg, "M10 5 H22 L29 16 L22 27 H10 L3 16 Z", 5, 27)
    hole(svg, 9.5, 14.5, 2.4)
    hole(svg, 22.5, 14.5, 2.4)
    hole(svg, 16, 18.5, 2.4)


def type_o(svg):
    plate(svg)
    round_recess(svg)
    hole(svg, 10, 12.5, 2.5)
    hole(svg, 22, 12.5, 2.5)
    hole(svg, 16, 22, 2.5)


SOCKETS = [
    (101, type_a_us), (102, type_a_japan), (103, type_b), (104, type_b_20a), (105, type_c),
    (106, type_d), (107, type_e), (108, type_f), (109, type_g), (110, type_h), (111, type_i),
    (112, type_j), (113, type_k), (114, type_l), (115, type_m), (116, type_n), (117, type_o),
]


def main():
    out = repo_root() / "data" / "images" / "wPlugs"
    clean_folder(out)
    for pid, draw in SOCKETS:
        svg = Svg(32, 32)
        draw(svg)
        svg.save(out / str(pid) / "32x32.svg")


if __name__ == "__main__":
    main()
