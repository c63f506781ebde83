// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

// The transformer screen (Form5): the electrical design of a single-ended
// output transformer. Each function is one button of the screen; a fault
// throws and leaves what earlier steps stored and showed.

// "Рассчитать": reads the nine fields (commas first turned into points in
// those a hand-off fills) and computes TurnsRatio, WindingR1, WindingR2, Reg,
// M2, FnM, L, Bm (from the table, written into its field) and Vc.
void calculateTransformer(Steps& steps);

// "Пересчитать": Bm from its field, then Vc with the Um, FnM and L of the last
// "Рассчитать".
void recalculateCoreVolume(Steps& steps);

// The data steps of "Дальше": the fill factors and ScEff = Sc * KSteel.
// Moving to the winding screen is the caller's business.
void leaveTransformer(Steps& steps);
