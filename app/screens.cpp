// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens.h"

#include "app/menu.h"
#include "stage/declarations.h"
#include "stage/ui/stage_screens.h"
#include "transformer/declarations.h"
#include "transformer/ui/transformer_screens.h"

const ScreenDeclaration& declarationOf(ScreenId id)
{
    if (id == ScreenId::Form1)
        return menuDeclaration();
    if (const ScreenDeclaration* d = stageDeclaration(id))
        return *d;
    if (const ScreenDeclaration* d = transformerDeclaration(id))
        return *d;
    throw DeclarationError("no screen Form" + std::to_string(int(id)));
}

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
