// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"

// "Рассчитать" of the two load-line screens (pentode Form2, triode Form10):
// reads the nine readings Text1..Text9 and analyses the load line by the
// five-ordinate method. Shows Ra (Label11), Kg (Label13), K2..K4 (Label19,
// Label21, Label23), Pout (Label15) and Psupply (Label17, red above PaMax).
// A fault throws Fault and leaves what earlier steps stored and showed.
void calculateLoadLine(Steps& steps);
