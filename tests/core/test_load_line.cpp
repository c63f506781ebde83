// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "stage/calc/load_line.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"

#include <QStringList>
#include <QTest>

#include <optional>

// Checks calculateLoadLine, which reads the nine load-line readings typed on a FakeScreen into a
// DesignState through a Steps object and writes seven results back to the screen. The helper type
// fills the reading fields by position, and resultTexts collects the shown results in write order.
// The tests cover four things: the stored full-precision values, the rounded texts for each
// separator, the red warning on Psupply, and faults that stop a run part way while earlier stores
// and texts stay as they were. The two metatype declarations let QTest data columns carry
// FaultKind and colour values.
Q_DECLARE_METATYPE(FaultKind)
Q_DECLARE_METATYPE(ScreenTexts::Colour)

namespace {

using S = DesignState;

// The nine readings in the order of the screen.
const Member kReadings[] {
    &S::IaMax, &S::I1, &S::Ia0, &S::I2, &S::IaMin, &S::UaMin, &S::Ua0, &S::UaMax, &S::PaMax};
// The results in the order the calculation writes them.
const Member kResults[] {&S::Ra, &S::Kg, &S::K2, &S::K3, &S::K4, &S::Pout, &S::Psupply};

// Iamax, I1, Ia0, I2, Iamin (mA), Uamin, Ua0, Uamax (V), Pamax (W) of the
// example pentode's load line.
const QStringList kExample {"122", "86", "48", "14", "2", "50", "275", "400", "14"};

// Fills the reading fields by position, so inputs[i] becomes the text of kReadings[i]; fields past
// the end of a shorter list keep their earlier text.
void type(FakeScreen& screen, const QStringList& inputs)
{
    for (int i = 0; i < inputs.size(); ++i)
        screen[kReadings[i]] = inputs[i].toStdString();
}

// Collects the shown text of each result in kResults order, which is the order of every expected
// list in the data tables.
QStringList resultTexts(const FakeScreen& screen)
{
    QStringList texts;
    for (const Member result : kResults)
        texts << QString::fromStdString(screen.text(result));
    return texts;
}

} // namespace

class TestLoadLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exampleStoresEveryResult();
    void shownResults_data();
    void shownResults();
    void faultKeepsEarlierResults_data();
    void faultKeepsEarlierResults();
    void faultKeepsEarlierStores();
};

void TestLoadLine::exampleStoresEveryResult()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    type(screen, kExample);
    Steps steps(s, screen, '.');
    calculateLoadLine(steps);

    QCOMPARE(s.IaMax, 122.0f);
    QCOMPARE(s.PaMax, 14.0f);
    // 350 V / 120 mA, rounded to a float before it is scaled to Ohm.
    QCOMPARE(s.Ra, float(double(350.0f / 120.0f) * 1000.0));
    // The expected mean current is (Iamax + Iamin + 2·(I1 + I2)) / 6 = (124 + 200) / 6 = 54 mA.
    // The harmonics use the same readings: Im1 = (120 + 72) / 3 = 64, Im2 = (124 − 96) / 4 = 7,
    // Im3 = |120 − 2·72| / 6 = 4 and Im4 = (124 − 400 + 288) / 12 = 1.
    QCOMPARE(s.IaAvg, 54.0f);
    QCOMPARE(s.Im1, 64.0f);
    QCOMPARE(s.Im2, 7.0f);
    QCOMPARE(s.Im3, 4.0f);
    QCOMPARE(s.Im4, 1.0f);
    // Kg = √(7² + 4² + 1²) / 64 · 100 ≈ 12.694 %, and each Kn is Imn / Im1 · 100, so K2 = 7 / 64 ·
    // 100 = 10.9375.
    QCOMPARE(s.Kg, 12.6938f);
    QCOMPARE(s.K2, 10.9375f);
    QCOMPARE(s.K3, 6.25f);
    QCOMPARE(s.K4, 1.5625f);
    // Um = Im1 · Ra = 64 mA · 2916.67 Ω ≈ 186.67 V, Pout = Im1 · Um / 2 ≈ 5.973 W, and Psupply =
    // IaAvg · Ua0 = 54 mA · 275 V = 14.85 W.
    QCOMPARE(s.Um, 186.66667f);
    QCOMPARE(s.Pout, 5.973333f);
    QCOMPARE(s.Psupply, 14.85f);
    // Shown values are rounded copies: the record keeps K3 = 6.25, shows 6.2.
    QCOMPARE(screen[&S::K3], std::string("6.2"));
    // DisplayValue matches the rounded copy of Psupply, the last result written: 14.85 becomes
    // 14.8.
    QCOMPARE(s.DisplayValue, 14.8f);
    // Each result is written once, in kResults order, and no reading is written back.
    QCOMPARE(screen.writes,
        (std::vector<std::string> {"Ra", "Kg", "K2", "K3", "K4", "Pout", "Psupply"}));
}

void TestLoadLine::shownResults_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<ScreenTexts::Colour>("colour");

    // Psupply 14.85 is above Pamax 14, hence red; Pout 5.973 rounds to 6.0 and shows as "6"
    // because trailing zeros are dropped.
    QTest::newRow("example, above Pamax")
        << kExample << '.' << QStringList {"2916.7", "12.7", "10.9", "6.2", "1.6", "6", "14.8"}
        << ScreenTexts::Colour::Red;
    // The separator given to Steps is the decimal mark used in every shown result.
    QTest::newRow("example, decimal comma")
        << kExample << ',' << QStringList {"2916,7", "12,7", "10,9", "6,2", "1,6", "6", "14,8"}
        << ScreenTexts::Colour::Red;
    // exceedsLimit is strict, so a Pamax equal to Psupply, 14.85, leaves the field black.
    QStringList atLimit = kExample;
    atLimit[8] = "14.85";
    QTest::newRow("Psupply equal to Pamax stays black")
        << atLimit << '.' << QStringList {"2916.7", "12.7", "10.9", "6.2", "1.6", "6", "14.8"}
        << ScreenTexts::Colour::Black;
    // Iamax + Iamin = I1 + I2 = 2 Ia0: no even harmonics.
    QTest::newRow("symmetric load line")
        << QStringList {"120", "96", "60", "24", "0", "50", "275", "400", "14"} << '.'
        << QStringList {"2916.7", "6.2", "0", "6.2", "0", "6", "16.5"} << ScreenTexts::Colour::Red;
    // A typed comma reads as the point: 14,85 is Pamax = Psupply, no warning.
    QTest::newRow("comma reads as the point")
        << QStringList {"122,0", "86", "48", "14", "2,0", "50", "275", "400", "14,85"} << ','
        << QStringList {"2916,7", "12,7", "10,9", "6,2", "1,6", "6", "14,8"}
        << ScreenTexts::Colour::Black;
}

void TestLoadLine::shownResults()
{
    QFETCH(QStringList, inputs);
    QFETCH(char, separator);
    QFETCH(QStringList, shown);
    QFETCH(ScreenTexts::Colour, colour);

    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    // A colour left from an earlier run never survives a new one.
    screen.setColour(&S::Psupply,
        colour == ScreenTexts::Colour::Red ? ScreenTexts::Colour::Black : ScreenTexts::Colour::Red);
    type(screen, inputs);
    Steps steps(s, screen, separator);
    calculateLoadLine(steps);
    QCOMPARE(resultTexts(screen), shown);
    QCOMPARE(screen.colour(&S::Psupply), colour);
}

void TestLoadLine::faultKeepsEarlierResults_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<FaultKind>("kind");
    QTest::addColumn<QStringList>("shown");

    const QStringList before {"2916.7", "12.7", "10.9", "6.2", "1.6", "6", "14.8"};
    // With Iamax = Iamin the denominator of Ra is 0, so the first result fails and every text
    // stays from the example run.
    QTest::newRow("Iamax = Iamin")
        << QStringList {"50", "40", "30", "20", "50", "50", "275", "400", "14"} << "Ra"
        << FaultKind::DivisionByZero << before;
    // Empty fields read as 0, so Ra is 0 / 0, which is reported as InvalidArgument rather than
    // DivisionByZero.
    QTest::newRow("all fields empty")
        << QStringList(9, QString()) << "Ra" << FaultKind::InvalidArgument << before;
    QStringList noFirstHarmonic {"60", "20", "40", "60", "20", "50", "275", "400", "14"};
    QStringList raOnly = before;
    raOnly[0] = "8750";
    // Im1 = (60 − 20 + 20 − 60) / 3 = 0, so Kg fails after Ra = 350 V / 40 mA = 8750 Ω has already
    // been shown.
    QTest::newRow("Im1 = 0") << noFirstHarmonic << "Kg" << FaultKind::DivisionByZero << raOnly;
    // 1e39 parses as a double but does not fit a float, so the run stops while storing IaMin,
    // before any result.
    QTest::newRow("reading beyond float range")
        << QStringList {"122", "86", "48", "14", "1e39", "50", "275", "400", "14"} << "IaMin"
        << FaultKind::Overflow << before;
    // Im2 = 2.5e19 mA: its square leaves the float range.
    QStringList raZero = before;
    // Ra = 350 V / 1e20 mA is about 3.5e-15 Ω, which rounds to 0 and is shown before Kg fails.
    raZero[0] = "0";
    QTest::newRow("square beyond float range")
        << QStringList {"1e20", "0", "0", "0", "0", "50", "275", "400", "14"} << "Kg"
        << FaultKind::Overflow << raZero;
}

void TestLoadLine::faultKeepsEarlierResults()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, quantity);
    QFETCH(FaultKind, kind);
    QFETCH(QStringList, shown);

    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    // One Steps object serves both runs, so the faulted run starts from the state and screen the
    // example run left.
    Steps steps(s, screen, '.');
    type(screen, kExample);
    calculateLoadLine(steps);
    QCOMPARE(screen.colour(&S::Psupply), ScreenTexts::Colour::Red);

    type(screen, inputs);
    // fault->name() is the quantity at which the run stopped, compared with the row's quantity
    // column.
    const auto fault = faultOf([&] { calculateLoadLine(steps); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), quantity);
    QCOMPARE(fault->kind(), kind);
    QCOMPARE(resultTexts(screen), shown);
    // The fault stops the run before Psupply is rewritten, so the red left by the example run
    // stays.
    QCOMPARE(screen.colour(&S::Psupply), ScreenTexts::Colour::Red);
}

void TestLoadLine::faultKeepsEarlierStores()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form2);
    Steps steps(s, screen, '.');
    type(screen, kExample);
    calculateLoadLine(steps);
    // Full copy of the state after the example run, used to show which values the faulted runs
    // leave untouched.
    const DesignState before = s;

    // Equal end currents: all nine readings are stored, nothing computed.
    type(screen, {"50", "40", "30", "20", "50", "60", "270", "410", "12"});
    QVERIFY(faultOf([&] { calculateLoadLine(steps); }));
    QCOMPARE(s.IaMax, 50.0f);
    QCOMPARE(s.I1, 40.0f);
    QCOMPARE(s.Ia0, 30.0f);
    QCOMPARE(s.I2, 20.0f);
    QCOMPARE(s.IaMin, 50.0f);
    QCOMPARE(s.UaMin, 60.0f);
    QCOMPARE(s.Ua0, 270.0f);
    QCOMPARE(s.UaMax, 410.0f);
    QCOMPARE(s.PaMax, 12.0f);
    // Ra and IaAvg still hold the example's 2916.67 Ω and 54 mA, not values derived from the new
    // readings.
    QCOMPARE(s.Ra, before.Ra);
    QCOMPARE(s.IaAvg, before.IaAvg);

    // No first harmonic: mean current and harmonics are stored, the
    // distortion and everything after it keep their earlier values.
    type(screen, {"60", "20", "40", "60", "20", "50", "275", "400", "14"});
    QVERIFY(faultOf([&] { calculateLoadLine(steps); }));
    // Ra = 350 V / 40 mA = 8750 Ω and IaAvg = (80 + 2·80) / 6 = 40 are stored before Kg fails.
    QCOMPARE(s.Ra, 8750.0f);
    QCOMPARE(s.IaAvg, 40.0f);
    QCOMPARE(s.Im1, 0.0f);
    QCOMPARE(s.Im2, 0.0f);
    // Im3 = |40 − 2·(20 − 60)| / 6 = 20 is the only nonzero harmonic.
    QCOMPARE(s.Im3, 20.0f);
    QCOMPARE(s.Im4, 0.0f);
    QCOMPARE(s.Kg, before.Kg);
    QCOMPARE(s.K2, before.K2);
    QCOMPARE(s.Um, before.Um);
    QCOMPARE(s.Pout, before.Pout);
    QCOMPARE(s.Psupply, before.Psupply);
}

ODNOTAKT_TEST(TestLoadLine, TestApp::None)
#include "test_load_line.moc"
