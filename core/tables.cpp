// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tables.h"

void PickTransformerEfficiency(DesignState& state, float power)
{
    if (power < 10)
        state.EtaT = 0.8f;
    else if (power >= 10 && power < 30)
        state.EtaT = 0.85f;
    else if (power >= 30 && power < 50)
        state.EtaT = 0.9f;
    else if (power >= 50 && power < 100)
        state.EtaT = 0.93f;
    else
        state.EtaT = 0.96f;
}

void PickFluxDensity(DesignState& state, float power)
{
    if (power < 3)
        state.Bm = 4000;
    else if (power >= 3 && power < 10)
        state.Bm = 5000;
    else if (power >= 10 && power < 30)
        state.Bm = 6000;
    else if (power >= 30 && power < 100)
        state.Bm = 7000;
    else if (power >= 100 && power < 300)
        state.Bm = 8000;
    else if (power >= 300 && power < 1000)
        state.Bm = 9000;
    else if (power >= 1000 && power < 3000)
        state.Bm = 10000;
    else if (power == 3000)
        state.Bm = 11000;
    else
        state.Bm = 12000;
}
