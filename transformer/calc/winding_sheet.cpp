// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/winding_sheet.h"

#include <algorithm>
#include <cmath>

WholeTurns wholeTurns(double w1, double w2)
{
    WholeTurns t;
    if (!(w1 > 0.0) || !(w2 > 0.0) || !std::isfinite(w1) || !std::isfinite(w2))
        return t;
    t.designRatio = w2 / w1;
    t.w2 = std::max(1L, std::lround(w2));
    t.w1 = std::max(1L, std::lround(double(t.w2) / t.designRatio));
    t.ratio = double(t.w2) / double(t.w1);
    return t;
}

std::variant<BuildFigures, BuildFault> wholeTurnBuild(const DesignState& state,
    const WindingCheck& check, const WindingBuild& build, const WholeTurns& turns, char separator)
{
    BuildBasis basis = buildBasis(state, check);
    basis.turns1 = double(turns.w1);
    basis.turns2 = double(turns.w2);
    return buildFigures(build, basis, separator);
}

WindingBuild plainBuild()
{
    WindingBuild b;
    b.sections = {Winding::Primary, Winding::Secondary};
    return b;
}
