// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tube_model.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>

class TestTubeModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void publishedAnchors_data();
    void publishedAnchors();
    void exampleLoadLine_data();
    void exampleLoadLine();
    void exampleScreenCurrents_data();
    void exampleScreenCurrents();
    void internalResistanceAtOperatingPoint();
    void triodeFitFollowsTriodeConnection();
    void outsideTheConductingRange();
    void crossingAtTheEnds();
};

// Koren's equations with the library's EL84 set, screen at 275 V.
void TestTubeModel::publishedAnchors_data()
{
    QTest::addColumn<double>("ua");
    QTest::addColumn<double>("ug1");
    QTest::addColumn<double>("ia");
    QTest::newRow("0 V grid at 50 V") << 50.0 << 0.0 << 146.0;
    QTest::newRow("-7.5 V grid at 275 V") << 275.0 << -7.5 << 64.6;
}

void TestTubeModel::publishedAnchors()
{
    QFETCH(double, ua);
    QFETCH(double, ug1);
    QFETCH(double, ia);
    QVERIFY2(std::abs(pentodeAnodeCurrent(el84Published, ua, 275.0, ug1) - ia) < 0.5,
        qPrintable(QString::number(pentodeAnodeCurrent(el84Published, ua, 275.0, ug1))));
}

// The drawn load line meets the curves where a user reads the example's
// figures: 122, 86, 48, 14, 2 mA at 50, 275 and 400 V.
void TestTubeModel::exampleLoadLine_data()
{
    QTest::addColumn<double>("ug1");
    QTest::addColumn<double>("ia");
    QTest::addColumn<double>("ua"); // NaN where the example gives no voltage
    const double none = std::nan("");
    QTest::newRow("A, Iamax") << 0.0 << 122.0 << 50.0;
    QTest::newRow("I1") << -3.75 << 86.0 << none;
    QTest::newRow("B, Ia0") << -7.5 << 48.0 << 275.0;
    QTest::newRow("I2") << -11.25 << 14.0 << none;
    QTest::newRow("C, Iamin") << -15.0 << 2.0 << 400.0;
}

void TestTubeModel::exampleLoadLine()
{
    QFETCH(double, ug1);
    QFETCH(double, ia);
    QFETCH(double, ua);
    const auto curve
        = [ug1](double u) { return pentodeAnodeCurrent(el84Drawn, u, drawnScreenVoltage, ug1); };
    const double at = crossingVoltage(curve, pentodeExampleLine, 1.0, 475.0);
    const double read = pentodeExampleLine.currentAt(at);
    QVERIFY(std::abs(curve(at) - read) < 0.01);
    QVERIFY2(std::abs(read - ia) < 2.5, qPrintable(QString::number(read)));
    if (!std::isnan(ua))
        QVERIFY2(std::abs(at - ua) < 5.0, qPrintable(QString::number(at)));
}

// The screen current at the three load-line points: about 35, 5 and 1 mA.
void TestTubeModel::exampleScreenCurrents_data()
{
    QTest::addColumn<double>("ug1");
    QTest::addColumn<double>("ie");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("Iemax at Uamin") << 0.0 << 35.0 << 2.5;
    QTest::newRow("Ie0 at Ua0") << -7.5 << 5.0 << 1.0;
    QTest::newRow("Iemin at Uamax") << -15.0 << 1.0 << 1.0;
}

void TestTubeModel::exampleScreenCurrents()
{
    QFETCH(double, ug1);
    QFETCH(double, ie);
    QFETCH(double, tolerance);
    const double ua = crossingVoltage(
        [ug1](double u) { return pentodeAnodeCurrent(el84Drawn, u, drawnScreenVoltage, ug1); },
        pentodeExampleLine, 1.0, 475.0);
    const double read = pentodeScreenCurrent(el84Drawn, ua, drawnScreenVoltage, ug1);
    QVERIFY2(std::abs(read - ie) <= tolerance, qPrintable(QString::number(read)));
}

// The datasheet gives 38 kOhm; Koren's plateau alone gives two to five times
// that, too small a current difference to read off the chart.
void TestTubeModel::internalResistanceAtOperatingPoint()
{
    const auto ia
        = [](double ua) { return pentodeAnodeCurrent(el84Drawn, ua, drawnScreenVoltage, -7.5); };
    const double ri = (350.0 - 200.0) / (ia(350.0) - ia(200.0)) * 1000.0;
    QVERIFY2(ri > 30e3 && ri < 50e3, qPrintable(QString::number(ri)));
}

// The triode set stands in for the published pentode with its screen tied
// to the anode through 100 Ohm, anode and screen current together.
void TestTubeModel::triodeFitFollowsTriodeConnection()
{
    double worst = 0.0;
    for (double ug = 0.0; ug >= -20.0; ug -= 2.5) {
        for (double ua = 20.0; ua <= 475.0; ua += 5.0) {
            const double connected
                = triodeConnectedCurrent(el84Published, ua, ug, triodeScreenResistor);
            if (connected > 130.0)
                continue;
            worst = std::max(worst, std::abs(triodeAnodeCurrent(el84Triode, ua, ug) - connected));
        }
    }
    QVERIFY2(worst < 0.5, qPrintable(QString::number(worst)));
    // The screen current through the resistor lowers the screen voltage.
    QVERIFY(triodeConnectedCurrent(el84Published, 250.0, 0.0, 10000.0)
        < triodeConnectedCurrent(el84Published, 250.0, 0.0, 0.0));
}

// No current, and no NaN, where a tube conducts nothing.
void TestTubeModel::outsideTheConductingRange()
{
    for (const PentodeParameters& p : {el84Published, el84Drawn}) {
        QCOMPARE(pentodeAnodeCurrent(p, 0.0, 275.0, 0.0), 0.0);
        QCOMPARE(pentodeAnodeCurrent(p, -10.0, 275.0, 0.0), 0.0);
        QCOMPARE(pentodeAnodeCurrent(p, 200.0, 0.0, 0.0), 0.0);
        QCOMPARE(pentodeScreenCurrent(p, 200.0, 0.0, 0.0), 0.0);
        const double cut = pentodeAnodeCurrent(p, 300.0, 275.0, -40.0);
        QVERIFY(cut >= 0.0 && cut < 1e-3);
        const double screenCut = pentodeScreenCurrent(p, 300.0, 275.0, -40.0);
        QVERIFY(screenCut >= 0.0 && screenCut < 1e-3);
    }
    QCOMPARE(triodeAnodeCurrent(el84Triode, 0.0, 0.0), 0.0);
    const double cut = triodeAnodeCurrent(el84Triode, 100.0, -40.0);
    QVERIFY(cut >= 0.0 && cut < 1e-3);
}

void TestTubeModel::crossingAtTheEnds()
{
    const auto rising = [](double ua) { return ua / 10.0; };
    QVERIFY(std::abs(voltageAtCurrent(rising, 25.0, 0.0, 475.0) - 250.0) < 1e-6);
    // A current the curve never reaches gives the nearer end.
    QCOMPARE(voltageAtCurrent(rising, 100.0, 0.0, 475.0), 475.0);
    QCOMPARE(voltageAtCurrent(rising, -1.0, 0.0, 475.0), 0.0);
    const LoadLine line {0.0, 40.0, 400.0, 0.0};
    QVERIFY(std::abs(crossingVoltage(rising, line, 0.0, 475.0) - 200.0) < 1e-6);
}

ODNOTAKT_TEST(TestTubeModel, TestApp::None)
#include "test_tube_model.moc"
