// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/spread_readings.h"

#include <cmath>
#include <utility>

namespace {

SpreadCase readAt(TubeCurves curves, double scale, const OperatingPoint& point, char separator)
{
    curves.scale = scale;
    SpreadCase c;
    c.scale = scale;
    c.quiescent = quiescentAt(curves, point);
    c.overDissipation = beyondLimit(c.quiescent.pa, curves.dissipationLimit());
    SweepPoint at = figuresAtPoint(curves, point, separator);
    c.figures = at.figures;
    c.failure = std::move(at.failure);
    return c;
}

} // namespace

std::optional<SpreadReadings> spreadReadings(
    const TubeCurves& curves, const OperatingPoint& point, char separator)
{
    const TubeSpread* spread = curves.spread();
    if (!spread || !std::isfinite(point.ua0) || !std::isfinite(point.ug0))
        return std::nullopt;
    SpreadReadings r;
    r.samples = spread->samples;
    r.weak = readAt(curves, 1.0 + spread->low, point, separator);
    r.median = readAt(curves, 1.0, point, separator);
    r.strong = readAt(curves, 1.0 + spread->high, point, separator);
    return r;
}
