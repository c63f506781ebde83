// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that go by other ways than a move or the close box: hidden behind
// the registry's back, or destroyed by another X client (xdotool windowclose
// does that, and Qt reports nothing of it). The run never goes on with
// nothing on the screen.
#include "core/fault.h"
#include "support/designs.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

using S = ScreenId;

namespace {

// What the X server tells the program when another client destroys one of
// its windows.
void destroyedByAnotherClient(QWidget* window)
{
    QVERIFY(window && window->internalWinId());
    xcb_destroy_notify_event_t event {};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = event.window = xcb_window_t(window->internalWinId());
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

void openCoreScreen(Driver& d)
{
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
}

} // namespace

class TestLostWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screenGoneOtherwise_data();
    void screenGoneOtherwise();
    void windingsDestroyedUnderCoreScreen();
    void destroyedWhileFaultMessageOpen_data();
    void destroyedWhileFaultMessageOpen();
    void destroyedWhileAboutBoxOpen();
};

void TestLostWindows::screenGoneOtherwise_data()
{
    QTest::addColumn<bool>("core"); // transformer screen with a core screen over it
    QTest::addColumn<int>("gone");
    QTest::addColumn<bool>("destroyed"); // else hidden
    QTest::addColumn<bool>("ends");
    QTest::newRow("menu destroyed") << false << int(S::Form1) << true << true;
    QTest::newRow("menu hidden") << false << int(S::Form1) << false << true;
    QTest::newRow("core screen destroyed") << true << int(S::Form7) << true << false;
    QTest::newRow("transformer destroyed") << true << int(S::Form5) << true << false;
    QTest::newRow("hidden menu destroyed") << true << int(S::Form1) << true << false;
}

void TestLostWindows::screenGoneOtherwise()
{
    QFETCH(bool, core);
    QFETCH(int, gone);
    QFETCH(bool, destroyed);
    QFETCH(bool, ends);

    Driver d;
    if (core)
        openCoreScreen(d);
    QSignalSpy ended(d.shell.get(), &Shell::runEnded);
    Screen& screen = d.screen(ScreenId(gone));
    if (destroyed)
        destroyedByAnotherClient(&screen);
    else
        screen.hide();
    Driver::settle();
    Driver::settle();

    QCOMPARE(ended.count(), ends ? 1 : 0);
    // A destroyed window is closed as by its close box: that screen goes.
    if (destroyed)
        QVERIFY(!d.find(ScreenId(gone)));
    if (!ends) {
        bool anyVisible = false;
        for (int i = 1; i <= kScreenCount; ++i)
            anyVisible = anyVisible || d.visible(ScreenId(i));
        QVERIFY(anyVisible);
    }
}

void TestLostWindows::windingsDestroyedUnderCoreScreen()
{
    Driver d;
    d.shell->state() = windingReadyDesign();
    openCoreScreen(d);
    d.type(S::Form5, &DesignState::KSteel, "1");
    d.click(S::Form5, "Command4");
    QVERIFY(d.visible(S::Form9) && d.visible(S::Form7) && !d.visible(S::Form5));

    destroyedByAnotherClient(&d.screen(S::Form9));
    Driver::settle();
    QVERIFY(!d.find(S::Form9));
    QVERIFY(!d.shell->ended());
    // The core screen's last button hides the only window left.
    QSignalSpy ended(d.shell.get(), &Shell::runEnded);
    d.click(S::Form7, "Command2");
    Driver::settle();
    QCOMPARE(ended.count(), 1);
}

void TestLostWindows::destroyedWhileFaultMessageOpen_data()
{
    QTest::addColumn<bool>("message"); // the message's window, else the screen under it
    QTest::newRow("the message") << true;
    QTest::newRow("the screen under it") << false;
}

void TestLostWindows::destroyedWhileFaultMessageOpen()
{
    QFETCH(bool, message);

    // No driver: its dismisser would answer the message first.
    const auto shell = startOdnotakt();
    Screen* menu = shell->find(S::Form1);
    QSignalSpy ended(shell.get(), &Shell::runEnded);
    bool stuck = false;
    bool stayedOpen = false;
    QTimer::singleShot(0, shell.get(), [&] {
        const QPointer<QWidget> box = QApplication::activeModalWidget();
        QVERIFY(box);
        destroyedByAnotherClient(message ? box : menu);
        if (message)
            return;
        // The message is answered first; the screen goes after.
        QTimer::singleShot(20, shell.get(), [&stayedOpen, box] {
            stayedOpen = box && QApplication::activeModalWidget() == box && box->isVisible();
            if (box)
                box->close();
        });
    });
    QTimer::singleShot(5000, shell.get(), [&] {
        stuck = true;
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });

    shell->guarded(menu, [] { throw Fault(FaultKind::DivisionByZero, &DesignState::Ra); });
    Driver::settle();

    QVERIFY(!stuck);
    if (message) {
        QVERIFY(shell->find(S::Form1) && shell->find(S::Form1)->isVisible());
        QCOMPARE(ended.count(), 0);
    } else {
        QVERIFY(stayedOpen);
        QCOMPARE(ended.count(), 1);
    }
}

// The about box waits on no handler: once it is closed, the screen destroyed
// under it goes, and with it the run.
void TestLostWindows::destroyedWhileAboutBoxOpen()
{
    const auto shell = startOdnotakt();
    Screen* menu = shell->find(S::Form1);
    QSignalSpy ended(shell.get(), &Shell::runEnded);
    shell->showAbout(menu);
    const QPointer<QWidget> box = QApplication::activeModalWidget();
    QVERIFY(box && box->objectName() == QLatin1String("AboutBox"));
    destroyedByAnotherClient(menu);
    QTest::qWait(250);
    QCOMPARE(ended.count(), 0);
    box->close();
    QTRY_COMPARE(ended.count(), 1);
}

ODNOTAKT_TEST(TestLostWindows, TestApp::Widgets)
#include "test_lost_windows.moc"
