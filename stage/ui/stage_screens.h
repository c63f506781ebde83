// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/screen.h"

#include <memory>

// The output-stage screens: Form2, Form3, Form4 (tetrode/pentode path),
// Form10, Form11 (triode path).
std::unique_ptr<Screen> createStageScreen(Shell& shell, ScreenId id);
