// SPDX-License-Identifier: GPL-3.0-or-later
// The sweeps over the load and the drive: the figures are those "Рассчитать"
// computes from the readings, loads where no readings can be taken are left
// out with their reason, and the table says so instead of a zero.
#include "core/numbers.h"
#include "stage/calc/load_line.h"
#include "stage/calc/sweep.h"
#include "support/fake_screen.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

struct Case {
    const Tube* tube;
    Connection connection;
    OperatingPoint point;
};

Case caseNamed(const QString& name)
{
    if (name == "pentode")
        return {&testPentode(), Connection::Pentode, {250, -7.3, 5200}};
    if (name == "triode-connected")
        return {&testPentode(), Connection::Triode, {250, -12, 4000}};
    return {&testTriode(), Connection::Triode, {250, -12, 4000}};
}

TubeCurves curvesOf(const Case& c)
{
    return {c.tube, c.connection, 250.0};
}

// What the load-line screen shows after the tube window wrote the readings
// at that load and the user pressed "Рассчитать".
DesignState screenAfterReadings(const TubeCurves& curves, const OperatingPoint& point)
{
    const auto taken = takeReadings(curves, point);
    if (!std::holds_alternative<Readings>(taken))
        throw std::logic_error(std::get<ReadingFailure>(taken).message);
    const bool pentode = curves.pentodeConnected();
    FakeScreen screen(pentode ? ScreenId::Form2 : ScreenId::Form10);
    for (const ReadingText& t : readingTexts(std::get<Readings>(taken), pentode, ','))
        if (t.screen == screen.declaration().id)
            screen[t.quantity] = t.text;
    DesignState state {};
    Steps steps(state, screen, ',');
    calculateLoadLine(steps);
    return state;
}

QStringList lines(const std::string& table)
{
    return QString::fromStdString(table).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roads_data();
    void loadSweepIsWhatTheScreensCompute_data() { roads_data(); }
    void loadSweepIsWhatTheScreensCompute();
    void driveSweepScalesWithTheSwing_data() { roads_data(); }
    void driveSweepScalesWithTheSwing();
    void loadsWithoutReadingsAreLeftOutAndSaid();
    void pointAboveTheDissipationIsSweptAndShaded();
    void tableInBothSeparators_data();
    void tableInBothSeparators();
    void extremesAtAnEndAreSaidSo_data();
    void extremesAtAnEndAreSaidSo();
    void loadsBeyondTheTubesLimitsAreShown_data();
    void loadsBeyondTheTubesLimitsAreShown();
};

void TestSweep::roads_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("pentode") << "pentode";
    QTest::newRow("pentode triode-connected") << "triode-connected";
    QTest::newRow("triode") << "triode";
}

void TestSweep::loadSweepIsWhatTheScreensCompute()
{
    QFETCH(QString, road);
    const Case c = caseNamed(road);
    const TubeCurves curves = curvesOf(c);
    const Sweep sweep = sweepLoad(curves, c.point, ',');

    QVERIFY(sweep.points.size() >= 100);
    QCOMPARE(sweep.points.front().at, c.point.ra / 4.0);
    QVERIFY(std::fabs(sweep.points.back().at / (4.0 * c.point.ra) - 1.0) < 1e-12);
    // Evenly on a logarithmic scale.
    const double step = sweep.points[1].at / sweep.points[0].at;
    for (size_t i = 1; i < sweep.points.size(); ++i)
        QVERIFY(std::fabs(sweep.points[i].at / sweep.points[i - 1].at / step - 1.0) < 1e-9);

    // The current load, and two more, give the screen's figures bit for bit.
    QVERIFY(sweep.current.has_value());
    QCOMPARE(sweep.points[*sweep.current].at, c.point.ra);
    for (const size_t i : {*sweep.current, size_t(10), sweep.points.size() * 3 / 4}) {
        const SweepPoint& p = sweep.points[i];
        QVERIFY2(p.figures, p.failure.c_str());
        OperatingPoint at = c.point;
        at.ra = p.at;
        const DesignState screen = screenAfterReadings(curves, at);
        QCOMPARE(p.figures->ra, screen.Ra);
        QCOMPARE(p.figures->pout, screen.Pout);
        QCOMPARE(p.figures->kg, screen.Kg);
        QCOMPARE(p.figures->k2, screen.K2);
        QCOMPARE(p.figures->k3, screen.K3);
        QCOMPARE(p.figures->k4, screen.K4);
        QCOMPARE(p.figures->psupply, screen.Psupply);
        QCOMPARE(p.figures->overDissipation(), exceedsLimit(screen.Psupply, screen.PaMax));
    }

    // The marks are the extremes among the points with figures.
    for (const SweepPoint& p : sweep.points) {
        if (!p.figures)
            continue;
        QVERIFY(p.figures->pout <= sweep.points[*sweep.maxPower].figures->pout);
        QVERIFY(p.figures->k3 >= sweep.points[*sweep.minK3].figures->k3);
        QVERIFY(p.figures->kg >= sweep.points[*sweep.minKg].figures->kg);
    }
}

void TestSweep::driveSweepScalesWithTheSwing()
{
    QFETCH(QString, road);
    const Case c = caseNamed(road);
    const TubeCurves curves = curvesOf(c);
    const Sweep drive = sweepDrive(curves, c.point, ',');
    const Sweep load = sweepLoad(curves, c.point, ',');

    QVERIFY(drive.points.size() >= 91);
    QCOMPARE(drive.points.front().at, kLeastDrive);
    QCOMPARE(drive.points.back().at, 1.0);
    for (const SweepPoint& p : drive.points)
        QVERIFY2(p.figures, p.failure.c_str());

    // Full drive is the load sweep's current point, but for the fields'
    // rounding of the readings (to four figures where a field is narrow).
    const LoadLineFigures& full = *drive.points.back().figures;
    const LoadLineFigures& current = *load.points[*load.current].figures;
    QCOMPARE(*drive.current, drive.points.size() - 1);
    QVERIFY(std::fabs(full.pout / current.pout - 1.0) < 1e-3);
    QVERIFY(std::fabs(full.kg - current.kg) < 0.01);
    QVERIFY(std::fabs(full.k3 - current.k3) < 0.01);

    // Small signals, a tenth and a fifth of the full swing: the power goes as
    // the square of the swing, the second harmonic as the swing, the third
    // as its square, far below the fields' last digit; the load stays.
    const LoadLineFigures& tenth = *drive.points.front().figures;
    const LoadLineFigures& fifth = *drive.points[10].figures;
    QCOMPARE(drive.points[10].at, 0.2);
    const auto near = [](double ratio, double expected, double within) {
        return std::fabs(ratio / expected - 1.0) < within;
    };
    QVERIFY(std::fabs(tenth.ra / full.ra - 1.0) < 1e-5);
    QVERIFY2(near(fifth.pout / tenth.pout, 4.0, 0.1),
        qPrintable(QString::number(fifth.pout / tenth.pout)));
    QVERIFY2(
        near(fifth.k2 / tenth.k2, 2.0, 0.15), qPrintable(QString::number(fifth.k2 / tenth.k2)));
    QVERIFY2(
        near(fifth.k3 / tenth.k3, 4.0, 0.25), qPrintable(QString::number(fifth.k3 / tenth.k3)));
    QVERIFY(tenth.kg < full.kg);

    // In words the small signal's power is no zero.
    const QString words = QString::fromStdString(sweepSummary(drive, ','));
    QVERIFY2(
        words.contains("Раскачка 10 %: Pout 0,") && !words.contains("Pout 0 W"), qPrintable(words));
}

void TestSweep::loadsWithoutReadingsAreLeftOutAndSaid()
{
    // At four times its load this pentode's line runs past 2.5 Ua max.
    const Case c = caseNamed("pentode");
    const Sweep sweep = sweepLoad(curvesOf(c), c.point, ',');
    size_t bad = 0;
    for (size_t i = 0; i < sweep.points.size(); ++i) {
        const SweepPoint& p = sweep.points[i];
        if (p.figures)
            continue;
        ++bad;
        QVERIFY(QString::fromStdString(p.failure).contains("Уменьшите Ra"));
        QVERIFY(sweep.maxPower != i && sweep.minK3 != i && sweep.minKg != i);
    }
    QVERIFY(bad > 0);
    QVERIFY(!sweep.points.back().figures);
    const QString words = QString::fromStdString(sweepSummary(sweep, ','));
    QVERIFY2(words.contains(QRegularExpression("Нет отсчётов: от \\d+ Ohm до 20800 Ohm \\(Линия")),
        qPrintable(words));

    const QStringList rows
        = lines(sweepTable(sweep, sweepDrive(curvesOf(c), c.point, '.'), '.', ','));
    const QString last = rows[int(sweep.points.size())];
    QVERIFY2(last.startsWith("нагрузка,20800,100,,,,,,,\"нет отсчётов: "), qPrintable(last));

    // No point at all: a bias the tube cannot take.
    const Sweep none = sweepLoad(curvesOf(c), {250, 1.0, 5200}, ',', 11);
    QCOMPARE(none.points.size(), size_t(11));
    for (const SweepPoint& p : none.points)
        QVERIFY(!p.figures && !p.failure.empty());
    QVERIFY(!none.current && !none.maxPower && !none.minK3 && !none.minKg);
}

// Readings are taken above the tube's limits: such a point gets its figures,
// every one of them marked over the dissipation, not left out.
void TestSweep::pointAboveTheDissipationIsSweptAndShaded()
{
    const Case c {&testPentode(), Connection::Pentode, {250, -6.0, 5200}};
    for (const Sweep& sweep :
        {sweepLoad(curvesOf(c), c.point, ','), sweepDrive(curvesOf(c), c.point, ',')}) {
        QVERIFY(sweep.current && sweep.points[*sweep.current].figures);
        size_t taken = 0;
        for (const SweepPoint& p : sweep.points)
            if (p.figures) {
                ++taken;
                QVERIFY(p.figures->overDissipation());
            }
        QVERIFY(taken > sweep.points.size() / 2);
        // The loads' marks fall among them.
        if (sweep.axis == SweepAxis::Load)
            QVERIFY(sweep.maxPower && sweep.minK3 && sweep.minKg);
        const QString words = QString::fromStdString(sweepSummary(sweep, ','));
        QVERIFY2(words.contains("Pпотр больше Pamax: "), qPrintable(words));
    }
}

void TestSweep::tableInBothSeparators_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("field");
    QTest::newRow("copy, comma locale") << ","
                                        << "\t";
    QTest::newRow("copy, point locale") << "."
                                        << "\t";
    QTest::newRow("csv") << "."
                         << ",";
}

void TestSweep::tableInBothSeparators()
{
    QFETCH(QString, decimal);
    QFETCH(QString, field);
    const Case c = caseNamed("triode");
    const TubeCurves curves = curvesOf(c);
    const Sweep load = sweepLoad(curves, c.point, ',');
    const Sweep drive = sweepDrive(curves, c.point, ',');
    const QStringList rows
        = lines(sweepTable(load, drive, decimal[0].toLatin1(), field[0].toLatin1()));
    QCOMPARE(rows.size(), 1 + int(load.points.size() + drive.points.size()));
    QVERIFY(rows[0].startsWith(QStringLiteral("Развёртка%1Ra (Ohm)").arg(field)));

    // The current load's row reads back to its figures.
    const QStringList cells = rows[1 + int(*load.current)].split(field);
    QCOMPARE(cells.size(), 10);
    QCOMPARE(cells[0], QStringLiteral("нагрузка"));
    const auto number = [](QString text) { return parseNumber(replaceCommas(text.toStdString())); };
    QCOMPARE(number(cells[1]), c.point.ra);
    const LoadLineFigures& f = *load.points[*load.current].figures;
    QVERIFY(std::fabs(number(cells[3]) - f.pout) < 5e-4);
    QVERIFY(std::fabs(number(cells[4]) - f.kg) < 5e-4);
    QVERIFY(std::fabs(number(cells[7]) - f.k4) < 5e-4);
    QVERIFY(cells[9].contains("текущая нагрузка"));
    for (const QString& cell : cells.mid(1, 8))
        QVERIFY2(!cell.contains(decimal == "," ? "." : ","), qPrintable(cell));

    // The drive's rows: the load fixed, the swing in per cent.
    const QStringList tenth = rows[1 + int(load.points.size())].split(field);
    QCOMPARE(tenth[0], QStringLiteral("раскачка"));
    QCOMPARE(number(tenth[1]), c.point.ra);
    QCOMPARE(number(tenth[2]), 10.0);
}

void TestSweep::extremesAtAnEndAreSaidSo_data()
{
    // Pout at five loads; the greatest is marked.
    QTest::addColumn<QList<float>>("pout");
    QTest::addColumn<bool>("atEdge");
    QTest::newRow("inside") << QList<float> {1, 2, 3, 2, 1} << false;
    QTest::newRow("last") << QList<float> {1, 2, 3, 4, 5} << true;
    QTest::newRow("first") << QList<float> {5, 4, 3, 2, 1} << true;
    // Beside a load without readings the range stops there too.
    QTest::newRow("beside none") << QList<float> {1, 2, 3, 0, 1} << true;
}

void TestSweep::extremesAtAnEndAreSaidSo()
{
    QFETCH(QList<float>, pout);
    QFETCH(bool, atEdge);
    Sweep sweep;
    size_t best = 0;
    for (int i = 0; i < pout.size(); ++i) {
        SweepPoint p;
        p.at = 1000.0 * (i + 1);
        if (pout[i] > 0.0f) {
            p.figures = LoadLineFigures {float(p.at), pout[i], 5, 1, 1, 1, 1, 100};
            if (pout[i] > pout[int(best)])
                best = size_t(i);
        } else {
            p.failure = "нет";
        }
        sweep.points.push_back(p);
    }
    sweep.maxPower = best;
    const QString words = QString::fromStdString(sweepSummary(sweep, ','));
    const QString expected = QString("Наибольшая Pout %1 W при %2 Ohm")
                                 .arg(int(pout[int(best)]))
                                 .arg(1000 * (best + 1));
    QVERIFY2(words.contains(expected), qPrintable(words));
    QCOMPARE(words.contains(expected + ", на краю диапазона."), atEdge);
}

void TestSweep::loadsBeyondTheTubesLimitsAreShown_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("voltage"); // Ua max, or else Ik max
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("note");
    // Triode-connected at 250 V the swing passes 300 V from about 3700 Ohm
    // up; the pentode's mean cathode current passes 65 mA at the low loads.
    QTest::newRow("Ua max") << "triode-connected" << true << "Uamax > Ua max (300 V): "
                            << "Uamax больше Ua max";
    QTest::newRow("Ik max") << "pentode" << false << "Iк > Ik max (65 mA): "
                            << "Iк больше Ik max";
}

void TestSweep::loadsBeyondTheTubesLimitsAreShown()
{
    QFETCH(QString, road);
    QFETCH(bool, voltage);
    QFETCH(QString, words);
    QFETCH(QString, note);
    const Case c = caseNamed(road);
    const TubeCurves curves = curvesOf(c);
    const Sweep sweep = sweepLoad(curves, c.point, ',');
    // Each point against the readings taken afresh at its load.
    std::vector<size_t> over;
    for (size_t i = 0; i < sweep.points.size(); ++i) {
        const SweepPoint& p = sweep.points[i];
        if (!p.figures)
            continue;
        OperatingPoint at = c.point;
        at.ra = p.at;
        const Readings r = std::get<Readings>(takeReadings(curves, at));
        const double ik = (r.line[0].ia + 2 * r.line[1].ia + 2 * r.line[3].ia + r.line[4].ia) / 6
            + (r.screen ? ((*r.screen)[0] + 2 * (*r.screen)[1] + (*r.screen)[2]) / 4 : 0);
        // Beyond by more than half a per cent, as the point's own checks.
        const bool beyond = voltage ? r.uaMax() > 301.5 : ik > 65.325;
        QCOMPARE(voltage ? sweep.overVoltage(p) : sweep.overCurrent(p), beyond);
        if (beyond)
            over.push_back(i);
    }
    // One run, neither all nor none of the loads.
    QVERIFY(!over.empty() && over.size() < sweep.points.size());
    QCOMPARE(over.back() - over.front() + 1, over.size());
    const QString summary = QString::fromStdString(sweepSummary(sweep, ','));
    const QString run = words
        + QString("от %1 Ohm до %2 Ohm.")
              .arg(std::lround(sweep.points[over.front()].at))
              .arg(std::lround(sweep.points[over.back()].at));
    QVERIFY2(summary.contains(run), qPrintable(summary));
    const QStringList rows = lines(sweepTable(sweep, sweepDrive(curves, c.point, '.'), '.', ','));
    for (size_t i = 0; i < sweep.points.size(); ++i)
        QCOMPARE(rows[int(i) + 1].contains(note), i >= over.front() && i <= over.back());
}

ODNOTAKT_TEST(TestSweep, TestApp::None)
#include "test_sweep.moc"
