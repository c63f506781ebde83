// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transformer/calc/winding_build.h"

#include <variant>

// The turns as a winder counts them: whole ones.
struct WholeTurns {
    long w1 = 0, w2 = 0;
    double ratio = 0; // w2 / w1 with them
    double designRatio = 0; // W2 / W1 of the winding screen
};

// The secondary, with few turns, is rounded to the nearest whole turn (at
// least one); the primary is then the whole number nearest w2 over the
// design's ratio, so the ratio is kept to half a primary turn, the closest
// that secondary allows. None below one primary turn.
WholeTurns wholeTurns(double w1, double w2);

// The build wound with those whole turns on the checked design's wires and
// core, its layers computed as the build computes them.
std::variant<BuildFigures, BuildFault> wholeTurnBuild(const DesignState& state,
    const WindingCheck& check, const WindingBuild& build, const WholeTurns& turns, char separator);

// The build when the design describes none: the primary on the bobbin,
// the secondary over it.
WindingBuild plainBuild();
