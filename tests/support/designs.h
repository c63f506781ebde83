// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"

// What the transformer and core screens leave for the winding screen: a
// design whose turns, wires and gap compute without a fault. The measured
// cross-section equals its steel share, so a steel fill factor of 1 typed on
// the transformer screen leaves it as it is.
inline DesignState windingReadyDesign()
{
    DesignState s;
    s.Um = 100;
    s.Ra = 5000;
    s.WindingR1 = 250;
    s.WindingR2 = 0.5f;
    s.TurnsRatio = 0.05f;
    s.FnM = 20;
    s.Bm = 8000;
    s.Sc = 10;
    s.ScEff = 10;
    s.Lo = 20;
    s.Ia0 = 50;
    return s;
}
