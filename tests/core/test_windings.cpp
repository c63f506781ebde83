// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "core/numbers.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/windings.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(FaultKind)

namespace {

bool near(float value, double expected, double tolerance = 1e-6)
{
    return std::fabs(value - expected) <= tolerance * std::fabs(expected);
}

// What the transformer and core screens leave for the winding screen.
DesignState designed()
{
    DesignState s;
    s.Um = 100;
    s.Ra = 5000;
    s.WindingR1 = 250;
    s.WindingR2 = 0.5f;
    s.TurnsRatio = 0.05f;
    s.FnM = 20;
    s.Bm = 8000;
    s.ScEff = 10;
    s.Lo = 20;
    s.Ia0 = 50;
    return s;
}

const std::vector<std::string> kLabels = {"Label5", "Label7", "Label9", "Label11", "Label13"};

} // namespace

class TestWindings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void typedTurnsStopAtComma();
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
    QTest::addColumn<char>("separator");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
}

void TestWindings::workedExample()
{
    QFETCH(char, separator);
    const auto local = [separator](std::string text) {
        for (char& c : text)
            if (c == '.')
                c = separator;
        return text;
    };

    DesignState s = designed();
    FakeScreen screen;
    Steps steps(s, screen, separator);
    loadWindings(steps);

    QCOMPARE(s.W1, 944.0625f);
    QCOMPARE(screen.texts["Label2"], std::string("10"));
    QCOMPARE(screen.texts["Text1"], std::string("944.1"));
    QVERIFY(near(s.W2, 47.203125));
    QVERIFY(near(s.D1, 0.130358, 1e-5));
    QVERIFY(near(s.D2, 0.651788, 1e-5));
    QVERIFY(near(s.Gap, 0.0377625));
    // Um 2.25e7 / (ScEff FnM W1), from the unrounded turns.
    QVERIFY(near(s.BmCheck, 100 * 2.25e7 / (10 * 20 * 944.0625)));
    QCOMPARE(screen.texts["Label5"], local("47.2"));
    QCOMPARE(screen.texts["Label7"], local("0.13"));
    QCOMPARE(screen.texts["Label9"], local("0.651"));
    QCOMPARE(screen.texts["Label11"], local("0.037"));
    QCOMPARE(screen.texts["Label13"], local("11916.6"));
    QCOMPARE(screen.writes,
        (std::vector<std::string> {
            "Label2", "Text1", "Text1", "Label5", "Label7", "Label9", "Label11", "Label13"}));
    // Only the record's own fields of this screen change.
    QCOMPARE(s.ScEff, 10.0f);
    QCOMPARE(s.Bm, 8000.0f);

    // Recalculating without an edit takes the rounded 944.1 from the field.
    const auto before = screen.texts;
    screen.writes.clear();
    recalculateWindings(steps);
    QCOMPARE(s.W1, 944.1f);
    QVERIFY(near(s.BmCheck, 100 * 2.25e7 / (10 * 20 * 944.1)));
    QCOMPARE(screen.texts["Label13"], local("11916.1"));
    for (const char* same : {"Label2", "Text1", "Label5", "Label7", "Label9", "Label11"})
        QCOMPARE(screen.texts[same], before.at(same));
    QCOMPARE(screen.writes, kLabels);
}

void TestWindings::typedTurnsStopAtComma()
{
    DesignState s = designed();
    FakeScreen screen;
    screen.texts["Text1"] = "944,1";
    Steps steps(s, screen, ',');
    recalculateWindings(steps);
    QCOMPARE(s.W1, 944.0f);
    QCOMPARE(screen.texts["Text1"], std::string("944,1"));
    QCOMPARE(screen.texts["Label13"], std::string("11917,4"));
}

void TestWindings::secondaryFromStoredTurns()
{
    // D2 uses W2 as stored: 0.05f * 900.4f rounded to float, not the double
    // product, which would give 0.63653755.
    DesignState s = designed();
    FakeScreen screen;
    screen.texts["Text1"] = "900.4";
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
    QTest::addColumn<int>("shown"); // labels set before the fault

    QTest::newRow("no turns") << "" << 250.0f << 0.5f << "BmCheck" << FaultKind::DivisionByZero
                              << 4;
    QTest::newRow("r1 zero") << "944" << 0.0f << 0.5f << "D1" << FaultKind::DivisionByZero << 1;
    QTest::newRow("r2 zero") << "944" << 250.0f << 0.0f << "D2" << FaultKind::DivisionByZero << 2;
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

    DesignState s = designed();
    s.WindingR1 = windingR1;
    s.WindingR2 = windingR2;
    FakeScreen screen;
    screen.texts["Text1"] = turns.toStdString();
    for (const auto& label : kLabels)
        screen.texts[label] = "old";
    Steps steps(s, screen, '.');
    const auto fault = faultOf([&] { recalculateWindings(steps); });

    QVERIFY(fault);
    QCOMPARE(fault->kind(), kind);
    QCOMPARE(QString::fromStdString(fault->quantity()), quantity);
    for (int i = 0; i < int(kLabels.size()); ++i)
        QVERIFY2((screen.texts[kLabels[i]] != "old") == (i < shown), kLabels[i].c_str());
    QCOMPARE(s.W1, turns.toFloat());
    if (turns.isEmpty()) {
        // Nothing stops the zero results before the flux density.
        for (float f : {s.W2, s.D1, s.D2, s.Gap})
            QCOMPARE(f, 0.0f);
        QCOMPARE(screen.texts["Label11"], std::string("0"));
    }
    if (turns == "-100")
        QCOMPARE(screen.texts["Label5"], std::string("-5"));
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
    DesignState s = designed();
    s.ScEff = 12.34f;
    if (zero == "ScEff")
        s.ScEff = 0;
    if (zero == "FnM")
        s.FnM = 0;
    if (zero == "Bm")
        s.Bm = 0;
    if (zero == "Ra")
        s.Ra = 0;
    s.W1 = 500;
    FakeScreen screen;
    Steps steps(s, screen, ',');
    const auto fault = faultOf([&] { loadWindings(steps); });

    QVERIFY(fault);
    QCOMPARE(fault->kind(), FaultKind::DivisionByZero);
    QCOMPARE(fault->quantity(), std::string("W1"));
    QCOMPARE(screen.texts["Label2"], std::string(zero == "ScEff" ? "0" : "12,3"));
    QCOMPARE(screen.writes, std::vector<std::string> {"Label2"});
    QCOMPARE(s.W1, 500.0f);
    QCOMPARE(s.W2, 0.0f);
}

void TestWindings::leavingWithoutCore()
{
    // "Дальше" straight after the electrical design, no core measured.
    DesignState s;
    FakeScreen transformer;
    transformer.texts = {{"Text1", "4"}, {"Text2", "0.75"}, {"Text3", "4000"}, {"Text4", "20000"},
        {"Text5", "8"}, {"Text6", "40"}, {"Text7", "3"}, {"Text8", "200"}, {"Text10", "0.9"}};
    Steps form5(s, transformer, ',');
    calculateTransformer(form5);
    leaveTransformer(form5);
    QCOMPARE(s.ScEff, 0.0f);

    FakeScreen windings;
    Steps form9(s, windings, ',');
    const auto fault = faultOf([&] { loadWindings(form9); });
    QVERIFY(fault);
    QCOMPARE(fault->quantity(), std::string("W1"));
    QCOMPARE(windings.texts["Label2"], std::string("0"));
    QVERIFY(!windings.has("Text1"));
    QCOMPARE(s.W1, 0.0f);
}

void TestWindings::wholeTransformer()
{
    // Electrical design, a measured shell core, fill factor, windings.
    DesignState s;
    FakeScreen transformer;
    transformer.texts
        = {{"Text1", "4"}, {"Text2", "0.75"}, {"Text3", "4000"}, {"Text4", "20000"}, {"Text5", "8"},
            {"Text6", "40"}, {"Text7", "3"}, {"Text8", "200"}, {"Text12", "50"}, {"Text10", "0.9"}};
    FakeScreen core;
    core.texts = {{"Text1", "20"}, {"Text2", "30"}, {"Text3", "10"}, {"Text4", "30"},
        {"Text5", "10"}, {"Text6", "1"}};
    FakeScreen windings;
    Steps form5(s, transformer, ',');
    Steps form7(s, core, ',');
    Steps form9(s, windings, ',');
    calculateTransformer(form5);
    calculateCore(form7, CoreKind::Shell);
    leaveTransformer(form5);
    loadWindings(form9);

    QVERIFY(near(s.ScEff, 5.4));
    QCOMPARE(windings.texts["Label2"], std::string("5,4"));
    // 1.59e7 Um (Ra - r1) / (FnM Bm ScEff Ra) with FnM 39.90514, Bm 5000.
    const double w1 = 1.59e7 * 200 * 3500 / (39.90514 * 5000 * 5.4 * 4000);
    QVERIFY(near(s.W1, w1, 1e-5));
    QVERIFY(near(s.W2, w1 * std::sqrt(8.0 / 3000.0), 1e-5));
    QVERIFY(near(s.D1, 0.015 * std::sqrt(13.3 * w1 / 500), 1e-5));
    QVERIFY(near(s.Gap, 50 * 8 * w1 / 1e7, 1e-5));
    QCOMPARE(windings.texts["Text1"].find(','), std::string::npos);
    QVERIFY(near(float(parseNumber(windings.texts["Text1"])), w1, 1e-4));
}

QTEST_APPLESS_MAIN(TestWindings)
#include "test_windings.moc"
