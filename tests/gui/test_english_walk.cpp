// SPDX-License-Identifier: GPL-3.0-or-later
// A whole walk in English: every screen on both roads, every window beside
// them, the help and the about box, and the fault messages met on the way
// leave no Russian text; the same walk in Russian finds it everywhere.
#include "framework/language.h"
#include "support/cyrillic.h"
#include "support/roads.h"
#include "support/test_registry.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using S = ScreenId;
using D = DesignState;

namespace {

void trigger(const Driver& d, S screen, const char* action)
{
    auto* a = d.screen(screen).findChild<QAction*>(QLatin1String(action));
    if (!a)
        throw std::logic_error(std::string("no ") + action);
    a->trigger();
    QCoreApplication::processEvents();
}

// What is left untranslated in every window on view, by window.
QStringList leftInWindows()
{
    QStringList found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        for (const QString& f : cyrillicLeft(w))
            // A help page gives the Russian symbol beside the English one;
            // the help test reads the pages themselves.
            if (!f.startsWith(QLatin1String("HelpWindow text:")))
                found << w->objectName() + QLatin1String(" > ") + f;
    }
    return found;
}

QStringList leftInMessages(const Driver& d)
{
    QStringList found;
    for (const QString& m : d.messages)
        if (hasUntranslatedCyrillic(m))
            found << QLatin1String("message: ") + m;
    return found;
}

} // namespace

class TestEnglishWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void walk_data();
    void walk();

private:
    QTemporaryDir dir_;
};

void TestEnglishWalk::initTestCase()
{
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
}

void TestEnglishWalk::cleanup()
{
    applyLanguage(Language::Russian);
}

void TestEnglishWalk::walk_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("pentode");
    QTest::newRow("English, pentode road") << true << true;
    QTest::newRow("English, triode road") << true << false;
    QTest::newRow("Russian, pentode road") << false << true;
}

void TestEnglishWalk::walk()
{
    QFETCH(bool, english);
    QFETCH(bool, pentode);
    applyLanguage(english ? Language::English : Language::Russian);
    Driver d;
    if (pentode)
        roads::pentode(d);
    else
        roads::triode(d);
    const S stage = pentode ? S::Form2 : S::Form10;
    // A fault met on the way: a load line with no quiescent current.
    d.type(stage, &D::Ia0, "0");
    d.click(stage, "Command1");
    d.type(stage, &D::Ia0, "48");
    d.click(stage, "Command1");
    // Every screen of the road on view at once.
    for (int id = 1; id <= kScreenCount; ++id)
        if (d.find(S(id)))
            d.shell->show(S(id));
    trigger(d, stage, "actionTube");
    trigger(d, stage, "actionSweep");
    trigger(d, stage, "actionTubePoints");
    trigger(d, stage, "actionChartDigitiser");
    trigger(d, pentode ? S::Form7 : S::Form8, "actionCore");
    trigger(d, S::Form9, "actionCheck");
    trigger(d, S::Form9, "actionResponse");
    trigger(d, S::Form9, "actionHelp");
    trigger(d, S::Form9, "actionAbout");
    QCoreApplication::processEvents();

    // The check's story of the flux and the gap is told, in the walk's language.
    QLabel* story = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("CheckForm"))
            story = w->findChild<QLabel*>(QStringLiteral("gapStory"));
    QVERIFY(story && story->isVisible());
    QVERIFY2(story->text().contains(english ? "winding screen" : "экране обмоток"),
        qPrintable(story->text()));

    const QStringList found = leftInWindows() + leftInMessages(d);
    if (english) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY(!d.messages.isEmpty());
    } else {
        // The checker sees Russian where there is Russian: every screen.
        for (int id = 1; id <= kScreenCount; ++id)
            if (d.find(S(id)))
                QVERIFY2(!cyrillicLeft(d.find(S(id))).isEmpty(), qPrintable(QString::number(id)));
    }
}

ODNOTAKT_TEST(TestEnglishWalk, TestApp::Widgets)
#include "test_english_walk.moc"
