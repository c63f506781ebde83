// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"

// Standard values chosen by power bands (W). Each lower limit belongs to its
// band; the choices are starting values the user may override on the
// transformer screen.

// Transformer efficiency into EtaT.
void PickTransformerEfficiency(DesignState& state, float power);

// Peak flux density (Gs) into Bm; exactly 3000 W has a band of its own.
void PickFluxDensity(DesignState& state, float power);
