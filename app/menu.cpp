// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu.h"

#include "core/translate.h"
#include "framework/shell.h"

namespace {

const ScreenDeclaration kMenu {
    ScreenId::Form1,
    QT_TRANSLATE_NOOP("Screens", "Однотакт"),
    9420,
    7005,
    Placement::Default,
    {
        label("Label1",
            QT_TRANSLATE_NOOP("Screens",
                "Программа расчёта однотактного усилителя мощности и выходного трансформатора"),
            360, 360, 4695, 1695, 18),
        {ControlKind::Picture, "Picture1", "", 6360, 720, 2910, 3000, 0, PictureId::Emblem},
        button("Command1", QT_TRANSLATE_NOOP("Screens", "Триод"), 120, 2400, 2775, 495, 13.5),
        button("Command2", QT_TRANSLATE_NOOP("Screens", "тетрод, пентод"), 3360, 2400, 2775, 495,
            13.5),
        button("Command3", QT_TRANSLATE_NOOP("Screens", "Вых. трансформатор"), 1440, 3360, 3255,
            495, 13.5),
        image(PictureId::Tubes, 0, 4080, 9420, 2955),
    },
    {"Picture1", "Command1", "Command2", "Command3"},
    // No button of the menu reacts to Enter.
    nullptr,
    false,
};

} // namespace

const ScreenDeclaration& menuDeclaration()
{
    return kMenu;
}

MenuScreen::MenuScreen(Shell& shell)
    : Screen(shell, kMenu)
{
    // Each path hides the menu for good: one run follows one path.
    onClick("Command1", [this] {
        this->shell().hide(ScreenId::Form1);
        this->shell().show(ScreenId::Form10);
    });
    onClick("Command2", [this] {
        this->shell().hide(ScreenId::Form1);
        this->shell().show(ScreenId::Form2);
    });
    onClick("Command3", [this] {
        this->shell().hide(ScreenId::Form1);
        this->shell().show(ScreenId::Form5);
    });
}
