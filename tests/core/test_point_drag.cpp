// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the operating point and turning the load line by hand: the new
// point is where it was put, above a limit too, and a place without
// readings gives none.
#include "core/point_drag.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"

#include <QTest>

namespace {

const OperatingPoint start {250.0, -7.3, 5200.0};

} // namespace

class TestPointDrag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void biasPassesThroughThePoint()
    {
        const Tube& tube = testPentode();
        const TubeCurves curves {&tube, Connection::Pentode, 250.0};
        for (double ua : {100.0, 250.0, 290.0})
            for (double ia : {5.0, 30.0, 45.0}) {
                const std::optional<double> bias = biasThrough(curves, ua, ia);
                QVERIFY(bias && *bias < 0.0);
                QVERIFY(qAbs(curves.anode(ua, *bias) - ia) < 1e-3);
            }
        // Above the 0 V curve no grid voltage at or below zero reaches.
        QVERIFY(!biasThrough(curves, 250.0, curves.anode(250.0, 0.0) + 1.0));
        QVERIFY(!biasThrough(curves, 0.0, 10.0));
        QVERIFY(!biasThrough(curves, 250.0, 0.0));
    }

    void moves_data()
    {
        QTest::addColumn<bool>("turn"); // A or C, else B
        QTest::addColumn<double>("ua");
        QTest::addColumn<double>("ia");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("over"); // above one of the tube's limits
        QTest::newRow("B lower, less current") << false << 220.0 << 40.0 << true << false;
        QTest::newRow("B higher, less current") << false << 280.0 << 30.0 << true << false;
        QTest::newRow("B above the 0 V curve") << false << 250.0 << 400.0 << false << false;
        // A limit is the designer's to pass: the readings say so in red.
        QTest::newRow("B beyond Pa max") << false << 280.0 << 47.0 << true << true;
        QTest::newRow("B beyond Ua max") << false << 320.0 << 20.0 << true << true;
        QTest::newRow("A steeper") << true << 150.0 << 75.0 << true << false;
        QTest::newRow("C flatter") << true << 350.0 << 30.0 << true << false;
        QTest::newRow("A to the right of B") << true << 260.0 << 60.0 << false << false;
        QTest::newRow("C above B") << true << 350.0 << 60.0 << false << false;
        QTest::newRow("C too flat for the curves") << true << 450.0 << 47.0 << false << false;
    }
    void moves()
    {
        QFETCH(bool, turn);
        QFETCH(double, ua);
        QFETCH(double, ia);
        QFETCH(bool, valid);
        QFETCH(bool, over);
        const Tube& tube = testPentode();
        const TubeCurves curves {&tube, Connection::Pentode, 250.0};
        const std::optional<OperatingPoint> next
            = turn ? lineTurnedTo(curves, start, ua, ia) : pointMovedTo(curves, start, ua, ia);
        QCOMPARE(next.has_value(), valid);
        if (!valid)
            return;
        const auto taken = takeReadings(curves, *next);
        QVERIFY(std::holds_alternative<Readings>(taken));
        QCOMPARE(!std::get<Readings>(taken).overLimits.empty(), over);
        if (turn) {
            // Turned about B: the point stays, the line passes (ua, ia).
            QCOMPARE(next->ua0, start.ua0);
            QCOMPARE(next->ug0, start.ug0);
            const double ia0 = quiescentAt(curves, start).ia;
            QVERIFY(qAbs(ia0 + (start.ua0 - ua) * 1000.0 / next->ra - ia) < 1e-6);
        } else {
            QCOMPARE(next->ua0, ua);
            QCOMPARE(next->ra, start.ra);
            QVERIFY(qAbs(quiescentAt(curves, *next).ia - ia) < 1e-3);
        }
    }
};

ODNOTAKT_TEST(TestPointDrag, TestApp::None)
#include "test_point_drag.moc"
