// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/spread_readings.h"
#include "support/test_registry.h"
#include "tubes/tube_library.h"

#include <QTest>

Q_DECLARE_METATYPE(Connection)

class TestSpreadReadings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void carriedWhereMeasured_data()
    {
        QTest::addColumn<QString>("tube");
        QTest::addColumn<Connection>("connection");
        QTest::addColumn<bool>("measured");
        QTest::newRow("300B") << "300b" << Connection::Triode << true;
        QTest::newRow("EL34 triode-connected") << "el34" << Connection::Triode << true;
        // Its pentode model is fitted to the sheet's charts, not to samples.
        QTest::newRow("EL34 pentode") << "el34" << Connection::Pentode << false;
        QTest::newRow("2A3, from its sheet") << "2a3" << Connection::Triode << false;
    }

    // The weak and strong tube are the model's currents scaled by the ends
    // of the samples' spread, wherever the type was measured.
    void carriedWhereMeasured()
    {
        QFETCH(QString, tube);
        QFETCH(Connection, connection);
        QFETCH(bool, measured);
        const Tube* t = tubeLibrary().find(tube.toStdString());
        QVERIFY(t);
        const TubeCurves curves {t, connection, 250.0};
        const OperatingPoint point {300.0, connection == Connection::Triode ? -40.0 : -13.5, 3000};
        const auto r = spreadReadings(curves, point, '.');
        QCOMPARE(r.has_value(), measured);
        if (!r)
            return;
        QVERIFY(r->samples >= 5);
        QVERIFY(r->weak.scale < 1.0 && r->strong.scale > 1.0);
        QVERIFY(std::fabs(r->weak.quiescent.ia / r->median.quiescent.ia - r->weak.scale) < 1e-9);
        QVERIFY(
            std::fabs(r->strong.quiescent.pa / r->median.quiescent.pa - r->strong.scale) < 1e-9);
    }

    // A point safe for the median 300B may be over Pa max for a strong one.
    void strongTubeOverTheLimit_data()
    {
        QTest::addColumn<double>("ug0");
        QTest::addColumn<bool>("strongOnly");
        QTest::newRow("the sheet's bias") << -61.0 << false;
        QTest::newRow("median safe, strong over") << -48.0 << true;
        QTest::newRow("over for every tube") << -35.0 << false;
    }

    void strongTubeOverTheLimit()
    {
        QFETCH(double, ug0);
        QFETCH(bool, strongOnly);
        const TubeCurves curves {tubeLibrary().find("300b"), Connection::Triode, 0.0};
        const auto r = spreadReadings(curves, {300.0, ug0, 3000.0}, '.');
        QVERIFY(r);
        QCOMPARE(r->strongOnlyOver(), strongOnly);
        QVERIFY(r->median.figures && r->median.figures->k2 > 0.0);
    }
};

ODNOTAKT_TEST(TestSpreadReadings, TestApp::None)
#include "test_spread_readings.moc"
