// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <functional>

// Characteristic curves of the example output pentode (6P14P, the Soviet
// EL84) for the explanatory pictures, from N. Koren's tube equations
// ("Improved vacuum-tube models for SPICE simulations", Glass Audio vol. 8
// no. 5, 1996). Voltages in V relative to the cathode, currents in mA.

// Koren's pentode in the PENTODE1 form of the extended Koren library, plus
// one extension: a finite anode slope. Koren's atan() knee flattens out so
// fast that the internal resistance read off the curves comes out two to
// five times the datasheet's; with slopeVoltage > 0 the plateau rises like a
// transistor's Early effect, Ia * (1 + Ua / slopeVoltage), so that
// ri is about (slopeVoltage + Ua) / Ia. slopeVoltage = 0 is Koren's model.
struct PentodeParameters {
    double mu;
    double ex;
    double kg1;
    double kg2;
    double kp;
    double kvb;
    double slopeVoltage;
};

// Koren's triode, and the richer form with two more parameters that a
// family measured on a curve tracer may need (docs/tube-models.md): the grid
// voltage taken from the contact potential vct (V) rather than 0, and the
// knee's root sqrt(KVB + KVB1 Ua + Ua^2). vct = kvb1 = 0 is Koren's triode.
struct TriodeParameters {
    double mu;
    double ex;
    double kg1;
    double kp;
    double kvb;
    double vct {};
    double kvb1 {};

    bool richer() const { return vct != 0.0 || kvb1 != 0.0; }
};

// ln(1 + e^x) without overflow for large x: the knee of Koren's E1.
double softPlus(double x);

// The root of a function rising through zero in [lo, hi], f(lo) < 0 < f(hi):
// regula falsi with the Illinois rule, which keeps bisection's safety and
// needs a dozen evaluations instead of sixty.
template <class F> double rootBetween(F f, double lo, double hi, double flo, double fhi)
{
    int side = 0;
    for (int i = 0; i < 100 && hi - lo > 1e-9 * (1.0 + std::fabs(hi)); ++i) {
        const double x = (lo * fhi - hi * flo) / (fhi - flo);
        const double fx = f(x);
        if (fx == 0.0)
            return x;
        if (fx < 0.0) {
            lo = x;
            flo = fx;
            if (side == -1)
                fhi /= 2.0;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1)
                flo /= 2.0;
            side = 1;
        }
    }
    return (lo * fhi - hi * flo) / (fhi - flo);
}

double pentodeAnodeCurrent(const PentodeParameters& p, double ua, double ug2, double ug1);

// Koren's screen current, (Ug2 / MU + Ug1)^EX / KG2, depends on no anode
// voltage. Below the knee the anode catches only part of the space current
// and the screen takes the rest (current division), which is what makes a
// pentode's screen current climb at low anode voltage; that share,
// 2 E1^EX / KG1 * (pi/2 - atan(Ua / KVB)), is added to Koren's term.
double pentodeScreenCurrent(const PentodeParameters& p, double ua, double ug2, double ug1);

double triodeAnodeCurrent(const TriodeParameters& p, double ua, double ug);

// Anode plus screen current of a pentode whose screen is joined to the anode
// through screenResistor (Ohm): the triode connection.
double triodeConnectedCurrent(
    const PentodeParameters& p, double ua, double ug1, double screenResistor);

// The published set: extended Koren library (S. Malcolm-Brown, 2008),
// LTspice file Koren_Tubes.lib, subcircuit EL84, "Mullard Data Sheet".
// Its KG2 = 4500 is the library's default, not a fitted value.
extern const PentodeParameters el84Published;

// The set the pentode pictures are drawn from, at drawnScreenVoltage. The
// published set gives more current than the curves the load-line example is
// read from (146 mA instead of 122 mA at 50 V on the 0 V curve, 65 mA
// instead of 48 mA at 275 V on the -7.5 V curve). EX stays as published;
// MU, KG1 and KP were refitted by least squares (Nelder-Mead) so that the
// example load line crosses the 0, -3.75, -7.5, -11.25 and -15 V curves at
// its five example currents; KVB was lowered from 17.9 to 12 (a sharper
// knee, so the 0 V curve reaches 122 mA by 50 V and still stays on the
// chart to 350 V); slopeVoltage gives ri of about 40 kOhm at the operating
// point (datasheet: 38 kOhm) and KG2 a screen current of about 5 mA there
// (datasheet: 5.5 mA). MU = 23.5 at 275 V is the published 21.29 at 249 V,
// close to the datasheet's 250 V curves.
extern const PentodeParameters el84Drawn;
constexpr double drawnScreenVoltage = 275.0;

// The triode connection (screen to anode through 100 Ohm): Koren's triode
// fitted by least squares to el84Published in that connection (anode plus
// screen current, Ua 20-475 V, Ug 0 to -20 V in 2.5 V steps, currents
// 0.5-130 mA): rms error 0.07 mA, at most 0.25 mA. Its mu of 21 is close to
// the datasheet's mu g2-g1 of 19.
extern const TriodeParameters el84Triode;
constexpr double triodeScreenResistor = 100.0;

// A straight load line through two points (V, mA).
struct LoadLine {
    double ua1;
    double ia1;
    double ua2;
    double ia2;
    double currentAt(double ua) const;
};

// The example stage the load-line picture illustrates: its readings are
// Iamax 122 mA at Uamin 50 V and Iamin 2 mA at Uamax 400 V, the line
// crossing the -7.5 V curve near 48 mA at 275 V. On el84Drawn the line
// meets the curves at 121.4, 88.0, 46.3, 14.7 and 2.5 mA, A at 52 V, B at
// 271 V and C at 399 V.
constexpr LoadLine pentodeExampleLine {50.0, 122.0, 400.0, 2.0};

// The anode voltage in [lo, hi] where a characteristic rising with anode
// voltage meets a falling load line (the curve must lie below the
// line at lo and above it at hi, otherwise the nearer end is returned).
double crossingVoltage(
    const std::function<double(double)>& curve, const LoadLine& line, double lo, double hi);

// The anode voltage in [lo, hi] where a rising characteristic reaches the
// given current (same rule at the ends).
double voltageAtCurrent(
    const std::function<double(double)>& curve, double current, double lo, double hi);
