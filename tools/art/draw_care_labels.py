#!/usr/bin/env python3
"""Draws the clothing care symbols and writes the care label list.

One table below holds every care symbol a user meets on a garment label (the ISO 3758 set that
GINETEX labels carry, plus the two older US symbols still common): its picture id, its category
and the short text the care labels screen shows beside it. From that table this script writes

  data/images/wLabels/<id>/16x16.svg   the picture, drawn on a 16-pixel grid so that it is sharp
                                       at 16 pixels and, doubled, at 32
  data/wLabels.dat                     the list: category headings and one line per symbol

Run it from anywhere: python3 tools/art/draw_care_labels.py
"""

from svgkit import INK, RED, Svg, clean_folder, repo_root

# 3 x 5 digits and 4/5 x 5 letters, one '1' per pixel of the 16-pixel grid.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "001", "010", "010"],
    "9": ["111", "101", "111", "001", "111"],
}
LETTERS = {
    "P": ["1110", "1001", "1110", "1000", "1000"],
    "F": ["1111", "1000", "1110", "1000", "1000"],
    "A": ["0110", "1001", "1111", "1001", "1001"],
    "W": ["10001", "10001", "10101", "10101", "01010"],
}

# Bars under a symbol: one for a mild process, two for a very mild one.
BAR_ROWS = {0: [], 1: [13], 2: [13, 15]}


def bars(svg, n):
    for row in BAR_ROWS[n]:
        svg.rect(2, row, 12, 1, fill=INK)


def cross(svg, x0=1.5, y0=1.5, x1=14.5, y1=14.5):
    svg.line(x0, y0, x1, y1, RED, 1.5, cap="round")
    svg.line(x0, y1, x1, y0, RED, 1.5, cap="round")


def tub(svg):
    # A washtub with a wavy rim; its inside holds the temperature or the hand.
    svg.path("M1.5 3.5 L3.5 11.5 H12.5 L14.5 3.5", stroke=INK, extra='stroke-linejoin="round"')
    svg.path("M1.5 3.5 q1.625 -1.6 3.25 0 t3.25 0 t3.25 0 t3.25 0", stroke=INK)


def wash(temp, process):
    def draw(svg):
        tub(svg)
        a, b = DIGITS[temp[0]], DIGITS[temp[1]]
        svg.pixels(5, 5, a, INK)
        svg.pixels(9, 5, b, INK)
        bars(svg, process)
    return draw


def hand_wash(svg):
    tub(svg)
    # A hand reaching down into the water from the upper right.
    svg.path("M7 9.5 L5.2 6.8 Q4.8 6 5.6 5.8 L7.6 7.4 L7.4 4.6 Q7.5 3.8 8.2 4 L8.9 6.8 L9.4 3.8 "
             "Q9.7 3.2 10.3 3.5 L10.5 6.9 L11.4 4.4 Q11.8 3.9 12.3 4.3 L12 8.6 Q11.6 10.3 9.8 10.5 "
             "L8.2 10.5 Z", fill=INK)


def no_wash(svg):
    tub(svg)
    cross(svg, 2, 2, 14, 12)


def triangle(svg):
    svg.path("M8 1.6 L14.8 13.5 H1.2 Z", stroke=INK, extra='stroke-linejoin="round"')


def bleach_any(svg):
    triangle(svg)


def bleach_oxygen(svg):
    triangle(svg)
    svg.line(5.2, 12.8, 8.6, 6.9, INK)
    svg.line(8.2, 12.8, 10.4, 9.0, INK)


def bleach_none(svg):
    triangle(svg)
    cross(svg, 2.5, 2.5, 13.5, 13.5)


def square(svg):
    svg.rect(1.5, 1.5, 13, 13, stroke=INK)


def tumble(dots):
    def draw(svg):
        square(svg)
        svg.circle(8, 8, 4.5, stroke=INK)
        if dots == 1:
            svg.rect(7, 7, 2, 2, fill=INK)
        elif dots == 2:
            svg.rect(5.5, 7, 2, 2, fill=INK)
            svg.rect(8.5, 7, 2, 2, fill=INK)
    return draw


def no_tumble(svg):
    tumble(0)(svg)
    cross(svg)


def natural(lines, vertical, shade):
    # ISO natural drying: vertical lines hang (line drying), horizontal ones lie (flat drying);
    # two lines mean dripping wet; two short strokes in the upper left corner mean in the shade,
    # and the lines then start further in to leave the corner free.
    def draw(svg):
        square(svg)
        start = 6 if shade else 4
        for p in ([8] if lines == 1 else [6, 10]):
            if vertical:
                svg.rect(p - 0.5, start, 1, 12 - start, fill=INK)
            else:
                svg.rect(start, p - 0.5, 12 - start, 1, fill=INK)
        if shade:
            svg.line(2, 5, 5, 2, INK)
            svg.line(2, 7.5, 7.5, 2, INK)
    return draw


def iron_body(svg, dy=0):
    # Sole plate at the bottom, pointed nose on the left, handle on top.
    svg.path("M1.5 %s H14.5 V%s H6.2 Q2.6 %s 1.5 %s Z" % (12.5 + dy, 7.5 + dy, 8 + dy, 12.5 + dy),
             stroke=INK, extra='stroke-linejoin="round"')
    svg.path("M7.5 %s L8.5 %s H13.5 V%s" % (7.5 + dy, 4.5 + dy, 7.5 + dy), stroke=INK,
             extra='stroke-linejoin="round"')


def iron(dots):
    def draw(svg):
        iron_body(svg)
        xs = {1: [8.5], 2: [6.5, 10.5], 3: [5.5, 8.5, 11.5]}[dots]
        for x in xs:
            svg.rect(x - 0.5, 9, 2, 2, fill=INK)
    return draw


def no_iron(svg):
    iron_body(svg)
    cross(svg, 2, 3, 14, 14)


def no_steam(svg):
    iron_body(svg, dy=-3)
    for x in (5, 8, 11):
        svg.line(x, 11, x - 1, 15, INK)
    cross(svg, 3, 10.5, 13, 15.5)


def ring(svg):
    svg.circle(8, 6.5, 5.5, stroke=INK)


def clean(letter, process):
    def draw(svg):
        ring(svg)
        glyph = LETTERS[letter]
        svg.pixels(8 - len(glyph[0]) / 2, 4, glyph, INK)
        bars(svg, process)
    return draw


def no_dry_clean(svg):
    ring(svg)
    cross(svg, 3, 1.5, 13, 11.5)


def no_wet_clean(svg):
    clean("W", 0)(svg)
    cross(svg, 3, 1.5, 13, 11.5)


# Category headings, in the order of the care labels screen's combo box.
CATEGORIES = ["Washing", "Bleaching", "Drying", "Ironing", "Professional cleaning"]

# (id, category, second picture id or 0, text, drawing); a row whose drawing is None reuses
# pictures drawn by other rows.
SYMBOLS = [
    (101, 0, 0, "Wash at 95 °C, normal process", wash("95", 0)),
    (102, 0, 0, "Wash at 70 °C, normal process", wash("70", 0)),
    (103, 0, 0, "Wash at 60 °C, normal process", wash("60", 0)),
    (104, 0, 0, "Wash at 60 °C, mild process", wash("60", 1)),
    (105, 0, 0, "Wash at 50 °C, normal process", wash("50", 0)),
    (106, 0, 0, "Wash at 50 °C, mild process", wash("50", 1)),
    (107, 0, 0, "Wash at 40 °C, normal process", wash("40", 0)),
    (108, 0, 0, "Wash at 40 °C, mild process", wash("40", 1)),
    (109, 0, 0, "Wash at 40 °C, very mild process", wash("40", 2)),
    (110, 0, 0, "Wash at 30 °C, normal process", wash("30", 0)),
    (111, 0, 0, "Wash at 30 °C, mild process", wash("30", 1)),
    (112, 0, 0, "Wash at 30 °C, very mild process", wash("30", 2)),
    (113, 0, 0, "Hand wash only, at most 40 °C", hand_wash),
    (114, 0, 0, "Do not wash", no_wash),
    (121, 1, 0, "Any bleach allowed", bleach_any),
    (122, 1, 0, "Only oxygen/non-chlorine bleach", bleach_oxygen),
    (123, 1, 0, "Do not bleach", bleach_none),
    (131, 2, 0, "Tumble dry, normal temperature", tumble(2)),
    (132, 2, 0, "Tumble dry, low temperature", tumble(1)),
    (133, 2, 0, "Do not tumble dry", no_tumble),
    (134, 2, 0, "Line dry", natural(1, True, False)),
    (135, 2, 0, "Drip line dry (hang up wet)", natural(2, True, False)),
    (136, 2, 0, "Dry flat", natural(1, False, False)),
    (137, 2, 0, "Drip dry flat (lay flat wet)", natural(2, False, False)),
    (138, 2, 0, "Line dry in the shade", natural(1, True, True)),
    (139, 2, 0, "Drip line dry in the shade", natural(2, True, True)),
    (140, 2, 0, "Dry flat in the shade", natural(1, False, True)),
    (141, 2, 0, "Drip dry flat in the shade", natural(2, False, True)),
    (151, 3, 0, "Iron hot, at most 200 °C", iron(3)),
    (152, 3, 0, "Iron warm, at most 150 °C", iron(2)),
    (153, 3, 0, "Iron cool, at most 110 °C, no steam", iron(1)),
    (152, 3, 155, "Iron warm, without steam", None),
    (154, 3, 0, "Do not iron", no_iron),
    (155, 3, 0, "Do not steam", no_steam),
    (161, 4, 0, "Dry clean: PCE or hydrocarbons", clean("P", 0)),
    (162, 4, 0, "Dry clean: PCE or hydrocarbons, mild", clean("P", 1)),
    (163, 4, 0, "Dry clean: hydrocarbons only", clean("F", 0)),
    (164, 4, 0, "Dry clean: hydrocarbons only, mild", clean("F", 1)),
    (170, 4, 0, "Dry clean, any solvent (older labels)", clean("A", 0)),
    (165, 4, 0, "Do not dry clean", no_dry_clean),
    (166, 4, 0, "Professional wet clean, normal", clean("W", 0)),
    (167, 4, 0, "Professional wet clean, mild", clean("W", 1)),
    (168, 4, 0, "Professional wet clean, very mild", clean("W", 2)),
    (169, 4, 0, "Do not wet clean", no_wet_clean),
]


def dat_lines():
    """The care label list: a heading line (number below 100) before the symbols of each
    category; columns 0-2 the picture id, 3-5 the second picture id, then the text."""
    lines = []
    for group, heading in enumerate(CATEGORIES):
        lines.append("%3d%3d%s" % (group, 0, heading))
        for pid, cat, second, text, _ in SYMBOLS:
            if cat == group:
                lines.append("%3d%3d%s" % (pid, second, text))
    return lines


def main():
    root = repo_root()
    out = root / "data" / "images" / "wLabels"
    clean_folder(out)
    for pid, _, _, _, draw in SYMBOLS:
        if draw is None:
            continue
        svg = Svg(16, 16)
        draw(svg)
        svg.save(out / str(pid) / "16x16.svg")
    text = "".join(line + "\r\n" for line in dat_lines())
    (root / "data" / "wLabels.dat").write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


if __name__ == "__main__":
    main()
