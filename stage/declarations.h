// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/screen_declaration.h"

// The output stage's screens (Form2, Form3, Form4, Form10, Form11) as data,
// each field and result bound to its quantity; nullptr for another screen.
const ScreenDeclaration* stageDeclaration(ScreenId id);
