// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell.h"

#include "app/start.h"

Shell::Shell()
    : menu_(std::make_unique<QWidget>())
{
    menu_->setObjectName(QStringLiteral("Form1"));
    menu_->setWindowTitle(QStringLiteral("Однотакт"));
    menu_->resize(628, 467);
    menu_->show();
}

Shell::~Shell() = default;

std::unique_ptr<Shell> startOdnotakt()
{
    return std::make_unique<Shell>();
}
