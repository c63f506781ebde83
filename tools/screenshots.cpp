// SPDX-License-Identifier: GPL-3.0-or-later
// Walks both design roads with example values and saves a picture of every
// screen into the folder given as the argument (default: screenshots).
#include "app/screen.h"
#include "app/shell.h"
#include "app/start.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

struct Walk {
    Shell& shell;
    QString folder;

    Screen& at(ScreenId id) { return shell.screen(id); }
    void type(ScreenId id, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, text] : values)
            qobject_cast<QLineEdit*>(at(id).control(name))->setText(QString::fromUtf8(text));
    }
    void click(ScreenId id, const char* name)
    {
        qobject_cast<QPushButton*>(at(id).control(name))->click();
    }
    void save(ScreenId id, const char* file)
    {
        // No text cursor in the picture: the window itself takes the focus
        // (a field that merely loses it gets it back when the window is
        // activated).
        at(id).setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        at(id).grab().save(QDir(folder).filePath(QString::fromUtf8(file)));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    {
        auto shell = startOdnotakt();
        Walk w {*shell, folder};
        w.save(ScreenId::Form1, "form1-menu.png");
        w.click(ScreenId::Form1, "Command2");
        w.type(ScreenId::Form2,
            {{"Text1", "122"}, {"Text2", "86"}, {"Text3", "48"}, {"Text4", "14"}, {"Text5", "2"},
                {"Text6", "50"}, {"Text7", "275"}, {"Text8", "400"}, {"Text9", "14"}});
        w.click(ScreenId::Form2, "Command1");
        w.save(ScreenId::Form2, "form2-load-line.png");
        w.click(ScreenId::Form2, "Command2");
        w.type(ScreenId::Form3,
            {{"Text1", "35"}, {"Text2", "5"}, {"Text3", "1"}, {"Text4", "3.1"}, {"Text5", "275"},
                {"Text6", "7.5"}});
        w.click(ScreenId::Form3, "Command1");
        w.save(ScreenId::Form3, "form3-screen-grid.png");
        w.click(ScreenId::Form3, "Command3");
        w.type(ScreenId::Form4,
            {{"Text1", "42"}, {"Text2", "46"}, {"Text3", "200"}, {"Text4", "350"}});
        w.click(ScreenId::Form4, "Command1");
        w.save(ScreenId::Form4, "form4-ri.png");
        w.click(ScreenId::Form4, "Command2");
        w.type(ScreenId::Form5, {{"Text5", "8"}, {"Text6", "40"}, {"Text7", "3"}});
        w.click(ScreenId::Form5, "Command1");
        w.click(ScreenId::Form5, "Command2");
        w.save(ScreenId::Form6, "form6-core-chooser.png");
        w.click(ScreenId::Form6, "Command2");
        w.type(ScreenId::Form8,
            {{"Text1", "20"}, {"Text2", "30"}, {"Text3", "10"}, {"Text4", "30"}, {"Text5", "10"},
                {"Text6", "1"}});
        w.click(ScreenId::Form8, "Command1");
        w.save(ScreenId::Form8, "form8-core-type.png");
        w.click(ScreenId::Form8, "Command2");
        w.click(ScreenId::Form5, "Command2");
        w.click(ScreenId::Form6, "Command1");
        w.type(ScreenId::Form7,
            {{"Text1", "20"}, {"Text2", "30"}, {"Text3", "10"}, {"Text4", "30"}, {"Text5", "10"},
                {"Text6", "1"}});
        w.click(ScreenId::Form7, "Command1");
        w.save(ScreenId::Form7, "form7-shell-core.png");
        w.click(ScreenId::Form7, "Command2");
        w.type(ScreenId::Form5, {{"Text10", "0.9"}, {"Text11", "0.3"}});
        w.save(ScreenId::Form5, "form5-transformer.png");
        w.click(ScreenId::Form5, "Command4");
        w.save(ScreenId::Form9, "form9-windings.png");
    }
    {
        auto shell = startOdnotakt();
        Walk w {*shell, folder};
        w.click(ScreenId::Form1, "Command1");
        w.type(ScreenId::Form10,
            {{"Text1", "122"}, {"Text2", "86"}, {"Text3", "48"}, {"Text4", "14"}, {"Text5", "2"},
                {"Text6", "50"}, {"Text7", "275"}, {"Text8", "400"}, {"Text9", "16.2"}});
        w.click(ScreenId::Form10, "Command1");
        w.save(ScreenId::Form10, "form10-triode-load-line.png");
        w.click(ScreenId::Form10, "Command2");
        w.type(ScreenId::Form11,
            {{"Text1", "24"}, {"Text2", "84"}, {"Text3", "225"}, {"Text4", "330"},
                {"Text6", "11.25"}});
        w.click(ScreenId::Form11, "Command1");
        w.save(ScreenId::Form11, "form11-triode-ri.png");
    }
    return 0;
}
