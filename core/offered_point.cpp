// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/offered_point.h"

#include "core/point_drag.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const TypicalPoint* publishedFor(const Tube& tube, Connection connection)
{
    for (const TypicalPoint& p : tube.points)
        if (p.connection == connection)
            return &p;
    return nullptr;
}

// At the sheet's anode voltage (within Ua max), the current that takes a
// share of the connection's dissipation (and of Ik max) at rest, and
// Ra = Ua0 / Ia0, the usual first load of a single-ended stage. Where the
// curves give no readings there, less current, then a larger load.
std::optional<OperatingPoint> derived(const Tube& tube, Connection connection)
{
    const TubeCurves curves {&tube, connection, 0.0};
    const double ua0 = std::min(tube.points.front().ua, tube.limits.uaMax);
    double ia0 = derivedPointShare * curves.dissipationLimit() / ua0 * 1000.0;
    if (tube.limits.ikMax > 0.0)
        ia0 = std::min(ia0, derivedPointShare * tube.limits.ikMax);
    for (int step = 0; step < 12; ++step, ia0 *= 0.8) {
        const std::optional<double> bias = biasThrough(curves, ua0, ia0);
        if (!bias || !(*bias < 0.0))
            continue;
        for (const double factor : std::array {1.0, 1.5, 2.0, 3.0}) {
            const OperatingPoint point {ua0, *bias, factor * ua0 / ia0 * 1000.0};
            if (std::holds_alternative<Readings>(takeReadings(curves, point)))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<OfferedPoint> offeredPoint(const Tube& tube, Connection connection)
{
    if (tube.points.empty())
        return std::nullopt;
    const TypicalPoint* p = publishedFor(tube, connection);
    if (p) {
        // Where the data sheet gives no load, Ua/Ia is the usual first guess.
        const double load = p->load > 0.0 ? p->load : p->ua / p->ia * 1000.0;
        const OfferedPoint published {{p->ua, p->ug1, load}, p->ug2, p};
        const TubeCurves curves {&tube, connection, p->ug2};
        if (std::holds_alternative<Readings>(takeReadings(curves, published.point)))
            return published;
    }
    if (const std::optional<OperatingPoint> point = derived(tube, connection))
        return OfferedPoint {*point, 0.0, nullptr, p};
    if (p) // no better point: the sheet's, whose readings say why they fail
        return OfferedPoint {
            {p->ua, p->ug1, p->load > 0.0 ? p->load : p->ua / p->ia * 1000.0}, p->ug2, p};
    return std::nullopt;
}
