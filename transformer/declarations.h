// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/screen_declaration.h"

// The transformer's screens (Form5 to Form9) as data, each field and result
// bound to its quantity; nullptr for another screen.
const ScreenDeclaration* transformerDeclaration(ScreenId id);
