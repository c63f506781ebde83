// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens.h"

#include "app/menu.h"
#include "stage/ui/stage_screens.h"
#include "transformer/ui/transformer_screens.h"

std::unique_ptr<Screen> createScreen(Shell& shell, ScreenId id)
{
    switch (id) {
    case ScreenId::Form1:
        return std::make_unique<MenuScreen>(shell);
    case ScreenId::Form2:
    case ScreenId::Form3:
    case ScreenId::Form4:
    case ScreenId::Form10:
    case ScreenId::Form11:
        return createStageScreen(shell, id);
    case ScreenId::Form5:
    case ScreenId::Form6:
    case ScreenId::Form7:
    case ScreenId::Form8:
    case ScreenId::Form9:
        return createTransformerScreen(shell, id);
    }
    return nullptr;
}
