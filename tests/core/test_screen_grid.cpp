// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/fault.h"
#include "stage/calc/screen_grid.h"
#include "support/fake_screen.h"
#include "support/fault_capture.h"
#include "support/test_registry.h"

#include <QStringList>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(FaultKind)
Q_DECLARE_METATYPE(ScreenTexts::Colour)

namespace {

// Iэmax, Iэ0, Iэmin (mA), Pэmax (W), Uэ (V), |Uc0| (V).
const QStringList kExample {"35", "5", "1", "3.1", "275", "7.5"};

using S = DesignState;

void type(FakeScreen& screen, const QStringList& inputs)
{
    const Member fields[] {&S::IeMax, &S::Ie0, &S::IeMin, &S::PeMax, &S::Ue, &S::Uc0};
    for (int i = 0; i < inputs.size(); ++i)
        screen[fields[i]] = inputs[i].toStdString();
}

// What the load-line screen left: IaAvg 48 mA, Ua0 275 V, Pout 5 W.
DesignState afterLoadLine()
{
    DesignState s;
    s.IaAvg = 48;
    s.Ua0 = 275;
    s.Pout = 5;
    return s;
}

} // namespace

class TestScreenGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void example();
    void warningColour_data();
    void warningColour();
    void emptyFieldsAfterLoadLine();
    void faults_data();
    void faults();
};

void TestScreenGrid::example()
{
    DesignState s = afterLoadLine();
    FakeScreen screen(ScreenId::Form3);
    type(screen, kExample);
    Steps steps(s, screen, ',');
    calculateScreenGrid(steps);

    QCOMPARE(s.IeMax, 35.0f);
    QCOMPARE(s.Uc0, 7.5f);
    // The quiescent reading counts twice: 11.5, not the plain mean 13.67.
    QCOMPARE(s.IeAvg, 11.5f);
    QCOMPARE(s.Pe, 3.1625f);
    // 5 W / (13.2 W anode + 3.1625 W screen)
    QCOMPARE(s.StageEfficiency, 0.3055767f);
    QCOMPARE(s.Rk, 126.05042f);
    QCOMPARE(s.PRk, 0.44625f);
    QCOMPARE(screen[&S::IeAvg], std::string("11,5"));
    QCOMPARE(screen[&S::Pe], std::string("3,2"));
    QCOMPARE(screen[&S::StageEfficiency], std::string("0,305")); // floored, not 0,306
    QCOMPARE(screen[&S::Rk], std::string("126")); // 126.05: a 5 does not round up
    QCOMPARE(screen[&S::PRk], std::string("0,4"));
    QCOMPARE(screen.colour(&S::Pe), ScreenTexts::Colour::Red);
    QCOMPARE(
        screen.writes, (std::vector<std::string> {"IeAvg", "Pe", "StageEfficiency", "Rk", "PRk"}));
}

void TestScreenGrid::warningColour_data()
{
    QTest::addColumn<QString>("peMax");
    QTest::addColumn<ScreenTexts::Colour>("colour");
    QTest::newRow("below Pe") << "3.1" << ScreenTexts::Colour::Red;
    QTest::newRow("equal to the shown 3.2") << "3.2" << ScreenTexts::Colour::Black;
    QTest::newRow("equal to Pe") << "3.1625" << ScreenTexts::Colour::Black;
}

void TestScreenGrid::warningColour()
{
    QFETCH(QString, peMax);
    QFETCH(ScreenTexts::Colour, colour);

    DesignState s = afterLoadLine();
    FakeScreen screen(ScreenId::Form3);
    Steps steps(s, screen, '.');
    // Start from the opposite colour: a stale one never survives.
    screen.setColour(&S::Pe,
        colour == ScreenTexts::Colour::Red ? ScreenTexts::Colour::Black : ScreenTexts::Colour::Red);
    QStringList inputs = kExample;
    inputs[3] = peMax;
    type(screen, inputs);
    calculateScreenGrid(steps);
    QCOMPARE(screen[&S::Pe], std::string("3.2"));
    QCOMPARE(screen.colour(&S::Pe), colour);
}

void TestScreenGrid::emptyFieldsAfterLoadLine()
{
    DesignState s = afterLoadLine();
    FakeScreen screen(ScreenId::Form3);
    screen.setColour(&S::Pe, ScreenTexts::Colour::Red);
    Steps steps(s, screen, '.');
    calculateScreenGrid(steps);
    QCOMPARE(s.IeAvg, 0.0f);
    QCOMPARE(s.Pe, 0.0f);
    QCOMPARE(s.StageEfficiency, 0.37878788f); // 5 W / 13.2 W, anode alone
    QCOMPARE(s.Rk, 0.0f);
    QCOMPARE(s.PRk, 0.0f);
    QCOMPARE(screen.colour(&S::Pe), ScreenTexts::Colour::Black);
    QCOMPARE(screen[&S::StageEfficiency], std::string("0.378"));
    QCOMPARE(screen[&S::Rk], std::string("0"));
    QCOMPARE(screen[&S::PRk], std::string("0"));
}

void TestScreenGrid::faults_data()
{
    QTest::addColumn<float>("iaAvg");
    QTest::addColumn<float>("pout");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<FaultKind>("kind");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("advised");

    // The usual cause is known: the load line was not calculated.
    QTest::newRow("first visit, nothing calculated")
        << 0.0f << 0.0f << QStringList() << "StageEfficiency" << FaultKind::InvalidArgument
        << QStringList {"0", "0"} << true;
    // Negative screen readings are taken as typed.
    QTest::newRow("no cathode current")
        << 10.0f << 1.0f << QStringList {"-10", "-10", "-10", "1", "100", "5"} << "Rk"
        << FaultKind::DivisionByZero << QStringList {"-10", "-1", "0.571"} << false;
}

void TestScreenGrid::faults()
{
    QFETCH(float, iaAvg);
    QFETCH(float, pout);
    QFETCH(QStringList, inputs);
    QFETCH(QString, quantity);
    QFETCH(FaultKind, kind);
    QFETCH(QStringList, shown);
    QFETCH(bool, advised);

    DesignState s;
    s.IaAvg = iaAvg;
    s.Ua0 = iaAvg == 0 ? 0 : 275;
    s.Pout = pout;
    s.StageEfficiency = 0.25f;
    s.Rk = 100;
    s.PRk = 0.5f;
    FakeScreen screen(ScreenId::Form3);
    type(screen, inputs);
    Steps steps(s, screen, '.');

    const auto fault = faultOf([&] { calculateScreenGrid(steps); });
    QVERIFY(fault);
    QCOMPARE(QString::fromUtf8(fault->name()), quantity);
    QCOMPARE(fault->kind(), kind);
    QCOMPARE(!fault->advice().empty(), advised);

    // Results up to the faulting step are shown, the rest stay blank.
    const Member results[] {&S::IeAvg, &S::Pe, &S::StageEfficiency, &S::Rk, &S::PRk};
    QCOMPARE(int(screen.writes.size()), int(shown.size()));
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(QString::fromStdString(screen[results[i]]), shown[i]);
    // The faulting step and those after it store nothing.
    QCOMPARE(s.Rk, 100.0f);
    QCOMPARE(s.PRk, 0.5f);
    if (quantity == "StageEfficiency")
        QCOMPARE(s.StageEfficiency, 0.25f);
}

ODNOTAKT_TEST(TestScreenGrid, TestApp::None)
#include "test_screen_grid.moc"
