// SPDX-License-Identifier: GPL-3.0-or-later
// The response window on a whole design: its figures are the core's for
// the same record, targets mark what falls short, bad input says why and
// keeps the figures, the build goes into the design file and back, and the
// window speaks English, switching live with the typed build kept.
#include "app/design_document.h"
#include "framework/language.h"
#include "report/report.h"
#include "support/cyrillic.h"
#include "support/roads.h"
#include "support/test_registry.h"
#include "transformer/calc/response_lines.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

using S = ScreenId;

namespace {

// Dereferences the first DesignDocument child of the shell without a null check, so every caller
// relies on the shell holding one.
DesignDocument& document(const Driver& d)
{
    return *d.shell->findChild<DesignDocument*>();
}

// Triggers actionResponse on the Form9 screen and returns the window that shownWindow finds under
// "ResponseForm". A missing action throws logic_error, so the test stops there instead of waiting
// on a window that never opens.
QWidget* openWindow(const Driver& d)
{
    auto* a = d.screen(S::Form9).findChild<QAction*>(QStringLiteral("actionResponse"));
    if (!a)
        throw std::logic_error("no actionResponse");
    a->trigger();
    return shownWindow("ResponseForm");
}

// Types as a user does (QLineEdit::insert is an edit, Cyrillic included):
// the window follows every edit.
void retype(QWidget* w, const char* field, const QString& text)
{
    // selectAll followed by insert replaces the whole text in one user edit. An empty text is done
    // as a Delete key press on the selection, so clearing a field is also an edit the window
    // reacts to.
    auto* edit = part<QLineEdit>(w, field);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        edit->insert(text);
}

// responseLines is called with an empty response and empty targets only for its line names. The
// label texts come back in that order, so two snapshots compare line by line.
QStringList figures(QWidget* w)
{
    QStringList texts;
    for (const CheckLine& line : responseLines({}, {}, ','))
        texts << part<QLabel>(w, line.name)->text();
    return texts;
}

// Windows get the change posted.
void switchTo(Language language)
{
    // Language changes reach windows as posted events. Sending and then processing them lets every
    // window retranslate before the test reads any text.
    applyLanguage(language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// True only when the label's WindowText colour is exactly Qt::red; any other colour, black
// included, counts as not red.
bool red(QWidget* w, const char* name)
{
    return part<QLabel>(w, name)->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

} // namespace

class TestResponseWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Restores Russian after every test function, since englishAndLiveSwitch may leave English
    // behind, and settles so windows closed by the test are gone before the next one starts.
    void cleanup()
    {
        applyLanguage(Language::Russian);
        Driver::settle();
    }

    void figuresAreTheCoreFigures()
    {
        Driver d;
        roads::pentode(d);
        QWidget* w = openWindow(d);
        QVERIFY(w);
        // The same separator feeds the core computation below and the window's display, so the
        // expected texts and the shown texts are written alike.
        const char sep = d.shell->decimalSeparator();
        // Opening shows the plain build's figures and gives the design no build.
        QVERIFY(!part<QLabel>(w, "highHz")->text().isEmpty());
        // Captured before any edit, so the design holds no build until the user types one.
        const DesignFile opened = document(d).capture();
        QVERIFY(!opened.build);

        // A lowercase Latin order with hyphens is accepted and stored as the code "PSP".
        retype(w, "order", QStringLiteral("p-s-p"));
        part<QCheckBox>(w, "secondaryParallel")->click();
        const DesignFile design = document(d).capture();
        QVERIFY(design.build);
        QCOMPARE(orderCode(design.build->build.sections), std::string("PSP"));
        QVERIFY(design.build->build.secondaryParallel);
        QVERIFY(!sameWork(opened, design));

        const auto result = designFileResponse(design, sep);
        QVERIFY(std::holds_alternative<DesignResponse>(result));
        const DesignResponse& core = std::get<DesignResponse>(result);
        // Rebuilds the targets the window uses when the user has typed none: the low target is the
        // state's Fn, the damping target is kDefaultDampingTarget, and the high target keeps its
        // default.
        ResponseTargets targets;
        targets.lowHz = d.shell->state().Fn;
        targets.dampingFactor = kDefaultDampingTarget;
        // Each core line is checked twice, once for its text and once for whether it is red as the
        // core's warning flag says.
        for (const CheckLine& line : responseLines(core, targets, sep)) {
            QCOMPARE(part<QLabel>(w, line.name)->text(), QString::fromStdString(line.value));
            QCOMPARE(red(w, line.name), line.warning);
        }
        // Index 1 is the second section of the three-section order typed above.
        QVERIFY(part<QLabel>(w, "layersComputed")
                    ->text()
                    .contains(QString::number(core.figures.sections[1].layers)));
        QVERIFY(!part<QLabel>(w, "suggestion")->text().isEmpty());

        // Targets: a high point out of reach and a damping beyond it are red,
        // and come back to black with targets met.
        retype(w, "highTarget", QStringLiteral("900000"));
        retype(w, "dampingTarget", QStringLiteral("1000"));
        QVERIFY(red(w, "highHz"));
        QVERIFY(red(w, "dampingFactor"));
        QCOMPARE(document(d).capture().build->highTarget, 900000.0);
        retype(w, "highTarget", QStringLiteral("1000"));
        retype(w, "dampingTarget", QString());
        QVERIFY(!red(w, "highHz"));
        QVERIFY(!red(w, "dampingFactor"));
        // lowShort comes from the core figures computed before any target edit. A 1 Hz low target
        // is missed only when the computed low point lies above 1 Hz.
        const bool lowShort = core.response.lowHz > 1.0;
        retype(w, "lowTarget", QStringLiteral("1"));
        QCOMPARE(red(w, "lowHz"), lowShort);

        // The window must be active before F1 reaches the order field and opens the response help
        // page.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(part<QLineEdit>(w, "order"), Qt::Key_F1);
        QWidget* help = shownWindow("HelpWindow");
        QVERIFY(help);
        QCOMPARE(help->property("source").toUrl(), QUrl("qrc:/help/response.html"));
    }

    void badInputSaysWhyAndKeepsFigures_data()
    {
        // Each row names a field, the bad text to type into it, and a fragment the red status must
        // contain.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");
        QTest::newRow("no section") << "order"
                                    << ""
                                    << "ни одной секции";
        QTest::newRow("not alternating") << "order"
                                         << "П–П–В"
                                         << "не чередует";
        QTest::newRow("unknown letter") << "order"
                                        << "П–X–П"
                                        << "«X»";
        QTest::newRow("layers too few") << "layers"
                                        << "1 1"
                                        << "не помещается";
        QTest::newRow("layers not a number") << "layers"
                                             << "2.5"
                                             << "не целое";
        QTest::newRow("too high for the window") << "layers"
                                                 << "400 400"
                                                 << "в окно";
        QTest::newRow("insulation zero") << "interfaceThickness"
                                         << "0"
                                         << "больше нуля";
        QTest::newRow("insulation negative") << "layerThickness"
                                             << "-0.1"
                                             << "больше нуля";
        QTest::newRow("permittivity below 1") << "layerPermittivity"
                                              << "0.5"
                                              << "не меньше 1";
        QTest::newRow("target zero") << "highTarget"
                                     << "0"
                                     << "больше нуля";
    }

    void badInputSaysWhyAndKeepsFigures()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, says);
        Driver d;
        roads::pentode(d);
        QWidget* w = openWindow(d);
        // Starts from a valid order written with spaces, so the figures exist before the bad
        // input.
        retype(w, "order", QStringLiteral("В П В"));
        const QStringList before = figures(w);
        QVERIFY(!before.front().isEmpty());
        const std::optional<SavedBuild> build = document(d).capture().build;

        // Field names are ASCII object names, so toLatin1 gives the name that part looks up.
        retype(w, field.toLatin1().constData(), text);
        const QString status = part<QLabel>(w, "responseStatus")->text();
        QVERIFY2(status.contains(says), qPrintable(status));
        QCOMPARE(part<QLabel>(w, "responseStatus")->palette().color(QPalette::WindowText),
            QColor(Qt::red));
        // The figures stay as they were before the bad input, and the field keeps the bad text
        // rather than reverting.
        QCOMPARE(figures(w), before);
        QCOMPARE(part<QLineEdit>(w, field.toLatin1().constData())->text(), text);
        // Bad input is reported only in the status label; no message box is raised.
        QVERIFY(d.messages.isEmpty());
        // What cannot be read leaves the design's build as it was.
        if (field == "order" && text.contains('X'))
            QCOMPARE(document(d).capture().build, build);
    }

    void buildTravelsWithTheDesign()
    {
        QTemporaryDir dir;
        // A Cyrillic file name makes the save and the reopen go through a non-ASCII path.
        const QString path = dir.filePath(QStringLiteral("намотка.odnotakt"));
        SavedBuild typed;
        {
            Driver d;
            roads::pentode(d);
            QWidget* w = openWindow(d);
            retype(w, "order", QStringLiteral("S P S P S"));
            retype(w, "layers", QStringLiteral("0 9"));
            retype(w, "interfaceThickness", QStringLiteral("0.3"));
            retype(w, "interfacePermittivity", QStringLiteral("2.5"));
            retype(w, "highTarget", QStringLiteral("40000"));
            retype(w, "lowTarget", QStringLiteral("25.5"));
            // An empty damping target is stored as 0, which means no target.
            retype(w, "dampingTarget", QString());
            typed = *document(d).capture().build;
            QVERIFY(document(d).saveTo(nullptr, path));
            QVERIFY(!document(d).modified());
        }
        Driver::settle();
        QCOMPARE(typed.build.layers, (std::vector<int> {0, 9}));
        // The typed thickness of 0.3 is stored divided by 1000.
        QCOMPARE(typed.build.interfaceInsulation.thickness, 0.3e-3);
        QCOMPARE(typed.highTarget, 40000.0);
        QCOMPARE(typed.lowTarget, std::optional<double>(25.5));
        QCOMPARE(typed.dampingTarget, std::optional<double>(0)); // none

        // Opening the saved file must restore exactly the build that was typed and leave the
        // document unmodified.
        Driver d(path);
        QCOMPARE(document(d).capture().build, std::optional<SavedBuild>(typed));
        QVERIFY(!document(d).modified());
        QWidget* w = openWindow(d);
        // The order comes back in Cyrillic letters joined by dashes, whatever spacing and letters
        // were typed.
        QCOMPARE(part<QLineEdit>(w, "order")->text(), QStringLiteral("В–П–В–П–В"));
        QCOMPARE(part<QLineEdit>(w, "layers")->text(), QStringLiteral("0 9"));
        QCOMPARE(part<QLineEdit>(w, "highTarget")->text(), QStringLiteral("40000"));
        const char sep = d.shell->decimalSeparator();
        // The low target is shown with the system's separator, for example "25,5" where the
        // separator is a comma.
        QCOMPARE(part<QLineEdit>(w, "lowTarget")->text(),
            QStringLiteral("25%1").arg(QLatin1Char(sep)) + QLatin1Char('5'));
        QVERIFY(part<QLineEdit>(w, "dampingTarget")->text().isEmpty());
        QVERIFY(!part<QLabel>(w, "highHz")->text().isEmpty());
        // A new design has no build, and the window shows the plain one.
        document(d).newDesign(nullptr);
        QVERIFY(!document(d).capture().build);
        QCOMPARE(part<QLineEdit>(w, "order")->text(), QStringLiteral("П–В"));
        QCOMPARE(part<QLineEdit>(w, "dampingTarget")->text(), QStringLiteral("3"));
    }

    void englishAndLiveSwitch()
    {
        Driver d;
        roads::pentode(d);
        QWidget* w = openWindow(d);
        retype(w, "order", QStringLiteral("П–В–П"));
        // The secondary's layers as computed, typed.
        const QString layers = QStringLiteral("0 ")
            + part<QLabel>(w, "layersComputed")->text().section(QLatin1Char(','), 1, 1).trimmed();
        retype(w, "layers", layers);
        retype(w, "highTarget", QStringLiteral("900000"));
        // QVERIFY2 prints the status text when highHz is not red, so a failure shows the window's
        // reason.
        QVERIFY2(red(w, "highHz"), qPrintable(part<QLabel>(w, "responseStatus")->text()));
        const std::optional<SavedBuild> build = document(d).capture().build;
        const QString high = part<QLabel>(w, "highHz")->text();

        switchTo(Language::English);
        // cyrillicLeft collects every text still in Cyrillic; the list is joined into the failure
        // message.
        const QStringList left = cyrillicLeft(w);
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        QCOMPARE(part<QLineEdit>(w, "order")->text(), QStringLiteral("P–S–P"));
        QCOMPARE(part<QLineEdit>(w, "layers")->text(), layers);
        // Switching language retranslates the shown order but leaves the stored build untouched.
        QCOMPARE(document(d).capture().build, build);
        QVERIFY(part<QLabel>(w, "highHz")->text().contains("kHz"));
        QVERIFY(red(w, "highHz"));
        auto* menu = d.screen(S::Form9).findChild<QAction*>(QStringLiteral("actionResponse"));
        QVERIFY(!hasUntranslatedCyrillic(menu->text()));
        // A bad order is said in English too; back in Russian it is said
        // again, and the figures it kept come back in Russian.
        retype(w, "order", QStringLiteral("P P S"));
        QVERIFY(!hasUntranslatedCyrillic(part<QLabel>(w, "responseStatus")->text()));
        switchTo(Language::Russian);
        QCOMPARE(part<QLineEdit>(w, "order")->text(), QStringLiteral("П–П–В"));
        QVERIFY(part<QLabel>(w, "responseStatus")->text().contains("не чередует"));
        QCOMPARE(part<QLabel>(w, "highHz")->text(), high);
        QCOMPARE(orderCode(document(d).capture().build->build.sections), std::string("PPS"));
    }
};

// Registers the suite to run in a widgets application.
ODNOTAKT_TEST(TestResponseWindow, TestApp::Widgets)
#include "test_response_window.moc"
