// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open and what shows whole in them: every screen and window
// on the screen's available area, the core list's rows, the readings the
// tube window writes into the screens' narrow fields.
#include "core/screen_declaration.h"
#include "stage/declarations.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "tubes/tube_library.h"

#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

using S = ScreenId;
using D = DesignState;

namespace {

// Every window beside the screens closed, as its close box does.
void closeMenuWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<Screen*>(w) && w->isVisible())
            w->close();
}

void trigger(const Driver& d, S screen, const char* action)
{
    auto* a = d.screen(screen).findChild<QAction*>(QLatin1String(action));
    if (!a)
        throw std::logic_error(std::string("no ") + action);
    a->trigger();
}

// Empty if the window is on view with the whole of its frame on the screen.
QString offScreen(const QWidget* w, const char* name)
{
    if (!w || !w->isVisible())
        return QStringLiteral("%1 is not on view").arg(name);
    const QRect area = w->screen()->availableGeometry();
    if (area.contains(w->frameGeometry()))
        return {};
    const QRect f = w->frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4x%5 is off %6x%7")
        .arg(name)
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(area.width())
        .arg(area.height());
}

// The width a line edit shows its text in, as the screens reckon it.
int textRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 4;
}

} // namespace

class TestPlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Driver::settle(); }
    void everyWindowOpensOnTheScreen();
    void coreListRowsShowWhole();
    void fieldsHoldTheirReckonedCharacters();
    void readingsShowWhole_data();
    void readingsShowWhole();
};

void TestPlaces::everyWindowOpensOnTheScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(!area.isEmpty());
    Driver d;
    const auto onScreen = [&](const char* name) {
        const QString problem = offScreen(shownWindow(name), name);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    };
    onScreen("Form1");
    trigger(d, S::Form1, "actionHelp");
    onScreen("HelpWindow");
    trigger(d, S::Form1, "actionAbout");
    onScreen("AboutBox");
    Driver::settle();

    d.click(S::Form1, "Command2");
    onScreen("Form2");
    trigger(d, S::Form2, "actionTube");
    onScreen("TubeForm");
    auto* tubes = part<QComboBox>(shownWindow("TubeForm"), "tubeList");
    tubes->setCurrentIndex(tubes->findText(QStringLiteral("6П14П"), Qt::MatchContains));
    trigger(d, S::Form2, "actionSweep");
    onScreen("SweepForm");
    trigger(d, S::Form2, "actionTubePoints");
    onScreen("TubePointsForm");
    QCOMPARE(d.messages, QStringList());

    // The transformer road walks every screen after the stage's.
    closeMenuWindows();
    d.shell->discardAll();
    d.shell->show(S::Form5);
    d.type(S::Form5,
        {{&D::Pout, "4"}, {&D::EtaT, "0.75"}, {&D::Ra, "4000"}, {&D::Ri, "20000"}, {Extra::Rn, "8"},
            {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::Um, "200"}, {&D::Ia0, "50"},
            {&D::KSteel, "0.95"}, {&D::KCopper, "0.3"}});
    d.click(S::Form5, "Command1");
    trigger(d, S::Form5, "actionCoreSuggest");
    onScreen("CoreForm");
    closeMenuWindows();
    d.click(S::Form5, "Command2");
    onScreen("Form6");
    d.click(S::Form6, "Command1");
    onScreen("Form7");
    trigger(d, S::Form7, "actionCore");
    onScreen("CoreForm");
    part<QPushButton>(shownWindow("CoreForm"), "writeCore")->click();
    d.type(S::Form7, &D::BobbinThickness, QStringLiteral("1"));
    d.click(S::Form7, "Command1");
    d.click(S::Form7, "Command2");
    d.click(S::Form5, "Command4");
    onScreen("Form9");
    trigger(d, S::Form9, "actionCheck");
    onScreen("CheckForm");
    trigger(d, S::Form9, "actionHelp");
    onScreen("HelpWindow");
    QCOMPARE(d.messages, QStringList());
}

void TestPlaces::coreListRowsShowWhole()
{
    Driver d;
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    trigger(d, S::Form7, "actionCore");
    auto* list = part<QListWidget>(shownWindow("CoreForm"), "coreList");
    QVERIFY(list->count() > 0);
    QApplication::processEvents();
    const int room = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const QRect row = list->visualItemRect(item);
        const int text = list->fontMetrics().horizontalAdvance(item->text());
        QVERIFY2(row.width() <= room && text <= row.width(),
            qPrintable(QStringLiteral("%1: text %2, row %3, list %4")
                           .arg(item->text())
                           .arg(text)
                           .arg(row.width())
                           .arg(room)));
    }
}

// The reckoning the readings are cut by holds for the fields as drawn: as
// many digits as it says show whole, and one more would not.
void TestPlaces::fieldsHoldTheirReckonedCharacters()
{
    Driver d;
    int checked = 0;
    for (const S id : {S::Form2, S::Form3, S::Form4, S::Form10, S::Form11}) {
        for (const ControlDeclaration& c : stageDeclaration(id)->controls) {
            if (c.kind != ControlKind::Text)
                continue;
            auto* edit = qobject_cast<QLineEdit*>(d.shell->screen(id).control(c.name));
            const int characters = fieldCharacters(c);
            const int digits = edit->fontMetrics().horizontalAdvance(QString(characters, '0'));
            const int more = edit->fontMetrics().horizontalAdvance(QString(characters + 1, '0'));
            QVERIFY2(digits <= textRoom(edit) && more > textRoom(edit),
                qPrintable(QStringLiteral("Form%1 %2: %3 characters, %4 px of %5")
                               .arg(int(id))
                               .arg(c.name)
                               .arg(characters)
                               .arg(digits)
                               .arg(textRoom(edit))));
            ++checked;
        }
    }
    QVERIFY(checked > 20);
}

void TestPlaces::readingsShowWhole_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<bool>("triode");
    for (const Tube& t : tubeLibrary().tubes()) {
        const QString name = QString::fromStdString(t.names.front());
        QTest::addRow("%s triode", t.id.c_str()) << name << true;
        if (t.hasScreen())
            QTest::addRow("%s pentode", t.id.c_str()) << name << false;
    }
}

// At the typical point the tube window starts from, every reading it writes
// shows whole in its field.
void TestPlaces::readingsShowWhole()
{
    QFETCH(QString, tube);
    QFETCH(bool, triode);
    Driver d;
    d.click(S::Form1, triode ? "Command1" : "Command2");
    trigger(d, triode ? S::Form10 : S::Form2, "actionTube");
    QWidget* w = shownWindow("TubeForm");
    auto* tubes = part<QComboBox>(w, "tubeList");
    tubes->setCurrentIndex(tubes->findText(tube, Qt::MatchStartsWith));
    part<QPushButton>(w, "takeReadings")->click();
    // Not every starting point can be read (the sheet's bias and a guessed
    // load may put the line's ends outside the model's curves).
    if (!d.messages.isEmpty())
        QSKIP(qPrintable(d.messages.join(' ')));
    int written = 0;
    const std::vector<S> road
        = triode ? std::vector {S::Form10, S::Form11} : std::vector {S::Form2, S::Form3, S::Form4};
    for (const S id : road) {
        for (const ControlDeclaration& c : stageDeclaration(id)->controls) {
            auto* edit = qobject_cast<QLineEdit*>(d.shell->screen(id).control(c.name));
            if (!edit || edit->text().isEmpty())
                continue;
            ++written;
            QVERIFY2(edit->toolTip().isEmpty()
                    && edit->fontMetrics().horizontalAdvance(edit->text()) <= textRoom(edit),
                qPrintable(QStringLiteral("Form%1 %2: %3").arg(int(id)).arg(c.name, edit->text())));
        }
    }
    QCOMPARE(written, triode ? 14 : 19);
}

ODNOTAKT_TEST(TestPlaces, TestApp::Widgets)
#include "test_places.moc"
