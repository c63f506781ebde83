// SPDX-License-Identifier: GPL-3.0-or-later
// Readings off a tube model: the five ordinates lie on the load line, the
// line has the chosen slope, points above the tube's limits are taken with
// the limit named, and impossible points are refused by name.
#include "core/readings.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"

#include <QTest>

class TestReadings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordinatesLieOnTheLine_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<double>("ua0");
        QTest::addColumn<double>("ug0");
        QTest::addColumn<double>("ra");
        QTest::addColumn<double>("drive");
        QTest::newRow("pentode") << int(Connection::Pentode) << 250.0 << -7.3 << 5200.0 << 1.0;
        QTest::newRow("pentode, low load")
            << int(Connection::Pentode) << 250.0 << -7.3 << 2500.0 << 1.0;
        QTest::newRow("triode-connected")
            << int(Connection::Triode) << 250.0 << -10.0 << 4000.0 << 1.0;
        QTest::newRow("pentode, half drive")
            << int(Connection::Pentode) << 250.0 << -7.3 << 5200.0 << 0.5;
        QTest::newRow("triode-connected, tenth of the drive")
            << int(Connection::Triode) << 250.0 << -10.0 << 4000.0 << 0.1;
    }
    void ordinatesLieOnTheLine()
    {
        QFETCH(int, connection);
        QFETCH(double, ua0);
        QFETCH(double, ug0);
        QFETCH(double, ra);
        QFETCH(double, drive);
        const Tube& tube = testPentode();
        const TubeCurves curves {&tube, Connection(connection), 250.0};
        const auto result = takeReadings(curves, {ua0, ug0, ra}, drive);
        QVERIFY(std::holds_alternative<Readings>(result));
        const Readings& r = std::get<Readings>(result);
        // Uc0 + k |Uc0| down to Uc0 - k |Uc0|; at full drive 0 to 2 Uc0 exactly.
        const double k = drive * -ug0;
        const std::array<double, 5> grids = drive == 1.0
            ? std::array<double, 5> {0.0, ug0 / 2, ug0, 1.5 * ug0, 2 * ug0}
            : std::array<double, 5> {ug0 + k, ug0 + k / 2, ug0, ug0 - k / 2, ug0 - k};
        QCOMPARE(ordinateGrids(ug0, drive), grids);
        for (size_t k = 0; k < 5; ++k) {
            // On the curve of its grid voltage ...
            QVERIFY(std::fabs(curves.anode(r.line[k].ua, grids[k]) - r.line[k].ia) < 1e-6);
            // ... and on the line through B with slope -1/Ra.
            QVERIFY(
                std::fabs((r.ia0() - r.line[k].ia) * ra / 1000.0 - (r.line[k].ua - ua0)) < 1e-6);
        }
        QCOMPARE(r.ua0(), ua0);
        QVERIFY(r.uaMin() < r.line[1].ua && r.line[3].ua < r.uaMax());
        QVERIFY(r.iaMax() > r.line[1].ia && r.line[3].ia > r.iaMin());
        // The internal resistance from the two points is positive and finite.
        QVERIFY((r.riU2 - r.riU1) / (r.riI2 - r.riI1) > 0.0);
        QVERIFY(r.overLimits.empty());
    }

    void pointsAboveALimitAreTakenAndSaid_data()
    {
        QTest::addColumn<double>("ua0");
        QTest::addColumn<double>("ug0");
        QTest::addColumn<double>("ug2");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QStringList>("reasons");
        // One limit at a time, then all of them at once; the numbers with
        // the locale's separator.
        QTest::newRow("above Ua max")
            << 320.0 << -12.0 << 250.0 << ',' << QStringList {"Ua0 = 320 V выше допустимого"};
        QTest::newRow("above Pa max")
            << 250.0 << -7.0 << 250.0 << ',' << QStringList {"Мощность на аноде 12,8 W"};
        QTest::newRow("above Pa max, decimal point")
            << 250.0 << -7.0 << 250.0 << '.' << QStringList {"Мощность на аноде 12.8 W"};
        QTest::newRow("above Pg2 max")
            << 100.0 << -6.0 << 250.0 << ',' << QStringList {"Мощность на экранной сетке 2,1 W"};
        QTest::newRow("above Ik max")
            << 150.0 << -6.0 << 250.0 << ',' << QStringList {"Ток катода 66,7 mA"};
        QTest::newRow("above Pa, Pg2 and Ik max")
            << 200.0 << -2.0 << 250.0 << ','
            << QStringList {"Мощность на аноде", "Мощность на экранной сетке", "Ток катода"};
    }
    void pointsAboveALimitAreTakenAndSaid()
    {
        QFETCH(double, ua0);
        QFETCH(double, ug0);
        QFETCH(double, ug2);
        QFETCH(char, separator);
        QFETCH(QStringList, reasons);
        const Tube& tube = testPentode();
        const auto result
            = takeReadings({&tube, Connection::Pentode, ug2}, {ua0, ug0, 5200.0}, 1.0, separator);
        const auto* failure = std::get_if<ReadingFailure>(&result);
        QVERIFY2(!failure, failure ? failure->message.c_str() : "");
        QStringList said;
        for (const std::string& s : std::get<Readings>(result).overLimits)
            said << QString::fromStdString(s);
        QCOMPARE(said.size(), reasons.size());
        for (qsizetype i = 0; i < said.size(); ++i)
            QVERIFY2(said[i].startsWith(reasons[i]), qPrintable(said.join(" | ")));
    }

    void triodeTriangleGivesMuOverS()
    {
        const Tube& tube = testTriode();
        const TubeCurves curves {&tube, Connection::Triode, 0.0};
        const auto result = takeReadings(curves, {275.0, -10.0, 4000.0});
        QVERIFY(std::holds_alternative<Readings>(result));
        const Readings& r = std::get<Readings>(result);
        // The triangle's corners: U1 and U2 carry Ia0 on the curves either
        // side of the bias.
        QVERIFY(std::fabs(curves.anode(r.riU1, -8.75) - r.ia0()) < 1e-6);
        QVERIFY(std::fabs(curves.anode(r.riU2, -11.25) - r.ia0()) < 1e-6);
        // mu / S by finite differences at B.
        const double s = (curves.anode(275.0, -9.9) - curves.anode(275.0, -10.1)) / 0.2;
        const double ri = (curves.anode(275.5, -10.0) - curves.anode(274.5, -10.0));
        const double expected = 1.0 / ri * 1000.0;
        const double got = (r.riU2 - r.riU1) * 1000.0 / (r.riI2 - r.riI1);
        QVERIFY2(std::fabs(got / expected - 1.0) < 0.02,
            qPrintable(QStringLiteral("%1 against %2").arg(got).arg(expected)));
        QVERIFY(s > 0.0);
    }

    void impossiblePointsAreRefused_data()
    {
        QTest::addColumn<double>("ua0");
        QTest::addColumn<double>("ug0");
        QTest::addColumn<double>("ra");
        QTest::addColumn<QString>("words");
        QTest::addColumn<double>("drive");
        QTest::newRow("zero bias") << 250.0 << 0.0 << 5200.0 << "отрицательным" << 1.0;
        QTest::newRow("positive bias") << 250.0 << 3.0 << 5200.0 << "отрицательным" << 1.0;
        QTest::newRow("no load") << 250.0 << -7.3 << 0.0 << "Ra" << 1.0;
        QTest::newRow("negative anode") << -10.0 << -7.3 << 5200.0 << "Ua0" << 1.0;
        QTest::newRow("cut off") << 250.0 << -40.0 << 5200.0 << "заперта" << 1.0;
        QTest::newRow("not a number") << qQNaN() << -7.3 << 5200.0 << "не числами" << 1.0;
        QTest::newRow("load too high") << 250.0 << -7.3 << 200000.0 << "Уменьшите Ra" << 1.0;
        QTest::newRow("no drive") << 250.0 << -7.3 << 5200.0 << "Раскачка" << 0.0;
        QTest::newRow("drive beyond 0 V") << 250.0 << -7.3 << 5200.0 << "Раскачка" << 1.5;
    }
    void impossiblePointsAreRefused()
    {
        QFETCH(double, ua0);
        QFETCH(double, ug0);
        QFETCH(double, ra);
        QFETCH(QString, words);
        QFETCH(double, drive);
        const Tube& tube = testPentode();
        const auto result
            = takeReadings({&tube, Connection::Pentode, 250.0}, {ua0, ug0, ra}, drive);
        QVERIFY(std::holds_alternative<ReadingFailure>(result));
        const QString message = QString::fromStdString(std::get<ReadingFailure>(result).message);
        QVERIFY2(message.contains(words), qPrintable(message));
    }
};

ODNOTAKT_TEST(TestReadings, TestApp::None)
#include "test_readings.moc"
