// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/point_drag.h"

#include <cmath>

namespace {

std::optional<OperatingPoint> ifReadable(const TubeCurves& curves, const OperatingPoint& p)
{
    if (std::holds_alternative<Readings>(takeReadings(curves, p)))
        return p;
    return std::nullopt;
}

} // namespace

std::optional<double> biasThrough(const TubeCurves& curves, double ua, double ia)
{
    if (!(ua > 0.0) || !(ia > 0.0) || !std::isfinite(ua) || !std::isfinite(ia))
        return std::nullopt;
    // The current rises with the grid voltage: bracket, then close in.
    const auto f = [&](double ug) { return curves.anode(ua, ug) - ia; };
    const double hi = 0.0;
    if (!(f(hi) > 0.0))
        return std::nullopt;
    double lo = -1.0;
    while (f(lo) > 0.0) {
        lo *= 2.0;
        if (lo < -2000.0)
            return std::nullopt;
    }
    return rootBetween(f, lo, hi, f(lo), f(hi));
}

std::optional<OperatingPoint> pointMovedTo(
    const TubeCurves& curves, const OperatingPoint& from, double ua, double ia)
{
    const std::optional<double> bias = biasThrough(curves, ua, ia);
    if (!bias)
        return std::nullopt;
    return ifReadable(curves, {ua, *bias, from.ra});
}

std::optional<OperatingPoint> lineTurnedTo(
    const TubeCurves& curves, const OperatingPoint& from, double ua, double ia)
{
    const double ia0 = quiescentAt(curves, from).ia;
    const double du = ua - from.ua0;
    const double di = ia - ia0;
    // Only a line falling through B is a load: A up and left of it, C down
    // and right. A drag across B would turn it through the vertical.
    if (!(du * di < 0.0))
        return std::nullopt;
    const double ra = -du / di * 1000.0;
    if (!std::isfinite(ra))
        return std::nullopt;
    return ifReadable(curves, {from.ua0, from.ug0, ra});
}
