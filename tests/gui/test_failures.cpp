// SPDX-License-Identifier: GPL-3.0-or-later
// Failures at the screens: a fault stops a move before it is made, a move
// made without any calculation passes what the record holds, and a run with
// no visible window left ends.
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QAccessible>
#include <QAccessibleInterface>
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

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Visit)

namespace {

// Example values each calculation takes without a fault.
const Typed kLoadLine {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"},
    {&D::IaMin, "2"}, {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "14"}};
const Typed kTransformer {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"},
    {Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}, {&D::Ia0, "48"}};

// The example values, one of them replaced.
Typed with(Typed values, Quantity field, const QString& text)
{
    for (auto& [q, t] : values)
        if (q == field)
            t = text;
    return values;
}

QString accessibleDescription(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Description) : QString();
}

const QString kNotANumber = QStringLiteral("не число — читается как 0");

} // namespace

class TestFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void faultStopsTheMove_data();
    void faultStopsTheMove();
    void handOffWithoutCalculation_data();
    void handOffWithoutCalculation();
    void hidingTheLastVisibleScreenEndsTheRun_data();
    void hidingTheLastVisibleScreenEndsTheRun();
    void fieldsReadAsZeroAreTold_data();
    void fieldsReadAsZeroAreTold();
    void faultNamesTheFieldToMend_data();
    void faultNamesTheFieldToMend();
    void transformerFieldsTakeTheUsersSeparator();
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

void TestFailures::fieldsReadAsZeroAreTold_data()
{
    QTest::addColumn<int>("menuButton");
    QTest::addColumn<int>("screen");
    QTest::addColumn<Typed>("example");
    QTest::addColumn<Quantity>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("told");

    const int pentode = 2;
    const int transformer = 3;
    for (const char* text : {"", "abc", "-"})
        QTest::addRow("Iamax «%s»", text)
            << pentode << int(S::Form2) << kLoadLine << Quantity(&D::IaMax) << text << true;
    // A number with a unit after it is that number.
    QTest::newRow("Iamax with its unit")
        << pentode << int(S::Form2) << kLoadLine << Quantity(&D::IaMax) << "122mA" << false;
    for (const char* text : {"", "восемь"})
        QTest::addRow("Rn «%s»", text)
            << transformer << int(S::Form5) << kTransformer << Quantity(Extra::Rn) << text << true;
}

void TestFailures::fieldsReadAsZeroAreTold()
{
    QFETCH(int, menuButton);
    QFETCH(int, screen);
    QFETCH(Typed, example);
    QFETCH(Quantity, field);
    QFETCH(QString, text);
    QFETCH(bool, told);

    Driver d;
    d.click(S::Form1, qPrintable(QStringLiteral("Command%1").arg(menuButton)));
    const S id = S(screen);
    Screen& s = d.screen(id);
    const QSize declared = s.size();
    QWidget* edit = d.control(id, field);
    const QRect place = edit->geometry();
    const QString caption
        = QString::fromStdString(s.declaration().captionOf(s.declaration().bound(field)));
    // A fresh screen's empty fields are no fault till a calculation reads them.
    for (const QLineEdit* e : s.findChildren<QLineEdit*>())
        QVERIFY2(!Screen::markedNotANumber(e), qPrintable(e->objectName()));

    walk(d, {{id, with(example, field, text), "Command1"}});
    QVERIFY(d.messages.isEmpty());
    // The field: its frame, its tooltip, what a screen reader says; its place
    // and size as declared.
    QCOMPARE(Screen::markedNotANumber(edit), told);
    QCOMPARE(edit->toolTip() == kNotANumber, told);
    QCOMPARE(accessibleDescription(edit) == kNotANumber, told);
    QCOMPARE(edit->geometry(), place);
    // The note under the results, below the client area, which stays put.
    QCOMPARE(s.readAsZeroNote(),
        told ? QStringLiteral("Рассчитано с пустыми или нечисловыми полями, прочитанными как 0: ")
                + caption
             : QString());
    QCOMPARE(s.clientArea()->geometry().bottom() + 1, declared.height());
    QCOMPARE(s.height() > declared.height(), told);
    QCOMPARE(s.width(), declared.width());

    // Mended: the mark goes as the number is typed, the note with the next
    // calculation, and the window takes its declared size again.
    d.type(id, field, QStringLiteral("1,5"));
    QVERIFY(!Screen::markedNotANumber(edit));
    QVERIFY(accessibleDescription(edit).isEmpty());
    QVERIFY(edit->toolTip().isEmpty());
    d.click(id, "Command1");
    QVERIFY(d.messages.isEmpty());
    QVERIFY(s.readAsZeroNote().isEmpty());
    QCOMPARE(s.size(), declared);
}

void TestFailures::faultNamesTheFieldToMend_data()
{
    QTest::addColumn<Quantity>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("advice");
    QTest::newRow("negative Rn") << Quantity(Extra::Rn) << "-8"
                                 << "исправьте поле «Rn (Ohm)»";
    QTest::newRow("negative Ra") << Quantity(&D::Ra) << "-4000"
                                 << "Ra и К.П.Д. трансформатора не могут быть отрицательными";
}

void TestFailures::faultNamesTheFieldToMend()
{
    QFETCH(Quantity, field);
    QFETCH(QString, text);
    QFETCH(QString, advice);

    Driver d;
    walk(d, {{S::Form1, {}, "Command3"}, {S::Form5, with(kTransformer, field, text), "Command1"}});
    Driver::settle();
    QCOMPARE(d.messages.size(), 1);
    // What failed, then the field to mend.
    QVERIFY2(d.messages[0].contains(QStringLiteral("«Коэффициент трансформации»")),
        qPrintable(d.messages[0]));
    QVERIFY2(d.messages[0].contains(advice), qPrintable(d.messages[0]));
    QCOMPARE(d.text(S::Form5, field), text);
}

void TestFailures::transformerFieldsTakeTheUsersSeparator()
{
    // Typed or handed over, with a comma or a point: after «Рассчитать» the
    // user's separator, the number unchanged.
    Driver d;
    const QString sep(QChar(d.shell->decimalSeparator()));
    walk(d,
        {{S::Form1, {}, "Command3"},
            {S::Form5,
                with(
                    with(with(kTransformer, &D::EtaT, "0,8"), &D::Ra, "4999,942"), &D::Um, "200.5"),
                "Command1"}});
    QVERIFY(d.messages.isEmpty());
    QCOMPARE(d.text(S::Form5, &D::EtaT), "0" + sep + "8");
    QCOMPARE(d.text(S::Form5, &D::Ra), "4999" + sep + "942");
    QCOMPARE(d.text(S::Form5, &D::Um), "200" + sep + "5");
    QCOMPARE(d.shell->state().Ra, 4999.942f);
    QCOMPARE(d.shell->state().Um, 200.5f);
    // The fields the user alone fills stay as typed.
    d.type(S::Form5, Extra::Rn, QStringLiteral("8.5"));
    d.click(S::Form5, "Command1");
    QCOMPARE(d.text(S::Form5, Extra::Rn), QStringLiteral("8.5"));
}

ODNOTAKT_TEST(TestFailures, TestApp::Widgets)
#include "test_failures.moc"
