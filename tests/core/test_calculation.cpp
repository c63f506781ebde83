// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "support/fake_screen.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>

Q_DECLARE_METATYPE(FaultKind)

namespace {
// Runs f and returns the kind of the fault it raised, checking the quantity.
template <class F> FaultKind faultOf(F f, const char* quantity)
{
    try {
        f();
    } catch (const Fault& fault) {
        if (fault.quantity() != quantity)
            qWarning("fault names %s, not %s", fault.quantity().c_str(), quantity);
        return fault.kind();
    }
    QTest::qFail("no fault raised", __FILE__, __LINE__);
    return FaultKind::Overflow;
}
} // namespace

class TestCalculation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordStartsZeroInDesignOrder();
    void faults_data();
    void faults();
    void storeRoundsToNearestFloat();
    void readStoresTypedNumbers();
    void showRoundsOnlyTheCopy();
    void showOverflowingRoundingFaults();
    void warningColourStartsBlack();
    void commaReplacementWritesBack();
    void faultTexts();
};

void TestCalculation::recordStartsZeroInDesignOrder()
{
    const DesignState s;
    const float* f = reinterpret_cast<const float*>(&s);
    for (int i = 0; i < kDesignStateFieldCount; ++i)
        QCOMPARE(f[i], 0.0f);
    QCOMPARE(offsetof(DesignState, IaMax), 0 * sizeof(float));
    QCOMPARE(offsetof(DesignState, Ra), 9 * sizeof(float));
    QCOMPARE(offsetof(DesignState, DisplayValue), 10 * sizeof(float));
    QCOMPARE(offsetof(DesignState, KCopper), 30 * sizeof(float));
    QCOMPARE(offsetof(DesignState, EtaT), 48 * sizeof(float));
    QCOMPARE(offsetof(DesignState, Sc), 59 * sizeof(float));
    QCOMPARE(offsetof(DesignState, BmCheck), 69 * sizeof(float));
}

void TestCalculation::faults_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<FaultKind>("kind");
    enum { Div, Sqrt, Store };
    QTest::newRow("x/0") << int(Div) << 5.0 << 0.0 << FaultKind::DivisionByZero;
    QTest::newRow("-x/0") << int(Div) << -5.0 << -0.0 << FaultKind::DivisionByZero;
    QTest::newRow("0/0") << int(Div) << 0.0 << 0.0 << FaultKind::InvalidArgument;
    QTest::newRow("sqrt(-1)") << int(Sqrt) << -1.0 << 0.0 << FaultKind::InvalidArgument;
    QTest::newRow("beyond float") << int(Store) << 3.5e38 << 0.0 << FaultKind::Overflow;
    QTest::newRow("beyond float, negative") << int(Store) << -1e39 << 0.0 << FaultKind::Overflow;
    QTest::newRow("halfway to 2^128") << int(Store) << 0x1.ffffffp127 << 0.0 << FaultKind::Overflow;
    QTest::newRow("infinity") << int(Store) << std::numeric_limits<double>::infinity() << 0.0
                              << FaultKind::Overflow;
    QTest::newRow("nan") << int(Store) << std::numeric_limits<double>::quiet_NaN() << 0.0
                         << FaultKind::InvalidArgument;
}

void TestCalculation::faults()
{
    QFETCH(int, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(FaultKind, kind);
    const FaultKind got = faultOf(
        [&] {
            if (op == 0)
                Steps::divide(a, b, "Ra");
            else if (op == 1)
                Steps::squareRoot(a, "Ra");
            else
                Steps::store(a, "Ra");
        },
        "Ra");
    QCOMPARE(got, kind);
}

void TestCalculation::storeRoundsToNearestFloat()
{
    QCOMPARE(Steps::store(2.26, "x"), 2.26f);
    QCOMPARE(Steps::store(FLT_MAX, "x"), FLT_MAX);
    QCOMPARE(Steps::store(0x1.fffffefffp127, "x"), FLT_MAX); // rounds down, no fault
    QCOMPARE(Steps::store(1e-50, "x"), 0.0f); // underflow is no fault
    QCOMPARE(Steps::divide(7.0, 2.0, "x"), 3.5);
    QCOMPARE(Steps::squareRoot(0.0, "x"), 0.0);
}

void TestCalculation::readStoresTypedNumbers()
{
    DesignState s;
    FakeScreen screen;
    Steps steps(s, screen, ',');
    screen.texts["Text1"] = "12,5";
    screen.texts["Text2"] = "1e39";
    screen.texts["Text3"] = "1e300";
    QCOMPARE(steps.readFloat("Text1", "IaMax"), 12.0f);
    QCOMPARE(steps.readFloat("Missing", "IaMax"), 0.0f);
    QCOMPARE(faultOf([&] { steps.readFloat("Text2", "I1"); }, "I1"), FaultKind::Overflow);
    QCOMPARE(steps.readDouble("Text3", "Rn"), 1e300);
    screen.texts["Text3"] = "1e400";
    QCOMPARE(faultOf([&] { steps.readDouble("Text3", "Rn"); }, "Rn"), FaultKind::Overflow);
}

void TestCalculation::showRoundsOnlyTheCopy()
{
    DesignState s;
    s.K3 = 6.25f;
    FakeScreen screen;
    Steps steps(s, screen, ',');
    steps.show("Label21", s.K3, Rounding::Tenths, "K3");
    QCOMPARE(screen.texts["Label21"], std::string("6,2"));
    QCOMPARE(s.DisplayValue, 6.2f);
    QCOMPARE(s.K3, 6.25f);
    steps.show("Label11", 0.30558f, Rounding::Thousandths, "StageEfficiency");
    QCOMPARE(screen.texts["Label11"], std::string("0,305"));
    steps.show("Label7", 7.095f, Rounding::None, "Sc");
    QCOMPARE(screen.texts["Label7"], std::string("7,095"));
}

void TestCalculation::showOverflowingRoundingFaults()
{
    DesignState s;
    FakeScreen screen;
    screen.texts["Label11"] = "old";
    Steps steps(s, screen, '.');
    QCOMPARE(faultOf([&] { steps.show("Label11", 3e38f, Rounding::Tenths, "Ra"); }, "Ra"),
        FaultKind::Overflow);
    QCOMPARE(screen.texts["Label11"], std::string("old"));
    QCOMPARE(s.DisplayValue, 3e38f); // the copy, never an infinity
    steps.show("Label11", 3e38f, Rounding::None, "Ra");
    QCOMPARE(screen.texts["Label11"], std::string("3E+38"));
}

void TestCalculation::warningColourStartsBlack()
{
    DesignState s;
    FakeScreen screen;
    Steps steps(s, screen, '.');
    steps.warn("Label17", 14.85f, 14.0f);
    QCOMPARE(screen.colours["Label17"], ScreenTexts::Colour::Red);
    steps.warn("Label17", 14.85f, 14.85f);
    QCOMPARE(screen.colours["Label17"], ScreenTexts::Colour::Black);
}

void TestCalculation::commaReplacementWritesBack()
{
    DesignState s;
    FakeScreen screen;
    Steps steps(s, screen, ',');
    screen.texts["Text2"] = "0,85";
    screen.texts["Text1"] = "4";
    steps.replaceCommasIn("Text2");
    steps.replaceCommasIn("Text1");
    QCOMPARE(screen.texts["Text2"], std::string("0.85"));
    QCOMPARE(screen.texts["Text1"], std::string("4"));
    QCOMPARE(screen.writes, (std::vector<std::string> {"Text2", "Text1"}));
}

void TestCalculation::faultTexts()
{
    QCOMPARE(
        QString::fromUtf8(faultKindText(FaultKind::DivisionByZero)), QString("деление на ноль"));
    QCOMPARE(QString::fromUtf8(faultKindText(FaultKind::Overflow)), QString("переполнение"));
    QCOMPARE(QString::fromUtf8(faultKindText(FaultKind::InvalidArgument)),
        QString("недопустимый аргумент"));
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
