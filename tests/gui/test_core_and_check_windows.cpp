// SPDX-License-Identifier: GPL-3.0-or-later
// The core table and the check of the transformer as a user reaches them:
// a standard core written into the core screen, the cores big enough for
// the required volume offered smallest first, the check window following
// the winding screen, and a clear message for every request that cannot be
// met, with nothing of the screens changed.
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using S = ScreenId;
using D = DesignState;

namespace {

void trigger(const Driver& d, S screen, const char* action)
{
    auto* a = d.screen(screen).findChild<QAction*>(QLatin1String(action));
    if (!a)
        throw std::logic_error(std::string("no ") + action);
    a->trigger();
}

QString local(const Driver& d, QString text)
{
    return text.replace('.', QChar(d.shell->decimalSeparator()));
}

// The transformer screen of the electrical design's worked example (Vc
// about 84.3 cm3), calculated.
void designTransformer(Driver& d)
{
    d.click(S::Form1, "Command3");
    d.type(S::Form5,
        {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"}, {Extra::Rn, "8"},
            {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}, {&D::Ia0, "50"},
            {&D::KSteel, "0.95"}, {&D::KCopper, "0.3"}});
    d.click(S::Form5, "Command1");
}

void chooseRow(QWidget* window, const QString& name)
{
    auto* list = part<QListWidget>(window, "coreList");
    const auto found = list->findItems(name + QStringLiteral(" "), Qt::MatchStartsWith);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->setCurrentItem(found.front());
}

} // namespace

class TestCoreAndCheckWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Each test makes its own run; the run's windows go with it.
        Driver::settle();
    }

    void coreFromTheTable()
    {
        Driver d;
        designTransformer(d);
        d.click(S::Form5, "Command2");
        d.click(S::Form6, "Command1");
        d.type(S::Form7, &D::BobbinThickness, QStringLiteral("1.5"));
        trigger(d, S::Form7, "actionCore");
        QWidget* w = shownWindow("CoreForm");
        QVERIFY(w);
        auto* list = part<QListWidget>(w, "coreList");
        QVERIFY(list->count() > 40);
        chooseRow(w, "Ш20×32");
        QVERIFY(!part<QPlainTextEdit>(w, "coreSource")->toPlainText().isEmpty());
        // Enter on the row writes it, as the button does.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(d.text(S::Form7, &D::Y1), QString("20"));
        QCOMPARE(d.text(S::Form7, &D::Y2), QString("32"));
        QCOMPARE(d.text(S::Form7, &D::Y3), QString("10"));
        QCOMPARE(d.text(S::Form7, &D::H), QString("30"));
        QCOMPARE(d.text(S::Form7, &D::B), QString("10"));
        QCOMPARE(d.text(S::Form7, &D::BobbinThickness), QString("1.5"));
        d.click(S::Form7, "Command1");
        QCOMPARE(d.text(S::Form7, &D::Sc), local(d, "6.4"));
        QVERIFY(d.messages.isEmpty());

        // A non-integer dimension goes in with the user's separator and reads
        // back whole.
        chooseRow(w, "EI 105×40");
        part<QPushButton>(w, "writeCore")->click();
        QCOMPARE(d.text(S::Form7, &D::Y1), local(d, "35"));
        QCOMPARE(d.text(S::Form7, &D::Y3), local(d, "17.5"));
        d.click(S::Form7, "Command1");
        QCOMPARE(d.shell->state().Y3, 17.5f);

        // The core-type screen: the table has none of its kind yet, said so,
        // and its fields stay as typed.
        d.click(S::Form7, "Command2");
        d.click(S::Form5, "Command2");
        d.click(S::Form6, "Command2");
        d.type(S::Form8, &D::Y1, QStringLiteral("12"));
        trigger(d, S::Form8, "actionCore");
        QCOMPARE(d.messages.size(), 1);
        QVERIFY2(d.messages.front().contains("стержневой"), qPrintable(d.messages.front()));
        QCOMPARE(d.text(S::Form8, &D::Y1), QString("12"));
    }

    void suggestionByVolume()
    {
        Driver d;
        d.click(S::Form1, "Command3");
        // Before a calculation there is no Vc to fit.
        trigger(d, S::Form5, "actionCoreSuggest");
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages.front().contains("Рассчитать"));
        QVERIFY(!shownWindow("CoreForm"));

        d.type(S::Form5,
            {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"},
                {Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}});
        d.click(S::Form5, "Command1");
        trigger(d, S::Form5, "actionCoreSuggest");
        QWidget* w = shownWindow("CoreForm");
        QVERIFY(w);
        auto* list = part<QListWidget>(w, "coreList");
        QVERIFY(list->count() > 0);
        QVERIFY(part<QLabel>(w, "corePrompt")->text().contains(local(d, "84.3")));
        // The smallest core that is big enough comes first and is chosen.
        QCOMPARE(list->currentRow(), 0);
        part<QPushButton>(w, "writeCore")->click();
        QVERIFY(d.visible(S::Form7));
        d.click(S::Form7, "Command1");
        const float volume = d.shell->state().Lc * d.shell->state().Sc;
        QVERIFY2(volume >= d.shell->state().Vc, qPrintable(QString::number(volume)));

        // A volume beyond the table: the biggest is named, nothing written.
        const QString y1 = d.text(S::Form7, &D::Y1);
        d.type(S::Form5, &D::Bm, QStringLiteral("10"));
        d.click(S::Form5, "Command3");
        trigger(d, S::Form5, "actionCoreSuggest");
        QCOMPARE(d.messages.size(), 2);
        QVERIFY2(d.messages.back().contains("самый большой"), qPrintable(d.messages.back()));
        QCOMPARE(d.text(S::Form7, &D::Y1), y1);
    }

    void checkFollowsTheWindings()
    {
        Driver d;
        designTransformer(d);
        d.click(S::Form5, "Command2");
        d.click(S::Form6, "Command1");
        trigger(d, S::Form7, "actionCore");
        chooseRow(shownWindow("CoreForm"), "Ш25×32");
        part<QPushButton>(shownWindow("CoreForm"), "writeCore")->click();
        d.type(S::Form7, &D::BobbinThickness, QStringLiteral("1"));
        d.click(S::Form7, "Command1");
        d.click(S::Form7, "Command2");
        d.click(S::Form5, "Command4");
        QVERIFY(d.visible(S::Form9));

        trigger(d, S::Form9, "actionCheck");
        QWidget* w = shownWindow("CheckForm");
        QVERIFY(w);
        for (const char* figure : {"wire1", "wire2", "r1", "r2", "copperFill", "windowFill",
                 "copperLoss", "quiescentLoss", "efficiency", "bAc", "bDc", "bSum", "bestGap",
                 "inductance", "inductanceAtBestGap"})
            QVERIFY2(!part<QLabel>(w, figure)->text().isEmpty(), figure);
        const QString r1 = part<QLabel>(w, "r1")->text();
        const QString bAc = part<QLabel>(w, "bAc")->text();

        // Twice the turns: twice the copper, half the flux, at once.
        d.type(S::Form9, &D::W1, QString::number(2 * d.shell->state().W1));
        d.click(S::Form9, "Command1");
        QVERIFY(part<QLabel>(w, "r1")->text() != r1);
        QVERIFY(part<QLabel>(w, "bAc")->text() != bAc);

        // A saturation below the flux: red, and the sum says so.
        auto* saturation = part<QLineEdit>(w, "saturation");
        saturation->selectAll();
        QTest::keyClicks(saturation, "3000");
        QCOMPARE(part<QLabel>(w, "bSum")->palette().color(QPalette::WindowText), QColor(Qt::red));
        saturation->selectAll();
        QTest::keyClicks(saturation, "25000");
        QVERIFY(part<QLabel>(w, "bSum")->palette().color(QPalette::WindowText) != QColor(Qt::red));

        // Settings that cannot be used: the reason, the typed text kept.
        saturation->selectAll();
        QTest::keyClicks(saturation, "abc");
        QVERIFY(part<QLabel>(w, "checkStatus")->text().contains("Насыщение"));
        QVERIFY(part<QLabel>(w, "r1")->text().isEmpty());
        QCOMPARE(saturation->text(), QString("abc"));
        saturation->selectAll();
        QTest::keyClicks(saturation, "15000");

        // Windings that fault half-way: the check follows the record and
        // refuses rather than show the old figures.
        d.type(S::Form9, &D::W1, QStringLiteral("0"));
        d.click(S::Form9, "Command1");
        QCOMPARE(d.messages.size(), 1); // the winding screen's own fault
        QVERIFY(part<QLabel>(w, "checkStatus")->text().contains("w1"));
        QVERIFY(part<QLabel>(w, "bAc")->text().isEmpty());

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(saturation, Qt::Key_F1);
        QWidget* help = shownWindow("HelpWindow");
        QVERIFY(help);
        QCOMPARE(help->property("source").toUrl(), QUrl("qrc:/help/check.html"));
    }
};

ODNOTAKT_TEST(TestCoreAndCheckWindows, TestApp::Widgets)
#include "test_core_and_check_windows.moc"
