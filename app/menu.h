// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/screen.h"

const ScreenDeclaration& menuDeclaration();

// The main menu: three paths, each leaving the menu hidden for good.
class MenuScreen : public Screen {
    Q_OBJECT
public:
    explicit MenuScreen(Shell& shell);
};
