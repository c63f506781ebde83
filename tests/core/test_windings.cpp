// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "core/numbers.h"
#include "support/designs.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/windings.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

// Registering FaultKind lets the fault kind travel through a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(FaultKind)

namespace {

using S = DesignState;

// The tolerance is relative to the expected value, so an expected 0 passes only on an exact 0.
// Otherwise 1e-6 of 47.203125 allows about 4.7e-5.
bool near(float value, double expected, double tolerance = 1e-6)
{
    return std::fabs(value - expected) <= tolerance * std::fabs(expected);
}

// The results of the turns, in the order they are shown.
const std::vector<Member> kResults = {&S::W2, &S::D1, &S::D2, &S::Gap, &S::BmCheck};

// The electrical design of the worked example, with the quiescent current.
void typeTransformer(FakeScreen& form5, const char* ia0)
{
    // The quiescent current is the one field the callers vary: empty when no core is measured,
    // "50" for the whole transformer. The other texts fix the electrical design.
    const std::pair<Quantity, const char*> fields[] {{&S::Pout, "4"}, {&S::EtaT, "0.75"},
        {&S::Ra, "4000"}, {&S::Ri, "20000"}, {Extra::Rn, "8"}, {&S::Fn, "40"},
        {&S::GainDropDb, "3"}, {&S::Um, "200"}, {&S::Ia0, ia0}, {&S::KSteel, "0.9"}};
    for (const auto& [field, text] : fields)
        form5[field] = text;
}

} // namespace

class TestWindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void typedTurnsWithComma();
    void secondaryFromStoredTurns();
    void computeFaults_data();
    void computeFaults();
    void loadFaults_data();
    void loadFaults();
    void leavingWithoutCore();
    void wholeTransformer();
};

void TestWindings::workedExample_data()
{
    // Each row runs the worked example once, with the point and then with the comma as the user's
    // separator.
    QTest::addColumn<char>("separator");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
}

void TestWindings::workedExample()
{
    QFETCH(char, separator);
    // This turns an expected text written with points into the row's separator. For example,
    // "944.1" becomes "944,1" in the comma row.
    const auto local = [separator](std::string text) {
        for (char& c : text)
            if (c == '.')
                c = separator;
        return text;
    };

    DesignState s = windingReadyDesign();
    FakeScreen screen(ScreenId::Form9);
    Steps steps(s, screen, separator);
    loadWindings(steps);

    // The stored turns stay unrounded at 944.0625, while the field shows them to one decimal as
    // 944.1.
    QCOMPARE(s.W1, 944.0625f);
    QCOMPARE(screen[&S::ScEff], std::string("10"));
    QCOMPARE(screen[&S::W1], local("944.1"));
    // W2 is W1 divided by 20 here: 944.0625 / 20 = 47.203125 exactly.
    QVERIFY(near(s.W2, 47.203125));
    QVERIFY(near(s.D1, 0.130358, 1e-5));
    QVERIFY(near(s.D2, 0.651788, 1e-5));
    QVERIFY(near(s.Gap, 0.0377625));
    // Um 2.25e7 / (ScEff FnM W1), from the unrounded turns.
    QVERIFY(near(s.BmCheck, 100 * 2.25e7 / (10 * 20 * 944.0625)));
    // The results keep fewer digits than they hold. D2 0.651788 shows as 0.651 and Gap 0.0377625
    // as 0.037, while W1 944.0625 shows as 944.1.
    QCOMPARE(screen[&S::W2], local("47.2"));
    QCOMPARE(screen[&S::D1], local("0.13"));
    QCOMPARE(screen[&S::D2], local("0.651"));
    QCOMPARE(screen[&S::Gap], local("0.037"));
    // Traced: 2.25e9 / (200 × 944.0625) = 2.25e9 / 188812.5 ≈ 11916.63, shown as 11916.6.
    QCOMPARE(screen[&S::BmCheck], local("11916.6"));
    // The writes are recorded in order. ScEff is written first and W1 twice before the five
    // results.
    QCOMPARE(screen.writes,
        (std::vector<std::string> {"ScEff", "W1", "W1", "W2", "D1", "D2", "Gap", "BmCheck"}));
    // Only the record's own fields of this screen change.
    QCOMPARE(s.ScEff, 10.0f);
    // Bm, which comes from the earlier design, is read here and stays at 8000.
    QCOMPARE(s.Bm, 8000.0f);

    // Recalculating without an edit takes the rounded 944.1 from the field.
    const auto before = screen.all();
    screen.writes.clear();
    recalculateWindings(steps);
    // The turns are now parsed from the field text, not kept as the stored 944.0625.
    QCOMPARE(s.W1, 944.1f);
    QVERIFY(near(s.BmCheck, 100 * 2.25e7 / (10 * 20 * 944.1)));
    // Traced: 2.25e9 / (200 × 944.1) = 2.25e9 / 188820 ≈ 11916.1.
    QCOMPARE(screen[&S::BmCheck], local("11916.1"));
    for (const Member same : {&S::ScEff, &S::W1, &S::W2, &S::D1, &S::D2, &S::Gap})
        QCOMPARE(screen[same], before.at(describe(same).name));
    // The five results are written again even where their text comes out the same. ScEff and W1
    // are not written at all.
    QCOMPARE(screen.writes, (std::vector<std::string> {"W2", "D1", "D2", "Gap", "BmCheck"}));
}

void TestWindings::typedTurnsWithComma()
{
    // The comma reads as the point; the typed text stays as it is.
    DesignState s = windingReadyDesign();
    FakeScreen screen(ScreenId::Form9);
    screen[&S::W1] = "944,1";
    Steps steps(s, screen, ',');
    recalculateWindings(steps);
    QCOMPARE(s.W1, 944.1f);
    QCOMPARE(screen[&S::W1], std::string("944,1"));
    QCOMPARE(screen[&S::BmCheck], std::string("11916,1"));
}

void TestWindings::secondaryFromStoredTurns()
{
    // D2 uses W2 as stored: 0.05f * 900.4f rounded to float, not the double
    // product, which would give 0.63653755.
    DesignState s = windingReadyDesign();
    FakeScreen screen(ScreenId::Form9);
    // With 900.4 turns, W2 is stored as the float 0.05f × 900.4f before D2 is taken from it.
    screen[&S::W1] = "900.4";
    Steps steps(s, screen, '.');
    recalculateWindings(steps);
    QVERIFY2(s.D2 == 0.6365375f, qPrintable(QString::number(s.D2, 'g', 9)));
}

void TestWindings::computeFaults_data()
{
    QTest::addColumn<QString>("turns");
    QTest::addColumn<float>("windingR1");
    QTest::addColumn<float>("windingR2");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<FaultKind>("kind");
    // This counts the results of kResults, taken in order, that are written before the fault stops
    // the calculation.
    QTest::addColumn<int>("shown"); // labels set before the fault

    // An empty turns field reads as 0. W2, D1, D2 and Gap come out 0 and are shown, and the flux
    // density is the first division that fails.
    QTest::newRow("no turns") << "" << 250.0f << 0.5f << "BmCheck" << FaultKind::DivisionByZero
                              << 4;
    // A zero r1 stops the calculation at D1, so only W2 has been shown.
    QTest::newRow("r1 zero") << "944" << 0.0f << 0.5f << "D1" << FaultKind::DivisionByZero << 1;
    // A zero r2 stops the calculation at D2, after W2 and D1 are shown.
    QTest::newRow("r2 zero") << "944" << 250.0f << 0.0f << "D2" << FaultKind::DivisionByZero << 2;
    // Negative turns pass through W2 (-100 / 20 = -5) and are refused at D1.
    QTest::newRow("negative turns")
        << "-100" << 250.0f << 0.5f << "D1" << FaultKind::InvalidArgument << 1;
}

void TestWindings::computeFaults()
{
    QFETCH(QString, turns);
    QFETCH(float, windingR1);
    QFETCH(float, windingR2);
    QFETCH(QString, quantity);
    QFETCH(FaultKind, kind);
    QFETCH(int, shown);

    DesignState s = windingReadyDesign();
    s.WindingR1 = windingR1;
    s.WindingR2 = windingR2;
    FakeScreen screen(ScreenId::Form9);
    screen[&S::W1] = turns.toStdString();
    // Every result starts as "old" so the test can tell which ones were written before the fault.
    for (const Member result : kResults)
        screen[result] = "old";
    Steps steps(s, screen, '.');
    const auto fault = faultOf([&] { recalculateWindings(steps); });

    QVERIFY(fault);
    QCOMPARE(fault->kind(), kind);
    QCOMPARE(QString::fromUtf8(fault->name()), quantity);
    // Result i must have changed exactly when i < shown. For "r2 zero" (shown 2), W2 and D1 are
    // new, while D2, Gap and BmCheck stay "old".
    for (int i = 0; i < int(kResults.size()); ++i)
        QVERIFY2((screen[kResults[size_t(i)]] != "old") == (i < shown),
            describe(kResults[size_t(i)]).name);
    // The turns are stored from the field even when the calculation fails. The empty text gives 0,
    // since QString::toFloat returns 0 on unreadable text.
    QCOMPARE(s.W1, turns.toFloat());
    if (turns.isEmpty()) {
        // Nothing stops the zero results before the flux density.
        for (float f : {s.W2, s.D1, s.D2, s.Gap})
            QCOMPARE(f, 0.0f);
        QCOMPARE(screen[&S::Gap], std::string("0"));
    }
    if (turns == "-100")
        QCOMPARE(screen[&S::W2], std::string("-5"));
    // No row gets as far as storing the flux density, so BmCheck keeps its 0.
    QCOMPARE(s.BmCheck, 0.0f);
}

void TestWindings::loadFaults_data()
{
    QTest::addColumn<QString>("zero");
    QTest::newRow("no core measured") << "ScEff";
    QTest::newRow("no transformer calculation") << "FnM";
    QTest::newRow("no flux density") << "Bm";
    QTest::newRow("no anode load") << "Ra";
}

void TestWindings::loadFaults()
{
    QFETCH(QString, zero);
    DesignState s = windingReadyDesign();
    // The value 12.34 makes the shown ScEff prove both the comma and the one decimal: "12,3".
    s.ScEff = 12.34f;
    if (zero == "ScEff")
        s.ScEff = 0;
    if (zero == "FnM")
        s.FnM = 0;
    if (zero == "Bm")
        s.Bm = 0;
    if (zero == "Ra")
        s.Ra = 0;
    // The stored turns are set beforehand so the test can check that a failed load leaves them at
    // 500.
    s.W1 = 500;
    FakeScreen screen(ScreenId::Form9);
    Steps steps(s, screen, ',');
    const auto fault = faultOf([&] { loadWindings(steps); });

    QVERIFY(fault);
    QCOMPARE(fault->kind(), FaultKind::DivisionByZero);
    QCOMPARE(QString::fromUtf8(fault->name()), QString("W1"));
    // ScEff is shown before the fault, so the user sees the 0 that caused it.
    QCOMPARE(screen[&S::ScEff], std::string(zero == "ScEff" ? "0" : "12,3"));
    QCOMPARE(screen.writes, std::vector<std::string> {"ScEff"});
    // The message says what to do first: measure the core, or calculate.
    QCOMPARE(QString::fromStdString(fault->advice()).contains("сердечника"), zero == "ScEff");
    QVERIFY(!fault->advice().empty());
    // W1 and W2 are left as they were: 500 and 0.
    QCOMPARE(s.W1, 500.0f);
    QCOMPARE(s.W2, 0.0f);
}

void TestWindings::leavingWithoutCore()
{
    // "Дальше" straight after the electrical design, no core measured.
    DesignState s;
    FakeScreen transformer(ScreenId::Form5);
    // The quiescent current is left empty here.
    typeTransformer(transformer, "");
    Steps form5(s, transformer, ',');
    calculateTransformer(form5);
    leaveTransformer(form5);
    // Leaving the transformer screen without a measured core leaves ScEff at 0, which loadWindings
    // then refuses.
    QCOMPARE(s.ScEff, 0.0f);

    FakeScreen windings(ScreenId::Form9);
    Steps form9(s, windings, ',');
    const auto fault = faultOf([&] { loadWindings(form9); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), QString("W1"));
    QCOMPARE(windings[&S::ScEff], std::string("0"));
    // The turns field is never written when loading fails.
    QVERIFY(!windings.has(&S::W1));
    QCOMPARE(s.W1, 0.0f);
}

void TestWindings::wholeTransformer()
{
    // Electrical design, a measured shell core, fill factor, windings.
    DesignState s;
    FakeScreen transformer(ScreenId::Form5);
    typeTransformer(transformer, "50");
    FakeScreen core(ScreenId::Form7);
    // These are the shell core's dimensions and bobbin thickness, typed on Form7 as texts.
    const std::pair<Member, const char*> shellCore[] {{&S::Y1, "20"}, {&S::Y2, "30"},
        {&S::Y3, "10"}, {&S::H, "30"}, {&S::B, "10"}, {&S::BobbinThickness, "1"}};
    for (const auto& [field, text] : shellCore)
        core[field] = text;
    FakeScreen windings(ScreenId::Form9);
    Steps form5(s, transformer, ',');
    Steps form7(s, core, ',');
    Steps form9(s, windings, ',');
    // The design screen, then the core screen, then leaving the design screen must all run before
    // the windings can load.
    calculateTransformer(form5);
    calculateCore(form7, CoreKind::Shell);
    leaveTransformer(form5);
    loadWindings(form9);

    QVERIFY(near(s.ScEff, 5.4));
    QCOMPARE(windings[&S::ScEff], std::string("5,4"));
    // 1.59e7 Um (Ra - r1) / (FnM Bm ScEff Ra) with FnM 39.90514, Bm 5000.
    const double w1 = 1.59e7 * 200 * 3500 / (39.90514 * 5000 * 5.4 * 4000);
    QVERIFY(near(s.W1, w1, 1e-5));
    QVERIFY(near(s.W2, w1 * std::sqrt(8.0 / 3000.0), 1e-5));
    QVERIFY(near(s.D1, 0.015 * std::sqrt(13.3 * w1 / 500), 1e-5));
    // With Ia0 50 and w1 ≈ 2582.5, the gap is about 50 × 8 × 2582.5 / 1e7 ≈ 0.103.
    QVERIFY(near(s.Gap, 50 * 8 * w1 / 1e7, 1e-5));
    // One separator, the user's, in the turns as in every result.
    QCOMPARE(windings[&S::W1].find('.'), std::string::npos);
    // The field holds w1 to one decimal. That is off by at most 0.05 in 2582.5, about 2e-5, within
    // the 1e-4 tolerance.
    QVERIFY(near(float(parseTyped(windings[&S::W1])), w1, 1e-4));
}

ODNOTAKT_TEST(TestWindings, TestApp::None)
#include "test_windings.moc"
