// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/calc/sweep.h"

#include <optional>
#include <string>

// What a weak and a strong tube of the type do at the point, beside the
// model's median tube: the model's currents scaled by the ends of the
// spread of the measured samples (the 10th and 90th percentile), read and
// analysed as the load-line screen's "Рассчитать" does.

struct SpreadCase {
    double scale = 1; // the currents' factor against the model
    Quiescent quiescent;
    std::optional<LoadLineFigures> figures; // none where no readings can be taken
    std::string failure; // then why
    bool overDissipation = false; // Pa at rest above the limit
};

struct SpreadReadings {
    SpreadCase weak;
    SpreadCase median;
    SpreadCase strong;
    int samples = 0;
    // Safe for the median tube, over the dissipation limit for a strong one.
    bool strongOnlyOver() const { return strong.overDissipation && !median.overDissipation; }
};

// None where the tube carries no spread for the connection used.
std::optional<SpreadReadings> spreadReadings(
    const TubeCurves& curves, const OperatingPoint& point, char separator);
