#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fits the tube library's model parameters to published data.

For every data/tubes/fit/<id>.json the script reads the tube's typical points
from data/tubes/<id>.json (anode and screen currents at given voltages) and
the fit file's small-signal figures (gm, ri, mu at given voltages) and extra
points, fits the model's free parameters by least squares of relative errors
(Nelder-Mead), writes them into the tube file's "model" object and writes
every residual to data/tubes/fit/residuals.md.

    tools/fit_tubes.py            fit every tube and rewrite the files
    tools/fit_tubes.py el84 300b  only these
    tools/fit_tubes.py --check    fit, compare with the files, write nothing;
                                  exit 1 when a set moved by more than 0.5 %

Python 3 standard library only. The model equations are the ones core/tube.cpp
and core/tube_model.cpp evaluate; keep them in step.
"""

import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TUBES = os.path.join(ROOT, "data", "tubes")
FITS = os.path.join(TUBES, "fit")

PENTODE_KEYS = ["mu", "ex", "kg1", "kg2", "kp", "kvb", "a", "alphaS", "beta"]
TRIODE_KEYS = ["mu", "ex", "kg1", "kp", "kvb"]

# Weights of the relative errors: the anode current is what the program
# draws and tests, and data sheets put typical points right at Pa max, so it
# must come out within a fraction of a per cent; the small-signal figures
# shape the curves around it but are given to two figures and vary more from
# tube to tube.
WEIGHTS = {"ia": 10.0, "ig2": 0.5, "gm": 0.4, "ri": 0.25, "mu": 0.3}
# A weak pull of each free parameter towards its start (relative, in log):
# what the data do not determine stays where the start put it.
PRIOR = 0.02


def soft_plus(x):
    return x + math.log1p(math.exp(-x)) if x > 0 else math.log1p(math.exp(x))


def reefman_space(p, ug2, ug1):
    if ug2 <= 0:
        return 0.0
    e1 = ug2 / p["kp"] * soft_plus(p["kp"] * (1 / p["mu"] + ug1 / math.sqrt(p["kvb"] + ug2 * ug2)))
    return e1 ** p["ex"] if e1 > 0 else 0.0


def reefman_anode(p, ua, ug2, ug1):
    if ua <= 0:
        return 0.0
    alpha = 1 - p["kg1"] * (1 + p["alphaS"]) / p["kg2"]
    share = (1 / p["kg1"] - 1 / p["kg2"] + p["a"] * ua / p["kg1"]
             - (alpha / p["kg1"] + p["alphaS"] / p["kg2"]) / (1 + p["beta"] * ua))
    return max(0.0, reefman_space(p, ug2, ug1) * share) * 1000


def reefman_screen(p, ua, ug2, ug1):
    share = (1 + p["alphaS"] / (1 + p["beta"] * max(ua, 0.0))) / p["kg2"]
    return reefman_space(p, ug2, ug1) * share * 1000


def koren_triode(p, ua, ug):
    if ua <= 0:
        return 0.0
    e1 = ua / p["kp"] * soft_plus(p["kp"] * (1 / p["mu"] + ug / math.sqrt(p["kvb"] + ua * ua)))
    return 2 * e1 ** p["ex"] / p["kg1"] * 1000 if e1 > 0 else 0.0


def currents(model, p, point):
    """(load current, screen current) in mA at a point, as TubeCurves gives them."""
    ua, ug1 = point["ua"], point["ug1"]
    if model == "koren-triode":
        return koren_triode(p, ua, ug1), 0.0
    if point["connection"] == "triode":
        return reefman_anode(p, ua, ua, ug1) + reefman_screen(p, ua, ua, ug1), 0.0
    ug2 = point["ug2"]
    return reefman_anode(p, ua, ug2, ug1), reefman_screen(p, ua, ug2, ug1)


def figures(model, p, point):
    """gm (mA/V), ri (Ohm) and mu at a point. mu is the triode's, or in pentode
    connection the screen's mu g2-g1 on the cathode current."""
    h = 0.01
    shifted = dict(point)

    def load(**change):
        shifted.update(point)
        shifted.update(change)
        return currents(model, p, shifted)[0]

    def cathode(**change):
        shifted.update(point)
        shifted.update(change)
        return sum(currents(model, p, shifted))

    ua, ug1 = point["ua"], point["ug1"]
    gm = (load(ug1=ug1 + h) - load(ug1=ug1 - h)) / (2 * h)
    dua = (load(ua=ua + 10 * h) - load(ua=ua - 10 * h)) / (20 * h)
    ri = 1000 / dua if dua > 0 else math.inf
    if model == "reefman-pentode" and point["connection"] == "pentode":
        ug2 = point["ug2"]
        dk1 = (cathode(ug1=ug1 + h) - cathode(ug1=ug1 - h)) / (2 * h)
        dk2 = (cathode(ug2=ug2 + h) - cathode(ug2=ug2 - h)) / (2 * h)
        mu = dk1 / dk2 if dk2 > 0 else math.inf
    else:
        mu = gm * ri / 1000
    return {"gm": gm, "ri": ri, "mu": mu}


def residuals(model, p, targets):
    """Every (target, what, published, model value) the fit compares."""
    rows = []
    for t in targets:
        if "ia" in t or "ig2" in t:
            ia, ig2 = currents(model, p, t)
            if "ia" in t:
                rows.append((t, "ia", t["ia"], ia))
            if "ig2" in t:
                rows.append((t, "ig2", t["ig2"], ig2))
        if any(k in t for k in ("gm", "ri", "mu")):
            f = figures(model, p, t)
            for k in ("gm", "ri", "mu"):
                if k in t:
                    rows.append((t, k, t[k], f[k]))
    return rows


def cost(model, p, targets, start, free):
    total = 0.0
    for _, what, published, value in residuals(model, p, targets):
        if not (value > 0 and math.isfinite(value)):
            return 1e9
        total += WEIGHTS[what] * math.log(value / published) ** 2
    for k in free:
        total += PRIOR * math.log(p[k] / start[k]) ** 2
    return total


def nelder_mead(f, x0, step=0.1, iterations=4000, tolerance=1e-12):
    n = len(x0)
    simplex = [list(x0)]
    for i in range(n):
        x = list(x0)
        x[i] += step
        simplex.append(x)
    values = [f(x) for x in simplex]
    for _ in range(iterations):
        order = sorted(range(n + 1), key=lambda i: values[i])
        simplex = [simplex[i] for i in order]
        values = [values[i] for i in order]
        if values[-1] - values[0] < tolerance:
            break
        centre = [sum(x[j] for x in simplex[:-1]) / n for j in range(n)]

        def towards(t):
            return [c + t * (w - c) for c, w in zip(centre, simplex[-1])]

        reflected = towards(-1.0)
        fr = f(reflected)
        if fr < values[0]:
            expanded = towards(-2.0)
            fe = f(expanded)
            simplex[-1], values[-1] = (expanded, fe) if fe < fr else (reflected, fr)
        elif fr < values[-2]:
            simplex[-1], values[-1] = reflected, fr
        else:
            contracted = towards(0.5 if fr >= values[-1] else -0.5)
            fc = f(contracted)
            if fc < min(fr, values[-1]):
                simplex[-1], values[-1] = contracted, fc
            else:
                for i in range(1, n + 1):
                    simplex[i] = [b + 0.5 * (x - b) for b, x in zip(simplex[0], simplex[i])]
                    values[i] = f(simplex[i])
    best = min(range(n + 1), key=lambda i: values[i])
    return simplex[best], values[best]


def fit(model, start, free, targets):
    """Free parameters are fitted in log space: all are positive."""
    def unpack(x):
        p = dict(start)
        for k, v in zip(free, x):
            p[k] = start[k] * math.exp(v)
        return p

    x = [0.0] * len(free)
    # Restarts from the best point shake the simplex out of early collapse.
    for _ in range(6):
        x, _ = nelder_mead(lambda y: cost(model, unpack(y), targets, start, free), x)
    return unpack(x)


def rounded(v):
    return float(f"{v:.5g}")


def point_label(t, model):
    if model == "koren-triode":
        text = f"Ua {t['ua']:g}"
    elif t.get("connection") == "triode":
        text = f"triode conn. Ua {t['ua']:g}"
    elif "ug2" in t and t.get("connection") == "pentode":
        text = f"Ua {t['ua']:g}, Ug2 {t['ug2']:g}"
    else:
        text = f"Ua {t['ua']:g}"
    return text + f", Ug1 {t['ug1']:g}"


UNITS = {"ia": "mA", "ig2": "mA", "gm": "mA/V", "ri": "Ohm", "mu": ""}


def run(ids, check):
    moved = []
    report = ["# Residuals of the tube model fits", "",
              "Written by tools/fit_tubes.py; do not edit. Relative error = model / published - 1.",
              "Weights: " + ", ".join(f"{k} {v:g}" for k, v in WEIGHTS.items())
              + f"; pull towards the start {PRIOR:g} per free parameter.", ""]
    for id in ids:
        with open(os.path.join(FITS, id + ".json"), encoding="utf-8") as f:
            inputs = json.load(f)
        path = os.path.join(TUBES, id + ".json")
        with open(path, encoding="utf-8") as f:
            tube = json.load(f)
        model = inputs["model"]
        keys = TRIODE_KEYS if model == "koren-triode" else PENTODE_KEYS
        start = {k: float(inputs["start"][k]) for k in keys}
        fixed = inputs.get("fixed", [])
        free = [k for k in keys if k not in fixed]
        targets = []
        for pt in tube["points"]:
            t = {k: pt[k] for k in ("connection", "ua", "ug2", "ug1", "ia", "ig2", "source") if k in pt}
            targets.append(t)
        for extra in inputs.get("figures", []):
            targets.append(dict(extra))
        p = fit(model, start, free, targets)
        p = {k: rounded(p[k]) for k in keys}

        old = tube["model"]
        if old.get("type") == model and all(k in old for k in keys):
            drift = max(abs(p[k] / old[k] - 1) for k in keys)
            if drift > 0.005:
                moved.append(f"{id}: moved by {drift:.1%}")
        tube["model"] = {"type": model, **p, "source": inputs["source"]}
        if not check:
            write_tube(path, tube)

        report += [f"## {id} ({', '.join(tube['names'])})", "",
                   f"Model {model}; fixed: {', '.join(fixed) if fixed else 'none'}; fitted: {', '.join(free)}.",
                   "", "| point | quantity | published | model | error | source |",
                   "|---|---|---|---|---|---|"]
        for t, what, published, value in residuals(model, p, targets):
            report.append(f"| {point_label(t, model)} | {what}, {UNITS[what]} | {published:g} | {value:.4g} "
                          f"| {value / published - 1:+.1%} | {t['source']} |")
        report.append("")
        print(f"{id}: " + ", ".join(f"{k} {p[k]:g}" for k in keys))
    if check:
        for m in moved:
            print(m)
        return 1 if moved else 0
    if set(ids) == set(all_ids()):
        with open(os.path.join(FITS, "residuals.md"), "w", encoding="utf-8") as f:
            f.write("\n".join(report))
    else:
        print("residuals.md is written only when every tube is fitted")
    return 0


def write_tube(path, tube):
    """The tube file as the repository keeps it: the model's numbers on few
    lines, one point a line."""
    lines = ["{"]
    for key in tube:
        value = tube[key]
        if key == "model":
            nums = [k for k in value if k not in ("type", "source")]
            body = [f'    "type": {json.dumps(value["type"])},']
            for i in range(0, len(nums), 5):
                body.append("    " + ", ".join(f'"{k}": {json.dumps(value[k])}' for k in nums[i:i + 5]) + ",")
            body.append(f'    "source": {json.dumps(value["source"], ensure_ascii=False)}')
            lines.append('  "model": {\n' + "\n".join(body) + "\n  },")
        elif key == "limits":
            lines.append(f'  "limits": {json.dumps(value, ensure_ascii=False)},')
        elif key == "points":
            rows = [json.dumps(pt, ensure_ascii=False) for pt in value]
            lines.append('  "points": [\n    ' + ",\n    ".join(rows) + "\n  ],")
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)},")
    lines[-1] = lines[-1].rstrip(",")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n}\n")


def all_ids():
    return sorted(n[:-5] for n in os.listdir(FITS) if n.endswith(".json"))


if __name__ == "__main__":
    args = sys.argv[1:]
    check = "--check" in args
    ids = [a for a in args if a != "--check"] or all_ids()
    sys.exit(run(ids, check))
