// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

// "Рассчитать" of the screen-grid screen (Form3): reads IeMax, Ie0, IeMin,
// PeMax, Ue, Uc0 and, with IaAvg, Ua0 and Pout of the load line, shows
// IeAvg, Pe (red above PeMax), the stage efficiency, Rk and PRk; all five
// «нет данных» where a screen current reading is.
void calculateScreenGrid(Steps& steps);
