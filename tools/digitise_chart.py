#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads curves off a scanned data-sheet chart (grey PNG) by pixel columns.

The chart's axes are calibrated by two grid lines each; a curve is followed
from a seed (a point read by eye) outwards along the given abscissae: in every
pixel column (or row, for a steep curve) the dark runs that are not grid lines
are the candidates, and the one nearest the curve's course so far is taken.
Points where no candidate lies near enough are left out, not guessed.

    tools/digitise_chart.py CHART_DIR OUT.json [--overlay DIR]

CHART_DIR holds the charts named in CHARTS below (they are not part of the
repository); OUT.json gets the curves in the format tools/fit_library.cpp
reads; --overlay draws the points read over each chart, to check them by eye.
Python 3 standard library only.
"""

import json
import os
import struct
import sys
import zlib

DOCUMENT = "Philips Electronic Tube Handbook, sheet EL34"

# Per chart: calibration (pixel, value) pairs for both axes, the direction the
# curves are scanned in, and per curve its fixed voltages, seed, abscissae.
def anode_curves(ug2, curves):
    return [{"name": f"Vg2 {ug2} V, Vg1 {ug1} V", "label": f"curve Vg1 = {ug1} V",
             "fixed": {"ug1": ug1}, "columns": ["ua", "ia"], "seed": seed, "at": (a, b, 10)}
            for ug1, seed, a, b in curves]


def transfer_curves(number, ua, ug2, ia_seed, ig2_seed, ia_range, ig2_range):
    """Ia (solid, steep: read by rows) and, where the dashes can be followed
    clear of the solid curves that cross them, Ig2."""
    name = f"Va {ua} V, Vg2 {ug2} V"
    fixed = {"ua": ua, "ug2": ug2}
    ia = {"name": name, "label": f"curve {number}, Ia (solid)", "fixed": fixed, "join": number,
          "columns": ["ug1", "ia"], "scan": "rows", "seed": ia_seed, "at": ia_range,
          "triodeSlice": ua == ug2}
    if ig2_seed is None:
        return [ia, {"name": name, "label": "", "fixed": fixed, "join": number,
                     "columns": ["ug1", "ig2"], "seed": None}]
    return [
        ia,
        {"name": name, "label": f"curve {number}, Ig2 (dashed)", "fixed": fixed, "join": number,
         "columns": ["ug1", "ig2"], "seed": ig2_seed, "at": ig2_range,
         # Thin dashes crossed by the solid curves: small steps, a tight course.
         "tol": 2.5, "rising": True},
    ]


# Per chart: two grid lines of each axis as (pixel, value), and per curve its
# fixed voltages, a seed read by eye and the abscissae (first, last, step),
# placed between grid lines.
CHARTS = [
    {
        "file": "el34-philips-curves-g2-250.png",
        "chart": "sheet B (1949-10-10), Ia against Va at Vg2 = 250 V, Vg3 = 0",
        "x": ((123.0, 0.0), (830.5, 500.0)), "y": ((530.5, 0.0), (105.5, 300.0)),
        "dissipation": 25, "fixed": {"connection": "pentode", "ug2": 250},
        "curves": anode_curves(250, [
            (0, (245, 274), 35, 245), (-5, (245, 199), 25, 395), (-10, (245, 127), 15, 485),
            (-15, (245, 67), 15, 485), (-20, (245, 29), 15, 485), (-25, (245, 9), 15, 485)]),
    },
    {
        "file": "el34-philips-curves-g2-360.png",
        "chart": "sheet C (1952-02-02), Ia against Va at Vg2 = 360 V, Vg3 = 0",
        "x": ((112.0, 0.0), (818.0, 750.0)), "y": ((552.5, 0.0), (83.0, 500.0)),
        "dissipation": 25, "fixed": {"connection": "pentode", "ug2": 360},
        "curves": anode_curves(360, [
            (0, (205, 460), 25, 255), (-4, (205, 376), 25, 275), (-8, (205, 292), 25, 355),
            (-12, (205, 224), 25, 495), (-16, (205, 164), 25, 645), (-20, (205, 112), 25, 745),
            (-24, (205, 72), 25, 745), (-28, (205, 44), 25, 745), (-32, (205, 24.5), 25, 595)]),
    },
    {
        "file": "el34-philips-transfer-sheet-a.png",
        "chart": "sheet A (1949-10-10), Ia and Ig2 against Vg1, Vg3 = 0",
        "x": ((560.0, 0.0), (63.5, -70.0)), "y": ((835.0, 0.0), (129.0, 250.0)),
        "fixed": {"connection": "pentode"},
        "curves": transfer_curves(1, 250, 250, (-11.6, 102.5), (-12, 11.3), (7.5, 182.5, 5), (-29, -5, 0.25))
        + transfer_curves(2, 350, 375, (-22.7, 102.5), (-25, 9.9), (7.5, 182.5, 5), (-41, -15, 0.25))
        + transfer_curves(3, 400, 425, (-27.9, 102.5), None, (7.5, 182.5, 5), (-47, -21, 0.25)),
    },
]


def read_png(path):
    d = open(path, "rb").read()
    w, h, _, ct = struct.unpack(">IIBB", d[16:26])
    pos, idat = 8, b""
    while pos < len(d):
        n, = struct.unpack(">I", d[pos:pos + 4])
        if d[pos + 4:pos + 8] == b"IDAT":
            idat += d[pos + 8:pos + 8 + n]
        pos += 12 + n
    raw = zlib.decompress(idat)
    bpp = {0: 1, 2: 3}[ct]
    stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytearray(line[0::bpp]))
        prev = line
    return w, h, rows


def write_png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def axis(cal):
    (p0, v0), (p1, v1) = cal
    scale = (p1 - p0) / (v1 - v0)
    return (lambda v: p0 + (v - v0) * scale), (lambda p: v0 + (p - p0) / scale)


DARK = 128


def candidates(line):
    """Centres of the dark runs along one pixel line that are not bare grid
    lines: those are one or two pixels wide, the curves three to six."""
    out, i = [], 0
    while i < len(line):
        if line[i] < DARK:
            s = i
            while i < len(line) and line[i] < DARK:
                i += 1
            if i - s >= 3:
                out.append((s + i - 1) / 2)
        i += 1
    return out


def trace(image, chart, curve):
    """The curve's points as (x, y) values with their pixel places.

    Scanning columns, the abscissae are x values and the curve's y is looked
    for in each pixel column; scanning rows (a steep curve), the other way
    round."""
    w, h, rows = image
    to_x, from_x = axis(chart["x"])
    to_y, from_y = axis(chart["y"])
    by_rows = curve.get("scan", "columns") == "rows"
    to_a, to_b = (to_y, to_x) if by_rows else (to_x, to_y)
    first, last, step = curve["at"]
    at = [first + k * step for k in range(int(round((last - first) / step)) + 1)]
    seed_a, seed_b = curve["seed"][::-1] if by_rows else curve["seed"]
    start = min(range(len(at)), key=lambda i: abs(at[i] - seed_a))
    found = {}
    for order in (range(start, len(at)), range(start, -1, -1)):
        course = [(round(to_a(seed_a)), to_b(seed_b))]
        for i in order:
            pa = round(to_a(at[i]))
            line = rows[pa] if by_rows else [rows[y][pa] for y in range(h)]
            # A grid line along the scan darkens all of it: step over.
            if sum(1 for v in line if v < DARK) > 0.5 * len(line):
                continue
            # The course so far, extended straight; a steep stretch may move
            # further from it.
            (xb, yb) = course[-1]
            guess = yb
            if len(course) >= 2 and course[-2][0] != xb:
                (xa, ya) = course[-2]
                guess = yb + (yb - ya) / (xb - xa) * (pa - xb)
            tol = curve.get("tol", 5) + 0.25 * abs(guess - yb)
            # Where the curve meets the dissipation hyperbola the two cannot be
            # told apart: no point is taken there.
            if "dissipation" in chart:
                if abs(guess - to_y(chart["dissipation"] / at[i] * 1000)) < 6:
                    continue
            near = [c for c in candidates(line) if abs(c - guess) <= tol]
            if not near:
                continue
            b = min(near, key=lambda c: abs(c - guess))
            if course[-1][0] == pa:
                course.pop()
            course.append((pa, b))
            px, py = (b, pa) if by_rows else (pa, b)
            found[i] = (round(from_x(px), 1), round(from_y(py), 1), round(px), round(py))
    points = [found[k] for k in sorted(found)]
    if curve.get("rising"):
        # A dashed curve that only rises: the run through the seed, up to the
        # first step down (where the course jumped to another line).
        seed = min(range(len(points)), key=lambda k: abs(points[k][0] - curve["seed"][0]))
        lo, hi = seed, seed
        while lo > 0 and 0 < points[lo - 1][1] <= points[lo][1]:
            lo -= 1
        while hi + 1 < len(points) and points[hi + 1][1] >= points[hi][1]:
            hi += 1
        points = points[lo:hi + 1]
    return points


def main():
    args = sys.argv[1:]
    overlay = None
    if "--overlay" in args:
        i = args.index("--overlay")
        overlay = args[i + 1]
        del args[i:i + 2]
    chart_dir, out = args
    curves = []
    for chart in CHARTS:
        image = read_png(os.path.join(chart_dir, chart["file"]))
        marks = [bytearray(r) for r in image[2]]
        for curve in chart["curves"]:
            points = trace(image, chart, curve) if curve["seed"] else []
            every = max(1, len(points) // 16)  # some 16 points a curve are enough
            points = [p for k, p in enumerate(points) if k % every == 0 or k == len(points) - 1]
            entry = {"name": curve["name"], "chart": chart["chart"] + ", " + curve["label"]}
            entry.update(chart["fixed"])
            entry.update(curve["fixed"])
            entry["columns"] = curve["columns"]
            entry["rows"] = [[x, y] for x, y, _, _ in points]
            if "join" in curve:
                entry["join"] = curve["join"]
            if curve.get("triodeSlice"):
                entry["triodeSlice"] = True
            curves.append(entry)
            for _, _, px, py in points:
                for d in range(-3, 4):
                    for x, y in ((px + d, py), (px, py + d)):
                        if 0 <= y < len(marks) and 0 <= x < len(marks[0]):
                            marks[y][x] = 255 if abs(d) < 2 else 0
        if overlay:
            write_png(os.path.join(overlay, chart["file"]), marks)
    return curves


def merged(curves):
    """A transfer curve's Ia (read by rows) with Ig2 (read by columns)
    interpolated at its points, where the Ig2 trace reaches; null elsewhere."""
    out, pending = [], {}
    for c in curves:
        key = c.pop("join", None)
        if key is None:
            out.append(c)
        elif key not in pending:
            pending[key] = c
        else:
            ia = pending.pop(key)
            ig2 = sorted(c["rows"])
            rows = []
            for ug1, current in ia["rows"]:
                at = None
                for (u0, i0), (u1, i1) in zip(ig2, ig2[1:]):
                    if u0 <= ug1 <= u1 and u1 > u0:
                        at = round(i0 + (i1 - i0) * (ug1 - u0) / (u1 - u0), 1)
                        break
                rows.append([ug1, current, at])
            ia.update(columns=["ug1", "ia", "ig2"], rows=rows)
            if ig2:
                ia["chart"] = ia["chart"].replace(", Ia (solid)", ", Ia (solid) and Ig2 (dashed)")
            out.append(ia)
    return out


def write_curves(path, curves):
    """The curves file, one curve's head and then one point a line."""
    text = ["{", f'  "source": {json.dumps(DOCUMENT)},',
            '  "digitised": "tools/digitise_chart.py",', '  "curves": [']
    body = []
    for c in curves:
        head = json.dumps({k: v for k, v in c.items() if k != "rows"}, ensure_ascii=False)
        rows = ",\n      ".join(json.dumps(r) for r in c["rows"])
        body.append(f'    {head[:-1]}, "rows": [\n      {rows}\n    ]}}')
    text += [",\n".join(body), "  ]", "}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    write_curves([a for a in sys.argv[1:] if not a.startswith("--")][1]
                 if "--overlay" not in sys.argv else sys.argv[2], merged(main()))
