// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up for a window with text: the minimal window with the
// main menu's caption and three buttons, in the same face and sizes and at
// the same places, and nothing else: no pictures, no icon, no screens.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Однотакт"));
    window.setFixedSize(628, 467);
    const auto font = [](double points) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        f.setBold(true);
        return f;
    };
    auto* caption = new QLabel(
        QStringLiteral(
            "Программа расчёта однотактного усилителя мощности и выходного трансформатора"),
        &window);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setFont(font(18));
    caption->setGeometry(24, 24, 313, 113);
    const struct {
        const char* text;
        QRect place;
    } buttons[] = {
        {"Триод", {8, 160, 185, 33}},
        {"тетрод, пентод", {224, 160, 185, 33}},
        {"Вых. трансформатор", {96, 224, 217, 33}},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), &window);
        button->setFont(font(13.5));
        button->setGeometry(b.place);
    }
    window.show();
    return QApplication::exec();
}
