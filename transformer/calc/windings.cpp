// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/windings.h"

#include "core/design_state.h"

namespace {

constexpr double kTenToSeven = 1e7;
// Faraday's law in CGS units, U = 2 pi f W B S 1e-8, gives the factor
// 1e8 / 2 pi, about 1.59e7.
constexpr double kTurnsFactor = 1.59;
// The check uses its own factor and so does not give back Bm: about 1.415
// times it for the load step's turns. Kept as designed.
constexpr double kFluxCheckFactor = 2.25e7;
// Copper, 0.0175 Ohm mm2/m, with the turn length in cm:
// d = sqrt(4 * 0.0175 * 0.01 / pi * lo * w / r) = 0.015 sqrt(lo * w / r) mm.
constexpr double kWireFactor = 0.015;
constexpr double kGapFactor = 8.0;

} // namespace

void loadWindings(Steps& steps)
{
    DesignState& s = steps.state();
    steps.show("Label2", s.ScEff, Rounding::Tenths, "ScEff");

    // The primary carries Um less the drop across its own resistance.
    const double numerator
        = ((kTenToSeven * kTurnsFactor) * double(s.Um)) * (double(s.Ra) - double(s.WindingR1));
    const double denominator = ((double(s.FnM) * double(s.Bm)) * double(s.ScEff)) * double(s.Ra);
    s.W1 = Steps::store(Steps::divide(numerator, denominator, "W1"), "W1");

    steps.show("Text1", s.W1, Rounding::Tenths, "W1");
    // The field must read back as a number whatever the display separator.
    steps.replaceCommasIn("Text1");

    ComputeWindings(steps);
}

void recalculateWindings(Steps& steps)
{
    DesignState& s = steps.state();
    s.W1 = steps.readFloat("Text1", "W1");
    ComputeWindings(steps);
}

void ComputeWindings(Steps& steps)
{
    DesignState& s = steps.state();

    s.W2 = Steps::store(double(s.TurnsRatio) * double(s.W1), "W2");
    steps.show("Label5", s.W2, Rounding::Tenths, "W2");

    s.D1 = Steps::store(kWireFactor
            * Steps::squareRoot(
                Steps::divide(double(s.Lo) * double(s.W1), double(s.WindingR1), "D1"), "D1"),
        "D1");
    steps.show("Label7", s.D1, Rounding::Thousandths, "D1");

    s.D2 = Steps::store(kWireFactor
            * Steps::squareRoot(
                Steps::divide(double(s.Lo) * double(s.W2), double(s.WindingR2), "D2"), "D2"),
        "D2");
    steps.show("Label9", s.D2, Rounding::Thousandths, "D2");

    s.Gap = Steps::store(
        Steps::divide((double(s.Ia0) * kGapFactor) * double(s.W1), kTenToSeven, "Gap"), "Gap");
    steps.show("Label11", s.Gap, Rounding::Thousandths, "Gap");

    s.BmCheck = Steps::store(Steps::divide(double(s.Um) * kFluxCheckFactor,
                                 (double(s.ScEff) * double(s.FnM)) * double(s.W1), "BmCheck"),
        "BmCheck");
    steps.show("Label13", s.BmCheck, Rounding::Tenths, "BmCheck");
}
