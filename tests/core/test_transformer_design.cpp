// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"
#include "transformer/calc/transformer_design.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(FaultKind)

namespace {

using S = DesignState;

// Reads the record as a flat run of kDesignStateFieldCount floats and returns false at the first
// NaN or infinity; faults() uses it to check that no fault leaves a non-finite value anywhere in
// the record.
bool allFinite(const DesignState& s)
{
    const float* f = reinterpret_cast<const float*>(&s);
    for (int i = 0; i < kDesignStateFieldCount; ++i)
        if (!std::isfinite(f[i]))
            return false;
    return true;
}

bool near(float value, double expected)
{
    // Relative tolerance of one part in a million of the expected value, so an expected 0 passes
    // only on an exact 0; for an expected 11.92345 it allows about ±1.2e-5.
    return std::fabs(value - expected) <= 1e-6 * std::fabs(expected);
}

// 4 W after losses, etaT 0.75, Ra 4 kOhm, Ri 20 kOhm into 8 Ohm, 3 dB down
// at 40 Hz, Um 200 V; Ia0 left empty as on the triode path.
void typeExample(FakeScreen& screen)
{
    // Types the worked example into the Form5 screen; every test that calls this types its own
    // changes afterwards, so its fields override the example.
    screen[&S::Pout] = "4";
    screen[&S::EtaT] = "0.75";
    screen[&S::Ra] = "4000";
    screen[&S::Ri] = "20000";
    screen[Extra::Rn] = "8";
    screen[&S::Fn] = "40";
    screen[&S::GainDropDb] = "3";
    screen[&S::Um] = "200";
}

// Builds the expected screen text for either separator: "84.3" with ',' becomes "84,3", and text
// without a point comes back unchanged.
std::string withSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

// Results shown and stored, in the order the calculation sets them.
const std::vector<Quantity> kResultControls
    = {&S::TurnsRatio, &S::WindingR1, &S::WindingR2, &S::Reg, &S::L, &S::Bm, &S::Vc};
// Must match the pointer array in resultField entry for entry, since faults() looks up fields by
// name and uses their order to decide which were reached. M2 and FnM are stored but have no
// control, so this list has nine entries against seven controls.
const std::vector<std::string> kResultFields
    = {"TurnsRatio", "WindingR1", "WindingR2", "Reg", "M2", "FnM", "L", "Bm", "Vc"};

// Maps a field name from a data row, such as "Rn", to its text control on Form5; qFail stops the
// row on an unknown name, and the empty return only satisfies the signature.
Quantity fieldNamed(const QString& name)
{
    for (const ControlDeclaration& c : FakeScreen::declarationFor(ScreenId::Form5).controls)
        if (c.kind == ControlKind::Text && name == QLatin1String(describe(c.quantity).name))
            return c.quantity;
    QTest::qFail("no such field", __FILE__, __LINE__);
    return {};
}

// Returns nullptr for a name not in kResultFields.
float* resultField(DesignState& s, const std::string& name)
{
    float* fields[]
        = {&s.TurnsRatio, &s.WindingR1, &s.WindingR2, &s.Reg, &s.M2, &s.FnM, &s.L, &s.Bm, &s.Vc};
    for (size_t i = 0; i < kResultFields.size(); ++i)
        if (kResultFields[i] == name)
            return fields[i];
    return nullptr;
}

// Sentinel written into every result field before a faulting run, distinct from every expected
// result here, so a field still holding it was not written.
constexpr float kUntouched = -12345.0f;

} // namespace

class TestTransformerDesign : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void recalculateChangesOnlyVolume();
    void emptyFields();
    void faults_data();
    void faults();
    void partialRoundings_data();
    void partialRoundings();
    void zeroLoadResistanceIsNoFault();
    void handOffSeparators_data();
    void handOffSeparators();
    void recalculateFaults();
    void leaving();
};

void TestTransformerDesign::workedExample_data()
{
    QTest::addColumn<char>("separator");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
}

void TestTransformerDesign::workedExample()
{
    // Ia0 holds 60 before the run to show that an empty Ia0 field overrides the record and is
    // reported as read as zero.
    QFETCH(char, separator);
    DesignState s;
    s.Ia0 = 60; // left by an earlier stage calculation
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    Steps steps(s, screen, separator);
    calculateTransformer(steps);

    QCOMPARE(s.Pout, 4.0f);
    QCOMPARE(s.EtaT, 0.75f);
    QCOMPARE(s.Ia0, 0.0f); // the empty field wins, and the screen is told
    QCOMPARE(screen.readAsZeroes, std::vector<std::string> {"Ia0"});
    // 0.0516398 is sqrt(8 / 3000), where 3000 is Ra times etaT. WindingR1 500 equals 4000 × (1 -
    // 0.75) / 2, and WindingR2 1.333 equals 8 × (1 - 0.75) / (2 × 0.75).
    QVERIFY(near(s.TurnsRatio, 0.0516398));
    QCOMPARE(s.WindingR1, 500.0f);
    QVERIFY(near(s.WindingR2, 1.333333));
    // 3500 is Ra minus WindingR1, 20500 is Ri plus WindingR1, and 24000 is Ra plus Ri, giving
    // about 2989.58.
    QVERIFY(near(s.Reg, 3500.0 * 20500.0 / 24000.0));
    // M is stored as a float before it is squared.
    QVERIFY(s.M2 == 1.9952624f);
    // 39.905136 is 40 × sqrt(M2 - 1) with M2 ≈ 10^(3/10), and 11.92345 is Reg / (2π × FnM) =
    // 2989.58 / 250.73.
    QVERIFY(s.FnM == 39.905136f);
    QVERIFY(near(s.L, 11.92345));
    QCOMPARE(s.Bm, 5000.0f);
    QVERIFY(near(s.Vc, 84.26756));

    // The screen shows rounded text while the record keeps the full value; DisplayValue holds the
    // rounded Vc as shown.
    QCOMPARE(screen[&S::TurnsRatio], withSeparator("0.051", separator));
    QCOMPARE(screen[&S::WindingR1], std::string("500"));
    QCOMPARE(screen[&S::WindingR2], withSeparator("1.333", separator));
    QCOMPARE(screen[&S::Reg], withSeparator("2989.6", separator));
    QCOMPARE(screen[&S::L], withSeparator("11.9", separator));
    QCOMPARE(screen[&S::Bm], std::string("5000"));
    QCOMPARE(screen[&S::Vc], withSeparator("84.3", separator));
    QCOMPARE(s.DisplayValue, 84.3f);

    // The commas of the handed-off fields first, the results, then Bm's
    // comma again.
    const std::vector<std::string> order = {"Pout", "EtaT", "Ra", "Ri", "Um", "Ia0", "TurnsRatio",
        "WindingR1", "WindingR2", "Reg", "L", "Bm", "Vc", "Bm"};
    QCOMPARE(screen.writes, order);
}

void TestTransformerDesign::recalculateChangesOnlyVolume()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    Steps steps(s, screen, ',');
    calculateTransformer(steps);

    // Bm is typed before the screen snapshot, so only the Vc text may differ afterwards.
    screen[&S::Bm] = "6000";
    const auto textsBefore = screen.all();
    DesignState expected = s;
    recalculateCoreVolume(steps);

    QCOMPARE(s.Bm, 6000.0f);
    // Vc scales with 1 / Bm²: 84.26756 × (5000 / 6000)² ≈ 58.519.
    QVERIFY(near(s.Vc, 58.51914));
    QCOMPARE(screen[&S::Vc], std::string("58,5"));
    expected.Bm = s.Bm;
    expected.Vc = s.Vc;
    expected.DisplayValue = s.DisplayValue;
    // The copy was taken before recalculating, and only Bm, Vc and DisplayValue were copied back,
    // so any other byte that changed fails here.
    QVERIFY(std::memcmp(&expected, &s, sizeof s) == 0);
    auto textsAfter = screen.all();
    textsAfter["Vc"] = textsBefore.at("Vc");
    QVERIFY(textsAfter == textsBefore);
}

void TestTransformerDesign::emptyFields()
{
    // Straight from the main menu: nothing filled, earlier values in the record.
    DesignState s;
    // Each input is preset to 7, so zeros afterwards prove that the empty fields were stored as 0
    // rather than skipped.
    for (float* f : {&s.Pout, &s.EtaT, &s.Ra, &s.Ri, &s.Fn, &s.GainDropDb, &s.Um, &s.Ia0})
        *f = 7;
    FakeScreen screen(ScreenId::Form5);
    Steps steps(s, screen, ',');
    const auto fault = faultOf([&] { calculateTransformer(steps); });

    QVERIFY(fault);
    // With Rn, Ra and etaT all empty, the ratio under the turns-ratio root is 0 / 0.
    QCOMPARE(fault->kind(), FaultKind::InvalidArgument); // 0/0
    QCOMPARE(QString::fromUtf8(fault->name()), QString("TurnsRatio"));
    for (float f : {s.Pout, s.EtaT, s.Ra, s.Ri, s.Fn, s.GainDropDb, s.Um, s.Ia0})
        QCOMPARE(f, 0.0f);
    QCOMPARE(s.TurnsRatio, 0.0f);
    // Only the separator replacement wrote anything.
    QCOMPARE(screen.writes, (std::vector<std::string> {"Pout", "EtaT", "Ra", "Ri", "Um", "Ia0"}));
    // Every field read before the fault was read as 0, and told.
    QCOMPARE(screen.readAsZeroes,
        (std::vector<std::string> {
            "Pout", "EtaT", "Ra", "Ri", "Rn", "Fn", "GainDropDb", "Um", "Ia0"}));
}

void TestTransformerDesign::faults_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<FaultKind>("kind");
    // Counted in kResultControls order: 3 means TurnsRatio, WindingR1 and WindingR2 were rewritten
    // and Reg onwards kept "old".
    QTest::addColumn<int>("shown"); // result controls set before the fault
    QTest::addColumn<QString>("advice"); // a part of it; empty: none given

    QTest::newRow("no efficiency")
        << "EtaT"
        << ""
        << "TurnsRatio" << FaultKind::DivisionByZero << 0 << "не могут быть нулевыми";
    QTest::newRow("no anode load")
        << "Ra"
        << ""
        << "TurnsRatio" << FaultKind::DivisionByZero << 0 << "не могут быть нулевыми";
    // The negative ratio names the field that made it so.
    QTest::newRow("negative load")
        << "Rn"
        << "-8"
        << "TurnsRatio" << FaultKind::InvalidArgument << 0 << "исправьте поле «Rn (Ohm)»";
    QTest::newRow("negative anode load")
        << "Ra"
        << "-4000"
        << "TurnsRatio" << FaultKind::InvalidArgument << 0
        << "Ra и К.П.Д. трансформатора не могут быть отрицательными";
    // Ri of -4000 cancels Ra of 4000, so the denominator of Reg is zero.
    QTest::newRow("Ri + Ra zero") << "Ri"
                                  << "-4000"
                                  << "Reg" << FaultKind::DivisionByZero << 3 << "";
    QTest::newRow("negative gain drop") << "GainDropDb"
                                        << "-3"
                                        << "FnM" << FaultKind::InvalidArgument << 4 << "";
    // A drop of 1e10 dB makes M2 about 10^(1e9). M2 has no control, so four controls are shown, as
    // in the row before.
    QTest::newRow("huge gain drop") << "GainDropDb"
                                    << "1e10"
                                    << "M2" << FaultKind::Overflow << 4 << "";
    // An empty drop gives M2 = 1 and FnM = 0, so L is the first step to divide by zero.
    QTest::newRow("no gain drop") << "GainDropDb"
                                  << ""
                                  << "L" << FaultKind::DivisionByZero << 4 << "";
    QTest::newRow("no frequency") << "Fn"
                                  << ""
                                  << "L" << FaultKind::DivisionByZero << 4 << "";
    // Far too high a frequency: L too small to show is said, not shown as 0.
    QTest::newRow("huge frequency") << "Fn"
                                    << "1e30"
                                    << "L" << FaultKind::Underflow << 4 << "исчезающе малой";
    // Ri = -r1 makes Reg and so L zero.
    QTest::newRow("L zero") << "Ri"
                            << "-500"
                            << "Vc" << FaultKind::DivisionByZero << 6 << "";
}

void TestTransformerDesign::faults()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, quantity);
    QFETCH(FaultKind, kind);
    QFETCH(int, shown);
    QFETCH(QString, advice);

    DesignState s;
    for (const auto& name : kResultFields)
        *resultField(s, name) = kUntouched;
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    screen[fieldNamed(field)] = text.toStdString();
    for (const Quantity result : kResultControls)
        screen[result] = "old";
    Steps steps(s, screen, '.');
    const auto fault = faultOf([&] { calculateTransformer(steps); });

    QVERIFY(fault);
    QCOMPARE(fault->kind(), kind);
    QCOMPARE(QString::fromUtf8(fault->name()), quantity);
    const QString given = QString::fromStdString(fault->advice());
    QVERIFY2(advice.isEmpty() ? given.isEmpty() : given.contains(advice), qPrintable(given));
    for (int i = 0; i < int(kResultControls.size()); ++i)
        QVERIFY2((screen[kResultControls[i]] != "old") == (i < shown),
            describe(kResultControls[i]).name);
    // Fields before the faulting quantity must have been written, while it and every later one
    // keep the sentinel. For example, "no gain drop" writes TurnsRatio through FnM, and L, Bm and
    // Vc stay at -12345.
    bool reached = false;
    for (const auto& name : kResultFields) {
        reached = reached || name == quantity.toStdString();
        QVERIFY2((*resultField(s, name) == kUntouched) == reached, name.c_str());
    }
    QVERIFY(allFinite(s));
}

void TestTransformerDesign::partialRoundings_data()
{
    QTest::addColumn<QString>("etaT");
    QTest::addColumn<QString>("ra");
    QTest::addColumn<QString>("rn");
    // 0.04472136 is sqrt(8 / 4000) and 0.04082483 is sqrt(5 / 3000). 0.8333334 is 5 × (0.25 / 1.5)
    // with the share rounded to float, and 0.99999994 is 8 × 0.125 disturbed by 0.8 not being
    // exact in float.
    QTest::addColumn<float>("turnsRatio"); // both compared exactly
    QTest::addColumn<float>("windingR2");
    // 5000 * 0.8f is 4000.00006 in double and exactly 4000 as a float.
    QTest::newRow("Ra etaT as float") << "0.8"
                                      << "5000"
                                      << "8" << 0.04472136f << 0.99999994f;
    // (1 - etaT) / (2 etaT) is rounded to float before it scales Rn.
    QTest::newRow("loss share as float") << "0.75"
                                         << "4000"
                                         << "5" << 0.04082483f << 0.8333334f;
}

void TestTransformerDesign::partialRoundings()
{
    QFETCH(QString, etaT);
    QFETCH(QString, ra);
    QFETCH(QString, rn);
    QFETCH(float, turnsRatio);
    QFETCH(float, windingR2);
    DesignState s;
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    screen[&S::EtaT] = etaT.toStdString();
    screen[&S::Ra] = ra.toStdString();
    screen[Extra::Rn] = rn.toStdString();
    Steps steps(s, screen, '.');
    calculateTransformer(steps);
    // Nine significant digits are enough to tell any two floats apart in the failure message.
    QVERIFY2(s.TurnsRatio == turnsRatio, qPrintable(QString::number(s.TurnsRatio, 'g', 9)));
    QVERIFY2(s.WindingR2 == windingR2, qPrintable(QString::number(s.WindingR2, 'g', 9)));
}

void TestTransformerDesign::zeroLoadResistanceIsNoFault()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    screen[Extra::Rn] = "";
    Steps steps(s, screen, '.');
    calculateTransformer(steps);
    // An empty Rn gives a zero ratio and secondary resistance without a fault, and L does not
    // depend on Rn, so it matches the worked example.
    QCOMPARE(s.TurnsRatio, 0.0f);
    QCOMPARE(s.WindingR2, 0.0f);
    QVERIFY(near(s.L, 11.92345));
    QCOMPARE(screen[&S::TurnsRatio], std::string("0"));
    QCOMPARE(screen[&S::Vc], std::string("84.3"));
}

void TestTransformerDesign::handOffSeparators_data()
{
    QTest::addColumn<char>("separator");
    QTest::newRow("comma locale") << ',';
    QTest::newRow("point locale") << '.';
}

void TestTransformerDesign::handOffSeparators()
{
    QFETCH(char, separator);
    // The handed-over fields get the user's separator, whichever was typed;
    // what the user types into the other fields is read as it stands.
    DesignState s;
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    screen[&S::EtaT] = "0,85";
    screen[&S::Pout] = "9.5";
    screen[&S::Ia0] = "52,5";
    screen[Extra::Rn] = "8,5";
    screen[&S::GainDropDb] = "3,5";
    Steps steps(s, screen, separator);
    calculateTransformer(steps);

    QCOMPARE(screen[&S::EtaT], withSeparator("0.85", separator));
    QCOMPARE(screen[&S::Pout], withSeparator("9.5", separator));
    QCOMPARE(screen[&S::Ia0], withSeparator("52.5", separator));
    QCOMPARE(s.EtaT, 0.85f);
    QCOMPARE(s.Pout, 9.5f);
    // The power after losses chooses the flux density (9.5 / 0.85 would be
    // in the next band).
    QCOMPARE(s.Bm, 5000.0f);
    QCOMPARE(s.Ia0, 52.5f);
    QCOMPARE(screen[Extra::Rn], std::string("8,5"));
    // A comma typed in any field reads as the point, the text left as typed.
    QCOMPARE(screen[&S::GainDropDb], std::string("3,5"));
    QCOMPARE(s.GainDropDb, 3.5f);
    // 3400 is Ra of 4000 times etaT of 0.85. Ia0 was typed here, so no field is reported as read
    // as zero.
    QVERIFY(near(s.TurnsRatio, std::sqrt(8.5 / 3400.0)));
    QVERIFY(screen.readAsZeroes.empty());

    // The fill factors are never rewritten, and read all the same.
    s.Sc = 6;
    screen[&S::KSteel] = "0,85";
    screen[&S::KCopper] = "0,4";
    leaveTransformer(steps);
    QCOMPARE(s.KSteel, 0.85f);
    QCOMPARE(s.KCopper, 0.4f);
    // The expected value is built from the product taken in double and then rounded to float, and
    // it is compared exactly.
    QCOMPARE(s.ScEff, float(6.0 * double(0.85f)));
    QCOMPARE(screen[&S::KSteel], std::string("0,85"));
}

void TestTransformerDesign::recalculateFaults()
{
    DesignState s;
    FakeScreen screen(ScreenId::Form5);
    typeExample(screen);
    Steps steps(s, screen, '.');
    calculateTransformer(steps);
    const float vc = s.Vc;

    // An empty Bm is stored as 0, Vc divides by it, and both Vc and its text keep their earlier
    // values.
    screen[&S::Bm] = "";
    auto fault = faultOf([&] { recalculateCoreVolume(steps); });
    QVERIFY(fault);
    QCOMPARE(fault->kind(), FaultKind::DivisionByZero);
    QCOMPARE(QString::fromUtf8(fault->name()), QString("Vc"));
    QCOMPARE(s.Bm, 0.0f);
    QCOMPARE(s.Vc, vc);
    QCOMPARE(screen[&S::Vc], std::string("84.3"));

    // Before any calculation FnM and L are still 0.
    DesignState fresh;
    FakeScreen untouched(ScreenId::Form5);
    untouched[&S::Bm] = "5000";
    Steps first(fresh, untouched, '.');
    fault = faultOf([&] { recalculateCoreVolume(first); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), QString("Vc"));
    QCOMPARE(fresh.Bm, 5000.0f);
    // The fault comes before Vc is shown, so the control was never written at all.
    QVERIFY(!untouched.has(&S::Vc));
}

void TestTransformerDesign::leaving()
{
    DesignState s;
    s.Sc = 6;
    FakeScreen screen(ScreenId::Form5);
    screen[&S::KSteel] = "0.9";
    screen[&S::KCopper] = "0.35";
    Steps steps(s, screen, ',');
    leaveTransformer(steps);
    QCOMPARE(s.KSteel, 0.9f);
    QCOMPARE(s.KCopper, 0.35f);
    // ScEff is Sc times KSteel: 6 × 0.9 = 5.4. Leaving reads the fill factors but writes no screen
    // text.
    QVERIFY(near(s.ScEff, 5.4));
    QVERIFY(screen.writes.empty());

    // No core measured: nothing faults, the cross-section is 0.
    s.Sc = 0;
    leaveTransformer(steps);
    QCOMPARE(s.ScEff, 0.0f);

    // 3e38 × 10 exceeds the largest float, so the product overflows. ScEff still reads the 0 left
    // by the previous call, which shows that no infinity was stored.
    s.Sc = 3e38f;
    screen[&S::KSteel] = "10";
    const auto fault = faultOf([&] { leaveTransformer(steps); });
    QVERIFY(fault);
    QCOMPARE(fault->kind(), FaultKind::Overflow);
    QCOMPARE(QString::fromUtf8(fault->name()), QString("ScEff"));
    QCOMPARE(s.ScEff, 0.0f);
}

ODNOTAKT_TEST(TestTransformerDesign, TestApp::None)
#include "test_transformer_design.moc"
