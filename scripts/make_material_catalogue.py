#!/usr/bin/env python3
"""Writes data/Material/Material_Data.csv, the material catalogue, from
scripts/material_values.csv (whose rows name their sources in data/Material/SOURCES.md).

The file is code page 932 with CR LF line ends: two header lines, then one record of seven
fields per material: category, name, strength kind, E [GPa], yield point [MPa], tensile
strength [MPa], density [kg/m3]. Records of one category follow each other.

    python3 scripts/make_material_catalogue.py [--check]

--check compares the generated text with the file in data/ instead of writing it.
"""
import csv
import sys
from decimal import Decimal
from pathlib import Path

from catalogue_output import write_or_check

ROOT = Path(__file__).resolve().parent.parent
VALUES = ROOT / "scripts" / "material_values.csv"
TARGET = ROOT / "data" / "Material" / "Material_Data.csv"
NUMBERS = ["kind", "E", "yield", "tensile", "density"]


def rows():
    with open(VALUES, encoding="utf-8") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def number(text):
    return format(Decimal(text).normalize(), "f")


def check(materials):
    """Stops on what the dialog could not use: a category split in two runs, a name twice,
    a comma in a text, a strength kind other than 0 and 1."""
    seen_categories, seen_names, previous = set(), set(), None
    for m in materials:
        if m["category"] != previous and m["category"] in seen_categories:
            sys.exit(f"category {m['category']} is split into two runs")
        seen_categories.add(m["category"])
        previous = m["category"]
        if m["name"] in seen_names:
            sys.exit(f"material {m['name']} is listed twice")
        seen_names.add(m["name"])
        if "," in m["category"] + m["name"] or m["kind"] not in ("0", "1"):
            sys.exit(f"bad row for {m['name']}")


def catalogue_text():
    materials = rows()
    check(materials)
    quoted = lambda field: '"' + field + '"'
    lines = [",".join(quoted(f) for f in ["分類", "材料", "強度区分", "ヤング率", "降伏点(耐力)", "引張強さ", "密度"]),
             ",".join(quoted(f) for f in ["", "", "0/1", "GPa", "MPa", "MPa", "kg/m^3"])]
    for m in materials:
        lines.append(",".join([quoted(m["category"]), quoted(m["name"])] + [number(m[k]) for k in NUMBERS]))
    return "".join(line + "\r\n" for line in lines)


def main():
    return write_or_check(TARGET, catalogue_text())


if __name__ == "__main__":
    sys.exit(main())
