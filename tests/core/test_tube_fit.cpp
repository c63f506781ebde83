// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/tube_fit.h"
#include "support/fit_families.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(FitModel)
Q_DECLARE_METATYPE(FigureKind)

namespace {

// The families the fits are tried on, each from a start well off its truth.
struct Family {
    FitInput input;
    std::optional<TriodeParameters> triode;
    std::optional<ReefmanPentode> pentode;
};

Family family(const QString& name)
{
    if (name == "pentode") {
        const ReefmanPentode truth = *testPentode().pentode;
        FitInput in = pentodeFamily(truth);
        ReefmanPentode start = truth;
        start.mu *= 1.3;
        start.kg1 *= 0.7;
        start.kg2 *= 1.5;
        start.a *= 3.0;
        start.alphaS *= 0.5;
        in.pentodeStart = start;
        return {in, std::nullopt, truth};
    }
    if (name == "triode-connected pentode") {
        const ReefmanPentode truth = *testPentode().pentode;
        FitInput in = triodeFamily(el84Triode, 2.5, 11);
        in.model = FitModel::TriodeConnectedPentode;
        for (FitPoint& p : in.points)
            p.ia = reefmanAnodeCurrent(truth, p.ua, p.ua, p.ug1)
                + reefmanScreenCurrent(truth, p.ua, p.ua, p.ug1);
        return {in, std::nullopt, truth};
    }
    if (name == "small triode") {
        FitInput in = triodeFamily(el84Triode, 2.5, 11);
        in.triodeStart = TriodeParameters {10.0, 1.5, 600.0, 300.0, 1000.0};
        return {in, el84Triode, std::nullopt};
    }
    FitInput in = triodeFamily(powerTriode, 10.0, 11);
    // Every parameter at an end of its range, where the search sees little slope.
    if (name == "power triode, start at the ends")
        in.triodeStart = TriodeParameters {150.0, 1.0, 1e5, 1.0, 1.0};
    return {in, powerTriode, std::nullopt};
}

double truthAt(const Family& f, const FitPoint& p)
{
    if (f.triode)
        return triodeAnodeCurrent(*f.triode, p.ua, p.ug1);
    if (f.input.model == FitModel::TriodeConnectedPentode)
        return reefmanAnodeCurrent(*f.pentode, p.ua, p.ua, p.ug1)
            + reefmanScreenCurrent(*f.pentode, p.ua, p.ua, p.ug1);
    return reefmanAnodeCurrent(*f.pentode, p.ua, p.ug2, p.ug1);
}

TubeFit fitOf(const FitResult& r)
{
    if (const auto* failure = std::get_if<FitFailure>(&r))
        qFatal("fit failed: %s", failure->message.c_str());
    return std::get<TubeFit>(r);
}

// The fitted curve against the true one, between the measured points too:
// the worst error relative to max(current, 10 mA).
double worstCurveError(const Family& f, const TubeFit& fit)
{
    double worst = 0.0;
    for (const FitPoint& p : f.input.points)
        for (double shift : {0.0, -12.5}) {
            FitPoint q = p;
            q.ua = p.ua + shift;
            if (q.ua < 25.0)
                continue;
            const double truth = truthAt(f, q);
            const double model = fittedCurrent(fit, q.ua, q.ug1, q.ug2);
            worst = std::max(worst, std::fabs(model - truth) / std::max(truth, 10.0));
        }
    return worst;
}

} // namespace

class TestTubeFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recoversTheModel_data();
    void recoversTheModel();
    void noiseStaysNoise_data();
    void noiseStaysNoise();
    void namesTheOutlier_data();
    void namesTheOutlier();
    void strayRunLeavesTheFamily_data();
    void strayRunLeavesTheFamily();
    void curveReportFindsTheCurve();
    void richerFormWhereKorensMisses();
    void cutOffTailLeavesTheWorkingRegion_data();
    void cutOffTailLeavesTheWorkingRegion();
    void figuresSteerTheFit_data();
    void figuresSteerTheFit();
    void fixedAndTriodeConnectedPoints();
    void figuresOverTheRegion_data();
    void figuresOverTheRegion();
    void namesTheCurveItCannotFollow();
    void curvesByTheirSetGridVoltage();
    void failures_data();
    void failures();
    void thinnedCurvesAndCancel();
};

void TestTubeFit::recoversTheModel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pentode, anode and screen") << "pentode";
    QTest::newRow("small triode") << "small triode";
    QTest::newRow("power triode, default start") << "power triode";
    QTest::newRow("power triode, start at the ends") << "power triode, start at the ends";
    QTest::newRow("triode-connected pentode, default start") << "triode-connected pentode";
}

void TestTubeFit::recoversTheModel()
{
    QFETCH(QString, name);
    const Family f = family(name);
    const TubeFit fit = fitOf(fitTube(f.input));
    const double worst = worstCurveError(f, fit);
    QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
    QVERIFY(fit.report.missed.empty());
    QVERIFY(fit.report.ia.p90 < 0.01);
    if (f.input.model == FitModel::Pentode) {
        QCOMPARE(fit.report.ig2.count, fit.report.region.points); // every point has Ig2
        QVERIFY(fit.report.ig2.p90 < 0.01);
        QCOMPARE(fit.report.curves.size(), size_t(20)); // ten grid voltages at two screens
    } else {
        QCOMPARE(fit.report.curves.size(), size_t(11));
    }
}

// +-2 % multiplicative noise on every current.
void TestTubeFit::noiseStaysNoise_data()
{
    recoversTheModel_data();
}

void TestTubeFit::noiseStaysNoise()
{
    QFETCH(QString, name);
    Family f = family(name);
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> noise(-0.02, 0.02);
    for (FitPoint& p : f.input.points) {
        p.ia *= 1.0 + noise(random);
        if (p.ig2)
            *p.ig2 *= 1.0 + noise(random);
    }
    const TubeFit fit = fitOf(fitTube(f.input));
    QVERIFY2(fit.report.ia.median < 0.015, qPrintable(QString::number(fit.report.ia.median)));
    QVERIFY2(fit.report.ia.p90 < 0.025, qPrintable(QString::number(fit.report.ia.p90)));
    qDebug() << fit.report.ia.median << fit.report.ia.p90 << fit.report.ig2.median
             << worstCurveError(f, fit);
    if (f.pentode)
        QVERIFY(fit.report.ig2.median < 0.015);
    for (const CurveReport& c : fit.report.curves)
        QVERIFY2(c.ia.p90 < 0.03, qPrintable(QString::number(c.ug1)));
    QVERIFY(fit.report.missed.empty());
    // The curves come out no further from the truth than the noise.
    const double worst = worstCurveError(f, fit);
    QVERIFY2(worst < 0.02, qPrintable(QString::number(worst)));
}

void TestTubeFit::namesTheOutlier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ua");
    QTest::addColumn<double>("ug1");
    QTest::addColumn<QString>("label");
    QTest::newRow("pentode") << "pentode" << 200.0 << -5.0 << "Ua 200 В, Ug1 -5 В, Ug2 250 В";
    QTest::newRow("triode") << "power triode" << 300.0 << -40.0 << "Ua 300 В, Ug1 -40 В";
    // Named with a point under a comma locale, as a Qt program runs.
    QTest::newRow("pentode, a fraction")
        << "pentode" << 200.0 << -7.5 << "Ua 200 В, Ug1 -7.5 В, Ug2 250 В";
}

void TestTubeFit::namesTheOutlier()
{
    QFETCH(QString, name);
    QFETCH(double, ua);
    QFETCH(double, ug1);
    QFETCH(QString, label);
    Family f = family(name);
    const auto outlier = std::find_if(f.input.points.begin(), f.input.points.end(),
        [&](const FitPoint& p) { return p.ua == ua && p.ug1 == ug1 && p.ug2 != 200.0; });
    QVERIFY(outlier != f.input.points.end());
    QVERIFY(outlier->ia > 10.0);
    outlier->ia *= 1.5;
    QVERIFY(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"));
    const TubeFit fit = fitOf(fitTube(f.input));
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(fit.report.missed.size(), size_t(1));
    const MissedPoint& m = fit.report.missed.front();
    QCOMPARE(QString::fromStdString(m.label), label);
    QVERIFY2(m.iaError < -0.3 && m.iaError > -0.36, qPrintable(QString::number(m.iaError)));
    // The rest still follows its curves.
    QVERIFY(fit.report.ia.p90 < 0.01);
}

// A digitiser's trace that ran on past a curve's end onto its label, or a
// tracer's glitch: a run of points at a third of the true current. Counted
// by plain squares it bent the whole family (44 % off here, a median of
// 41 % on a digitised EL34); the family must hold and the run be named.
void TestTubeFit::strayRunLeavesTheFamily_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pentode") << "pentode";
    QTest::newRow("power triode") << "power triode";
}

void TestTubeFit::strayRunLeavesTheFamily()
{
    QFETCH(QString, name);
    const Family clean = family(name);
    Family f = clean;
    // On from the end of the curve of the least bias.
    FitPoint base = f.input.points.front();
    for (const FitPoint& p : f.input.points)
        if (p.ug1 > base.ug1 || (p.ug1 == base.ug1 && p.ug2 == base.ug2 && p.ua > base.ua))
            base = p;
    const size_t strays = f.input.points.size() / 12;
    for (size_t i = 1; i <= strays; ++i) {
        FitPoint p = base;
        p.ua = base.ua + 5.0 * double(i);
        p.ia = truthAt(clean, p) / 3.0;
        p.ig2.reset();
        f.input.points.push_back(p);
    }
    const TubeFit fit = fitOf(fitTube(f.input));
    const double worst = worstCurveError(clean, fit);
    QVERIFY2(worst < 0.01, qPrintable(QString::number(worst)));
    QVERIFY2(fit.report.missed.size() >= strays,
        qPrintable(QStringLiteral("%1 of %2 named").arg(fit.report.missed.size()).arg(strays)));
}

// One curve traced 8 % high: its own figures show it, the others' do not.
void TestTubeFit::curveReportFindsTheCurve()
{
    Family f = family("pentode");
    for (FitPoint& p : f.input.points)
        if (p.ug1 == -5.0 && p.ug2 == 200.0)
            p.ia *= 1.08;
    const TubeFit fit = fitOf(fitTube(f.input));
    QCOMPARE(fit.report.curves.size(), size_t(20));
    for (const CurveReport& c : fit.report.curves) {
        const bool shifted = c.ug1 == -5.0 && c.ug2 == 200.0;
        // Curves wholly below cut-off have no figures of their own.
        if (c.ia.count == 0 && !shifted)
            continue;
        QVERIFY(c.ia.count >= 8);
        QVERIFY2(shifted ? c.ia.median > 0.04 : c.ia.median < 0.02,
            qPrintable(QString("Ug1 %1, Ug2 %2: %3").arg(c.ug1).arg(c.ug2).arg(c.ia.median)));
    }
}

// A tracer's cut-off tail the model cannot follow: 0.2 mA of leakage on
// every point. Counted against the floor, it leaves the currents a designer
// uses (10 mA and more) within the leakage itself; counted relative to
// currents of microamperes, as the contrast shows, it would bend the curves.
// A directly heated triode measured on a tracer bends near Ug1 = 0 as
// Koren's triode cannot: where Koren's misses a curve the fit tries the
// richer form and takes it; a family Koren's follows stays Koren's.
void TestTubeFit::richerFormWhereKorensMisses()
{
    const TriodeParameters measured {3.995, 1.522, 2233.0, 47.6, 1.73, -2.59, 3.03};
    FitInput in = triodeFamily(measured, 10.0, 11);
    in.triodeEquation = TriodeEquation::Koren;
    const TubeFit koren = fitOf(fitTube(in));
    QVERIFY(!koren.triode->richer());
    in.triodeEquation = TriodeEquation::Auto;
    const TubeFit chosen = fitOf(fitTube(in));
    QVERIFY(chosen.richerTried);
    QVERIFY(chosen.triode->richer());
    QVERIFY2(chosen.report.ia.p90 < 0.5 * koren.report.ia.p90,
        qPrintable(QStringLiteral("%1 against Koren's %2")
                       .arg(chosen.report.ia.p90)
                       .arg(koren.report.ia.p90)));

    const TubeFit plain = fitOf(fitTube(triodeFamily(powerTriode, 10.0, 11)));
    QVERIFY(!plain.richerTried && !plain.triode->richer());
}

void TestTubeFit::cutOffTailLeavesTheWorkingRegion_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("pentode") << "pentode";
    QTest::newRow("power triode") << "power triode";
}

void TestTubeFit::cutOffTailLeavesTheWorkingRegion()
{
    QFETCH(QString, name);
    Family f = family(name);
    for (FitPoint& p : f.input.points)
        p.ia += 0.2;
    const auto worstAbove10mA = [&](const FitInput& in) {
        const TubeFit fit = fitOf(fitTube(in));
        double worst = 0.0;
        for (const FitPoint& p : in.points) {
            const double truth = truthAt(f, p);
            if (truth >= 10.0)
                worst = std::max(
                    worst, std::fabs(fittedCurrent(fit, p.ua, p.ug1, p.ug2) / truth - 1.0));
        }
        return worst;
    };
    const double withFloor = worstAbove10mA(f.input);
    QVERIFY2(withFloor < 0.025, qPrintable(QString::number(withFloor)));
    FitInput relative = f.input;
    relative.currentFloor = 1e-3;
    const double without = worstAbove10mA(relative);
    // Soft L1 takes part of the floor's work, not all of it.
    QVERIFY2(without > 1.5 * withFloor,
        qPrintable(QStringLiteral("%1 against %2").arg(without).arg(withFloor)));
}

// S, Ri and mu of a triode at 300 V, -40 V, read off a current function.
template <class F> double figureOf(FigureKind kind, F current)
{
    const double s = (current(300.0, -39.99) - current(300.0, -40.01)) / 0.02;
    const double ri = 0.2 / (current(300.1, -40.0) - current(299.9, -40.0)) * 1000.0;
    return kind == FigureKind::Slope             ? s
        : kind == FigureKind::InternalResistance ? ri
                                                 : s * ri / 1000.0;
}

// A typed figure is met: at its true value the fit keeps it, and a heavy
// figure off the curves pulls the fitted one towards it.
void TestTubeFit::figuresSteerTheFit_data()
{
    QTest::addColumn<FigureKind>("kind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("weight");
    QTest::newRow("true S") << FigureKind::Slope << 1.0 << 1.0;
    QTest::newRow("true Ri") << FigureKind::InternalResistance << 1.0 << 1.0;
    QTest::newRow("true mu") << FigureKind::Amplification << 1.0 << 1.0;
    QTest::newRow("S 15 % up, heavy") << FigureKind::Slope << 1.15 << 1000.0;
    QTest::newRow("Ri 15 % down, heavy") << FigureKind::InternalResistance << 0.85 << 1000.0;
}

void TestTubeFit::figuresSteerTheFit()
{
    QFETCH(FigureKind, kind);
    QFETCH(double, factor);
    QFETCH(double, weight);
    Family f = family("power triode");
    const auto truth = [](double ua, double ug) { return triodeAnodeCurrent(powerTriode, ua, ug); };
    const double given = figureOf(kind, truth) * factor;
    f.input.figures.push_back({300.0, -40.0, 0.0, kind, given, weight});
    const TubeFit fit = fitOf(fitTube(f.input));
    const double fitted
        = figureOf(kind, [&](double ua, double ug) { return fittedCurrent(fit, ua, ug, 0.0); });
    QVERIFY2(std::fabs(fitted / given - 1.0) < 0.02,
        qPrintable(QString("%1 against %2").arg(fitted).arg(given)));
}

// A data sheet's triode-connected points join a pentode's family: they are
// fitted as the triode connection's current, and fixed parameters stay
// exactly where the start put them while the rest follow the data.
void TestTubeFit::fixedAndTriodeConnectedPoints()
{
    Family f = family("pentode");
    const ReefmanPentode truth = *f.pentode;
    for (double ua : {100.0, 175.0, 250.0, 325.0})
        for (double ug1 : {-5.0, -12.5, -20.0}) {
            FitPoint p {ua, ug1, 0.0,
                reefmanAnodeCurrent(truth, ua, ua, ug1) + reefmanScreenCurrent(truth, ua, ua, ug1),
                std::nullopt, 1.0, true};
            f.input.points.push_back(p);
        }
    ReefmanPentode start = *f.input.pentodeStart;
    start.kvb = truth.kvb;
    start.beta = truth.beta;
    f.input.pentodeStart = start;
    f.input.fixed = {5, 8}; // kvb, beta
    const TubeFit fit = fitOf(fitTube(f.input));
    QCOMPARE(fit.pentode->kvb, truth.kvb);
    QCOMPARE(fit.pentode->beta, truth.beta);
    QVERIFY2(fit.report.ia.p90 < 0.01, qPrintable(QString::number(fit.report.ia.p90)));
    const auto triodeCurve = std::find_if(fit.report.curves.begin(), fit.report.curves.end(),
        [](const CurveReport& c) { return c.triodeConnected; });
    QVERIFY(triodeCurve != fit.report.curves.end());

    // Equations are counted against the free parameters only, and a fixed
    // index the model does not have is refused.
    FitInput few = triodeFamily(powerTriode, 10.0, 11);
    few.points.resize(4);
    QVERIFY(std::holds_alternative<FitFailure>(fitTube(few)));
    few.fixed = {4};
    QVERIFY(std::holds_alternative<TubeFit>(fitTube(few)));
    few.fixed = {7};
    const FitResult refused = fitTube(few);
    QVERIFY(std::holds_alternative<FitFailure>(refused)
        && std::get<FitFailure>(refused).message.find("Закреплён") != std::string::npos);
}

// The headline is the designer's region: cut-off zeros, however many, and
// points beyond the dissipation limit are fitted but not counted.
void TestTubeFit::figuresOverTheRegion_data()
{
    QTest::addColumn<int>("zeros"); // cut-off points at 0 mA added
    QTest::addColumn<double>("paMax"); // W, 0 for none
    // Points counted, of the family's 220: 1.6 A at most, so from 80 mA.
    QTest::addColumn<int>("region");
    QTest::newRow("the family") << 0 << 0.0 << 107;
    QTest::newRow("as many cut-off zeros again") << 220 << 0.0 << 107;
    QTest::newRow("up to Pa max 40 W") << 0 << 40.0 << 15;
}

void TestTubeFit::figuresOverTheRegion()
{
    QFETCH(int, zeros);
    QFETCH(double, paMax);
    QFETCH(int, region);
    FitInput in = triodeFamily(powerTriode, 10.0, 11);
    // A tracer's zeros far beyond cut-off, where the model gives microamperes.
    for (int i = 0; i < zeros; ++i)
        in.points.push_back({25.0 + i, -150.0, 0.0, 0.0, std::nullopt, 1.0});
    // One curve 15 % low: the headline must show it, however many zeros.
    for (FitPoint& p : in.points)
        if (p.ug1 == -20.0)
            p.ia *= 0.85;
    in.paMax = paMax;
    const TubeFit fit = fitOf(fitTube(in));
    const FitReport& r = fit.report;
    QCOMPARE(r.region.all, int(in.points.size()));
    QCOMPARE(r.region.points, region);
    QCOMPARE(r.ia.count, region);
    double iaMax = 0.0;
    for (const FitPoint& p : in.points)
        iaMax = std::max(iaMax, p.ia);
    QCOMPARE(r.region.floor, 0.05 * iaMax);
    QVERIFY2(r.ia.p90 > 0.05, qPrintable(QString::number(r.ia.p90)));
    for (const MissedPoint& m : r.missed)
        QVERIFY2(m.ug1 != -150.0, m.label.c_str());
}

// The curve of Ug1 = 0 V, which sets Iamax, 22 % low above 90 V: the model
// cannot bend that far. The curve keeps its points and the report names
// where and by how much it misses.
void TestTubeFit::namesTheCurveItCannotFollow()
{
    FitInput in = triodeFamily(powerTriode, 10.0, 11);
    for (FitPoint& p : in.points)
        if (p.ug1 == 0.0 && p.ua > 90.0)
            p.ia *= 0.78;
    const TubeFit fit = fitOf(fitTube(in));
    const auto top = std::find_if(fit.report.curves.begin(), fit.report.curves.end(),
        [](const CurveReport& c) { return c.ug1 == 0.0; });
    QVERIFY(top != fit.report.curves.end());
    QVERIFY(top->missedFrom);
    QVERIFY2(*top->missedFrom <= 150.0, qPrintable(QString::number(*top->missedFrom)));
    QVERIFY2(top->missedError > 0.08, qPrintable(QString::number(top->missedError)));
    const auto followed = std::count_if(fit.report.curves.begin(), fit.report.curves.end(),
        [](const CurveReport& c) { return !c.missedFrom; });
    QVERIFY2(followed >= 8, qPrintable(QString::number(followed)));
}

// A tracer's measured grid voltage drifts around the set one: the set one
// names the curves, the measured one is each point's.
void TestTubeFit::curvesByTheirSetGridVoltage()
{
    FitInput in = triodeFamily(powerTriode, 10.0, 11);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> drift(-0.2, 0.2);
    for (FitPoint& p : in.points) {
        p.curve = p.ug1;
        p.ug1 += drift(random);
        p.ia = triodeAnodeCurrent(powerTriode, p.ua, p.ug1);
    }
    const TubeFit fit = fitOf(fitTube(in));
    QCOMPARE(fit.report.curves.size(), size_t(11));
    QCOMPARE(fit.report.curves.back().ug1, -100.0);
    QVERIFY2(fit.report.ia.p90 < 0.01, qPrintable(QString::number(fit.report.ia.p90)));
}

void TestTubeFit::failures_data()
{
    QTest::addColumn<FitModel>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("ia"); // of the second point
    QTest::addColumn<double>("ig2"); // of every point, NaN for none
    QTest::addColumn<QString>("message");
    const double none = std::nan("");
    QTest::newRow("empty") << FitModel::Pentode << 0 << 1.0 << none << "Нет точек";
    QTest::newRow("too few for a triode")
        << FitModel::Triode << 4 << 1.0 << none << "параметров модели (5)";
    QTest::newRow("too few for a pentode")
        << FitModel::Pentode << 8 << 1.0 << none << "параметров модели (9)";
    QTest::newRow("negative anode current")
        << FitModel::Triode << 20 << -1.0 << none << "Ua 50 В, Ug1 0 В: отрицательный ток";
    QTest::newRow("current not a number") << FitModel::Triode << 20 << none << none
                                          << "Ua 50 В, Ug1 0 В: ток или напряжение не число";
    QTest::newRow("negative screen current")
        << FitModel::Pentode << 20 << 1.0 << -0.5 << "отрицательный ток";
    QTest::newRow("no current anywhere") << FitModel::Triode << 20 << 0.0 << none << "равны нулю";
}

void TestTubeFit::failures()
{
    QFETCH(FitModel, model);
    QFETCH(int, count);
    QFETCH(double, ia);
    QFETCH(double, ig2);
    QFETCH(QString, message);
    FitInput in;
    in.model = model;
    for (int i = 0; i < count; ++i) {
        FitPoint p {25.0 * (i + 1), 0.0, 250.0, i == 1 ? ia : 0.0, std::nullopt, 1.0};
        if (!std::isnan(ig2))
            p.ig2 = ig2;
        in.points.push_back(p);
    }
    const FitResult r = fitTube(in);
    const auto* failure = std::get_if<FitFailure>(&r);
    QVERIFY(failure);
    QVERIFY2(QString::fromStdString(failure->message).contains(message), failure->message.c_str());
}

// Curves thinned for the solver still give the family, the figures stay
// over every point and the report says so; a fit asked to stop stops.
void TestTubeFit::thinnedCurvesAndCancel()
{
    Family f = family("power triode");
    f.input.pointsPerCurve = 4;
    const TubeFit fit = fitOf(fitTube(f.input));
    QVERIFY2(worstCurveError(f, fit) < 0.01, qPrintable(QString::number(worstCurveError(f, fit))));
    QCOMPARE(fit.report.region.all, int(f.input.points.size()));
    QCOMPARE(fit.report.region.fitted, 4 * int(fit.report.curves.size()));
    QVERIFY(fit.report.region.fitted < fit.report.region.all);
    FitInput every = f.input;
    every.pointsPerCurve = 0;
    QCOMPARE(fitOf(fitTube(every)).report.region.fitted, 0);

    std::atomic<bool> stop {true};
    f.input.cancel = &stop;
    const FitResult stopped = fitTube(f.input);
    const auto* failure = std::get_if<FitFailure>(&stopped);
    QVERIFY(failure && failure->cancelled);
}

ODNOTAKT_TEST(TestTubeFit, TestApp::Core)
#include "test_tube_fit.moc"
