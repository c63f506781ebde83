// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "support/fake_screen.h"
#include "support/test_registry.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <set>

// Registering FaultKind as a metatype lets it serve as a QTest data column and be read back with
// QFETCH in faults().
Q_DECLARE_METATYPE(FaultKind)

namespace {

using S = DesignState;

// Runs f and returns the kind of the fault it raised; a fault on another
// quantity fails the test.
template <class F> FaultKind faultOf(F f, const char* quantity)
{
    try {
        f();
    } catch (const Fault& fault) {
        // The name is a C string, so strcmp compares its text. A fault on the wrong quantity marks
        // the test failed but still returns its kind.
        if (std::strcmp(fault.name(), quantity) != 0)
            QTest::qFail(qPrintable(QStringLiteral("the fault names %1, not %2")
                                        .arg(QLatin1String(fault.name()), QLatin1String(quantity))),
                __FILE__, __LINE__);
        return fault.kind();
    }
    // QTest::qFail only records the failure. The return after it satisfies the return type, since
    // the test is already failed.
    QTest::qFail("no fault raised", __FILE__, __LINE__);
    return FaultKind::Overflow;
}

} // namespace

// QTest pairs each slot ending in _data with the slot of the same name without it, and runs that
// slot once per row.
class TestCalculation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordStartsZeroInDesignOrder();
    void faults_data();
    void faults();
    void storeRoundsToNearestFloat();
    void readStoresTypedNumbers();
    void readAsZeroIsReported();
    void unboundQuantityFailsLoudly();
    void showRoundsOnlyTheCopy();
    void showOverflowingRoundingFaults();
    void warningColourStartsBlack();
    void separatorReplacementWritesBack_data();
    void separatorReplacementWritesBack();
    void everyQuantityIsDescribed();
    void brokenDeclarationsFailLoudly_data();
    void brokenDeclarationsFailLoudly();
    void screensAreDeclaredSoundly();
    void faultTexts();
};

// The record is read as a plain run of kDesignStateFieldCount floats. Every one must start at
// zero, and the offsets pin fields to their places: Ra is float index 9, byte offset 9*4 = 36.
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

// The local enum gives Div = 0, Sqrt = 1 and Store = 2. faults() tests these as raw ints. The sign
// of a zero divisor does not change the kind (-5 / -0 is still a division by zero), while 0/0 is
// an invalid argument.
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
    // 3.5e38 is above FLT_MAX (about 3.4028e38), so storing it in a float field overflows.
    QTest::newRow("beyond float") << int(Store) << 3.5e38 << 0.0 << FaultKind::Overflow;
    QTest::newRow("beyond float, negative") << int(Store) << -1e39 << 0.0 << FaultKind::Overflow;
    // The value lies exactly halfway between FLT_MAX (0x1.fffffep127) and 2^128.
    // Round-to-nearest-even takes it up to infinity, so it overflows. The value on the rounding
    // test, 0x1.fffffefffp127, is just below halfway and so rounds down to FLT_MAX.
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
    // Every operation targets Ra, so faultOf also checks that the fault names "Ra".
    const FaultKind got = faultOf(
        [&] {
            if (op == 0)
                Steps::divide(a, b, &S::Ra);
            else if (op == 1)
                Steps::squareRoot(a, &S::Ra);
            else
                Steps::store(a, &S::Ra);
        },
        "Ra");
    QCOMPARE(got, kind);
}

void TestCalculation::storeRoundsToNearestFloat()
{
    // store returns the float it kept, so 2.26 comes back as the nearest float, 2.26f.
    QCOMPARE(Steps::store(2.26, &S::Ra), 2.26f);
    QCOMPARE(Steps::store(FLT_MAX, &S::Ra), FLT_MAX);
    QCOMPARE(Steps::store(0x1.fffffefffp127, &S::Ra), FLT_MAX); // rounds down, no fault
    QCOMPARE(Steps::store(1e-50, &S::Ra), 0.0f); // underflow is no fault
    // divide and squareRoot return doubles. sqrt(0) is valid and raises nothing, unlike sqrt(-1).
    QCOMPARE(Steps::divide(7.0, 2.0, &S::Ra), 3.5);
    QCOMPARE(Steps::squareRoot(0.0, &S::Ra), 0.0);
}

void TestCalculation::readStoresTypedNumbers()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    // Steps ties a record to a screen and the user's decimal separator. read parses the field's
    // text, stores the float in the record and returns it.
    Steps steps(s, screen, ',');
    screen[&S::IaMax] = "12,5";
    screen[&S::I1] = "1e39";
    QCOMPARE(steps.read(&S::IaMax), 12.5f);
    QCOMPARE(s.IaMax, 12.5f);
    // The comma reads as the point, by the rule that rewrites fields; the
    // text stays as typed.
    screen[&S::IaMax] = "1,2,3";
    // With ',' as the separator, "1,2,3" reads as 1.2: parsing stops at the second comma.
    QCOMPARE(steps.read(&S::IaMax), 1.2f);
    QCOMPARE(screen[&S::IaMax], std::string("1,2,3"));
    // "1e39" is beyond float range, so reading it faults as an overflow. The fault's origin is
    // Reading, not a calculation step.
    QCOMPARE(faultOf([&] { steps.read(&S::I1); }, "I1"), FaultKind::Overflow);
    try {
        steps.read(&S::I1);
    } catch (const Fault& fault) {
        QCOMPARE(fault.origin(), FaultOrigin::Reading);
    }

    FakeScreen form5(ScreenId::Form5);
    Steps transformer(s, form5, ',');
    form5[Extra::Rn] = "1e300";
    // readDouble keeps double range: 1e300 fits and 1e400 overflows.
    QCOMPARE(transformer.readDouble(Extra::Rn), 1e300);
    form5[Extra::Rn] = "1e400";
    QCOMPARE(faultOf([&] { transformer.readDouble(Extra::Rn); }, "Rn"), FaultKind::Overflow);
}

void TestCalculation::readAsZeroIsReported()
{
    // Each field that is not a number reads as 0 and is told to the screen,
    // once for each reading; numbers, a real zero and a number with a tail
    // are not.
    DesignState s;
    // IaMax starts at 7 so the test shows that a non-number really overwrites it with 0.
    s.IaMax = 7.0f;
    FakeScreen screen(ScreenId::Form2);
    Steps steps(s, screen, ',');
    screen[&S::IaMax] = "abc";
    screen[&S::Ia0] = "0";
    screen[&S::Ua0] = "250V";
    QCOMPARE(steps.read(&S::IaMax), 0.0f);
    QCOMPARE(s.IaMax, 0.0f);
    steps.read(&S::Ia0);
    steps.read(&S::Ua0);
    steps.read(&S::I1); // never typed in
    // Only "abc" and the never-typed I1 are reported. The real "0" and "250V", a number with a
    // tail, are not.
    QCOMPARE(screen.readAsZeroes, (std::vector<std::string> {"IaMax", "I1"}));

    FakeScreen form5(ScreenId::Form5);
    Steps transformer(s, form5, ',');
    form5[Extra::Rn] = "восемь";
    QCOMPARE(transformer.readDouble(Extra::Rn), 0.0);
    QCOMPARE(form5.readAsZeroes, (std::vector<std::string> {"Rn"}));
}

void TestCalculation::unboundQuantityFailsLoudly()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    Steps steps(s, screen, '.');
    // Quantities without a control on this screen throw DeclarationError, a different exception
    // type from Fault, from read, show and warn alike.
    QVERIFY_THROWS_EXCEPTION(DeclarationError, steps.read(&S::Bm));
    QVERIFY_THROWS_EXCEPTION(DeclarationError, steps.show(&S::W1));
    QVERIFY_THROWS_EXCEPTION(DeclarationError, steps.warn(&S::Pe, 1));
}

void TestCalculation::showRoundsOnlyTheCopy()
{
    DesignState s;
    s.K3 = 6.25f;
    FakeScreen screen(ScreenId::Form2);
    Steps steps(s, screen, ',');
    // K3's control on Form2 shows one decimal. 6.25 appears as "6,2", the rounded copy sits in
    // DisplayValue, and K3 keeps 6.25.
    steps.show(&S::K3);
    QCOMPARE(screen[&S::K3], std::string("6,2"));
    QCOMPARE(s.DisplayValue, 6.2f);
    QCOMPARE(s.K3, 6.25f);

    // Each control rounds as its declaration says.
    FakeScreen grid(ScreenId::Form3);
    Steps gridSteps(s, grid, ',');
    s.StageEfficiency = 0.30558f;
    gridSteps.show(&S::StageEfficiency);
    // On Form3, 0.30558 shows as "0,305", three places. On Form7, 7.095 shows unchanged as
    // "7,095".
    QCOMPARE(grid[&S::StageEfficiency], std::string("0,305"));
    FakeScreen core(ScreenId::Form7);
    Steps coreSteps(s, core, ',');
    s.Sc = 7.095f;
    coreSteps.show(&S::Sc);
    QCOMPARE(core[&S::Sc], std::string("7,095"));
}

void TestCalculation::showOverflowingRoundingFaults()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    screen[&S::Ra] = "old";
    Steps steps(s, screen, '.');
    s.Ra = 3e38f;
    // When rounding Ra = 3e38 faults, the screen keeps its old text. DisplayValue holds the
    // unrounded copy.
    QCOMPARE(faultOf([&] { steps.show(&S::Ra); }, "Ra"), FaultKind::Overflow);
    QCOMPARE(screen[&S::Ra], std::string("old"));
    QCOMPARE(s.DisplayValue, 3e38f); // the copy, never an infinity
    // Unrounded, the same value shows.
    FakeScreen form5(ScreenId::Form5);
    Steps transformer(s, form5, '.');
    transformer.show(&S::Ra);
    // Form5 does not round Ra, so the same value shows in exponent form as "3E+38".
    QCOMPARE(form5[&S::Ra], std::string("3E+38"));
}

void TestCalculation::warningColourStartsBlack()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    Steps steps(s, screen, '.');
    s.Psupply = 14.85f;
    // 14.85 against a limit of 14 turns the field red. Against 14.85 itself it turns back to
    // black, so a value equal to the limit is not flagged.
    steps.warn(&S::Psupply, 14.0f);
    QCOMPARE(screen.colour(&S::Psupply), ScreenTexts::Colour::Red);
    steps.warn(&S::Psupply, 14.85f);
    QCOMPARE(screen.colour(&S::Psupply), ScreenTexts::Colour::Black);
}

void TestCalculation::separatorReplacementWritesBack_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("etaT");
    QTest::newRow("comma locale") << ',' << "0,85";
    QTest::newRow("point locale") << '.' << "0.85";
}

void TestCalculation::separatorReplacementWritesBack()
{
    QFETCH(char, separator);
    QFETCH(QString, etaT);
    // Whatever was typed, the user's separator is written back, and every
    // field is written, changed or not.
    for (const char* typed : {"0,85", "0.85"}) {
        DesignState s;
        FakeScreen screen(ScreenId::Form5);
        Steps steps(s, screen, separator);
        screen[&S::EtaT] = typed;
        screen[&S::Pout] = "4";
        steps.replaceSeparatorsIn(&S::EtaT);
        steps.replaceSeparatorsIn(&S::Pout);
        QCOMPARE(QString::fromStdString(screen[&S::EtaT]), etaT);
        QCOMPARE(screen[&S::Pout], std::string("4"));
        // Pout has no separator, yet it is still written. The writes list records both fields in
        // call order.
        QCOMPARE(screen.writes, (std::vector<std::string> {"EtaT", "Pout"}));
    }
}

void TestCalculation::everyQuantityIsDescribed()
{
    // One entry per field of the record, in the record's order, each with
    // its own design name and a description for messages.
    const DesignState s;
    const auto quantities = allQuantities();
    // The list holds two more entries than the record has fields. Only the first
    // kDesignStateFieldCount map to record floats, in order, checked through the pointer-to-member
    // against the float array.
    QCOMPARE(int(quantities.size()), kDesignStateFieldCount + 2);
    std::set<std::string> names;
    for (int i = 0; i < int(quantities.size()); ++i) {
        const QuantityInfo& info = quantities[size_t(i)];
        if (i < kDesignStateFieldCount)
            QCOMPARE(&(s.*info.quantity.member()), reinterpret_cast<const float*>(&s) + i);
        // The description is a C string; a non-zero first character means it is not empty.
        QVERIFY(*info.description);
        // set::insert returns false in .second for a name already seen, which catches duplicate
        // names.
        QVERIFY(names.insert(info.name).second);
        QCOMPARE(describe(info.quantity).name, info.name);
    }
}

void TestCalculation::brokenDeclarationsFailLoudly_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("sound") << 0;
    QTest::newRow("field bound to nothing") << 1;
    QTest::newRow("quantity bound twice") << 2;
    QTest::newRow("focus on a missing control") << 3;
    QTest::newRow("Enter presses a label") << 4;
    QTest::newRow("result without a caption") << 5;
    QTest::newRow("hand-off into a value the record does not keep") << 6;
}

void TestCalculation::brokenDeclarationsFailLoudly()
{
    QFETCH(int, fault);
    // A minimal Form4 declaration: captions, a field bound to RiI1, a result bound to Ri rounded
    // to tenths, a button, the focus order and the Enter button.
    ScreenDeclaration d {ScreenId::Form4, "Ri", 1000, 1000, Placement::Default,
        {
            label("Label1", "I1 (mA)", 0, 0, 10, 10),
            field("Text1", &S::RiI1, 0, 0, 10, 10),
            label("Label5", "Ri (Ohm)", 0, 0, 10, 10),
            result("Label6", &S::Ri, Rounding::Tenths, 0, 0, 10, 10),
            button("Command1", "Рассчитать", 0, 0, 10, 10),
        },
        {"Text1", "Command1"}, "Command1"};
    if (fault == 1)
        d.controls[1].quantity = {};
    // Fault 2 binds result Label6 to RiI1, which field Text1 already holds.
    if (fault == 2)
        d.controls[3].quantity = &S::RiI1;
    if (fault == 3)
        d.focusOrder.push_back("Text9");
    if (fault == 4)
        d.enterButton = "Label1";
    // Fault 5 swaps Label5 and Label6, so the result comes before its caption label.
    if (fault == 5)
        std::swap(d.controls[2], d.controls[3]);
    if (fault == 6) {
        // Fault 6 binds the field to Extra::Rn with HandOff::Always, a value the record has no
        // field for.
        d.controls[1].quantity = Extra::Rn;
        d.controls[1].handOff = HandOff::Always;
    }
    // For the sound row, validate must not throw. An escaping DeclarationError would fail the
    // test.
    if (fault == 0)
        validate(d);
    else
        QVERIFY_THROWS_EXCEPTION(DeclarationError, validate(d));
}

void TestCalculation::screensAreDeclaredSoundly()
{
    // Every declaration FakeScreen gives for ids 2 through kScreenCount must pass validate.
    for (int id = 2; id <= kScreenCount; ++id)
        validate(FakeScreen::declarationFor(ScreenId(id)));
}

void TestCalculation::faultTexts()
{
    // The texts are UTF-8 Russian, so they are decoded with fromUtf8 before comparing.
    QCOMPARE(
        QString::fromUtf8(faultKindText(FaultKind::DivisionByZero)), QString("деление на ноль"));
    QCOMPARE(QString::fromUtf8(faultKindText(FaultKind::Overflow)), QString("переполнение"));
    QCOMPARE(QString::fromUtf8(faultKindText(FaultKind::InvalidArgument)),
        QString("недопустимый аргумент"));
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc output is included after it.
ODNOTAKT_TEST(TestCalculation, TestApp::None)
#include "test_calculation.moc"
