// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start.h"
#include "framework/shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const auto run = startOdnotakt();
    return QApplication::exec();
}
