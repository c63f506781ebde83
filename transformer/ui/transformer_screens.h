// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/screen.h"

#include <memory>

// The output-transformer screens: Form5 (electrical design), Form6 (core
// chooser), Form7 / Form8 (shell-type / core-type core), Form9 (windings).
std::unique_ptr<Screen> createTransformerScreen(Shell& shell, ScreenId id);
