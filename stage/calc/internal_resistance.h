// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"
#include "core/design_state.h"

// "Рассчитать" of the pentode internal-resistance screen (Form4): reads
// RiI1, RiI2, RiU1, RiU2 from Text1..Text4 and shows Ri in Label6.
void calculatePentodeRi(Steps& steps);

// "Рассчитать" of the triode screen (Form11): Ri as on the pentode screen,
// plus Uc0 from Text6; shows Ri (Label6), Rk (Label14), PRk (Label16) and
// the stage efficiency (Label11).
void calculateTriodeRi(Steps& steps);

enum class HandOffPath { Pentode, Triode };

// The data steps of "Дальше" towards the transformer screen: chooses EtaT from
// the stage's Pout, turns Pout into the power after the transformer and
// pre-fills form5's Text2, Text1, Text3, Text4, Text8 and, on the pentode
// path only, Text12. Showing and hiding screens is the caller's business.
// A fault throws Fault; the texts written before it stay.
void handOffToTransformer(
    DesignState& state, ScreenTexts& form5, char decimalSeparator, HandOffPath path);
