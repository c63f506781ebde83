// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The five-ordinate readings taken off a tube model instead of a paper
// chart: the load line through the operating point (Ua0, Ia0) with slope
// -1/Ra meets the curves of the grid voltages 0, Uc0/2, Uc0, 3 Uc0/2 and
// 2 Uc0, or, at a smaller drive k, of Uc0 + k |Uc0| down to Uc0 - k |Uc0|.

struct OperatingPoint {
    double ua0 = 0; // V, anode to cathode at rest
    double ug0 = 0; // V, the bias, negative
    double ra = 0; // Ohm, the load
};

struct LoadLinePoint {
    double ua = 0; // V
    double ia = 0; // mA
};

struct Readings {
    // From the most positive grid (A) through the operating point (B) to the
    // most negative (C).
    std::array<LoadLinePoint, 5> line;
    double paMax = 0; // W: Pa max, or Pa + Pg2 in triode connection
    // Pentode connection: the screen current at A, B and C, its limit and
    // voltage; no screen current where the tube's is unknown.
    std::optional<std::array<double, 3>> screen {};
    double pg2Max = 0;
    double ug2 = 0;
    double uc0 = 0; // |Uc0|
    // Two points for the internal resistance: on the curve through B either
    // side of it (pentode), or the triangle through B between the curves
    // Uc0 + |Uc0|/8 and Uc0 - |Uc0|/8 (triode): Ri = (U2 - U1) / (I2 - I1).
    double riU1 = 0;
    double riU2 = 0;
    double riI1 = 0;
    double riI2 = 0;
    // The tube's limits the operating point is above, one sentence each: the
    // readings are still taken, since a data sheet's own point often sits
    // right at a limit and a model a few percent high would refuse it.
    std::vector<std::string> overLimits;

    double iaMax() const { return line[0].ia; }
    double ia0() const { return line[2].ia; }
    double iaMin() const { return line[4].ia; }
    double uaMin() const { return line[0].ua; }
    double ua0() const { return line[2].ua; }
    double uaMax() const { return line[4].ua; }
};

// Why readings could not be taken, in the user's words.
struct ReadingFailure {
    std::string message;
};

// The quiescent current, and the dissipation at the operating point (anode,
// plus screen in pentode connection), for showing while the point is set.
struct Quiescent {
    double ia = 0; // mA
    std::optional<double> ig2 {}; // mA; none where the screen current is unknown
    double pa = 0; // W
};
Quiescent quiescentAt(const TubeCurves& curves, const OperatingPoint& point);

// Above a limit, by more than a model's last digit: data sheets put typical
// points right at the limit (6P14P: 250 V, 48 mA, 12 W).
bool beyondLimit(double value, double limit);

// The five grid voltages at drive k, a fraction of |Uc0|: Uc0 + k |Uc0|,
// Uc0 + k |Uc0| / 2, Uc0, Uc0 - k |Uc0| / 2, Uc0 - k |Uc0|. Full drive (k = 1)
// gives 0, Uc0/2, Uc0, 3 Uc0/2 and 2 Uc0 exactly.
std::array<double, 5> ordinateGrids(double ug0, double drive);

// Why a point's Ua0 is out of the tube's reach (far above its Ua max, where
// its curves are the model's guess); nullopt where it is not.
std::optional<std::string> pointBeyondReach(const Tube& tube, double ua0, char separator);

// The readings at full drive, or at drive k in (0, 1]; the numbers in the
// messages written with the decimal separator given.
std::variant<Readings, ReadingFailure> takeReadings(const TubeCurves& curves,
    const OperatingPoint& point, double drive = 1.0, char separator = ',');

// The load line meets the curve of grid voltage ug1: the anode voltage in
// (0, the line's zero-current end], or a negative value when it does not.
double loadLineCrossing(
    const TubeCurves& curves, const OperatingPoint& point, double ia0, double ug1);
