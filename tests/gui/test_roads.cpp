// SPDX-License-Identifier: GPL-3.0-or-later
// Whole design roads through the screens, as a user walks them.
#include "core/numbers.h"
#include "support/gui_driver.h"

using S = ScreenId;

namespace {
// A decimal written the way this system's display rule writes it.
QString local(const Driver& d, const char* text)
{
    return QString(text).replace('.', QChar(d.shell->decimalSeparator()));
}
QString shown(const Driver& d, float value)
{
    return QString::fromStdString(formatNumber(value, d.shell->decimalSeparator()));
}
void typeAll(const Driver& d, S form, std::initializer_list<std::pair<const char*, const char*>> v)
{
    for (const auto& [field, text] : v)
        d.type(form, field, text);
}
void typeLoadLine(const Driver& d, S form)
{
    typeAll(d, form,
        {{"Text1", "122"}, {"Text2", "86"}, {"Text3", "48"}, {"Text4", "14"}, {"Text5", "2"},
            {"Text6", "50"}, {"Text7", "275"}, {"Text8", "400"}, {"Text9", "14"}});
}
void checkLoadLineLabels(const Driver& d, S form)
{
    QCOMPARE(d.text(form, "Label11"), local(d, "2916.7"));
    QCOMPARE(d.text(form, "Label13"), local(d, "12.7"));
    QCOMPARE(d.text(form, "Label15"), QString("6"));
    QCOMPARE(d.text(form, "Label17"), local(d, "14.8"));
    QCOMPARE(d.text(form, "Label19"), local(d, "10.9"));
    QCOMPARE(d.text(form, "Label21"), local(d, "6.2"));
    QCOMPARE(d.text(form, "Label23"), local(d, "1.6"));
    QCOMPARE(d.colour(form, "Label17"), QColor(255, 0, 0));
}
void typeShellCore(const Driver& d, S form)
{
    typeAll(d, form,
        {{"Text1", "20"}, {"Text2", "30"}, {"Text3", "10"}, {"Text4", "30"}, {"Text5", "10"},
            {"Text6", "1"}});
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
    d.click(S::Form1, "Command2");
    typeLoadLine(d, S::Form2);
    d.click(S::Form2, "Command1");
    checkLoadLineLabels(d, S::Form2);

    d.click(S::Form2, "Command2");
    typeAll(d, S::Form3,
        {{"Text1", "35"}, {"Text2", "5"}, {"Text3", "1"}, {"Text4", "3.1"}, {"Text5", "275"},
            {"Text6", "7.5"}});
    d.click(S::Form3, "Command1");
    QCOMPARE(d.text(S::Form3, "Label6"), local(d, "11.5"));
    QCOMPARE(d.text(S::Form3, "Label8"), local(d, "3.2"));
    QCOMPARE(d.colour(S::Form3, "Label8"), QColor(255, 0, 0));
    QVERIFY(!d.text(S::Form3, "Label11").isEmpty());
    QVERIFY(!d.text(S::Form3, "Label16").isEmpty());

    // Back to the load line: typed values and stale results are as left.
    d.type(S::Form2, "Text9", "20");
    d.click(S::Form3, "Command2");
    QCOMPARE(d.text(S::Form2, "Text9"), QString("20"));
    checkLoadLineLabels(d, S::Form2);
    d.click(S::Form2, "Command2");
    QCOMPARE(d.text(S::Form3, "Label6"), local(d, "11.5"));

    d.click(S::Form3, "Command3");
    typeAll(d, S::Form4, {{"Text1", "42"}, {"Text2", "46"}, {"Text3", "200"}, {"Text4", "350"}});
    d.click(S::Form4, "Command1");
    QCOMPARE(d.text(S::Form4, "Label6"), QString("37500"));

    d.click(S::Form4, "Command2");
    QVERIFY(!d.visible(S::Form4) && d.visible(S::Form5));
    const DesignState& st = d.shell->state();
    QCOMPARE(d.text(S::Form5, "Text2"), local(d, "0.8"));
    QCOMPARE(d.text(S::Form5, "Text1"), shown(d, st.Pout));
    QCOMPARE(d.text(S::Form5, "Text3"), local(d, "2916.667"));
    QCOMPARE(d.text(S::Form5, "Text4"), QString("37500"));
    QCOMPARE(d.text(S::Form5, "Text8"), local(d, "186.7"));
    QCOMPARE(d.text(S::Form5, "Text12"), QString("48"));

    typeAll(d, S::Form5, {{"Text5", "8"}, {"Text6", "40"}, {"Text7", "3"}});
    d.click(S::Form5, "Command1");
    QVERIFY(d.messages.isEmpty());
    // The program's own commas are read back after the replacement.
    QCOMPARE(d.text(S::Form5, "Text2"), QString("0.8"));
    QCOMPARE(st.EtaT, 0.8f);
    QCOMPARE(st.Um, 186.7f);
    QCOMPARE(d.text(S::Form5, "Text9"), QString("5000"));

    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    typeShellCore(d, S::Form7);
    d.click(S::Form7, "Command1");
    QCOMPARE(d.text(S::Form7, "Label7"), QString("6"));
    d.click(S::Form7, "Command2");
    typeAll(d, S::Form5, {{"Text10", "0.9"}, {"Text11", "0.3"}});
    d.click(S::Form5, "Command4");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9) && !d.visible(S::Form5));
    QCOMPARE(d.text(S::Form9, "Label2"), local(d, "5.4"));
    QVERIFY(!d.text(S::Form9, "Text1").contains(','));
    // The field shows W1 to tenths (a hundredths 5 rounds down); W1 keeps every digit.
    QVERIFY(qAbs(parseNumber(d.text(S::Form9, "Text1").toStdString()) - st.W1) < 0.1);
    QVERIFY(!d.text(S::Form9, "Label13").isEmpty());
}

void TestRoads::triodeRoad()
{
    Driver d;
    d.click(S::Form1, "Command1");
    typeLoadLine(d, S::Form10);
    d.click(S::Form10, "Command1");
    checkLoadLineLabels(d, S::Form10);
    d.click(S::Form10, "Command2");
    typeAll(d, S::Form11,
        {{"Text1", "24"}, {"Text2", "84"}, {"Text3", "225"}, {"Text4", "330"}, {"Text6", "11.25"}});
    d.click(S::Form11, "Command1");
    QCOMPARE(d.text(S::Form11, "Label6"), QString("1750"));
    QVERIFY(!d.text(S::Form11, "Label11").isEmpty());

    d.click(S::Form11, "Command3");
    QVERIFY(d.visible(S::Form10));
    d.click(S::Form10, "Command2");
    QCOMPARE(d.text(S::Form11, "Label6"), QString("1750"));

    d.click(S::Form11, "Command2");
    QVERIFY(d.visible(S::Form5) && !d.visible(S::Form11));
    QCOMPARE(d.text(S::Form5, "Text4"), QString("1750"));
    QCOMPARE(d.text(S::Form5, "Text12"), QString()); // the triode hand-off leaves it
    typeAll(d, S::Form5, {{"Text5", "8"}, {"Text6", "40"}, {"Text7", "3"}, {"Text12", "48"}});
    d.click(S::Form5, "Command1");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command2");
    typeShellCore(d, S::Form8);
    d.click(S::Form8, "Command1");
    QCOMPARE(d.text(S::Form8, "Label9"), local(d, "19.4"));
    d.click(S::Form8, "Command2");
    d.type(S::Form5, "Text10", "1");
    d.click(S::Form5, "Command4");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9));
    QCOMPARE(d.text(S::Form9, "Label2"), QString("6"));
}

void TestRoads::transformerRoad()
{
    Driver d;
    d.click(S::Form1, "Command3");
    typeAll(d, S::Form5,
        {{"Text1", "4"}, {"Text2", "0.75"}, {"Text3", "4000"}, {"Text4", "20000"}, {"Text5", "8"},
            {"Text6", "40"}, {"Text7", "3"}, {"Text8", "200"}});
    d.click(S::Form5, "Command1");
    QCOMPARE(d.text(S::Form5, "Label8"), local(d, "0.051"));
    QCOMPARE(d.text(S::Form5, "Label10"), QString("500"));
    QCOMPARE(d.text(S::Form5, "Label12"), local(d, "1.333"));
    QCOMPARE(d.text(S::Form5, "Label17"), local(d, "11.9"));
    QCOMPARE(d.text(S::Form5, "Text9"), QString("5000"));
    QCOMPARE(d.text(S::Form5, "Label20"), local(d, "84.3"));
    d.type(S::Form5, "Text9", "6000");
    d.click(S::Form5, "Command3");
    QCOMPARE(d.text(S::Form5, "Label20"), local(d, "58.5"));

    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    typeShellCore(d, S::Form7);
    d.click(S::Form7, "Command1");
    QCOMPARE(d.text(S::Form7, "Label9"), local(d, "11.1"));
    QCOMPARE(d.text(S::Form7, "Label13"), local(d, "66.7"));
    QCOMPARE(d.text(S::Form7, "Label16"), local(d, "13.3"));
    d.click(S::Form7, "Command2");
    QVERIFY(d.visible(S::Form5) && !d.visible(S::Form7));

    d.type(S::Form5, "Text10", "0.9");
    d.click(S::Form5, "Command4");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9) && !d.visible(S::Form5));
    QCOMPARE(d.text(S::Form9, "Label2"), local(d, "5.4"));
    d.type(S::Form9, "Text1", "944,1"); // the comma cuts the typed number
    d.click(S::Form9, "Command1");
    QCOMPARE(d.shell->state().W1, 944.0f);
    QCOMPARE(d.text(S::Form9, "Text1"), QString("944,1"));
}

void TestRoads::windingFaultKeepsTransformerScreen()
{
    Driver d;
    d.click(S::Form1, "Command3");
    typeAll(d, S::Form5,
        {{"Text1", "4"}, {"Text2", "0.75"}, {"Text3", "4000"}, {"Text4", "20000"}, {"Text5", "8"},
            {"Text6", "40"}, {"Text7", "3"}, {"Text8", "200"}, {"Text10", "0,9"}});
    d.click(S::Form5, "Command1");
    // No core measured, and a comma-typed fill factor reads as 0: ScEff is 0.
    d.click(S::Form5, "Command4");
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].contains("W1"));
    Driver::settle();
    QVERIFY(!d.find(S::Form9));
    QVERIFY(d.visible(S::Form5));
    QCOMPARE(d.text(S::Form5, "Text10"), QString("0,9"));
    QCOMPARE(d.text(S::Form5, "Text5"), QString("8"));

    // Measure a core, then the winding screen is made afresh and loads.
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    typeShellCore(d, S::Form7);
    d.click(S::Form7, "Command1");
    d.click(S::Form7, "Command2");
    d.type(S::Form5, "Text10", "0.9");
    d.click(S::Form5, "Command4");
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.visible(S::Form9) && !d.visible(S::Form5));
    QVERIFY(!d.text(S::Form9, "Text1").isEmpty());
    QVERIFY(!d.text(S::Form9, "Label13").isEmpty());
}

void TestRoads::loadLineFaultKeepsLabels()
{
    Driver d;
    d.click(S::Form1, "Command2");
    typeLoadLine(d, S::Form2);
    d.click(S::Form2, "Command1");
    // Im1 = 0 with a finite Ra: Ra is shown, the rest keep their texts.
    typeAll(d, S::Form2, {{"Text1", "60"}, {"Text2", "20"}, {"Text4", "60"}, {"Text5", "20"}});
    d.click(S::Form2, "Command1");
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.text(S::Form2, "Label11"), local(d, "8750"));
    QCOMPARE(d.text(S::Form2, "Label13"), local(d, "12.7"));
    QCOMPARE(d.colour(S::Form2, "Label17"), QColor(255, 0, 0));
    // Every field empty: 0/0 at Ra, no label changes.
    for (const char* f :
        {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        d.type(S::Form2, f, "");
    d.click(S::Form2, "Command1");
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages[1].contains("недопустимый аргумент"));
    QCOMPARE(d.text(S::Form2, "Label11"), local(d, "8750"));
    QVERIFY(d.visible(S::Form2));
}

QTEST_MAIN(TestRoads)
#include "test_roads.moc"
