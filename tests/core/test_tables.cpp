// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tables.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>

class TestTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void efficiency_data();
    void efficiency();
    void fluxDensity_data();
    void fluxDensity();
    void touchesNothingElse();
};

void TestTables::efficiency_data()
{
    QTest::addColumn<float>("power");
    QTest::addColumn<float>("etaT");
    QTest::newRow("negative") << -5.0f << 0.8f;
    QTest::newRow("zero") << 0.0f << 0.8f;
    QTest::newRow("9.99") << 9.99f << 0.8f;
    QTest::newRow("just below 10") << std::nextafter(10.0f, 0.0f) << 0.8f;
    QTest::newRow("10") << 10.0f << 0.85f;
    QTest::newRow("29.99") << 29.99f << 0.85f;
    QTest::newRow("30") << 30.0f << 0.9f;
    QTest::newRow("49.99") << 49.99f << 0.9f;
    QTest::newRow("50") << 50.0f << 0.93f;
    QTest::newRow("99.99") << 99.99f << 0.93f;
    QTest::newRow("100") << 100.0f << 0.96f;
    QTest::newRow("huge") << 1e30f << 0.96f;
}

void TestTables::efficiency()
{
    QFETCH(float, power);
    QFETCH(float, etaT);
    DesignState s;
    PickTransformerEfficiency(s, power);
    QCOMPARE(s.EtaT, etaT);
}

void TestTables::fluxDensity_data()
{
    QTest::addColumn<float>("power");
    QTest::addColumn<float>("bm");
    QTest::newRow("negative") << -1.0f << 4000.0f;
    QTest::newRow("zero") << 0.0f << 4000.0f;
    QTest::newRow("just below 3") << std::nextafter(3.0f, 0.0f) << 4000.0f;
    QTest::newRow("3") << 3.0f << 5000.0f;
    QTest::newRow("9.99") << 9.99f << 5000.0f;
    QTest::newRow("10") << 10.0f << 6000.0f;
    QTest::newRow("30") << 30.0f << 7000.0f;
    QTest::newRow("99.99") << 99.99f << 7000.0f;
    QTest::newRow("100") << 100.0f << 8000.0f;
    QTest::newRow("299.9") << 299.9f << 8000.0f;
    QTest::newRow("300") << 300.0f << 9000.0f;
    QTest::newRow("999.9") << 999.9f << 9000.0f;
    QTest::newRow("1000") << 1000.0f << 10000.0f;
    QTest::newRow("just below 3000") << std::nextafter(3000.0f, 0.0f) << 10000.0f;
    QTest::newRow("3000") << 3000.0f << 11000.0f;
    QTest::newRow("just above 3000") << std::nextafter(3000.0f, 1e9f) << 12000.0f;
    QTest::newRow("huge") << 1e30f << 12000.0f;
}

void TestTables::fluxDensity()
{
    QFETCH(float, power);
    QFETCH(float, bm);
    DesignState s;
    PickFluxDensity(s, power);
    QCOMPARE(s.Bm, bm);
}

void TestTables::touchesNothingElse()
{
    DesignState s;
    s.Pout = 42;
    PickTransformerEfficiency(s, 42);
    PickFluxDensity(s, 42);
    DesignState expected;
    expected.Pout = 42;
    expected.EtaT = 0.9f;
    expected.Bm = 7000;
    QCOMPARE(std::memcmp(&s, &expected, sizeof s), 0);
}

ODNOTAKT_TEST(TestTables, TestApp::None)
#include "test_tables.moc"
