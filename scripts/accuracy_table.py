#!/usr/bin/env python3
"""Measures trabex-batch's results against the closed-form solutions of three beams, for
several minimum element counts, and prints the README's accuracy tables (Markdown).

The beams are built from examples/simply_supported.kvx (its material and section:
E = 21000 kgf/mm^2, I = 1E+06 mm^4) with only the count, the loads and the supports
changed:

- simply supported, 1000 mm, 100 kgf at mid-span: deflection PL^3/48EI, moment PL/4,
  shear P/2;
- cantilever, 1000 mm, fixed at the left, 100 kgf at the free end: moment and reaction
  moment PL at the wall, reaction P;
- two equal spans of 1000 mm under 1 kgf/mm: middle reaction 5qa/4, end reactions 3qa/8,
  moment over the middle support qa^2/8.

Usage: scripts/accuracy_table.py [program directory, default build/Trabex]
"""

import os
import subprocess
import sys
import tempfile

KGF = 9.806659  # N per kgf of forces and moments, as Trabex converts them
E, I = 21000.0, 1e6

SIMPLE = ["単純支持;LFT,0,mm", "ローラー支持;RHT,0,mm"]


def project(template, count, length, loads, supports):
    lines = []
    for line in template:
        if line.startswith("Minimum Step       :"):
            line = "Minimum Step       :%d" % count
        elif line.startswith("Beam Length        :"):
            line = "Beam Length        :%d,mm" % length
        elif line.startswith(" Portion           :"):
            line = " Portion           :0,%d" % length
        lines.append(line)
    head = lines[: lines.index("<Load>") + 1]
    return head + loads + ["<Load End>", "", "<Constraint>"] + supports + ["<Constraint End>"]


def run(program_dir, lines):
    """The result table (item -> value) and the reactions (node -> (Fy, Mz) in kgf, kgf-mm)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "beam.kvx")
        result = os.path.join(folder, "result.dat")
        with open(path, "wb") as file:
            file.write(("\r\n".join(lines) + "\r\n").encode("cp932"))
        out = subprocess.run([os.path.join(program_dir, "trabex-batch"), path, "--result", result],
                             capture_output=True, check=True).stdout.decode("utf-8")
        table = {}
        for row in out.splitlines()[1:]:
            fields = row.split("\t")
            table[fields[0]] = float(fields[1])
        reactions = {}
        with open(result, "rb") as file:
            for line in file.read().decode("cp932").splitlines():
                if line.startswith("RE_FORCE,"):
                    fields = line.split(",")
                    reactions[int(fields[1])] = (float(fields[3]), float(fields[4]))
        return table, reactions


def error(value, exact):
    return "%+.3f %%" % (100.0 * (abs(value) / abs(exact) - 1.0))


def main():
    program_dir = sys.argv[1] if len(sys.argv) > 1 else "build/Trabex"
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "examples", "simply_supported.kvx"), "rb") as file:
        template = file.read().decode("cp932").splitlines()

    print("Simply supported, 1000 mm, 100 kgf at mid-span\n")
    print("| Elements | max. deflection | max. moment | max. shear force |")
    print("|---|---|---|---|")
    for count in (10, 30, 100, 200, 500, 1000, 1500):
        table, _ = run(program_dir, project(template, count, 1000, ["集中荷重(+);LFT,500,mm;100,kg"], SIMPLE))
        print("| %d | %s | %s | %s |" % (count, error(table["最大変位"], 100 * 1000.0**3 / (48 * E * I)),
                                          error(table["最大モーメント"], 25000 * KGF),
                                          error(table["最大剪断力"], 50 * KGF)))

    print("\nCantilever, 1000 mm, fixed at the left, 100 kgf at the free end\n")
    print("| Elements | max. moment | reaction moment | reaction force |")
    print("|---|---|---|---|")
    for count in (5, 10, 50, 200, 1000, 1500):
        table, reactions = run(program_dir, project(template, count, 1000, ["集中荷重(+);LFT,1000,mm;100,kg"],
                                                    ["完全拘束;LFT,0,mm"]))
        force, moment = reactions[1]
        print("| %d | %s | %s | %s |" % (count, error(table["最大モーメント"], 100000 * KGF), error(moment, 100000),
                                          error(force, 100)))

    print("\nTwo spans of 1000 mm under 1 kgf/mm\n")
    print("| Elements | middle reaction | end reaction | max. moment |")
    print("|---|---|---|---|")
    supports = ["単純支持;LFT,0,mm", "ローラー支持;LFT,1000,mm", "ローラー支持;RHT,0,mm"]
    for count in (10, 100, 300, 1000, 1500):
        table, reactions = run(program_dir, project(template, count, 2000, ["分布荷重(+);LFT,0,2000,mm;1,kg/mm"],
                                                    supports))
        nodes = sorted(reactions)
        middle = reactions[nodes[1]][0]
        end = reactions[nodes[0]][0]
        print("| %d | %s | %s | %s |" % (count, error(middle, 1250), error(end, 375),
                                          error(table["最大モーメント"], 125000 * KGF)))


if __name__ == "__main__":
    main()
