// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

// "Рассчитать" of the screen-grid screen (Form3): reads IeMax, Ie0, IeMin,
// PeMax, Ue, Uc0 from Text1..Text6 and, with IaAvg, Ua0 and Pout of the load
// line, shows IeAvg (Label6), Pe (Label8, red above PeMax), the stage
// efficiency (Label11), Rk (Label14) and PRk (Label16).
void calculateScreenGrid(Steps& steps);
