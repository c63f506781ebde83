// SPDX-License-Identifier: GPL-3.0-or-later
// Whole design roads through the screens, as a user walks them.
#include "core/numbers.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

using S = ScreenId;
using D = DesignState;

namespace {
// A decimal written the way this system's display rule writes it.
QString local(const Driver& d, const char* text)
{
    // Expected numbers are written with a point; each point is swapped for the shell's separator
    // so they match the display.
    return QString(text).replace('.', QChar(d.shell->decimalSeparator()));
}
// Formats a state value through the same formatNumber and separator the screens use, so the
// comparison does not depend on rounding done in the test.
QString shown(const Driver& d, float value)
{
    return QString::fromStdString(formatNumber(value, d.shell->decimalSeparator()));
}
void typeAll(const Driver& d, S form, Driver::Typed v)
{
    d.type(form, v);
}
// The same nine load-line values feed both the pentode screen Form2 and the triode screen Form10,
// so checkLoadLineLabels holds for both.
void typeLoadLine(const Driver& d, S form)
{
    typeAll(d, form,
        {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"},
            {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "14"}});
}
// These labels are the results of typeLoadLine's values. Ra 2916.7 equals (400 − 50) V over (122 −
// 2) mA, that is 350 / 0.120. Psupply is expected red.
void checkLoadLineLabels(const Driver& d, S form)
{
    QCOMPARE(d.text(form, &D::Ra), local(d, "2916.7"));
    QCOMPARE(d.text(form, &D::Kg), local(d, "12.7"));
    QCOMPARE(d.text(form, &D::Pout), QString("6"));
    QCOMPARE(d.text(form, &D::Psupply), local(d, "14.8"));
    QCOMPARE(d.text(form, &D::K2), local(d, "10.9"));
    QCOMPARE(d.text(form, &D::K3), local(d, "6.2"));
    QCOMPARE(d.text(form, &D::K4), local(d, "1.6"));
    QCOMPARE(d.colour(form, &D::Psupply), QColor(255, 0, 0));
}
// The core dimensions shared by the Form7 and Form8 core screens.
void typeShellCore(const Driver& d, S form)
{
    typeAll(d, form,
        {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
            {&D::BobbinThickness, "1"}});
}
} // namespace

class TestRoads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pentodeRoad();
    void triodeRoad();
    void transformerRoad();
    void windingFaultKeepsTransformerScreen();
    void loadLineFaultKeepsLabels();
};

void TestRoads::pentodeRoad()
{
    Driver d;
    // Command2 on Form1 starts the pentode road at Form2.
    d.click(S::Form1, "Command2");
    typeLoadLine(d, S::Form2);
    d.click(S::Form2, "Command1");
    checkLoadLineLabels(d, S::Form2);

    d.click(S::Form2, "Command2");
    typeAll(d, S::Form3,
        {{&D::IeMax, "35"}, {&D::Ie0, "5"}, {&D::IeMin, "1"}, {&D::PeMax, "3.1"}, {&D::Ue, "275"},
            {&D::Uc0, "7.5"}});
    d.click(S::Form3, "Command1");
    // Psupply on Form2 and Pe here are both expected red for these values.
    QCOMPARE(d.text(S::Form3, &D::IeAvg), local(d, "11.5"));
    QCOMPARE(d.text(S::Form3, &D::Pe), local(d, "3.2"));
    QCOMPARE(d.colour(S::Form3, &D::Pe), QColor(255, 0, 0));
    QVERIFY(!d.text(S::Form3, &D::StageEfficiency).isEmpty());
    QVERIFY(!d.text(S::Form3, &D::PRk).isEmpty());

    // Back to the load line: typed values and stale results are as left.
    d.type(S::Form2, &D::PaMax, "20");
    d.click(S::Form3, "Command2");
    QCOMPARE(d.text(S::Form2, &D::PaMax), QString("20"));
    checkLoadLineLabels(d, S::Form2);
    d.click(S::Form2, "Command2");
    QCOMPARE(d.text(S::Form3, &D::IeAvg), local(d, "11.5"));

    d.click(S::Form3, "Command3");
    typeAll(
        d, S::Form4, {{&D::RiI1, "42"}, {&D::RiI2, "46"}, {&D::RiU1, "200"}, {&D::RiU2, "350"}});
    d.click(S::Form4, "Command1");
    // 37500 equals (350 − 200) V over (46 − 42) mA, that is 150 / 0.004.
    QCOMPARE(d.text(S::Form4, &D::Ri), QString("37500"));

    d.click(S::Form4, "Command2");
    // Command2 closes Form4 and carries the pentode results into Form5.
    QVERIFY(!d.visible(S::Form4) && d.visible(S::Form5));
    const DesignState& st = d.shell->state();
    QCOMPARE(d.text(S::Form5, &D::EtaT), local(d, "0.8"));
    QCOMPARE(d.text(S::Form5, &D::Pout), shown(d, st.Pout));
    // Form5 shows Ra to three decimals where Form2 showed one.
    QCOMPARE(d.text(S::Form5, &D::Ra), local(d, "2916.667"));
    QCOMPARE(d.text(S::Form5, &D::Ri), QString("37500"));
    QCOMPARE(d.text(S::Form5, &D::Um), local(d, "186.7"));
    QCOMPARE(d.text(S::Form5, &D::Ia0), QString("48"));

    // Extra::Rn is a Form5 field addressed through Extra rather than a DesignState member.
    typeAll(d, S::Form5, {{Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}});
    d.click(S::Form5, "Command1");
    QVERIFY(d.messages.isEmpty());
    // The program's own separator stays through the replacement, and reads.
    QCOMPARE(d.text(S::Form5, &D::EtaT), local(d, "0.8"));
    // st is a reference to the live state, so it shows the values Command1 just read back from the
    // fields.
    QCOMPARE(st.EtaT, 0.8f);
    QCOMPARE(st.Um, 186.7f);
    QCOMPARE(d.text(S::Form5, &D::Bm), QString("5000"));

    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    typeShellCore(d, S::Form7);
    d.click(S::Form7, "Command1");
    // Sc is read from Form7 after the shell-core dimensions; Form5 then takes KSteel before the
    // winding screen.
    QCOMPARE(d.text(S::Form7, &D::Sc), QString("6"));
    d.click(S::Form7, "Command2");
    typeAll(d, S::Form5, {{&D::KSteel, "0.9"}, {&D::KCopper, "0.3"}});
    d.click(S::Form5, "Command4");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9) && !d.visible(S::Form5));
    // ScEff 5.4 is Sc 6 times KSteel 0.9. The triode road's KSteel of 1 gives 6.
    QCOMPARE(d.text(S::Form9, &D::ScEff), local(d, "5.4"));
    // The turns carry the user's separator, as every result does.
    const QChar foreign = QLatin1Char(d.shell->decimalSeparator() == ',' ? '.' : ',');
    QVERIFY(!d.text(S::Form9, &D::W1).contains(foreign));
    // The field shows W1 to tenths (a hundredths 5 rounds down); W1 keeps every digit.
    QVERIFY(qAbs(parseTyped(d.text(S::Form9, &D::W1).toStdString()) - st.W1) < 0.1);
    QVERIFY(!d.text(S::Form9, &D::BmCheck).isEmpty());
}

void TestRoads::triodeRoad()
{
    Driver d;
    // Command1 on Form1 starts the triode road at Form10.
    d.click(S::Form1, "Command1");
    typeLoadLine(d, S::Form10);
    d.click(S::Form10, "Command1");
    checkLoadLineLabels(d, S::Form10);
    d.click(S::Form10, "Command2");
    typeAll(d, S::Form11,
        {{&D::RiI1, "24"}, {&D::RiI2, "84"}, {&D::RiU1, "225"}, {&D::RiU2, "330"},
            {&D::Uc0, "11.25"}});
    d.click(S::Form11, "Command1");
    // 1750 equals (330 − 225) V over (84 − 24) mA, that is 105 / 0.060.
    QCOMPARE(d.text(S::Form11, &D::Ri), QString("1750"));
    QVERIFY(!d.text(S::Form11, &D::StageEfficiency).isEmpty());

    // Command3 returns to Form10, and going forward again must keep Ri.
    d.click(S::Form11, "Command3");
    QVERIFY(d.visible(S::Form10));
    d.click(S::Form10, "Command2");
    QCOMPARE(d.text(S::Form11, &D::Ri), QString("1750"));

    d.click(S::Form11, "Command2");
    QVERIFY(d.visible(S::Form5) && !d.visible(S::Form11));
    QCOMPARE(d.text(S::Form5, &D::Ri), QString("1750"));
    QCOMPARE(d.text(S::Form5, &D::Ia0), QString()); // the triode hand-off leaves it
    // Ia0 is typed by hand because the triode hand-off leaves it empty.
    typeAll(
        d, S::Form5, {{Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Ia0, "48"}});
    d.click(S::Form5, "Command1");
    d.click(S::Form5, "Command2");
    // Command2 on Form6 leads to the Form8 core screen instead of Form7.
    d.click(S::Form6, "Command2");
    typeShellCore(d, S::Form8);
    d.click(S::Form8, "Command1");
    QCOMPARE(d.text(S::Form8, &D::Lc), local(d, "19.4"));
    d.click(S::Form8, "Command2");
    d.type(S::Form5, &D::KSteel, "1");
    d.click(S::Form5, "Command4");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9));
    QCOMPARE(d.text(S::Form9, &D::ScEff), QString("6"));
}

void TestRoads::transformerRoad()
{
    Driver d;
    // Command3 on Form1 goes straight to Form5, so every input the tube screens would supply is
    // typed here.
    d.click(S::Form1, "Command3");
    typeAll(d, S::Form5,
        {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"}, {Extra::Rn, "8"},
            {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}});
    d.click(S::Form5, "Command1");
    QCOMPARE(d.text(S::Form5, &D::TurnsRatio), local(d, "0.051"));
    QCOMPARE(d.text(S::Form5, &D::WindingR1), QString("500"));
    QCOMPARE(d.text(S::Form5, &D::WindingR2), local(d, "1.333"));
    QCOMPARE(d.text(S::Form5, &D::L), local(d, "11.9"));
    QCOMPARE(d.text(S::Form5, &D::Bm), QString("5000"));
    QCOMPARE(d.text(S::Form5, &D::Vc), local(d, "84.3"));
    // Raising Bm from 5000 to 6000 and recomputing with Command3 lowers Vc from 84.3 to 58.5.
    d.type(S::Form5, &D::Bm, "6000");
    d.click(S::Form5, "Command3");
    QCOMPARE(d.text(S::Form5, &D::Vc), local(d, "58.5"));

    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    typeShellCore(d, S::Form7);
    d.click(S::Form7, "Command1");
    QCOMPARE(d.text(S::Form7, &D::Lc), local(d, "11.1"));
    QCOMPARE(d.text(S::Form7, Extra::CoreVolume), local(d, "66.7"));
    QCOMPARE(d.text(S::Form7, &D::Lo), local(d, "13.3"));
    d.click(S::Form7, "Command2");
    QVERIFY(d.visible(S::Form5) && !d.visible(S::Form7));

    d.type(S::Form5, &D::KSteel, "0.9");
    d.click(S::Form5, "Command4");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9) && !d.visible(S::Form5));
    QCOMPARE(d.text(S::Form9, &D::ScEff), local(d, "5.4"));
    d.type(S::Form9, &D::W1, "944,1"); // the comma reads as the point
    d.click(S::Form9, "Command1");
    QCOMPARE(d.shell->state().W1, 944.1f);
    // The field keeps the user's comma text after reading it as 944.1.
    QCOMPARE(d.text(S::Form9, &D::W1), QString("944,1"));
}

void TestRoads::windingFaultKeepsTransformerScreen()
{
    Driver d;
    d.click(S::Form1, "Command3");
    typeAll(d, S::Form5,
        {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"}, {Extra::Rn, "8"},
            {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}, {&D::KSteel, "0,9"}});
    d.click(S::Form5, "Command1");
    // No core measured: ScEff is 0, and the message says to measure one.
    d.click(S::Form5, "Command4");
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].contains("число витков первичной обмотки"));
    QVERIFY(d.messages[0].contains("Сначала определите параметры сердечника"));
    // settle lets any window closed or deleted by the failure go away before find checks that
    // Form9 was never made.
    Driver::settle();
    QVERIFY(!d.find(S::Form9));
    QVERIFY(d.visible(S::Form5));
    QCOMPARE(d.text(S::Form5, &D::KSteel), QString("0,9"));
    QCOMPARE(d.text(S::Form5, Extra::Rn), QString("8"));

    // Measure a core, then the winding screen is made afresh and loads.
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    typeShellCore(d, S::Form7);
    d.click(S::Form7, "Command1");
    d.click(S::Form7, "Command2");
    // KSteel is retyped with a point before the retry.
    d.type(S::Form5, &D::KSteel, "0.9");
    d.click(S::Form5, "Command4");
    // The count stays at 1, so the retry raises no new message.
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.visible(S::Form9) && !d.visible(S::Form5));
    QVERIFY(!d.text(S::Form9, &D::W1).isEmpty());
    QVERIFY(!d.text(S::Form9, &D::BmCheck).isEmpty());
}

void TestRoads::loadLineFaultKeepsLabels()
{
    Driver d;
    d.click(S::Form1, "Command2");
    typeLoadLine(d, S::Form2);
    d.click(S::Form2, "Command1");
    // Im1 = 0 with a finite Ra: Ra is shown, the rest keep their texts.
    typeAll(d, S::Form2, {{&D::IaMax, "60"}, {&D::I1, "20"}, {&D::I2, "60"}, {&D::IaMin, "20"}});
    d.click(S::Form2, "Command1");
    QCOMPARE(d.messages.size(), 1);
    // The new Ra is still shown: (400 − 50) V over (60 − 20) mA is 350 / 0.040, which gives 8750.
    // The other labels keep their earlier texts.
    QCOMPARE(d.text(S::Form2, &D::Ra), local(d, "8750"));
    QCOMPARE(d.text(S::Form2, &D::Kg), local(d, "12.7"));
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(255, 0, 0));
    // Every field empty: 0/0 at Ra, no label changes.
    for (const Member f :
        {&D::IaMax, &D::I1, &D::Ia0, &D::I2, &D::IaMin, &D::UaMin, &D::Ua0, &D::UaMax, &D::PaMax})
        d.type(S::Form2, f, "");
    d.click(S::Form2, "Command1");
    // The second message reports an invalid argument, and Ra keeps 8750 from the previous run.
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages[1].contains("недопустимый аргумент"));
    QCOMPARE(d.text(S::Form2, &D::Ra), local(d, "8750"));
    QVERIFY(d.visible(S::Form2));
}

// Registers the suite to run in a widgets application.
ODNOTAKT_TEST(TestRoads, TestApp::Widgets)
#include "test_roads.moc"
