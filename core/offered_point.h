// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/readings.h"
#include "core/tube.h"

#include <optional>

// The operating point a tube opens with in a connection: the data sheet's
// own point for that connection where the file has one; otherwise (most
// pentodes in triode connection) one derived inside that connection's
// limits, so that a pentode's point is never offered to its triode
// connection as if the sheet had published it.
struct OfferedPoint {
    OperatingPoint point;
    double ug2 = 0; // pentode connection: the sheet's screen voltage
    const TypicalPoint* typical = nullptr; // the sheet's point, or null when derived
    // The sheet's point for the connection, set aside because the readings,
    // which swing the grid to 0 V, cut the tube off there (a sheet whose
    // class-A drive stops short of 0 V): the point offered is derived.
    const TypicalPoint* setAside = nullptr;
};

std::optional<OfferedPoint> offeredPoint(const Tube& tube, Connection connection);

// The share of the dissipation limit a derived point takes at rest, and of
// the cathode current limit.
inline constexpr double derivedPointShare = 0.8;
