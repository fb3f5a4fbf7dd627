#!/usr/bin/env python3
"""Writes data/Material/Property_Data.csv, the standard-section catalogue, from the dimension
tables in scripts/section_dimensions/.

Each section is drawn as its outline with the fillets and toe roundings of the standard's
drawing (sloped inner flange faces for I sections and channels) and its second moments and
section moduli are integrated over that outline. The area of a rolled section is that of the
standard's formula, whose fillet terms (0.858 r2 for H, 0.615 and 0.349 (r1^2 - r2^2) for I
sections and channels, 0.215 (r1^2 - 2 r2^2) for angles) are what the published tables use;
tubes have exact areas. The values are rounded as the standards' tables round them: area to
four significant figures, I and Z to three, and the unit mass to three at 7.85 g/cm3: from the
rounded area for rolled sections (JIS G 3192), from the exact area for hollow sections
(JIS G 3466) and as 0.02466 t (D - t) kg/m for tubes (JIS G 3444). The file is code page 932 with CR LF line ends: two header lines, then
one record of eight fields per section and orientation pair, in mm units.

    python3 scripts/make_section_catalogue.py [--check]

--check compares the generated text with the file in data/ instead of writing it.
"""
import csv
import math
import sys
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path

from catalogue_output import write_or_check

ROOT = Path(__file__).resolve().parent.parent
TABLES = ROOT / "scripts" / "section_dimensions"
TARGET = ROOT / "data" / "Material" / "Property_Data.csv"

ARC_SEGMENTS = 256         # per fillet; the chord error is far below the rounding
CHANNEL_SLOPE = math.radians(5)
I_SLOPE = math.radians(8)


def read_table(name):
    with open(TABLES / name, encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(lines))


def num(text):
    return float(text)


def text(value):
    """Shortest plain decimal text of a number: 12.0 -> 12, 0.00692 stays."""
    s = format(Decimal(repr(value)).normalize(), "f")
    return s


# --- outlines ---------------------------------------------------------------------------

def rounded_polygon(corners):
    """corners: (x, y, r) around the outline; r > 0 replaces the corner by a tangent arc."""
    points = []
    n = len(corners)
    for i, (x, y, r) in enumerate(corners):
        if r == 0:
            points.append((x, y))
            continue
        px, py, _ = corners[i - 1]
        nx, ny, _ = corners[(i + 1) % n]
        u1 = _unit(px - x, py - y)
        u2 = _unit(nx - x, ny - y)
        angle = math.acos(max(-1.0, min(1.0, u1[0] * u2[0] + u1[1] * u2[1])))
        along = r / math.tan(angle / 2)
        bisector = _unit(u1[0] + u2[0], u1[1] + u2[1])
        centre_distance = r / math.sin(angle / 2)
        cx, cy = x + bisector[0] * centre_distance, y + bisector[1] * centre_distance
        t1 = (x + u1[0] * along, y + u1[1] * along)
        t2 = (x + u2[0] * along, y + u2[1] * along)
        a1 = math.atan2(t1[1] - cy, t1[0] - cx)
        a2 = math.atan2(t2[1] - cy, t2[0] - cx)
        sweep = (a2 - a1 + math.pi) % (2 * math.pi) - math.pi
        for k in range(ARC_SEGMENTS + 1):
            a = a1 + sweep * k / ARC_SEGMENTS
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def _unit(x, y):
    length = math.hypot(x, y)
    return x / length, y / length


class Region:
    """Area, first and second moments of an outline (Green's theorem), holes subtracted.
    `area` replaces the integrated area where the standard defines it by a formula."""

    def __init__(self, outer, holes=(), area=None):
        self.a = self.sx = self.sy = self.ixx = self.iyy = 0.0
        xs, ys = [], []
        for outline, sign in [(outer, 1)] + [(h, -1) for h in holes]:
            a, sx, sy, ixx, iyy = _moments(outline)
            if a < 0:       # make every outline counter-clockwise
                a, sx, sy, ixx, iyy = -a, -sx, -sy, -ixx, -iyy
            self.a += sign * a
            self.sx += sign * sx
            self.sy += sign * sy
            self.ixx += sign * ixx
            self.iyy += sign * iyy
            xs += [p[0] for p in outline]
            ys += [p[1] for p in outline]
        self.cx = self.sy / self.a
        self.cy = self.sx / self.a
        self.ix = self.ixx - self.a * self.cy ** 2     # about the horizontal centroidal axis
        self.iy = self.iyy - self.a * self.cx ** 2     # about the vertical centroidal axis
        self.zx = self.ix / max(max(ys) - self.cy, self.cy - min(ys))
        self.zy = self.iy / max(max(xs) - self.cx, self.cx - min(xs))
        # Rolled sections have an area formula; their unit mass follows its rounded value.
        self.rolled = area is not None
        if self.rolled:
            self.a = area


def _moments(points):
    a = sx = sy = ixx = iyy = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        cross = x0 * y1 - x1 * y0
        a += cross / 2
        sy += (x0 + x1) * cross / 6
        sx += (y0 + y1) * cross / 6
        ixx += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12
        iyy += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12
    return a, sx, sy, ixx, iyy


def h_section(H, B, t1, t2, r):
    w = (B - t1) / 2
    corners = [(0, 0, 0), (B, 0, 0), (B, t2, 0), (B - w, t2, r), (B - w, H - t2, r), (B, H - t2, 0),
               (B, H, 0), (0, H, 0), (0, H - t2, 0), (w, H - t2, r), (w, t2, r), (0, t2, 0)]
    return Region(rounded_polygon(corners), area=t1 * (H - 2 * t2) + 2 * B * t2 + 0.858 * r * r)


def sloped_flange(x_root, x_toe, t2, slope):
    """Thickness of a flange at its root and at its toe, t2 being that at the middle."""
    half = abs(x_toe - x_root) / 2 * math.tan(slope)
    return t2 + half, t2 - half


def i_section(H, B, t1, t2, r1, r2):
    root, toe = sloped_flange(B / 2 - t1 / 2, 0, t2, I_SLOPE)
    left, right = B / 2 - t1 / 2, B / 2 + t1 / 2
    corners = [(0, 0, 0), (B, 0, 0), (B, toe, r2), (right, root, r1), (right, H - root, r1), (B, H - toe, r2),
               (B, H, 0), (0, H, 0), (0, H - toe, r2), (left, H - root, r1), (left, root, r1), (0, toe, r2)]
    return Region(rounded_polygon(corners), area=H * t1 + 2 * t2 * (B - t1) + 0.615 * (r1 * r1 - r2 * r2))


def channel(H, B, t1, t2, r1, r2):
    root, toe = sloped_flange(t1, B, t2, CHANNEL_SLOPE)
    corners = [(0, 0, 0), (B, 0, 0), (B, toe, r2), (t1, root, r1), (t1, H - root, r1), (B, H - toe, r2),
               (B, H, 0), (0, H, 0)]
    return Region(rounded_polygon(corners), area=H * t1 + 2 * t2 * (B - t1) + 0.349 * (r1 * r1 - r2 * r2))


def angle(A, B, t, r1, r2):
    corners = [(0, 0, 0), (B, 0, 0), (B, t, r2), (t, t, r1), (t, A, r2), (0, A, 0)]
    return Region(rounded_polygon(corners), area=t * (A + B - t) + 0.215 * (r1 * r1 - 2 * r2 * r2))


def rectangular_tube(A, B, t):
    outer = rounded_polygon([(0, 0, 2 * t), (B, 0, 2 * t), (B, A, 2 * t), (0, A, 2 * t)])
    inner = rounded_polygon([(t, t, t), (B - t, t, t), (B - t, A - t, t), (t, A - t, t)])
    return Region(outer, [inner])


class Round_Tube:
    def __init__(self, D, t):
        d = D - 2 * t
        self.a = math.pi * (D * D - d * d) / 4
        self.mass = Decimal("0.02466") * Decimal(repr(t)) * (Decimal(repr(D)) - Decimal(repr(t)))
        self.ix = self.iy = math.pi * (D ** 4 - d ** 4) / 64
        self.zx = self.zy = self.ix / (D / 2)


# --- the catalogue ------------------------------------------------------------------------

def significant(value, figures):
    """Rounds half up to the significant figures, as the standards' tables do."""
    d = value if isinstance(value, Decimal) else Decimal(repr(value))
    exponent = d.adjusted() - figures + 1
    return d.quantize(Decimal(1).scaleb(exponent), rounding=ROUND_HALF_UP)


def unit_mass(region, area):
    """kg/m as the standard of the shape computes it; area in cm2, rounded."""
    if isinstance(region, Round_Tube):
        return region.mass
    if region.rolled:
        return area * Decimal("0.785")
    return Decimal(repr(region.a)) * Decimal("0.00785")


def record(standard, size, region):
    """Values in the units of the published tables (cm2, cm3, cm4, kg/m), rounded as they
    round, then written in mm units."""
    area = significant(region.a / 100, 4)
    mass = significant(unit_mass(region, area), 3)
    z_up, z_side = significant(region.zx / 1e3, 3), significant(region.zy / 1e3, 3)
    i_up, i_side = significant(region.ix / 1e4, 3), significant(region.iy / 1e4, 3)
    mm = [area.scaleb(2), z_up.scaleb(3), z_side.scaleb(3), i_up.scaleb(4), i_side.scaleb(4), mass.scaleb(-3)]
    return [standard, size] + [format(v.normalize(), "f") for v in mm]


def size_name(parts):
    return "×".join(text(num(p)) for p in parts)


def rolled_sections(standard, rows, keys, shape):
    """H, I and channel sizes are named H×B, with the thicknesses added where two sizes of
    the standard share H×B."""
    pairs = [(r[keys[0]], r[keys[1]]) for r in rows]
    out = []
    for row, pair in zip(rows, pairs):
        parts = [row[k] for k in keys] if pairs.count(pair) > 1 else [row[k] for k in keys[:2]]
        dims = [num(row[k]) for k in keys] + [num(row[k]) for k in row if k.startswith("r")]
        out.append(record(standard, size_name(parts), shape(*dims)))
    return out


def catalogue_records():
    records = []
    h_rows = read_table("h_sections.csv")
    for series in ["広幅", "中幅", "細幅"]:
        rows = [r for r in h_rows if r["series"] == series]
        records += rolled_sections(f"[規格材]JIS G3192 H形鋼({series})", rows, ["H", "B", "t1", "t2"],
                                   lambda H, B, t1, t2, r: h_section(H, B, t1, t2, r))
    records += rolled_sections("[規格材]JIS G3192 I形鋼", read_table("i_sections.csv"), ["H", "B", "t1", "t2"],
                               i_section)
    records += rolled_sections("[規格材]JIS G3192 溝形鋼", read_table("channels.csv"), ["H", "B", "t1", "t2"],
                               channel)
    angles = read_table("angles.csv")
    for standard, equal in [("[規格材]JIS G3192 等辺山形鋼", True), ("[規格材]JIS G3192 不等辺山形鋼", False)]:
        for r in angles:
            if (r["A"] == r["B"]) == equal:
                region = angle(*(num(r[k]) for k in ["A", "B", "t", "r1", "r2"]))
                records.append(record(standard, size_name([r["A"], r["B"], r["t"]]), region))
    tubes = read_table("square_tubes.csv")
    for standard, square in [("[規格材]JIS G3466 角形鋼管(正方形)", True), ("[規格材]JIS G3466 角形鋼管(長方形)", False)]:
        for r in tubes:
            if (r["A"] == r["B"]) == square:
                region = rectangular_tube(num(r["A"]), num(r["B"]), num(r["t"]))
                records.append(record(standard, size_name([r["A"], r["B"], r["t"]]), region))
    for r in read_table("round_tubes.csv"):
        records.append(record("[規格材]JIS G3444 鋼管", size_name([r["D"], r["t"]]), Round_Tube(num(r["D"]), num(r["t"]))))
    return records


def quoted(field):
    return '"' + field + '"'


def catalogue_text():
    header = ["規格", "呼び(サイズ)", "断面積", "断面係数(縦)", "断面係数(横)", "断面2次モーメント(縦)",
              "断面2次モーメント(横)", "単位質量"]
    units = ["", "", "mm^2", "mm^3", "mm^3", "mm^4", "mm^4", "kg/mm"]
    lines = [",".join(quoted(f) for f in header), ",".join(quoted(f) for f in units)]
    for r in catalogue_records():
        lines.append(",".join([quoted(r[0]), quoted(r[1])] + r[2:]))
    return "".join(line + "\r\n" for line in lines)


def main():
    return write_or_check(TARGET, catalogue_text())


if __name__ == "__main__":
    sys.exit(main())
