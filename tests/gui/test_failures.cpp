// SPDX-License-Identifier: GPL-3.0-or-later
// Failures at the screens: a fault stops a move before it is made, a move
// made without any calculation passes what the record holds, and a run with
// no visible window left ends.
#include "support/gui_driver.h"

#include <QTest>

#include <QSignalSpy>

using S = ScreenId;
using D = DesignState;

namespace {

using Typed = QList<QPair<Quantity, QString>>;

struct Visit {
    S screen;
    Typed fields;
    const char* button;
};

void walk(const Driver& d, const QList<Visit>& visits)
{
    for (const Visit& v : visits) {
        for (const auto& [field, text] : v.fields)
            d.type(v.screen, field, text);
        d.click(v.screen, v.button);
    }
}

} // namespace

Q_DECLARE_METATYPE(Visit)

class TestFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void faultStopsTheMove_data();
    void faultStopsTheMove();
    void handOffWithoutCalculation_data();
    void handOffWithoutCalculation();
    void hidingTheLastVisibleScreenEndsTheRun_data();
    void hidingTheLastVisibleScreenEndsTheRun();
};

void TestFailures::faultStopsTheMove_data()
{
    QTest::addColumn<QList<Visit>>("road"); // up to the screen that moves
    QTest::addColumn<Visit>("move");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("quantity");

    // Ri = 1e37 Ohm is stored, but its hundredfold, formed by the rounding to
    // tenths, leaves the float range: the hand-off faults writing Text4.
    const Typed hugeRi {{&D::RiI1, "0"}, {&D::RiI2, "1"}, {&D::RiU1, "0"}, {&D::RiU2, "1e34"}};
    QTest::newRow("pentode hand-off") << QList<Visit> {{S::Form1, {}, "Command2"},
        {S::Form2, {}, "Command2"}, {S::Form3, {}, "Command3"}, {S::Form4, hugeRi, "Command1"}}
                                      << Visit {S::Form4, {}, "Command2"} << int(S::Form5) << "Ri";
    QTest::newRow("triode hand-off") << QList<Visit> {{S::Form1, {}, "Command1"},
        {S::Form10, {}, "Command2"}, {S::Form11, hugeRi, "Command1"}}
                                     << Visit {S::Form11, {}, "Command2"} << int(S::Form5) << "Ri";
    // A measured core times a steel fill factor beyond the float range.
    QTest::newRow("leaving the transformer screen") << QList<Visit> {{S::Form1, {}, "Command3"},
        {S::Form5, {}, "Command2"}, {S::Form6, {}, "Command1"},
        {S::Form7,
            {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
                {&D::BobbinThickness, "1"}},
            "Command1"},
        {S::Form7, {}, "Command2"}} << Visit {S::Form5, {{&D::KSteel, "1e38"}}, "Command4"}
                                                    << int(S::Form9) << "сечение стали сердечника";
}

void TestFailures::faultStopsTheMove()
{
    QFETCH(QList<Visit>, road);
    QFETCH(Visit, move);
    QFETCH(int, target);
    QFETCH(QString, quantity);

    Driver d;
    walk(d, road);
    const qsizetype before = d.messages.size();
    walk(d, {move});
    Driver::settle();

    QCOMPARE(d.messages.size(), before + 1);
    QVERIFY(d.messages.last().contains("переполнение"));
    QVERIFY(d.messages.last().contains(quantity));
    QVERIFY(d.visible(move.screen));
    QVERIFY(!d.visible(ScreenId(target)));
    QVERIFY(!d.shell->ended());
    for (const auto& [field, text] : move.fields)
        QCOMPARE(d.text(move.screen, field), text);
}

void TestFailures::handOffWithoutCalculation_data()
{
    QTest::addColumn<QList<Visit>>("road");
    QTest::addColumn<QString>("ia0"); // Text12 of Form5 afterwards

    QTest::newRow("pentode") << QList<Visit> {{S::Form1, {}, "Command2"},
        {S::Form2, {}, "Command2"}, {S::Form3, {}, "Command3"}, {S::Form4, {}, "Command2"}}
                             << "0";
    QTest::newRow("triode") << QList<Visit> {{S::Form1, {}, "Command1"},
        {S::Form10, {}, "Command2"}, {S::Form11, {}, "Command2"}}
                            << "";
}

void TestFailures::handOffWithoutCalculation()
{
    QFETCH(QList<Visit>, road);
    QFETCH(QString, ia0);

    // No move checks anything: the zeros of the record are passed on, with
    // the efficiency of the lowest power band.
    Driver d;
    walk(d, road);
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form5));
    QCOMPARE(d.text(S::Form5, &D::EtaT), QString("0") + d.shell->decimalSeparator() + "8");
    for (const Member f : {&D::Pout, &D::Ra, &D::Ri, &D::Um})
        QCOMPARE(d.text(S::Form5, f), QString("0"));
    QCOMPARE(d.text(S::Form5, &D::Ia0), ia0);
    QCOMPARE(d.shell->state().Ri, 0.0f);
}

void TestFailures::hidingTheLastVisibleScreenEndsTheRun_data()
{
    QTest::addColumn<int>("chooser"); // Form6 button
    QTest::addColumn<int>("core");
    QTest::newRow("shell core") << 1 << int(S::Form7);
    QTest::newRow("core-type core") << 2 << int(S::Form8);
}

void TestFailures::hidingTheLastVisibleScreenEndsTheRun()
{
    QFETCH(int, chooser);
    QFETCH(int, core);

    // The transformer screen is closed under an open core screen, whose last
    // button then hides the only window left.
    Driver d;
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, chooser == 1 ? "Command1" : "Command2");
    QVERIFY(d.screen(S::Form5).close());
    Driver::settle();
    QVERIFY(!d.shell->ended());
    QSignalSpy ended(d.shell.get(), &Shell::runEnded);
    d.click(ScreenId(core), "Command2");
    Driver::settle();
    QCOMPARE(ended.count(), 1);
    for (int i = 1; i <= kScreenCount; ++i)
        QVERIFY(!d.find(ScreenId(i)));
}

QTEST_MAIN(TestFailures)
#include "test_failures.moc"
