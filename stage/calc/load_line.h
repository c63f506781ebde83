// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

// "Рассчитать" of the two load-line screens (pentode Form2, triode Form10):
// reads the nine readings and analyses the load line by the five-ordinate
// method. Shows Ra, Kg, K2..K4, Pout and Psupply (red above PaMax).
// A fault throws Fault and leaves what earlier steps stored and showed.
void calculateLoadLine(Steps& steps);
