// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/screen_declaration.h"

#include <memory>

class Screen;
class Shell;

// The declaration of every screen of the program.
const ScreenDeclaration& declarationOf(ScreenId id);

// Builds the screen of the given design name with its handlers.
std::unique_ptr<Screen> createScreen(Shell& shell, ScreenId id);
