// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window: opened from the load-line screens for the chosen tube,
// its figures at the current load those of "Рассчитать", a click on the
// load chart sets the load and the readings, the table copied with the
// user's separator and saved with a point.
#include "assets/sweep_chart.h"
#include "core/numbers.h"
#include "stage/ui/sweep_window.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>

using S = ScreenId;
using D = DesignState;

namespace {

// The road's load-line screen with a tube chosen in the tube window, its
// point set and the readings taken; "Рассчитать" pressed.
S chooseAndCalculate(Driver& d, const QString& tube, const QString& connection,
    const OperatingPoint& point, double ug2)
{
    const bool triodeRoad = connection.startsWith(QStringLiteral("триод"));
    const S screen = triodeRoad ? S::Form10 : S::Form2;
    d.click(S::Form1, triodeRoad ? "Command1" : "Command2");
    d.screen(screen).findChild<QAction*>(QStringLiteral("actionTube"))->trigger();
    QWidget* window = topLevel("TubeForm");
    auto* list = part<QComboBox>(window, "tubeList");
    list->setCurrentIndex(list->findText(tube, Qt::MatchContains));
    auto* c = part<QComboBox>(window, "connection");
    c->setCurrentIndex(c->findText(connection, Qt::MatchStartsWith));
    TubeSession& session = d.shell->tubeSession();
    if (ug2 > 0)
        session.setScreenVoltage(ug2);
    session.setPoint(point);
    part<QPushButton>(window, "takeReadings")->click();
    d.click(screen, "Command1");
    return screen;
}

SweepWindow* openSweep(const Driver& d, S from)
{
    d.screen(from).findChild<QAction*>(QStringLiteral("actionSweep"))->trigger();
    return qobject_cast<SweepWindow*>(topLevel("SweepForm"));
}

QString label(SweepWindow* w, const char* name)
{
    return part<QLabel>(w, name)->text();
}

} // namespace

class TestSweepWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onTheLoadLineScreensOnly();
    void roads_data();
    void roads();
    void clickSetsTheLoad();
    void copyAndCsv();
};

void TestSweepWindow::onTheLoadLineScreensOnly()
{
    Driver d;
    for (const S id : {S::Form2, S::Form3, S::Form4, S::Form10, S::Form11}) {
        auto* action = d.shell->screen(id).findChild<QAction*>(QStringLiteral("actionSweep"));
        QCOMPARE(action != nullptr, id == S::Form2 || id == S::Form10);
        if (action)
            QCOMPARE(action->text().remove('&'), QStringLiteral("Развёртка…"));
    }
    // Without a tube there is nothing to sweep: said, and no window.
    d.click(S::Form1, "Command2");
    QVERIFY(!openSweep(d, S::Form2));
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages.front().contains(QStringLiteral("выберите лампу")));
}

void TestSweepWindow::roads_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<double>("ug2");
    QTest::addColumn<double>("ua0");
    QTest::addColumn<double>("ug0");
    QTest::addColumn<double>("ra");
    QTest::newRow("6П14П pentode") << "6П14П"
                                   << "пентод" << 250.0 << 250.0 << -7.3 << 4500.0;
    QTest::newRow("6П3С triode-connected") << "6П3С"
                                           << "триод" << 0.0 << 250.0 << -20.0 << 5000.0;
    QTest::newRow("300B") << "300B"
                          << "триод" << 0.0 << 300.0 << -61.0 << 3500.0;
}

// Both sweeps for the chosen tube and point; at the current load the figures
// are the screen's own, as its labels show them.
void TestSweepWindow::roads()
{
    QFETCH(QString, tube);
    QFETCH(QString, connection);
    QFETCH(double, ug2);
    QFETCH(double, ua0);
    QFETCH(double, ug0);
    QFETCH(double, ra);
    Driver d;
    const S screen = chooseAndCalculate(d, tube, connection, {ua0, ug0, ra}, ug2);
    QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    SweepWindow* w = openSweep(d, screen);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Развёртка"));
    QVERIFY(label(w, "sweepHeading").contains(tube));

    const Sweep& load = w->loadSweep();
    const Sweep& drive = w->driveSweep();
    QVERIFY(load.points.size() >= 100);
    QVERIFY(load.current && drive.current);
    QCOMPARE(load.points[*load.current].at, ra);
    // The screen's labels are the sweep's figures at the current load by
    // the display rule.
    const LoadLineFigures& f = *load.points[*load.current].figures;
    for (const auto& [figure, member] : {std::pair {f.pout, &D::Pout}, {f.kg, &D::Kg},
             {f.k2, &D::K2}, {f.k3, &D::K3}, {f.k4, &D::K4}, {f.psupply, &D::Psupply}}) {
        float tenths = figure;
        RoundTenths(tenths);
        QCOMPARE(d.text(screen, member),
            QString::fromStdString(formatNumber(tenths, d.shell->decimalSeparator())));
    }
    const QString pout = QStringLiteral("Pout ") + d.text(screen, &D::Pout) + QStringLiteral(" W");
    QVERIFY2(label(w, "loadSummary").contains(pout), qPrintable(label(w, "loadSummary")));
    QVERIFY(label(w, "driveSummary").contains(QStringLiteral("Раскачка 10 %")));

    // Drawn whole at its own size, and again for a new point.
    QVERIFY(!w->grab().isNull());
    TubeSession& session = d.shell->tubeSession();
    OperatingPoint moved = session.point();
    moved.ra *= 1.5;
    session.setPoint(moved);
    QTRY_COMPARE(w->loadSweep().points[*w->loadSweep().current].at, moved.ra);

    // A load typed as nothing in the tube window: no figures anywhere, said,
    // and the charts still drawn.
    auto* raField = part<QLineEdit>(topLevel("TubeForm"), "ra");
    raField->selectAll();
    QTest::keyClicks(raField, QStringLiteral("0"));
    QTRY_VERIFY(!w->loadSweep().current);
    QVERIFY(label(w, "loadSummary").contains(QStringLiteral("Нет отсчётов")));
    QVERIFY(label(w, "loadSummary").contains(QStringLiteral("Ra должно быть больше нуля")));
    QVERIFY(!w->grab().isNull());
}

// A click on the load chart sets that load in the tube window, takes the
// readings into the screen, and the load axis centres on it.
void TestSweepWindow::clickSetsTheLoad()
{
    Driver d;
    const S screen = chooseAndCalculate(d, "6П14П", "пентод", {250, -7.3, 5200}, 250);
    SweepWindow* w = openSweep(d, screen);
    QWidget* chart = part<QWidget>(w, "loadChart");
    const QString iaMaxBefore = d.text(screen, &D::IaMax);
    const SweepChartLayout l = sweepChartLayout(w->loadSweep(), QRectF(chart->rect()));
    const double x = l.plot.left() + l.plot.width() * 0.3;
    const double expected = std::round(l.valueAt(x));
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPointF(x, l.plot.center().y()).toPoint());
    QVERIFY(std::fabs(d.shell->tubeSession().point().ra - expected) <= expected * 0.01);
    const double picked = d.shell->tubeSession().point().ra;
    QCOMPARE(parseNumber(
                 replaceCommas(part<QLineEdit>(topLevel("TubeForm"), "ra")->text().toStdString())),
        picked);
    QVERIFY(d.text(screen, &D::IaMax) != iaMaxBefore);
    QTRY_COMPARE(w->loadSweep().points[*w->loadSweep().current].at, picked);
    // The screen's results follow, and agree with the sweep there.
    const auto number
        = [&](Member m) { return parseNumber(replaceCommas(d.text(screen, m).toStdString())); };
    const LoadLineFigures& f = *w->loadSweep().points[*w->loadSweep().current].figures;
    QVERIFY2(std::fabs(number(&D::Ra) / picked - 1.0) < 0.005, qPrintable(d.text(screen, &D::Ra)));
    QVERIFY2(std::fabs(number(&D::Pout) - f.pout) <= 0.051, qPrintable(d.text(screen, &D::Pout)));

    // The keyboard's way: a step of the sweep to the right.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right);
    QVERIFY(d.shell->tubeSession().point().ra > picked);

    // Outside the plot a click picks nothing.
    const double now = d.shell->tubeSession().point().ra;
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(d.shell->tubeSession().point().ra, now);
}

void TestSweepWindow::copyAndCsv()
{
    Driver d;
    // At four times this load the line runs past the curves: rows without
    // figures.
    const S screen = chooseAndCalculate(d, "6П14П", "пентод", {250, -7.3, 5200}, 250);
    SweepWindow* w = openSweep(d, screen);
    const size_t rows = w->loadSweep().points.size() + w->driveSweep().points.size();
    QVERIFY(label(w, "loadSummary").contains(QStringLiteral("Нет отсчётов")));

    const char separator = d.shell->decimalSeparator();
    part<QPushButton>(w, "copySweep")->click();
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), int(rows) + 1);
    QVERIFY(copied[0].startsWith(QStringLiteral("Развёртка\tRa (Ohm)\t")));
    const QStringList current = copied[1 + int(*w->loadSweep().current)].split('\t');
    QVERIFY2(current[3].contains(QChar(separator)), qPrintable(current[3]));
    QVERIFY(copied.filter(QStringLiteral("нет отсчётов")).size() > 0);

    // «Сохранить CSV…»: the file asked for, points and commas.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("развёртка"));
    QTimer::singleShot(50, [path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    w->findChild<QAction*>(QStringLiteral("actionSweepCsv"))->trigger();
    QFile file(path + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList saved = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(saved.size(), int(rows) + 1);
    QVERIFY(saved[0].startsWith(QStringLiteral("Развёртка,Ra (Ohm),")));
    const QString row = saved[1 + int(*w->loadSweep().current)];
    QVERIFY2(row.startsWith(QStringLiteral("нагрузка,5200,100,")), qPrintable(row));
    QCOMPARE(row.split(',').size(), 10);

    // A folder that does not exist: said, nothing lost.
    QVERIFY(d.messages.isEmpty());
    QVERIFY(!w->writeCsv(dir.filePath(QStringLiteral("нет/такой.csv"))));
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages.front().contains(QStringLiteral("не сохранена")));

    // F1 opens its help page; Escape closes it and the window is there again.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(part<QWidget>(w, "loadChart"), Qt::Key_F1);
    auto* help = qobject_cast<QTextBrowser*>(topLevel("HelpWindow"));
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->source(), QUrl("qrc:/help/sweep.html"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(part<QWidget>(w, "loadChart"), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(openSweep(d, screen), w);
    QVERIFY(w->isVisible());
}

ODNOTAKT_TEST(TestSweepWindow, TestApp::Widgets)
#include "test_sweep_window.moc"
