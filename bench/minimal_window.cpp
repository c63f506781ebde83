// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a Qt Widgets program that shows one empty window of
// the main menu's size (628 x 467 px) and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Однотакт"));
    window.setFixedSize(628, 467);
    window.show();
    return QApplication::exec();
}
