// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"
#include "core/readings.h"
#include "stage/calc/tube_readings.h"

#include <optional>
#include <string>
#include <vector>

// The load-line figures over a range of loads or of grid drives: at each
// point the readings are taken off the tube model and analysed by the very
// "Рассчитать" of the load-line screens, so the sweep and the screens
// cannot disagree.

// What "Рассчитать" stores for the figures a sweep draws.
struct LoadLineFigures {
    float ra = 0; // Ohm
    float pout = 0; // W
    float kg = 0; // %
    float k2 = 0;
    float k3 = 0;
    float k4 = 0;
    float psupply = 0; // W
    float paMax = 0; // W
    // The screens' red: the supply power above Pa max.
    bool overDissipation() const { return exceedsLimit(psupply, paMax); }
};

// "Рассчитать" on the readings as written at those digits into the road's
// load-line screen (Form2 or Form10). A fault throws Fault, as there.
LoadLineFigures loadLineFigures(
    const Readings& readings, bool pentodeConnected, const ReadingDigits& digits = {});

// The drive sweep writes its readings this finely, whatever a field shows:
// at a tenth of the full swing the third and fourth harmonics are far below
// the fields' 0.001 mA.
constexpr ReadingDigits kFineDigits {9, 9, 9, false};

enum class SweepAxis { Load, Drive };

struct SweepPoint {
    double at = 0; // the load in Ohm, or the drive as a fraction of |Uc0|
    std::optional<LoadLineFigures> figures; // none where no readings can be taken
    std::string failure; // then why, in the user's words
    // Off the readings, with the figures: the anode's highest voltage, and
    // the cathode's mean current under drive (anode plus screen; the anode's
    // alone, a lower bound, where the screen current is unknown).
    double uaMax = 0; // V
    double ikMean = 0; // mA
};

struct Sweep {
    SweepAxis axis = SweepAxis::Load;
    OperatingPoint point;
    std::vector<SweepPoint> points;
    // Marked points by index, each one with figures; the extremes on the
    // load's sweep only.
    std::optional<size_t> current; // the point's own load, or full drive
    std::optional<size_t> maxPower;
    std::optional<size_t> minK3;
    std::optional<size_t> minKg;
    // The tube's Ua max and Ik max; 0 where its sources give none.
    double uaLimit = 0; // V
    double ikLimit = 0; // mA
    // False where the tube's screen current is unknown: the cathode current
    // is then no data, and only a point whose anode alone passes Ik max is
    // marked.
    bool screenKnown = true;

    // A point with figures beyond the tube's Ua max, or its Ik max.
    bool overVoltage(const SweepPoint& p) const
    {
        return p.figures && uaLimit > 0.0 && beyondLimit(p.uaMax, uaLimit);
    }
    bool overCurrent(const SweepPoint& p) const
    {
        return p.figures && ikLimit > 0.0 && beyondLimit(p.ikMean, ikLimit);
    }
    // Whether a marked point sits at an end of the range with figures: an
    // extreme there is where the sweep stopped, not an optimum.
    bool atEdge(size_t index) const
    {
        return index == 0 || index + 1 >= points.size() || !points[index - 1].figures
            || !points[index + 1].figures;
    }
};

// The mean cathode current of readings in mA: the anode's by the five
// ordinates, (A + 2 A/2 + 2 C/2 + C) / 6, plus in pentode connection the
// screen's by its three, (A + 2 B + C) / 4, where it is known. Ik max bounds
// this mean, as the point's own check bounds the quiescent current.
double meanCathodeCurrent(const Readings& readings, bool pentodeConnected);

// Calls run(first, last) for each run of neighbouring points that pass the
// test, in order: the spans the chart shades and the summary names.
template <class Test, class Run> void forEachRun(const Sweep& sweep, Test test, Run run)
{
    const auto& pts = sweep.points;
    for (size_t i = 0; i < pts.size();) {
        if (!test(pts[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < pts.size() && test(pts[j + 1]))
            ++j;
        run(i, j);
        i = j + 1;
    }
}

// Odd, so that the middle load is the point's own exactly.
constexpr int kLoadSweepPoints = 201;
// 10 % to 100 % of |Uc0| in steps of 1 %.
constexpr int kDriveSweepPoints = 91;
constexpr double kLeastDrive = 0.1;

// Loads from Ra/4 to 4 Ra evenly on a logarithmic scale, at full drive,
// each figured from the readings as the tube window writes them: the
// point's own load gives what the screen computes after «Снять отсчёты».
// Why a point has no readings is said with the decimal separator given.
// The figures at the point itself, full drive, as the load's sweep takes
// each of its points.
SweepPoint figuresAtPoint(const TubeCurves& curves, const OperatingPoint& point, char separator);

Sweep sweepLoad(const TubeCurves& curves, const OperatingPoint& point, char separator,
    int count = kLoadSweepPoints);
// Drives from 10 % to 100 % of |Uc0| at the point's load, from readings
// written to kFineDigits.
Sweep sweepDrive(const TubeCurves& curves, const OperatingPoint& point, char separator,
    int count = kDriveSweepPoints);

// One point in words, its figures rounded to tenths as the screens show
// them, below one to two significant digits: "Ra = 5200 Ohm: Pout 6,4 W,
// Кг 12 %, К2 0,55 %, К3 11,8 %, К4 2,4 %", or why it has none.
std::string sweepPointText(const Sweep& sweep, size_t index, char decimalSeparator);

// The marked points, an extreme at an end of the range said to be there,
// and the runs of points beyond the dissipation limit, Ua max or Ik max, or
// without readings, in words, for the window and a screen reader.
std::string sweepSummary(const Sweep& sweep, char decimalSeparator);

// Both sweeps as one table: a header line, then a row per point. Numbers
// with the given decimal separator; a point without figures has empty
// figures and says why in the last column; a field holding the field
// separator, a quote or a line break is quoted.
std::string sweepTable(
    const Sweep& load, const Sweep& drive, char decimalSeparator, char fieldSeparator);
