// SPDX-License-Identifier: GPL-3.0-or-later
// The tube, sweep, save-tube, core and check windows, and the menus that
// open them, in English: nothing Cyrillic left but designations, whether
// opened in English or switched while worked, and the switch keeps what
// the user chose, typed and got.
#include "app/design_document.h"
#include "framework/language.h"
#include "stage/ui/sweep_window.h"
#include "support/cyrillic.h"
#include "support/fit_families.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "transformer/calc/transformer_check.h"
#include "tubes/ui/save_tube_dialog.h"

#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

using S = ScreenId;
using D = DesignState;

namespace {

void switchTo(Language language)
{
    applyLanguage(language);
    // Windows not yet on view get the change posted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void trigger(const Driver& d, S screen, const char* action)
{
    auto* a = d.screen(screen).findChild<QAction*>(QLatin1String(action));
    if (!a)
        throw std::logic_error(std::string("no ") + action);
    a->trigger();
}

// The tube window with 6П14П at its point and the readings taken, the
// sweep window open; the transformer designed, a core from the table
// written and its windings checked with a saturation of the user's own.
void work(Driver& d)
{
    d.click(S::Form1, "Command2");
    trigger(d, S::Form2, "actionTube");
    QWidget* tube = shownWindow("TubeForm");
    auto* list = part<QComboBox>(tube, "tubeList");
    list->setCurrentIndex(list->findText(QStringLiteral("6П14П"), Qt::MatchContains));
    part<QPushButton>(tube, "takeReadings")->click();
    trigger(d, S::Form2, "actionSweep");

    d.click(S::Form1, "Command3");
    d.type(S::Form5,
        {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"}, {Extra::Rn, "8"},
            {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}, {&D::Ia0, "50"},
            {&D::KSteel, "0.95"}, {&D::KCopper, "0.3"}});
    d.click(S::Form5, "Command1");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    trigger(d, S::Form7, "actionCore");
    auto* cores = part<QListWidget>(shownWindow("CoreForm"), "coreList");
    cores->setCurrentItem(
        cores->findItems(QStringLiteral("Ш25×32 "), Qt::MatchStartsWith).value(0));
    part<QPushButton>(shownWindow("CoreForm"), "writeCore")->click();
    d.type(S::Form7, &D::BobbinThickness, QStringLiteral("1"));
    d.click(S::Form7, "Command1");
    d.click(S::Form7, "Command2");
    d.click(S::Form5, "Command4");
    trigger(d, S::Form9, "actionCheck");
    auto* saturation = part<QLineEdit>(shownWindow("CheckForm"), "saturation");
    saturation->setText(QStringLiteral("15500"));
    Q_EMIT saturation->textEdited(saturation->text());
}

// What the user chose, typed and got in the worked windows.
QStringList state(const Driver& d)
{
    QWidget* tube = topLevel("TubeForm");
    QWidget* core = topLevel("CoreForm");
    QWidget* check = topLevel("CheckForm");
    auto* sweep = qobject_cast<SweepWindow*>(topLevel("SweepForm"));
    QStringList s;
    s << QString::number(part<QComboBox>(tube, "tubeList")->currentIndex())
      << QString::number(part<QComboBox>(tube, "connection")->currentIndex());
    for (const char* field : {"ug2", "ua0", "ug0", "ra"})
        s << part<QLineEdit>(tube, field)->text();
    // Scrolled, not back at the top: the position is in lines, which the
    // other language and a window widened for it wrap differently.
    s << QString::number(part<QPlainTextEdit>(tube, "source")->verticalScrollBar()->value() > 0);
    s << QString::number(sweep->loadSweep().points.size())
      << QString::number(sweep->loadSweep().current.value_or(-1))
      << QString::number(sweep->driveSweep().points.size());
    s << QString::number(part<QListWidget>(core, "coreList")->currentRow())
      << QString::number(part<QListWidget>(core, "coreList")->count());
    s << part<QComboBox>(check, "steel")->currentText()
      << part<QLineEdit>(check, "saturation")->text();
    // The figures; the words beside some are the language's.
    for (const char* figure : {"wire1", "r1", "bAc", "bestGap", "inductance"})
        s << part<QLabel>(check, figure)->text().section(QLatin1Char(' '), 0, 0);
    s << d.text(S::Form7, &D::Y1) << d.text(S::Form2, &D::Ia0);
    return s;
}

// Texts the windows show as the calculations and the data files word
// them: their own tests answer for their language. The calculations' are
// left out only while they are all Russian, which the check's first caption
// tells.
bool madeElsewhere(const QString& found)
{
    // The core table's notes of where its figures come from.
    if (found.startsWith(QLatin1String("CoreForm: coreSource ")))
        return true;
    const std::vector<CheckLine> rows = checkLines(WindingCheck {}, '.');
    if (!hasUntranslatedCyrillic(QString::fromStdString(rows.front().caption)))
        return false;
    QStringList names;
    for (const CheckLine& row : rows)
        names << QLatin1String(row.name);
    const QRegularExpression calculated(
        QStringLiteral("^(SweepForm: (load|drive)(Summary|Chart)|CheckForm: (%1)(Caption|Unit)? )")
            .arg(names.join('|')));
    return found.contains(calculated);
}

// The windows' and menus' Cyrillic left, each as "window: what".
QStringList cyrillicInWindows(const Driver& d)
{
    QStringList found;
    for (const char* name : {"TubeForm", "SweepForm", "CoreForm", "CheckForm"})
        for (const QString& text : cyrillicLeft(topLevel(name)))
            if (const QString f = QLatin1String(name) + QStringLiteral(": ") + text;
                !madeElsewhere(f))
                found << f;
    for (const auto& [screen, menu] : {std::pair {S::Form2, "menuTube"}, {S::Form7, "menuCore"},
             {S::Form5, "menuCore"}, {S::Form9, "menuTransformer"}})
        for (const QString& text : cyrillicLeft(part<QMenu>(&d.screen(screen), menu)))
            found << QStringLiteral("Form%1: ").arg(int(screen)) + text;
    // Each said whole: a failure's own message is cut short.
    for (const QString& text : found)
        qWarning().noquote() << text;
    return found;
}

// Texts that say whether a window is in Russian, for the switch.
QStringList titles()
{
    QStringList t;
    for (const char* name : {"TubeForm", "SweepForm", "CoreForm", "CheckForm"})
        t << topLevel(name)->windowTitle();
    t << part<QPushButton>(topLevel("TubeForm"), "takeReadings")->text()
      << part<QLabel>(topLevel("TubeForm"), "readingStatus")->text()
      << part<QLabel>(topLevel("SweepForm"), "sweepHeading")->text()
      << part<QLabel>(topLevel("CoreForm"), "coreStatus")->text()
      << part<QListWidget>(topLevel("CoreForm"), "coreList")->currentItem()->text()
      << part<QLabel>(topLevel("CheckForm"), "checkStatus")->text();
    return t;
}

} // namespace

class TestWindowsLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        switchTo(Language::Russian);
        Driver::settle();
    }

    void openedInEnglish()
    {
        switchTo(Language::English);
        Driver d;
        work(d);
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        const QStringList left = cyrillicInWindows(d);
        QCOMPARE(left.size(), 0);
        QCOMPARE(topLevel("TubeForm")->windowTitle(), QStringLiteral("Tube"));
    }

    void saveTubeDialogInEnglish()
    {
        switchTo(Language::English);
        Driver d;
        const TubeFitSource source {pentodeFamily(*testPentode().pentode), "el84.csv"};
        const TubeFit fit = std::get<TubeFit>(fitTube(source.input));
        QStringList left;
        QString about;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QLatin1String("SaveTubeDialog"))
                return;
            timer.stop();
            part<QLineEdit>(dialog, "tubeName")->setText(QStringLiteral("My EL84"));
            left = cyrillicLeft(dialog);
            // Switched while up: what was typed stays, the texts follow.
            switchTo(Language::Russian);
            about = dialog->windowTitle();
            left << part<QLineEdit>(dialog, "tubeName")->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        timer.start();
        QVERIFY(!saveFittedTube(nullptr, *d.shell, fit, source));
        QCOMPARE(left, QStringList {QStringLiteral("My EL84")});
        QCOMPARE(about, QStringLiteral("Сохранить в мои лампы"));
    }

    void switchedLiveKeepsTheWork()
    {
        Driver d;
        work(d);
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        auto* source = part<QPlainTextEdit>(topLevel("TubeForm"), "source");
        source->verticalScrollBar()->setValue(1);
        const QStringList before = state(d);
        const QStringList russian = titles();
        const auto* document = d.shell->findChild<DesignDocument*>();
        QVERIFY(document);
        const bool modified = document->modified();

        switchTo(Language::English);
        QCOMPARE(state(d), before);
        const QStringList left = cyrillicInWindows(d);
        QCOMPARE(left.size(), 0);
        const QStringList english = titles();
        for (qsizetype i = 0; i < russian.size(); ++i) {
            QVERIFY2(!english[i].isEmpty() && english[i] != russian[i], qPrintable(russian[i]));
            QVERIFY2(!hasUntranslatedCyrillic(english[i]), qPrintable(english[i]));
        }
        QCOMPARE(document->modified(), modified);

        switchTo(Language::Russian);
        QCOMPARE(state(d), before);
        QCOMPARE(titles(), russian);
        QCOMPARE(part<QMenu>(&d.screen(S::Form2), "menuTube")->title(), QStringLiteral("&Лампа"));
    }
};

ODNOTAKT_TEST(TestWindowsLanguage, TestApp::Widgets)
#include "test_windows_language.moc"
