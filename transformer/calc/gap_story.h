// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"
#include "transformer/calc/transformer_check.h"

#include <optional>
#include <string>
#include <vector>

// The flux densities and gaps a designer meets on the way to a finished
// transformer, each with the screen and the rule it comes from, and the gap
// the check recommends. The screens keep their own rules; this says why
// their figures differ.
struct GapStory {
    double bm = 0; // Gs, the transformer screen's, chosen by power
    double power = 0; // W, that chose it
    double fnM = 0, fn = 0; // Hz
    double bmCheck = 0; // Gs, the winding screen's own figure
    double bAc = 0, bDc = 0, bSum = 0, saturation = 0; // Gs, the check's at the windings' gap
    double gap = 0; // mm, the winding screen's
    double ruleFlux = 0; // Gs, what that gap holds the standing flux to in air alone
    double inductance = 0; // H, the check's at the windings' gap
    double requiredInductance = 0; // H, the transformer screen's L as it shows it
    std::optional<double> recommendedGap; // mm; none if the AC part alone saturates
    GapFigures atRecommended;
    // In the interface's language, one paragraph each.
    std::vector<std::string> sentences;
};

// The story of a checked design: the check of that design with that steel.
GapStory gapStory(const DesignState& state, const WindingCheck& check, const SteelSettings& steel,
    char separator);
