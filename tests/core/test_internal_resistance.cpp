// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "stage/calc/internal_resistance.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"

#include <QStringList>
#include <QTest>

#include <cstring>
#include <limits>
#include <optional>

// Lets FaultKind and HandOffPath be QTest data columns.
Q_DECLARE_METATYPE(FaultKind)
Q_DECLARE_METATYPE(HandOffPath)

namespace {

using S = DesignState;

// I1, I2 (mA), U1, U2 (V).
void typePoints(FakeScreen& screen, const QStringList& points)
{
    // A list shorter than four leaves the later point fields as they were.
    const Member fields[] {&S::RiI1, &S::RiI2, &S::RiU1, &S::RiU2};
    for (int i = 0; i < points.size(); ++i)
        screen[fields[i]] = points[i].toStdString();
}

// Converts the expected names for comparison with FakeScreen's writes, which hold std::string.
std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

} // namespace

class TestInternalResistance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pentodeRi_data();
    void pentodeRi();
    void pentodeFaultKeepsLabel_data();
    void pentodeFaultKeepsLabel();
    void triodeExample();
    void triodeFaults_data();
    void triodeFaults();
    void handOff_data();
    void handOff();
    void handOffFault_data();
    void handOffFault();
    void handOffRetryAfterFault();
};

void TestInternalResistance::pentodeRi_data()
{
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<float>("ri");
    QTest::addColumn<QString>("shown");
    // Ri is the voltage step over the current step: (350 − 200) V / (46 − 42) mA = 150 / 0.004 =
    // 37500 Ω.
    QTest::newRow("example") << QStringList {"42", "46", "200", "350"} << 37500.0f << "37500";
    // Swapping both points flips both differences, so the quotient is the same.
    QTest::newRow("points in reverse order")
        << QStringList {"46", "42", "350", "200"} << 37500.0f << "37500";
    // A falling current is not refused; it yields a negative Ri.
    QTest::newRow("current falls as voltage rises")
        << QStringList {"46", "42", "200", "350"} << -37500.0f << "-37500";
    // 100 V / 3 mA gives 33333.332 in float, and the label is rounded to tenths.
    QTest::newRow("rounded to tenths")
        << QStringList {"40", "43", "200", "300"} << 33333.332f << "33333.3";
}

void TestInternalResistance::pentodeRi()
{
    QFETCH(QStringList, points);
    QFETCH(float, ri);
    QFETCH(QString, shown);

    DesignState s;
    FakeScreen screen(ScreenId::Form4);
    typePoints(screen, points);
    Steps steps(s, screen, '.');
    calculatePentodeRi(steps);
    QCOMPARE(s.Ri, ri);
    QCOMPARE(QString::fromStdString(screen[&S::Ri]), shown);
    // Only Ri is written on this screen.
    QCOMPARE(screen.writes, std::vector<std::string> {"Ri"});
}

void TestInternalResistance::pentodeFaultKeepsLabel_data()
{
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<FaultKind>("kind");
    // Equal currents zero the divisor; empty fields fail earlier as invalid arguments.
    QTest::newRow("equal currents")
        << QStringList {"42", "42", "200", "350"} << FaultKind::DivisionByZero;
    QTest::newRow("all fields empty") << QStringList {"", "", "", ""} << FaultKind::InvalidArgument;
}

void TestInternalResistance::pentodeFaultKeepsLabel()
{
    QFETCH(QStringList, points);
    QFETCH(FaultKind, kind);

    DesignState s;
    FakeScreen screen(ScreenId::Form4);
    Steps steps(s, screen, '.');
    // A successful run first sets Ri and its label to 37500, so the fault rows can show that both
    // are kept.
    typePoints(screen, {"42", "46", "200", "350"});
    calculatePentodeRi(steps);

    typePoints(screen, points);
    const auto fault = faultOf([&] { calculatePentodeRi(steps); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), QString("Ri"));
    QCOMPARE(fault->kind(), kind);
    QCOMPARE(s.RiI1, float(points[0].toDouble()));
    QCOMPARE(s.RiI2, float(points[1].toDouble()));
    QCOMPARE(s.RiU1, float(points[2].toDouble()));
    QCOMPARE(s.RiU2, float(points[3].toDouble()));
    QCOMPARE(s.Ri, 37500.0f);
    QCOMPARE(screen[&S::Ri], std::string("37500"));
}

void TestInternalResistance::triodeExample()
{
    DesignState s;
    s.IaAvg = 50;
    s.Ua0 = 275;
    s.Pout = 3;
    FakeScreen screen(ScreenId::Form11);
    typePoints(screen, {"24", "84", "225", "330"});
    screen[&S::Uc0] = "11.25";
    Steps steps(s, screen, ',');
    // Ri = 105 V / 60 mA = 1750 Ω and Rk = 11.25 V / 50 mA = 225 Ω. PRk = 225 × 0.05² = 0.5625 W,
    // shown to tenths as 0,6, and the efficiency is 3 W / (275 V × 50 mA) = 0.218.
    calculateTriodeRi(steps);

    QCOMPARE(s.Uc0, 11.25f);
    QCOMPARE(s.Ri, 1750.0f);
    QCOMPARE(s.Rk, 225.0f);
    QCOMPARE(s.PRk, 0.5625f);
    QCOMPARE(s.StageEfficiency, 0.21818182f); // 3 W / 13.75 W
    QCOMPARE(screen[&S::Ri], std::string("1750"));
    QCOMPARE(screen[&S::Rk], std::string("225"));
    QCOMPARE(screen[&S::PRk], std::string("0,6"));
    QCOMPARE(screen[&S::StageEfficiency], std::string("0,218"));
    // The efficiency comes after the bias here, unlike the screen-grid screen.
    QCOMPARE(screen.writes, (std::vector<std::string> {"Ri", "Rk", "PRk", "StageEfficiency"}));
}

void TestInternalResistance::triodeFaults_data()
{
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("uc0");
    QTest::addColumn<float>("iaAvg");
    QTest::addColumn<float>("ua0");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<FaultKind>("kind");
    QTest::addColumn<QStringList>("shown");

    const QStringList example {"24", "84", "225", "330"};
    // With no points, Ri faults first and nothing is written.
    QTest::newRow("point fields empty")
        << QStringList {"", "", "", ""} << "11.25" << 50.0f << 275.0f << "Ri"
        << FaultKind::InvalidArgument << QStringList();
    // A zero IaAvg lets Ri through but zeroes Rk's divisor.
    QTest::newRow("load line not calculated") << example << "11.25" << 0.0f << 0.0f << "Rk"
                                              << FaultKind::DivisionByZero << QStringList {"Ri"};
    // With the bias field empty as well, the invalid bias is reported before the division.
    QTest::newRow("load line not calculated, no bias")
        << example << "" << 0.0f << 0.0f << "Rk" << FaultKind::InvalidArgument
        << QStringList {"Ri"};
    // A Ua0 of 0 faults only at the efficiency, after three labels are written.
    QTest::newRow("Ua0 = 0") << example << "11.25" << 50.0f << 0.0f << "StageEfficiency"
                             << FaultKind::DivisionByZero << QStringList {"Ri", "Rk", "PRk"};
}

void TestInternalResistance::triodeFaults()
{
    QFETCH(QStringList, points);
    QFETCH(QString, uc0);
    QFETCH(float, iaAvg);
    QFETCH(float, ua0);
    QFETCH(QString, quantity);
    QFETCH(FaultKind, kind);
    QFETCH(QStringList, shown);

    DesignState s;
    s.IaAvg = iaAvg;
    s.Ua0 = ua0;
    s.Pout = 3;
    s.StageEfficiency = 0.125f;
    FakeScreen screen(ScreenId::Form11);
    // Every result label starts as old, so a skipped write is visible. The efficiency label and
    // its record value keep their old contents in every row.
    for (const Member result : {&S::Ri, &S::Rk, &S::PRk, &S::StageEfficiency})
        screen[result] = "old";
    typePoints(screen, points);
    screen[&S::Uc0] = uc0.toStdString();
    Steps steps(s, screen, '.');

    const auto fault = faultOf([&] { calculateTriodeRi(steps); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), quantity);
    QCOMPARE(fault->kind(), kind);
    // The bias is read with the points, before anything is computed.
    QCOMPARE(s.Uc0, float(uc0.toDouble()));
    QCOMPARE(screen.writes, toStd(shown));
    QCOMPARE(screen[&S::StageEfficiency], std::string("old"));
    QCOMPARE(s.StageEfficiency, 0.125f);
}

void TestInternalResistance::handOff_data()
{
    QTest::addColumn<HandOffPath>("path");
    QTest::addColumn<float>("pout");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("texts");

    const QStringList pentode {"Pout", "EtaT", "Ra", "Ri", "Um", "Ia0"};
    const QStringList triode {"Pout", "EtaT", "Ra", "Ri", "Um"};
    // Ra keeps every digit, Ri and Um are rounded to tenths, Ia0 is not.
    QTest::newRow("pentode, 5 W") << HandOffPath::Pentode << 5.0f << '.' << pentode
                                  << QStringList {
                                         "0.8", "4", "2916.667", "1234.6", "186.7", "48.25"};
    QTest::newRow("pentode, 12 W")
        << HandOffPath::Pentode << 12.0f << '.' << pentode
        << QStringList {"0.85", "10.2", "2916.667", "1234.6", "186.7", "48.25"};
    QTest::newRow("pentode, 150 W")
        << HandOffPath::Pentode << 150.0f << '.' << pentode
        << QStringList {"0.96", "144", "2916.667", "1234.6", "186.7", "48.25"};
    QTest::newRow("pentode, decimal comma")
        << HandOffPath::Pentode << 12.0f << ',' << pentode
        << QStringList {"0,85", "10,2", "2916,667", "1234,6", "186,7", "48,25"};
    // The triode path writes no Ia0, so the typed text stays.
    QTest::newRow("triode leaves Ia0 to the user")
        << HandOffPath::Triode << 5.0f << '.' << triode
        << QStringList {"0.8", "4", "2916.667", "1234.6", "186.7", "typed"};
}

void TestInternalResistance::handOff()
{
    QFETCH(HandOffPath, path);
    QFETCH(float, pout);
    QFETCH(char, separator);
    QFETCH(QStringList, written);
    QFETCH(QStringList, texts);

    DesignState s;
    s.Pout = pout;
    s.Ra = 2916.6667f;
    s.Ri = 1234.56f;
    s.Um = 186.66667f;
    s.Ia0 = 48.25f;
    FakeScreen form5(ScreenId::Form5);
    form5[&S::Ia0] = "typed";
    form5[Extra::Rn] = "8";

    // Hands the record to the transformer screen directly, with no Steps in between.
    handOffToTransformer(s, form5, separator, path);

    QCOMPARE(form5.writes, toStd(written));
    const Member fields[] {&S::EtaT, &S::Pout, &S::Ra, &S::Ri, &S::Um, &S::Ia0};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(QString::fromStdString(form5[fields[i]]), texts[i]);
    // Rn is neither written nor cleared.
    QCOMPARE(form5[Extra::Rn], std::string("8"));
    // The band comes from the stage's power; Pout then holds the power after
    // the transformer, while Ri and Um keep their unrounded values.
    QCOMPARE(s.EtaT, texts[0].replace(',', '.').toFloat());
    // Pout is multiplied in the record too, not just on the screen.
    QCOMPARE(s.Pout, pout * s.EtaT);
    QCOMPARE(s.Ri, 1234.56f);
    QCOMPARE(s.Um, 186.66667f);
}

void TestInternalResistance::handOffFault_data()
{
    QTest::addColumn<float>("pout");
    QTest::addColumn<float>("ri");
    QTest::addColumn<QString>("quantity");

    // An infinite power is refused as an overflow under Pout.
    QTest::newRow("power not finite")
        << std::numeric_limits<float>::infinity() << 1000.0f << "Pout";
    // Ri is finite but its hundredfold, formed by the rounding, is not.
    QTest::newRow("Ri beyond the rounding range") << 5.0f << 1e37f << "Ri";
}

void TestInternalResistance::handOffFault()
{
    QFETCH(float, pout);
    QFETCH(float, ri);
    QFETCH(QString, quantity);

    DesignState s;
    s.Pout = pout;
    // In the second row Ri × 100 = 1e39, past the largest float of about 3.4e38, so the rounding
    // overflows.
    s.Ri = ri;
    s.Ra = 3000;
    s.Um = 180;
    s.Ia0 = 48;
    s.DisplayValue = 7;
    // The snapshot includes DisplayValue and every other field; memcmp below checks that each byte
    // of the record is unchanged.
    const DesignState before = s;
    FakeScreen form5(ScreenId::Form5);
    const auto fault = faultOf([&] { handOffToTransformer(s, form5, '.', HandOffPath::Pentode); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), quantity);
    QCOMPARE(fault->kind(), FaultKind::Overflow);
    // All or nothing: no field written, no record field changed.
    QVERIFY(form5.writes.empty());
    QVERIFY(std::memcmp(&s, &before, sizeof s) == 0);
}

void TestInternalResistance::handOffRetryAfterFault()
{
    // The user mends Ri after a faulted hand-off: the power is multiplied by
    // the efficiency once, as at a first success.
    DesignState s;
    // The faulted hand-off leaves Pout at 3.8, so the retry multiplies it once, to the value 3.8 ×
    // 0.8 takes when formed in double and rounded to float.
    s.Pout = 3.8f;
    s.Ri = 1e37f;
    s.Ra = 3000;
    s.Um = 180;
    s.Ia0 = 48;
    FakeScreen form5(ScreenId::Form5);
    // The first hand-off must fault on the oversized Ri.
    QVERIFY(faultOf([&] { handOffToTransformer(s, form5, ',', HandOffPath::Pentode); }));
    s.Ri = 20000;
    handOffToTransformer(s, form5, ',', HandOffPath::Pentode);

    // A copy of the mended record, with Pout reset to 3.8, goes through one clean hand-off on a
    // fresh screen as the reference.
    DesignState first = s;
    first.Pout = 3.8f;
    FakeScreen fresh(ScreenId::Form5);
    handOffToTransformer(first, fresh, ',', HandOffPath::Pentode);
    QCOMPARE(s.Pout, first.Pout);
    QCOMPARE(s.Pout, float(double(3.8f) * double(0.8f)));
    // The faulted screen must end with the same texts as the fresh one, as all() reports them, so
    // the failed attempt left nothing behind.
    QCOMPARE(form5.all(), fresh.all());
}

ODNOTAKT_TEST(TestInternalResistance, TestApp::None)
#include "test_internal_resistance.moc"
