// SPDX-License-Identifier: GPL-3.0-or-later
// Walks both design roads with example values and saves a picture of every
// screen into the folder given as the argument (default: screenshots), in
// the desktop's language (LANGUAGE=en or ru).
#include "framework/language.h"
#include "support/gui_driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>

using S = ScreenId;
using D = DesignState;

namespace {

// No text cursor in the picture: the window itself takes the focus (a field
// that merely loses it gets it back when the window is activated).
void save(const Driver& d, const QString& folder, S id, const char* file)
{
    Screen& screen = d.screen(id);
    screen.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    screen.grab().save(QDir(folder).filePath(QString::fromUtf8(file)));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The desktop's language, not a choice remembered from the menu: the
    // pictures must not depend on who took them.
    applyLanguage(desktopLanguage(QLocale::system().uiLanguages()));
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    {
        Driver w;
        save(w, folder, S::Form1, "form1-menu.png");
        w.click(S::Form1, "Command2");
        w.type(S::Form2,
            {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"},
                {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "14"}});
        w.click(S::Form2, "Command1");
        save(w, folder, S::Form2, "form2-load-line.png");
        w.click(S::Form2, "Command2");
        w.type(S::Form3,
            {{&D::IeMax, "35"}, {&D::Ie0, "5"}, {&D::IeMin, "1"}, {&D::PeMax, "3.1"},
                {&D::Ue, "275"}, {&D::Uc0, "7.5"}});
        w.click(S::Form3, "Command1");
        save(w, folder, S::Form3, "form3-screen-grid.png");
        w.click(S::Form3, "Command3");
        w.type(
            S::Form4, {{&D::RiI1, "42"}, {&D::RiI2, "46"}, {&D::RiU1, "200"}, {&D::RiU2, "350"}});
        w.click(S::Form4, "Command1");
        save(w, folder, S::Form4, "form4-ri.png");
        w.click(S::Form4, "Command2");
        w.type(S::Form5, {{Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}});
        w.click(S::Form5, "Command1");
        w.click(S::Form5, "Command2");
        save(w, folder, S::Form6, "form6-core-chooser.png");
        w.click(S::Form6, "Command2");
        w.type(S::Form8,
            {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
                {&D::BobbinThickness, "1"}});
        w.click(S::Form8, "Command1");
        save(w, folder, S::Form8, "form8-core-type.png");
        w.click(S::Form8, "Command2");
        w.click(S::Form5, "Command2");
        w.click(S::Form6, "Command1");
        w.type(S::Form7,
            {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
                {&D::BobbinThickness, "1"}});
        w.click(S::Form7, "Command1");
        save(w, folder, S::Form7, "form7-shell-core.png");
        w.click(S::Form7, "Command2");
        w.type(S::Form5, {{&D::KSteel, "0.9"}, {&D::KCopper, "0.3"}});
        save(w, folder, S::Form5, "form5-transformer.png");
        w.click(S::Form5, "Command4");
        save(w, folder, S::Form9, "form9-windings.png");
    }
    {
        Driver w;
        w.click(S::Form1, "Command1");
        w.type(S::Form10,
            {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"},
                {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "16.2"}});
        w.click(S::Form10, "Command1");
        save(w, folder, S::Form10, "form10-triode-load-line.png");
        w.click(S::Form10, "Command2");
        w.type(S::Form11,
            {{&D::RiI1, "24"}, {&D::RiI2, "84"}, {&D::RiU1, "225"}, {&D::RiU2, "330"},
                {&D::Uc0, "11.25"}});
        w.click(S::Form11, "Command1");
        save(w, folder, S::Form11, "form11-triode-ri.png");
    }
    {
        // A tube from the library: its readings, and its curves with the load line.
        Driver w;
        w.click(S::Form1, "Command2");
        w.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionTube"))->trigger();
        QWidget* tube = topLevel("TubeForm");
        auto* list = tube->findChild<QComboBox*>(QStringLiteral("tubeList"));
        list->setCurrentIndex(list->findText(QStringLiteral("6П3С"), Qt::MatchContains));
        tube->findChild<QPushButton*>(QStringLiteral("takeReadings"))->click();
        QApplication::processEvents();
        tube->grab().save(QDir(folder).filePath(QStringLiteral("tube-window.png")));
        w.click(S::Form2, "Command1");
        save(w, folder, S::Form2, "form2-tube-load-line.png");
    }
    {
        // A 6P14P's power and distortion against the load and the drive, with
        // loads beyond the dissipation limit and loads without readings.
        Driver w;
        w.click(S::Form1, "Command2");
        w.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionTube"))->trigger();
        QWidget* tube = topLevel("TubeForm");
        auto* list = tube->findChild<QComboBox*>(QStringLiteral("tubeList"));
        list->setCurrentIndex(list->findText(QStringLiteral("6П14П"), Qt::MatchContains));
        tube->findChild<QPushButton*>(QStringLiteral("takeReadings"))->click();
        w.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionSweep"))->trigger();
        QWidget* sweep = topLevel("SweepForm");
        sweep->resize(sweep->sizeHint());
        QApplication::processEvents();
        sweep->grab().save(QDir(folder).filePath(QStringLiteral("sweep-window.png")));
    }
    {
        // The transformer's road: a standard core offered for the required
        // volume, the windings on it, and their check.
        Driver w;
        w.click(S::Form1, "Command3");
        w.type(S::Form5,
            {{&D::Pout, "5"}, {&D::EtaT, "0.8"}, {&D::Ra, "5200"}, {&D::Ri, "38000"},
                {Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"},
                {&D::Ia0, "48"}, {&D::KSteel, "0.95"}, {&D::KCopper, "0.3"}});
        w.click(S::Form5, "Command1");
        w.screen(S::Form5).findChild<QAction*>(QStringLiteral("actionCoreSuggest"))->trigger();
        QWidget* cores = topLevel("CoreForm");
        QApplication::processEvents();
        cores->grab().save(QDir(folder).filePath(QStringLiteral("core-window.png")));
        cores->findChild<QPushButton*>(QStringLiteral("writeCore"))->click();
        cores->close();
        w.type(S::Form7, {{&D::BobbinThickness, "1"}});
        w.click(S::Form7, "Command1");
        w.click(S::Form7, "Command2");
        w.click(S::Form5, "Command4");
        w.screen(S::Form9).findChild<QAction*>(QStringLiteral("actionCheck"))->trigger();
        QWidget* check = topLevel("CheckForm");
        QApplication::processEvents();
        check->grab().save(QDir(folder).filePath(QStringLiteral("check-window.png")));
        check->close();
        // The response of an interleaved build.
        w.screen(S::Form9).findChild<QAction*>(QStringLiteral("actionResponse"))->trigger();
        QWidget* response = topLevel("ResponseForm");
        auto* order = response->findChild<QLineEdit*>(QStringLiteral("order"));
        order->selectAll();
        order->insert(QStringLiteral("P S P"));
        response->resize(response->sizeHint());
        QApplication::processEvents();
        response->grab().save(QDir(folder).filePath(QStringLiteral("response-window.png")));
    }
    return 0;
}
