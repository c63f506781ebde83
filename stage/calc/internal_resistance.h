// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"
#include "core/design_state.h"

// "Рассчитать" of the pentode internal-resistance screen (Form4): reads
// RiI1, RiI2, RiU1, RiU2 and shows Ri.
void calculatePentodeRi(Steps& steps);

// "Рассчитать" of the triode screen (Form11): Ri as on the pentode screen,
// plus Uc0; shows Ri, Rk, PRk and the stage efficiency.
void calculateTriodeRi(Steps& steps);

enum class HandOffPath { Pentode, Triode };

// The data steps of "Дальше" towards the transformer screen: chooses EtaT from
// the stage's Pout, turns Pout into the power after the transformer and
// pre-fills the fields of the transformer screen that its declaration hands
// off (Ia0 on the pentode path only). Showing and hiding screens is the
// caller's business. A fault throws Fault and changes nothing at all.
void handOffToTransformer(
    DesignState& state, ScreenTexts& form5, char decimalSeparator, HandOffPath path);
