// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/tube_fit.h"

// Curve families measured on a known model, for the fitting engine's tests
// and benchmark: what a curve tracer gives, cut-off region included.

// Ua 25-375 V in 25 V steps, Ug1 0 to -22.5 V in 2.5 V steps, Ug2 200 and
// 250 V: 300 points with anode and screen current.
inline FitInput pentodeFamily(const ReefmanPentode& p)
{
    FitInput in;
    in.model = FitModel::Pentode;
    for (double ug2 : {200.0, 250.0})
        for (int g = 0; g < 10; ++g)
            for (int a = 1; a <= 15; ++a) {
                const double ua = 25.0 * a;
                const double ug1 = -2.5 * g;
                in.points.push_back({ua, ug1, ug2, reefmanAnodeCurrent(p, ua, ug2, ug1),
                    reefmanScreenCurrent(p, ua, ug2, ug1), 1.0});
            }
    return in;
}

// Ua 25-500 V in 25 V steps and curves(count) grid voltages from 0 down in
// steps of gridStep.
inline FitInput triodeFamily(const TriodeParameters& p, double gridStep, int curves)
{
    FitInput in;
    in.model = FitModel::Triode;
    for (int g = 0; g < curves; ++g)
        for (int a = 1; a <= 20; ++a) {
            const double ua = 25.0 * a;
            const double ug = -gridStep * g;
            in.points.push_back({ua, ug, 0.0, triodeAnodeCurrent(p, ua, ug), std::nullopt, 1.0});
        }
    return in;
}

// A 300B-like power triode.
constexpr TriodeParameters powerTriode {4.08, 1.506, 1742.0, 40.4, 300.0};
