"""Small helpers shared by the drawing scripts: an SVG document, the program's palette and a
pixel grid that keeps edges and 1-pixel lines on whole pixels at the size being drawn.

Only what Qt's SVG renderer draws faithfully is used: paths, rectangles, circles, linear and
radial gradients, opacity. No filters, masks, clip paths or text: letters and digits are drawn
as shapes so that they look the same on every machine."""

from pathlib import Path

# The program's colours: the orange highlight of selected rows and the blue-violet background
# of the unit screen, and the edge and face colours of the keypad buttons.
ORANGE_TOP = "#FECF62"      # RGB(254,207,98)
ORANGE_BOTTOM = "#FB9742"   # RGB(251,151,66)
ORANGE_EDGE = "#FFBD69"     # RGB(255,189,105)
ORANGE_DARK = "#C8641E"
VIOLET_LIGHT = "#DEE0FD"    # RGB(222,224,253)
VIOLET = "#9AA9F5"          # RGB(154,169,245)
VIOLET_DEEP = "#5B5FC7"
VIOLET_INK = "#2E2A5C"
KEY_EDGE_DARK = "#8270A0"   # RGB(130,112,160)
KEY_FACE_TOP = "#E8E3EE"    # RGB(232,227,238)
KEY_FACE_BOTTOM = "#C8B2BC"  # RGB(200,178,188)
INK = "#1F1D2B"             # the care symbols and socket holes
RED = "#D0262D"             # the cross of a "do not" symbol
WHITE = "#FFFFFF"


def fmt(v):
    """Shortest decimal text of a coordinate."""
    if abs(v - round(v)) < 1e-9:
        return str(int(round(v)))
    return ("%.3f" % v).rstrip("0").rstrip(".")


class Svg:
    """One SVG document of a fixed pixel size; elements are appended as text."""

    def __init__(self, width, height, view=None):
        self.width, self.height = width, height
        self.view = view or (width, height)
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def linear(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._id("g")
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
                         'fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), fmt(cx if fx is None else fx),
                            fmt(cy if fy is None else fy), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = ' stop-opacity="%s"' % fmt(st[2]) if len(st) > 2 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (fmt(off), col, op)

    @staticmethod
    def _paint(fill, stroke, width, extra):
        a = ' fill="%s"' % (fill or "none")
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(width))
        if extra:
            a += " " + extra
        return a

    def rect(self, x, y, w, h, fill=None, stroke=None, width=1, rx=0, extra=""):
        r = ' rx="%s" ry="%s"' % (fmt(rx), fmt(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
                         % (fmt(x), fmt(y), fmt(w), fmt(h), r, self._paint(fill, stroke, width, extra)))

    def circle(self, cx, cy, r, fill=None, stroke=None, width=1, extra=""):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>'
                         % (fmt(cx), fmt(cy), fmt(r), self._paint(fill, stroke, width, extra)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=1, extra=""):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
                         % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._paint(fill, stroke, width, extra)))

    def path(self, d, fill=None, stroke=None, width=1, extra=""):
        self.body.append('<path d="%s"%s/>' % (d, self._paint(fill, stroke, width, extra)))

    def line(self, x1, y1, x2, y2, stroke, width=1, cap="butt"):
        self.path("M%s %s L%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), stroke=stroke, width=width,
                  extra='stroke-linecap="%s"' % cap)

    def pixels(self, x, y, rows, fill, unit=1):
        """A glyph of a small pixel font: rows of '1' and '0', one square of `unit` per '1'."""
        for j, row in enumerate(rows):
            i = 0
            while i < len(row):
                if row[i] == "1":
                    k = i
                    while k < len(row) and row[k] == "1":
                        k += 1
                    self.body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                                     % (fmt(x + i * unit), fmt(y + j * unit), fmt((k - i) * unit), fmt(unit), fill))
                    i = k
                else:
                    i += 1

    def group(self, transform, draw):
        """Draw with `draw(self)` inside a transformed group."""
        self.body.append('<g transform="%s">' % transform)
        draw(self)
        self.body.append("</g>")

    def text(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %s %s">\n%s\n%s\n</svg>\n'
                % (self.width, self.height, fmt(self.view[0]), fmt(self.view[1]), defs, "\n".join(self.body)))

    def save(self, path):
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(self.text(), encoding="utf-8")


def clean_folder(folder):
    """Remove the SVGs a previous run wrote, so a dropped picture does not linger."""
    folder = Path(folder)
    if folder.exists():
        for f in sorted(folder.rglob("*.svg")):
            f.unlink()
        for d in sorted((p for p in folder.rglob("*") if p.is_dir()), reverse=True):
            if not any(d.iterdir()):
                d.rmdir()


def repo_root():
    return Path(__file__).resolve().parents[2]
