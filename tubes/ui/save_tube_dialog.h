// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tubes/user_tubes.h"

class QWidget;
class Shell;

// Asks the tube's name(s) and limits (Pa max, Ua max, Pg2 max for a pentode,
// Ik max optional), builds the tube from the fit (model, a typical point
// chosen from the points, the report), writes it atomically into the user's
// library and offers to choose it in the tube window. Returns true when the
// tube was saved; false when the user cancelled (nothing written). A failure
// is said in a message box and returns false. spread, where the fit is of the
// median of several samples, goes with the tube.
bool saveFittedTube(QWidget* parent, Shell& shell, const TubeFit& fit, const TubeFitSource& source,
    const std::optional<TubeSpread>& spread = std::nullopt);
