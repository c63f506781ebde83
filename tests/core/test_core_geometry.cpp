// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"
#include "transformer/calc/core_geometry.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

// Lets CoreKind and FaultKind serve as QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(CoreKind)
Q_DECLARE_METATYPE(FaultKind)

namespace {

using S = DesignState;

// Types the texts into the core screen's fields in the order y1, y2, y3, h, b, bobbin thickness. A
// shorter list leaves the later fields untouched, and an empty list types nothing, as the
// all-empty fault row needs.
void typeCore(FakeScreen& screen, const QStringList& mm)
{
    const Member fields[] {&S::Y1, &S::Y2, &S::Y3, &S::H, &S::B, &S::BobbinThickness};
    for (int i = 0; i < mm.size(); ++i)
        screen[fields[i]] = mm[i].toStdString();
}

// Shell cores are typed on Form7 and every other kind on Form8.
ScreenId screenOf(CoreKind kind)
{
    return kind == CoreKind::Shell ? ScreenId::Form7 : ScreenId::Form8;
}

} // namespace

class TestCoreGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculate_data();
    void calculate();
    void noY3_data();
    void noY3();
    void lastCoreWins();
};

void TestCoreGeometry::calculate_data()
{
    QTest::addColumn<CoreKind>("kind");
    QTest::addColumn<QStringList>("mm"); // y1, y2, y3, h, b, bobbin
    QTest::addColumn<float>("sc");
    QTest::addColumn<float>("so");
    // Lc and Lo are checked with == in calculate. QCOMPARE on floats allows a fuzzy margin, and
    // these rows pin single-float roundings.
    QTest::addColumn<float>("lc"); // compared exactly
    QTest::addColumn<float>("lo"); // compared exactly
    QTest::addColumn<QStringList>("labels"); // Label7, 9, 11, 13, 16

    // Shared by the first two rows, so shell and core type differ only in Lc, Lo and the labels
    // built from them.
    const QStringList example = {"20", "30", "10", "30", "10", "1"};
    // In every row the volume label is Sc × Lc to one decimal: 6 × 11.12 = 66.72 shows as 66.7,
    // and 6 × 19.42 = 116.52 shows as 116.5.
    QTest::newRow("shell") << CoreKind::Shell << example << 6.0f << 3.0f << 11.12f << 13.3f
                           << QStringList {"6", "11.1", "3", "66.7", "13.3"};
    QTest::newRow("core type") << CoreKind::CoreType << example << 6.0f << 3.0f << 19.42f << 11.9f
                               << QStringList {"6", "19.4", "3", "116.5", "11.9"};
    // Sc and So show every digit; a volume of 83.652 has a hundredths 5 and
    // stays at 83.6.
    QTest::newRow("unrounded Sc") << CoreKind::Shell
                                  << QStringList {"21.5", "33", "10", "30", "10", "1"} << 7.095f
                                  << 3.0f << 11.790275f << 14.2f
                                  << QStringList {"7.095", "11.8", "3", "83.6", "14.2"};
    // No centre limb: the path is the window heights alone.
    QTest::newRow("shell, y1 zero")
        << CoreKind::Shell << QStringList {"0", "30", "10", "30", "10", "1"} << 0.0f << 3.0f << 3.0f
        << 9.3f << QStringList {"0", "3", "3", "0", "9.3"};
    // With y1 zero the core-type path, 6.0, is twice the shell's 3.0. Sc and the volume drop to
    // zero while So is unchanged.
    QTest::newRow("core type, y1 zero")
        << CoreKind::CoreType << QStringList {"0", "30", "10", "30", "10", "1"} << 0.0f << 3.0f
        << 6.0f << 7.9f << QStringList {"0", "6", "3", "0", "7.9"};
    // The raw millimetres are rounded to float before the division by 10:
    // 74.549999 mm gives 7.4549994, not the 7.455 of one rounding, and
    // 115.999998 mm gives 11.6, not 11.599999.
    QTest::newRow("two roundings")
        << CoreKind::Shell << QStringList {"10", "10", "8", "15", "28.8", "0.5"} << 1.0f << 4.32f
        << 7.4549994f << 11.6f << QStringList {"1", "7.4", "4.32", "7.4", "11.6"};
    QTest::newRow("two roundings, core type")
        << CoreKind::CoreType << QStringList {"10", "10", "20", "10", "28.8", "0.5"} << 1.0f
        << 2.88f << 7.2349997f << 7.568f << QStringList {"1", "7.2", "2.88", "7.2", "7.6"};
}

void TestCoreGeometry::calculate()
{
    QFETCH(CoreKind, kind);
    QFETCH(QStringList, mm);
    QFETCH(float, sc);
    QFETCH(float, so);
    QFETCH(float, lc);
    QFETCH(float, lo);
    QFETCH(QStringList, labels);

    DesignState s;
    // Vc is set beforehand and checked unchanged below, so the computed volume reaches only the
    // CoreVolume label in every row.
    s.Vc = 84.3f; // the required volume of the transformer screen
    FakeScreen screen(screenOf(kind));
    typeCore(screen, mm);
    Steps steps(s, screen, '.');
    calculateCore(steps, kind);

    QCOMPARE(s.Y1, mm[0].toFloat());
    QCOMPARE(s.BobbinThickness, mm[5].toFloat());
    QCOMPARE(s.Sc, sc);
    QCOMPARE(s.So, so);
    // The message prints nine significant digits, enough to tell any two floats apart, so a
    // one-ulp miss shows in the failure.
    QVERIFY2(s.Lc == lc, qPrintable(QString::number(s.Lc, 'g', 9)));
    QVERIFY2(s.Lo == lo, qPrintable(QString::number(s.Lo, 'g', 9)));
    QCOMPARE(s.Vc, 84.3f);
    const Quantity results[] = {&S::Sc, &S::Lc, &S::So, Extra::CoreVolume, &S::Lo};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(QString::fromStdString(screen[results[i]]), labels[i]);
    // The screen records each write by name, so this checks both which labels are set and their
    // order.
    QCOMPARE(screen.writes, (std::vector<std::string> {"Sc", "Lc", "So", "CoreVolume", "Lo"}));
}

void TestCoreGeometry::noY3_data()
{
    QTest::addColumn<CoreKind>("kind");
    QTest::addColumn<QStringList>("mm");
    QTest::addColumn<FaultKind>("fault");
    QTest::addColumn<float>("sc");
    QTest::addColumn<float>("so");
    // Sc and So are still expected when only y3 is empty, while Lc's fault stops the rest. With
    // nothing typed, Sc and So stay zero.
    QTest::newRow("shell, y3 empty")
        << CoreKind::Shell << QStringList {"20", "30", "", "30", "10", "1"}
        << FaultKind::DivisionByZero << 6.0f << 3.0f;
    QTest::newRow("core type, all empty")
        << CoreKind::CoreType << QStringList {} << FaultKind::InvalidArgument << 0.0f << 0.0f;
}

void TestCoreGeometry::noY3()
{
    QFETCH(CoreKind, kind);
    QFETCH(QStringList, mm);
    QFETCH(FaultKind, fault);
    QFETCH(float, sc);
    QFETCH(float, so);

    DesignState s;
    // Results of an earlier core and a B of 99 are planted to show what a fault leaves behind.
    s.Lc = 11.12f; // from an earlier core
    s.Lo = 13.3f;
    s.B = 99;
    FakeScreen screen(screenOf(kind));
    typeCore(screen, mm);
    Steps steps(s, screen, '.');
    const auto raised = faultOf([&] { calculateCore(steps, kind); });

    QVERIFY(raised);
    QCOMPARE(raised->kind(), fault);
    // Both rows report the fault under Lc, even the one where every field is empty.
    QCOMPARE(QString::fromUtf8(raised->name()), QString("Lc"));
    QCOMPARE(s.Sc, sc);
    QCOMPARE(s.So, so);
    // B is read before the fault: it becomes the typed 10, or 0 when nothing is typed, so the
    // planted 99 never survives. Lc and Lo keep their earlier values.
    QCOMPARE(s.B, mm.isEmpty() ? 0.0f : 10.0f);
    QCOMPARE(s.Lc, 11.12f);
    QCOMPARE(s.Lo, 13.3f);
    QVERIFY(screen.writes.empty());
}

// Both screens share one record, and the core type is calculated first, so the shell's later run
// decides the record. The core-type screen keeps showing its own Sc of 10, and the comma separator
// gives 13,3.
void TestCoreGeometry::lastCoreWins()
{
    // Both screens write the same fields; each keeps its own labels.
    DesignState s;
    FakeScreen shell(ScreenId::Form7);
    FakeScreen coreType(ScreenId::Form8);
    typeCore(shell, {"20", "30", "10", "30", "10", "1"});
    typeCore(coreType, {"25", "40", "12", "40", "15", "2"});
    Steps shellSteps(s, shell, ',');
    Steps coreSteps(s, coreType, ',');
    calculateCore(coreSteps, CoreKind::CoreType);
    calculateCore(shellSteps, CoreKind::Shell);

    QCOMPARE(s.Y1, 20.0f);
    QCOMPARE(s.Sc, 6.0f);
    QCOMPARE(s.Lo, 13.3f);
    QCOMPARE(shell[&S::Lo], std::string("13,3"));
    QCOMPARE(coreType[&S::Sc], std::string("10"));
}

ODNOTAKT_TEST(TestCoreGeometry, TestApp::None)
#include "test_core_geometry.moc"
