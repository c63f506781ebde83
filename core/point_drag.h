// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/readings.h"

#include <optional>

// Moving the operating point and the load by hand on the curves. Each rule
// gives the new point only where readings can be taken at it, so a drag
// that wanders off the usable curves leaves the last good point standing.

// The grid voltage (negative) whose curve passes through (ua, ia), or
// nothing where no curve at or below 0 V does.
std::optional<double> biasThrough(const TubeCurves& curves, double ua, double ia);

// B moved to (ua, ia): Ua0 = ua, the bias whose curve passes there, the load
// kept. The load is what the transformer will present; moving the bias with
// it given slides the line parallel, as a designer does on paper.
std::optional<OperatingPoint> pointMovedTo(
    const TubeCurves& curves, const OperatingPoint& from, double ua, double ia);

// A or C moved to (ua, ia): the line turns about B, the point and bias kept;
// the load is the new line's slope through B.
std::optional<OperatingPoint> lineTurnedTo(
    const TubeCurves& curves, const OperatingPoint& from, double ua, double ia);
