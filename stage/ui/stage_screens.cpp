// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/ui/stage_screens.h"

#include "framework/shell.h"
#include "stage/calc/internal_resistance.h"
#include "stage/calc/load_line.h"
#include "stage/calc/screen_grid.h"
#include "stage/declarations.h"
#include "stage/ui/tube_window.h"

namespace {

// Form2 and Form10: the same calculation, on to the next screen of the path.
class LoadLineScreen : public Screen {
public:
    LoadLineScreen(Shell& shell, ScreenId screen, ScreenId next)
        : Screen(shell, *stageDeclaration(screen))
    {
        onCalculate("Command1", [this] {
            Steps s = steps();
            calculateLoadLine(s);
        });
        onClick("Command2", [this, next] {
            this->shell().hide(id());
            this->shell().show(next);
        });
    }
};

class ScreenGridScreen : public Screen {
public:
    explicit ScreenGridScreen(Shell& shell)
        : Screen(shell, *stageDeclaration(ScreenId::Form3))
    {
        onCalculate("Command1", [this] {
            Steps s = steps();
            calculateScreenGrid(s);
        });
        onClick("Command2", [this] {
            this->shell().hide(ScreenId::Form3);
            this->shell().show(ScreenId::Form2);
        });
        onClick("Command3", [this] {
            this->shell().hide(ScreenId::Form3);
            this->shell().show(ScreenId::Form4);
        });
    }
};

// Form4 and Form11 hand the stage results to the transformer screen; the
// moves follow only when the hand-off's data steps went through.
class InternalResistanceScreen : public Screen {
public:
    InternalResistanceScreen(Shell& shell, ScreenId screen, HandOffPath path)
        : Screen(shell, *stageDeclaration(screen))
    {
        onCalculate("Command1", [this, path] {
            Steps s = steps();
            if (path == HandOffPath::Pentode)
                calculatePentodeRi(s);
            else
                calculateTriodeRi(s);
        });
        onClick("Command2", [this, path] {
            Shell& sh = this->shell();
            handOffToTransformer(
                sh.state(), sh.screen(ScreenId::Form5), sh.decimalSeparator(), path);
            sh.hide(id());
            sh.show(ScreenId::Form5);
        });
        if (path == HandOffPath::Triode) {
            onClick("Command3", [this] {
                this->shell().hide(ScreenId::Form11);
                this->shell().show(ScreenId::Form10);
            });
        }
    }
};

} // namespace

namespace {

std::unique_ptr<Screen> createScreen(Shell& shell, ScreenId id)
{
    switch (id) {
    case ScreenId::Form2:
        return std::make_unique<LoadLineScreen>(shell, ScreenId::Form2, ScreenId::Form3);
    case ScreenId::Form10:
        return std::make_unique<LoadLineScreen>(shell, ScreenId::Form10, ScreenId::Form11);
    case ScreenId::Form3:
        return std::make_unique<ScreenGridScreen>(shell);
    case ScreenId::Form4:
        return std::make_unique<InternalResistanceScreen>(
            shell, ScreenId::Form4, HandOffPath::Pentode);
    case ScreenId::Form11:
        return std::make_unique<InternalResistanceScreen>(
            shell, ScreenId::Form11, HandOffPath::Triode);
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<Screen> createStageScreen(Shell& shell, ScreenId id)
{
    std::unique_ptr<Screen> screen = createScreen(shell, id);
    // Every stage screen reads its values off a tube, so each offers one.
    if (screen)
        addTubeMenu(*screen, shell);
    return screen;
}
