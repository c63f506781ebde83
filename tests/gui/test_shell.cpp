// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fault.h"
#include "support/designs.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

using S = ScreenId;
using D = DesignState;

// Each case builds its own Driver (two in backAndForthKeepsScreens) and works the screens through
// its click, type, visible and find, reading widgets directly only for geometry, fonts and focus.
class TestShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startShowsOnlyTheMenu();
    void menuPaths_data();
    void menuPaths();
    void menuButtonsIgnoreEnter();
    void backAndForthKeepsScreens();
    void coreChooserOverTransformer();
    void windowsFollowTheirDeclaration_data();
    void windowsFollowTheirDeclaration();
    void focusOrderFollowsDeclaration();
    void exitClosesHiddenScreensToo();
    void closeBoxDestroysOnlyThatScreen();
    void closingTheLastVisibleScreenEndsTheRun();
    void faultIsReportedOnceAndRunGoesOn();
};

void TestShell::startShowsOnlyTheMenu()
{
    Driver d;
    QVERIFY(d.visible(S::Form1));
    QCOMPARE(d.screen(S::Form1).windowTitle(), QString("Однотакт"));
    // The declared client area, under a menu bar that the window grows by.
    Screen& menu = d.screen(S::Form1);
    // 628×467 is Form1's declared client area; the window is taller by exactly the menu bar's
    // height, so the client area starts right below it at y equal to that height.
    QCOMPARE(menu.clientArea()->size(), QSize(628, 467));
    QCOMPARE(menu.size(), QSize(628, 467 + menu.menuBar()->height()));
    QCOMPARE(menu.clientArea()->y(), menu.menuBar()->height());
    // Screens 2 to kScreenCount must not exist at all at start, not just be hidden: find gives
    // null for each.
    for (int i = 2; i <= kScreenCount; ++i)
        QVERIFY(!d.find(ScreenId(i)));
}

void TestShell::menuPaths_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("target");
    // Each row pairs a Form1 button with the screen it opens: Command1 to Form10, Command2 to
    // Form2, Command3 to Form5.
    QTest::newRow("triode") << "Command1" << int(S::Form10);
    QTest::newRow("tetrode, pentode") << "Command2" << int(S::Form2);
    QTest::newRow("transformer") << "Command3" << int(S::Form5);
}

void TestShell::menuPaths()
{
    QFETCH(QString, button);
    QFETCH(int, target);
    Driver d;
    // The button name is turned into Latin-1 bytes because click takes the control's name as a C
    // string.
    d.click(S::Form1, button.toLatin1().constData());
    QVERIFY(!d.visible(S::Form1));
    QVERIFY(d.visible(ScreenId(target)));
    // The menu is never shown again, and nothing was handed over.
    if (target == int(S::Form5))
        for (const Member f : {&D::Pout, &D::EtaT, &D::Ra, &D::Ri, &D::Um, &D::Ia0})
            QVERIFY(d.text(S::Form5, f).isEmpty());
    // Whichever road is taken, the first move creates neither Form3 nor Form11.
    QVERIFY(!d.find(S::Form3) && !d.find(S::Form11));
}

void TestShell::menuButtonsIgnoreEnter()
{
    Driver d;
    auto* b = d.control(S::Form1, "Command2");
    b->setFocus();
    // Return and then Escape on the focused button must neither leave Form1 nor create Form2; the
    // check uses find, so even a hidden Form2 would fail it.
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Escape);
    QVERIFY(d.visible(S::Form1));
    QVERIFY(!d.find(S::Form2));
}

void TestShell::backAndForthKeepsScreens()
{
    Driver d;
    d.click(S::Form1, "Command2");
    // The pointer is kept so that coming back can be compared with it: Form2 must be the same
    // object, and that is why the typed 122 is still there.
    Screen* form2 = d.find(S::Form2);
    d.type(S::Form2, &D::IaMax, "122");
    d.click(S::Form2, "Command2");
    QVERIFY(!d.visible(S::Form2));
    QVERIFY(d.visible(S::Form3));
    d.type(S::Form3, &D::IeMax, "35");
    d.click(S::Form3, "Command2");
    QVERIFY(d.visible(S::Form2) && !d.visible(S::Form3));
    QCOMPARE(d.find(S::Form2), form2);
    QCOMPARE(d.text(S::Form2, &D::IaMax), QString("122"));
    // On Form2 Command2 goes forward and on Form3 it goes back; going forward again reaches the
    // Form3 that still holds 35.
    d.click(S::Form2, "Command2");
    QCOMPARE(d.text(S::Form3, &D::IeMax), QString("35"));

    // Triode path: Form10 <-> Form11 likewise.
    Driver t;
    t.click(S::Form1, "Command1");
    t.type(S::Form10, &D::Ia0, "48");
    t.click(S::Form10, "Command2");
    QVERIFY(t.visible(S::Form11) && !t.visible(S::Form10));
    // On Form11 the way back is Command3, not Command2 as on Form3.
    t.click(S::Form11, "Command3");
    QVERIFY(t.visible(S::Form10) && !t.visible(S::Form11));
    QCOMPARE(t.text(S::Form10, &D::Ia0), QString("48"));
}

void TestShell::coreChooserOverTransformer()
{
    Driver d;
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
    Screen* chooser = d.find(S::Form6);
    QVERIFY(d.visible(S::Form6) && d.visible(S::Form5));
    // A second Command2 on Form5 while the chooser is open must reuse that Form6 rather than make
    // another.
    d.click(S::Form5, "Command2");
    QCOMPARE(d.find(S::Form6), chooser);

    d.click(S::Form6, "Command1");
    // Form6's Command1 swaps the chooser for Form7, with Form5 still visible under it; Form7's
    // Command2 then returns to Form5 alone.
    QVERIFY(d.visible(S::Form7) && !d.visible(S::Form6) && d.visible(S::Form5));
    d.type(S::Form7, &D::Y1, "20");
    d.click(S::Form7, "Command2");
    QVERIFY(!d.visible(S::Form7) && d.visible(S::Form5));

    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    QCOMPARE(d.text(S::Form7, &D::Y1), QString("20"));

    d.click(S::Form5, "Command2");
    // Form6's Command2 leads to Form8 instead, whose Command2 likewise returns to Form5.
    d.click(S::Form6, "Command2");
    QVERIFY(d.visible(S::Form8) && !d.visible(S::Form6));
    d.click(S::Form8, "Command2");
    QVERIFY(!d.visible(S::Form8) && d.visible(S::Form5));
}

void TestShell::windowsFollowTheirDeclaration_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // Sizes are client areas, not windows; Form2 and Form10 share a title but differ by 5×20
    // pixels, and IaMax sits at y 8 on Form2 and y 16 on Form10.
    QTest::newRow("Form2") << "Command2" << int(S::Form2) << "ввод параметров" << QSize(757, 565);
    QTest::newRow("Form10") << "Command1" << int(S::Form10) << "ввод параметров" << QSize(752, 585);
    QTest::newRow("Form5") << "Command3" << int(S::Form5) << "расчёт трансформатора"
                           << QSize(604, 577);
}

void TestShell::windowsFollowTheirDeclaration()
{
    QFETCH(QString, button);
    QFETCH(int, form);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    Driver d;
    d.click(S::Form1, button.toLatin1().constData());
    Screen& s = d.screen(ScreenId(form));
    QCOMPARE(s.objectName(), QString("Form%1").arg(form));
    QCOMPARE(s.windowTitle(), title);
    QCOMPARE(s.clientArea()->size(), size);
    // Top-left placement: client area 4 px from the left, 30 px from the top.
    const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    // geometry() leaves out the window frame, so this is where the client area lands: 4 px right
    // and 30 px down from the corner of the primary screen's available area.
    QCOMPARE(s.geometry().topLeft(), origin + QPoint(4, 30));
    // Fields start empty, result labels blank, captions as declared.
    QCOMPARE(qobject_cast<QLineEdit*>(d.control(ScreenId(form), "Text1"))->text(), QString());
    // The Ra result, Label16, Image1 and IaMax checks apply only to Form2 and Form10.
    if (form != int(S::Form5)) {
        QCOMPARE(d.text(ScreenId(form), &D::Ra), QString());
        QCOMPARE(qobject_cast<QLabel*>(d.control(ScreenId(form), "Label16"))->text(),
            QString("Pпотр (W)"));
        QCOMPARE(d.control(ScreenId(form), "Image1")->size(), QSize(540, 432));
        QCOMPARE(d.control(ScreenId(form), &D::IaMax)->geometry(),
            form == int(S::Form2) ? QRect(688, 8, 57, 26) : QRect(688, 16, 57, 26));
    }
    const QFont f = d.control(ScreenId(form), "Text1")->font();
    QVERIFY(f.bold());
    QCOMPARE(f.pointSizeF(), 12.0);
}

void TestShell::focusOrderFollowsDeclaration()
{
    Driver d;
    d.click(S::Form1, "Command2");
    d.click(S::Form2, "Command2");
    Screen& s = d.screen(S::Form3);
    QStringList order;
    QWidget* w = s.control(&D::IeMax);
    // Starting from IeMax, which must be Text1, the loop records nine stops; each step walks the
    // focus chain, skipping widgets without Tab focus and the screen itself, so the list is the
    // Tab order.
    for (int i = 0; i < 9; ++i) {
        order << w->objectName();
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w == &s);
    }
    QCOMPARE(order,
        QStringList({"Text1", "Text2", "Text3", "Text4", "Command1", "Text5", "Command2", "Text6",
            "Command3"}));
}

void TestShell::exitClosesHiddenScreensToo()
{
    Driver d;
    // The seeded design lets the transformer road reach Form9 with no message, leaving Form5
    // hidden but still alive.
    d.shell->state() = windingReadyDesign();
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    d.click(S::Form7, "Command2");
    d.type(S::Form5, &D::KSteel, "1");
    d.click(S::Form5, "Command4");
    QVERIFY(d.visible(S::Form9));
    QVERIFY(!d.visible(S::Form5));
    QVERIFY(d.messages.isEmpty());

    QSignalSpy ended(d.shell.get(), &Shell::runEnded);
    // The QPointer goes null once the hidden Form5 is destroyed, so together with the spy's single
    // runEnded it shows that leaving from Form9 also closes screens that are not visible.
    QPointer<Screen> hidden = d.find(S::Form5);
    d.click(S::Form9, "Command2");
    Driver::settle();
    QCOMPARE(ended.count(), 1);
    QVERIFY(d.shell->ended());
    QVERIFY(hidden.isNull());
    for (int i = 1; i <= kScreenCount; ++i)
        QVERIFY(!d.find(ScreenId(i)));
}

void TestShell::closeBoxDestroysOnlyThatScreen()
{
    Driver d;
    d.click(S::Form1, "Command3");
    d.type(S::Form5, Extra::Rn, "8");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    d.type(S::Form7, &D::Y1, "20");
    // Closing Form7 by its close box destroys it, while Form5 stays visible and the run does not
    // end.
    QVERIFY(d.screen(S::Form7).close());
    Driver::settle();
    QVERIFY(!d.find(S::Form7));
    QVERIFY(d.visible(S::Form5));
    QVERIFY(!d.shell->ended());

    // A later move creates it anew, empty.
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    QVERIFY(d.visible(S::Form7));
    QCOMPARE(d.text(S::Form7, &D::Y1), QString());
    QCOMPARE(d.text(S::Form5, Extra::Rn), QString("8"));
}

void TestShell::closingTheLastVisibleScreenEndsTheRun()
{
    {
        Driver d;
        QSignalSpy ended(d.shell.get(), &Shell::runEnded);
        // With Form1 the only screen, closing it emits runEnded exactly once.
        d.screen(S::Form1).close();
        Driver::settle();
        QCOMPARE(ended.count(), 1);
    }
    {
        // Form2 and Form3 exist, only Form3 is visible: closing it ends the run.
        Driver d;
        d.click(S::Form1, "Command2");
        d.click(S::Form2, "Command2");
        // Form2 exists but is hidden when Form3 is closed, yet the run ends and Form2 is destroyed
        // too.
        d.screen(S::Form3).close();
        Driver::settle();
        QVERIFY(d.shell->ended());
        QVERIFY(!d.find(S::Form2));
    }
}

void TestShell::faultIsReportedOnceAndRunGoesOn()
{
    Driver d;
    // The thrown Fault becomes exactly one message naming both the kind of fault and the Ra
    // quantity, the fault count becomes 1, and Form1 stays shown with the run going on.
    d.shell->guarded(nullptr, [] { throw Fault(FaultKind::DivisionByZero, &D::Ra); });
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages[0].contains("деление на ноль"));
    QVERIFY(d.messages[0].contains("сопротивление нагрузки анода"));
    QCOMPARE(d.shell->faultsReported(), 1);
    QVERIFY(d.visible(S::Form1));
    QVERIFY(!d.shell->ended());
}

ODNOTAKT_TEST(TestShell, TestApp::Widgets)
#include "test_shell.moc"
