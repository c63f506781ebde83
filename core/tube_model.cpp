// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tube_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const PentodeParameters el84Published {21.29, 1.240, 401.7, 4500.0, 111.04, 17.9, 0.0};
const PentodeParameters el84Drawn {23.5, 1.240, 480.0, 1500.0, 130.0, 12.0, 2000.0};
const TriodeParameters el84Triode {21.2, 1.243, 253.3, 113.4, 38.3};

double softPlus(double x)
{
    return x > 0.0 ? x + std::log1p(std::exp(-x)) : std::log1p(std::exp(x));
}

namespace {

// Koren's E1^EX + sgn(E1)|E1|^EX: twice the power for a positive E1, else 0.
double korenPower(double e1, double ex)
{
    return e1 > 0.0 ? 2.0 * std::pow(e1, ex) : 0.0;
}

// The pentode's space current before the anode's knee, in A:
// 2 E1^EX / KG1 with E1 = Ug2 / KP * ln(1 + exp(KP (1/MU + Ug1/Ug2))).
double pentodeDrive(const PentodeParameters& p, double ug2, double ug1)
{
    if (ug2 <= 0.0)
        return 0.0;
    const double e1 = ug2 / p.kp * softPlus(p.kp * (1.0 / p.mu + ug1 / ug2));
    return korenPower(e1, p.ex) / p.kg1;
}

} // namespace

double pentodeAnodeCurrent(const PentodeParameters& p, double ua, double ug2, double ug1)
{
    if (ua <= 0.0)
        return 0.0;
    double ia = pentodeDrive(p, ug2, ug1) * std::atan(ua / p.kvb);
    if (p.slopeVoltage > 0.0)
        ia *= 1.0 + ua / p.slopeVoltage;
    return ia * 1000.0;
}

double pentodeScreenCurrent(const PentodeParameters& p, double ua, double ug2, double ug1)
{
    if (ug2 <= 0.0)
        return 0.0;
    const double base = ug2 / p.mu + ug1;
    const double koren = base > 0.0 ? std::pow(base, p.ex) / p.kg2 : 0.0;
    const double knee = std::numbers::pi / 2.0 - std::atan(std::max(ua, 0.0) / p.kvb);
    return (koren + pentodeDrive(p, ug2, ug1) * knee) * 1000.0;
}

double triodeAnodeCurrent(const TriodeParameters& p, double ua, double ug)
{
    if (ua <= 0.0)
        return 0.0;
    const double e1 = ua / p.kp
        * softPlus(p.kp * (1.0 / p.mu + (ug + p.vct) / std::sqrt(p.kvb + p.kvb1 * ua + ua * ua)));
    return korenPower(e1, p.ex) / p.kg1 * 1000.0;
}

double triodeConnectedCurrent(
    const PentodeParameters& p, double ua, double ug1, double screenResistor)
{
    // The screen sits below the anode by its own current times the resistor;
    // a few fixed-point steps settle that to well under a millivolt.
    double ug2 = ua;
    double ig2 = 0.0;
    for (int i = 0; i < 6; ++i) {
        ig2 = pentodeScreenCurrent(p, ua, ug2, ug1);
        ug2 = ua - screenResistor * ig2 / 1000.0;
    }
    return pentodeAnodeCurrent(p, ua, ug2, ug1) + pentodeScreenCurrent(p, ua, ug2, ug1);
}

double LoadLine::currentAt(double ua) const
{
    return ia1 + (ia2 - ia1) * (ua - ua1) / (ua2 - ua1);
}

double crossingVoltage(
    const std::function<double(double)>& curve, const LoadLine& line, double lo, double hi)
{
    return voltageAtCurrent([&](double ua) { return curve(ua) - line.currentAt(ua); }, 0.0, lo, hi);
}

double voltageAtCurrent(
    const std::function<double(double)>& curve, double current, double lo, double hi)
{
    const auto f = [&](double ua) { return curve(ua) - current; };
    const double flo = f(lo);
    const double fhi = f(hi);
    if (flo >= 0.0)
        return lo;
    if (fhi <= 0.0)
        return hi;
    return rootBetween(f, lo, hi, flo, fhi);
}
