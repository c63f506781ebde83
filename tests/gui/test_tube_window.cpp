// SPDX-License-Identifier: GPL-3.0-or-later
// The tube window: a tube chosen, a point and a load set, the readings taken
// off its model into the stage screens and carried on to the windings; points
// above a limit written and the limit said in red; bad points refused with
// nothing written; nothing typed lost.
#include "assets/pictures.h"
#include "core/axis.h"
#include "core/numbers.h"
#include "core/spice_model.h"
#include "stage/ui/tube_window.h"
#include "support/gui_driver.h"
#include "support/hang_guard.h"
#include "support/test_registry.h"
#include "tubes/tube_library.h"

#include <QTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <map>

using S = ScreenId;
using D = DesignState;

namespace {

QWidget* openTubeWindow(const Driver& d, S from)
{
    d.screen(from).findChild<QAction*>(QStringLiteral("actionTube"))->trigger();
    return topLevel("TubeForm");
}

// Key by key, as a user types; Cyrillic too, which QTest::keyClicks refuses.
void keyClicks(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces a field's text as a user does.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    keyClicks(edit, text);
}

QString local(const Driver& d, QString text)
{
    return text.replace('.', QChar(d.shell->decimalSeparator()));
}

void chooseTube(QWidget* window, const QString& name)
{
    auto* list = part<QComboBox>(window, "tubeList");
    const int row = list->findText(name, Qt::MatchContains);
    QVERIFY2(row >= 0, qPrintable(name));
    list->setCurrentIndex(row);
}

void chooseConnection(QWidget* window, const QString& connection)
{
    auto* c = part<QComboBox>(window, "connection");
    const int row = c->findText(connection, Qt::MatchStartsWith);
    QVERIFY2(row >= 0, qPrintable(connection));
    c->setCurrentIndex(row);
}

double number(const QString& text)
{
    return parseNumber(replaceCommas(text.toStdString()));
}

// Every field of the stage screens, created hidden where not yet shown.
std::map<QString, QString> stageFields(const Driver& d)
{
    std::map<QString, QString> texts;
    for (const S id : {S::Form2, S::Form3, S::Form4, S::Form10, S::Form11}) {
        Screen& s = d.shell->screen(id);
        for (const ControlDeclaration& c : s.declaration().controls)
            if (c.kind == ControlKind::Text)
                texts[s.objectName() + '.' + c.name] = QString::fromStdString(s.text(c));
    }
    return texts;
}

void typeTransformerAndCore(Driver& d, bool triode)
{
    d.type(S::Form5, {{Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}});
    if (triode) // the triode hand-off leaves the quiescent current to the user
        d.type(S::Form5, &D::Ia0, d.text(S::Form10, &D::Ia0));
    d.click(S::Form5, "Command1");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command1");
    d.type(S::Form7,
        {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
            {&D::BobbinThickness, "1"}});
    d.click(S::Form7, "Command1");
    d.click(S::Form7, "Command2");
    d.type(S::Form5, {{&D::KSteel, "0.9"}, {&D::KCopper, "0.3"}});
    d.click(S::Form5, "Command4");
}

} // namespace

class TestTubeWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheStageScreensOnly();
    void roads_data();
    void roads();
    void everyTubesOwnPointGivesReadings();
    void triodeConnectionOpensAtItsOwnPoint_data();
    void triodeConnectionOpensAtItsOwnPoint();
    void badPointsWriteNothing_data();
    void badPointsWriteNothing();
    void pointsAboveALimitAreWritten_data();
    void pointsAboveALimitAreWritten();
    void absurdPointsKeepEverythingDrawn_data();
    void absurdPointsKeepEverythingDrawn();
    void typedTextIsKept();
    void dissipationAtRestWarns_data();
    void spreadOfRealTubes_data();
    void spreadOfRealTubes();
    void dissipationAtRestWarns();
    void dragWritesReadingsLive();
    void calculationFaultAfterReadings();
    void typingFiltersTheList_data();
    void typingFiltersTheList();
    void enterChoosesTheFirstMatch_data();
    void enterChoosesTheFirstMatch();
    void messageIcons_data();
    void messageIcons();
    void fieldsAreNamedAndF1OpensItsPage();
    void exportsTheTubeToSpice();
};

void TestTubeWindow::opensFromTheStageScreensOnly()
{
    Driver d;
    for (int id = 1; id <= kScreenCount; ++id) {
        Screen& s = d.shell->screen(S(id));
        const bool stage = id == 2 || id == 3 || id == 4 || id == 10 || id == 11;
        QStringList titles;
        for (QAction* a : s.menuBar()->actions())
            titles << a->text().remove('&');
        QCOMPARE(titles.contains("Лампа"), stage);
        QCOMPARE(titles.front(), QString("Файл"));
        QCOMPARE(titles.back(), QString("Справка"));
        auto* action = s.findChild<QAction*>(QStringLiteral("actionTube"));
        QCOMPARE(action != nullptr, stage);
        if (action)
            QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    }
    // Made at the first opening, never before; then always the same one.
    QVERIFY(!topLevel("TubeForm"));
    d.click(S::Form1, "Command2");
    QWidget* first = openTubeWindow(d, S::Form2);
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->windowTitle(), QString("Лампа"));
    first->close();
    QCOMPARE(openTubeWindow(d, S::Form3), first);
    QVERIFY(first->isVisible());
}

void TestTubeWindow::roads_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("ug2"); // pentode connection only
    QTest::addColumn<QString>("ua0");
    QTest::addColumn<QString>("ug0");
    QTest::addColumn<QString>("ra");
    const auto road = [](const char* row, const char* tube, const char* connection, const char* ug2,
                          const char* ua0, const char* ug0, const char* ra) {
        QTest::newRow(row) << QString(tube) << QString(connection) << QString(ug2) << QString(ua0)
                           << QString(ug0) << QString(ra);
    };
    road("6П3С pentode", "6П3С", "пентод", "250", "300", "-14", "3000");
    road("6П14П pentode", "6П14П", "пентод", "250", "250", "-7.3", "4500");
    road("6П14П triode-connected", "6П14П", "триод", "", "250", "-12", "3500");
    road("6П3С triode-connected", "6П3С", "триод", "", "250", "-20", "5000");
    road("300B", "300B", "триод", "", "300", "-61", "3500");
    road("2A3", "2A3", "триод", "", "250", "-45", "2500");
    // Both systems together, 48 W at rest of the 60 W allowed up to 250 V.
    road("6С33С", "6С33С", "триод", "", "120", "-23.7", "300");
}

void TestTubeWindow::roads()
{
    QFETCH(QString, tube);
    QFETCH(QString, connection);
    QFETCH(QString, ug2);
    QFETCH(QString, ua0);
    QFETCH(QString, ug0);
    QFETCH(QString, ra);
    const bool triode = connection == QStringLiteral("триод");
    const S loadLine = triode ? S::Form10 : S::Form2;

    Driver d;
    d.click(S::Form1, triode ? "Command1" : "Command2");
    QWidget* w = openTubeWindow(d, loadLine);
    chooseTube(w, tube);
    // The road it was opened from chooses the connection.
    QVERIFY(part<QComboBox>(w, "connection")->currentText().startsWith(connection));
    chooseConnection(w, connection);
    if (!triode)
        typeInto(part<QLineEdit>(w, "ug2"), local(d, ug2));
    typeInto(part<QLineEdit>(w, "ua0"), local(d, ua0));
    typeInto(part<QLineEdit>(w, "ug0"), local(d, ug0));
    typeInto(part<QLineEdit>(w, "ra"), local(d, ra));
    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages, QStringList());
    QCOMPARE(
        d.shell->tubeSession().connection(), triode ? Connection::Triode : Connection::Pentode);

    // What the entry rule reads back gives the chosen load.
    d.click(loadLine, "Command1");
    QCOMPARE(d.messages, QStringList());
    const double load = number(d.text(loadLine, &D::Ra));
    QVERIFY2(
        qAbs(load - ra.toDouble()) <= 0.005 * ra.toDouble(), qPrintable(QString::number(load)));
    QCOMPARE(number(d.text(loadLine, &D::Ua0)), ua0.toDouble());
    QVERIFY(number(d.text(loadLine, &D::IaMax)) > number(d.text(loadLine, &D::Ia0)));

    d.click(loadLine, "Command2");
    if (!triode) {
        QCOMPARE(number(d.text(S::Form3, &D::Ue)), ug2.toDouble());
        QCOMPARE(number(d.text(S::Form3, &D::Uc0)), -ug0.toDouble());
        d.click(S::Form3, "Command1");
        d.click(S::Form3, "Command3");
    } else {
        QCOMPARE(number(d.text(S::Form11, &D::Uc0)), -ug0.toDouble());
    }
    const S ri = triode ? S::Form11 : S::Form4;
    d.click(ri, "Command1");
    QCOMPARE(d.messages, QStringList());
    QVERIFY(number(d.text(ri, &D::Ri)) > 0);
    d.click(ri, "Command2");
    QVERIFY(d.visible(S::Form5));
    QVERIFY(qAbs(number(d.text(S::Form5, &D::Ra)) - d.shell->state().Ra) < 0.01);

    typeTransformerAndCore(d, triode);
    QCOMPARE(d.messages, QStringList());
    QVERIFY(d.visible(S::Form9));
    QVERIFY(number(d.text(S::Form9, &D::W1)) > 0);
}

void TestTubeWindow::badPointsWriteNothing_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("ua0");
    QTest::addColumn<QString>("ug0");
    QTest::addColumn<QString>("ra");
    QTest::addColumn<QString>("said");
    QTest::newRow("no tube") << false << "250"
                             << "-7.3"
                             << "4500"
                             << "выберите лампу";
    QTest::newRow("zero bias") << true << "250"
                               << "0"
                               << "4500"
                               << "отрицательным";
    QTest::newRow("positive bias") << true << "250"
                                   << "3"
                                   << "4500"
                                   << "отрицательным";
    QTest::newRow("load far too high") << true << "250"
                                       << "-7.3"
                                       << "200000"
                                       << "Линия нагрузки";
    QTest::newRow("no load") << true << "250"
                             << "-7.3"
                             << ""
                             << "Ra";
    QTest::newRow("cut off") << true << "250"
                             << "-40.5"
                             << "4500"
                             << "заперта в рабочей точке: при Uc0 = -40.5 V";
}

void TestTubeWindow::badPointsWriteNothing()
{
    QFETCH(bool, chosen);
    QFETCH(QString, ua0);
    QFETCH(QString, ug0);
    QFETCH(QString, ra);
    QFETCH(QString, said);

    Driver d;
    d.click(S::Form1, "Command2");
    d.type(S::Form2,
        {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"}});
    stageFields(d); // every stage screen made, hidden
    d.type(S::Form4, {{&D::RiI1, "42"}});
    QWidget* w = openTubeWindow(d, S::Form2);
    if (chosen)
        chooseTube(w, "6П14П");
    typeInto(part<QLineEdit>(w, "ua0"), local(d, ua0));
    typeInto(part<QLineEdit>(w, "ug0"), local(d, ug0));
    typeInto(part<QLineEdit>(w, "ra"), local(d, ra));
    const auto before = stageFields(d);

    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages.size(), 1);
    // Numbers in it with the locale's separator, as everywhere.
    QVERIFY2(d.messages[0].contains(local(d, said)), qPrintable(d.messages[0]));
    QVERIFY(stageFields(d) == before);
    // The window has room for the whole message under the point.
    QVERIFY2(w->height() >= w->layout()->totalHeightForWidth(w->width()),
        qPrintable(QStringLiteral("%1 < %2")
                       .arg(w->height())
                       .arg(w->layout()->totalHeightForWidth(w->width()))));
    // The point as typed stays for the user to correct.
    QCOMPARE(part<QLineEdit>(w, "ua0")->text(), local(d, ua0));
    QCOMPARE(part<QLineEdit>(w, "ug0")->text(), local(d, ug0));
    QCOMPARE(part<QLineEdit>(w, "ra")->text(), local(d, ra));
}

void TestTubeWindow::pointsAboveALimitAreWritten_data()
{
    QTest::addColumn<QString>("ua0");
    QTest::addColumn<QString>("ug0");
    QTest::addColumn<QString>("said");
    QTest::newRow("above Pa max") << "300"
                                  << "-3"
                                  << "Мощность на аноде";
    QTest::newRow("above Ua max") << "450"
                                  << "-12"
                                  << "Ua0 = 450";
}

// A data sheet's point often sits at a limit, and a model a few percent high
// must not refuse it: the readings go in, the status says which limit, red.
void TestTubeWindow::pointsAboveALimitAreWritten()
{
    QFETCH(QString, ua0);
    QFETCH(QString, ug0);
    QFETCH(QString, said);
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    chooseTube(w, "6П14П");
    typeInto(part<QLineEdit>(w, "ua0"), local(d, ua0));
    typeInto(part<QLineEdit>(w, "ug0"), local(d, ug0));
    typeInto(part<QLineEdit>(w, "ra"), local(d, "4500"));
    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages, QStringList());
    QCOMPARE(number(d.text(S::Form2, &D::Ua0)), ua0.toDouble());
    QVERIFY(number(d.text(S::Form2, &D::IaMax)) > number(d.text(S::Form2, &D::Ia0)));
    auto* status = part<QLabel>(w, "readingStatus");
    QVERIFY2(status->text().startsWith(QStringLiteral("Отсчёты записаны"))
            && status->text().contains(said),
        qPrintable(status->text()));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!status->accessibleDescription().isEmpty());

    // Back within the limits: the status is black again.
    typeInto(part<QLineEdit>(w, "ua0"), local(d, "250"));
    typeInto(part<QLineEdit>(w, "ug0"), local(d, "-7.3"));
    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages, QStringList());
    QVERIFY2(!status->text().contains(said), qPrintable(status->text()));
    QVERIFY(status->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
}

void TestTubeWindow::absurdPointsKeepEverythingDrawn_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    const auto row = [](const char* tag, const char* tube, const char* connection,
                         const char* field, const char* typed) {
        QTest::newRow(tag) << QString(tube) << QString(connection) << QString(field)
                           << QString::fromUtf8(typed);
    };
    // Each typed key by key: every prefix is a point of its own ("-140"
    // passes -1 and -14).
    row("EL34 triode, Ua0 3", "EL34", "триод", "ua0", "3");
    row("EL34 triode, Ua0 25", "EL34", "триод", "ua0", "25");
    row("EL34 triode, Uc0 -113", "EL34", "триод", "ug0", "-113");
    row("6П3С pentode, Uc0 -140", "6П3С", "пентод", "ug0", "-140");
    row("6П3С pentode, Uэ 0", "6П3С", "пентод", "ug2", "0");
    row("6П14П pentode, Ua0 0", "6П14П", "пентод", "ua0", "0");
    row("6П14П pentode, Ua0 negative", "6П14П", "пентод", "ua0", "-250");
    row("300B, Ua0 beyond the float range", "300B", "триод", "ua0", "1e39");
    row("300B, Uc0 tiny", "300B", "триод", "ug0", "-1e-300");
    row("2A3, Ra 0", "2A3", "триод", "ra", "0");
    row("2A3, Ra letters", "2A3", "триод", "ra", "abc");
    row("6П3С pentode, Uc0 huge", "6П3С", "пентод", "ug0", "-99999999999");
}

// Points that cut the tube off, or are no points at all, typed key by key
// with the road's pictures on view: every picture is drawn at every key, in
// bounded time, on axes it can draw or as an empty plot.
void TestTubeWindow::absurdPointsKeepEverythingDrawn()
{
    QFETCH(QString, tube);
    QFETCH(QString, connection);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    Driver d;
    const bool pentode = connection == QLatin1String("пентод");
    d.click(S::Form1, pentode ? "Command2" : "Command1");
    const S road = pentode ? S::Form2 : S::Form10;
    QWidget* w = openTubeWindow(d, road);
    chooseTube(w, tube);
    chooseConnection(w, connection);
    auto* edit = part<QLineEdit>(w, field.toUtf8().constData());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // PictureView has no meta-object of its own: found among the frames.
    QList<PictureView*> views;
    for (const S id :
        pentode ? QList<S> {S::Form2, S::Form3, S::Form4} : QList<S> {S::Form10, S::Form11})
        for (QFrame* frame : d.shell->screen(id).findChildren<QFrame*>())
            if (auto* view = dynamic_cast<PictureView*>(frame))
                views << view;
    QVERIFY(!views.isEmpty());
    for (const QChar c : typed) {
        keyClicks(edit, QString(c));
        const HangGuard guard(
            QStringLiteral("%1 at '%2'").arg(QTest::currentDataTag(), edit->text()).toStdString(),
            std::chrono::seconds(20));
        for (PictureView* view : views) {
            (void)view->grab();
            if (const std::optional<LiveInput> live = view->liveInput()) {
                const LiveLayout l = liveLayout(view->id(), *live);
                QVERIFY(l.empty
                    || (drawableAxis(l.uaMax, l.uaStep, 40) && drawableAxis(l.iMax, l.iStep, 40)));
            }
        }
        const QString quiescent = part<QLabel>(w, "quiescent")->text();
        QVERIFY2(!quiescent.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                && !quiescent.contains(QLatin1String("inf"), Qt::CaseInsensitive),
            qPrintable(quiescent));
    }
    QCOMPARE(edit->text(), typed);
}

// Choosing a tube fills a point from its sheet (moved within the dissipation
// where the sheet's is not); readings can be taken there at once, for every
// tube of the library in every connection it offers. A pentode sheet's point
// without a load is no amplifier's (ГУ-50's 800 V, -40 V is a radio
// transmitter's, beyond cut-off at 2 Uc0) and is left out.
void TestTubeWindow::everyTubesOwnPointGivesReadings()
{
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    auto* list = part<QComboBox>(w, "tubeList");
    auto* connection = part<QComboBox>(w, "connection");
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentIndex(row);
        for (int c = 0; c < connection->count(); ++c) {
            connection->setCurrentIndex(c);
            const TubeSession& session = d.shell->tubeSession();
            const auto& points = session.tube()->points;
            const bool amplifier
                = std::any_of(points.begin(), points.end(), [&](const TypicalPoint& p) {
                      return p.connection == session.connection() && p.load > 0;
                  });
            if (!amplifier && session.connection() == Connection::Pentode)
                continue;
            part<QPushButton>(w, "takeReadings")->click();
            QVERIFY2(d.messages.isEmpty(),
                qPrintable(list->currentText() + QStringLiteral(", ") + connection->currentText()
                    + QStringLiteral(": ") + d.messages.join(QLatin1Char(' '))));
        }
    }
}

void TestTubeWindow::triodeConnectionOpensAtItsOwnPoint_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<double>("ua0"); // 0: derived, within the limits
    QTest::addColumn<double>("ug0");
    QTest::addColumn<double>("ra");
    // The Philips class-A triode point, not the pentode's.
    QTest::newRow("EL34, published") << "EL34" << 349.0 << -25.9 << 3000.0;
    QTest::newRow("6П14П, derived") << "6П14П" << 0.0 << 0.0 << 0.0;
    QTest::newRow("ГУ-50, derived") << "ГУ-50" << 0.0 << 0.0 << 0.0;
}

void TestTubeWindow::triodeConnectionOpensAtItsOwnPoint()
{
    QFETCH(QString, tube);
    QFETCH(double, ua0);
    QFETCH(double, ug0);
    QFETCH(double, ra);
    Driver d;
    d.click(S::Form1, "Command1");
    QWidget* w = openTubeWindow(d, S::Form10);
    chooseTube(w, tube);
    const TubeSession& session = d.shell->tubeSession();
    QCOMPARE(session.connection(), Connection::Triode);
    const QString status = part<QLabel>(w, "readingStatus")->text();
    const OperatingPoint& point = session.point();
    if (ua0 > 0.0) {
        QCOMPARE(number(part<QLineEdit>(w, "ua0")->text()), ua0);
        QCOMPARE(number(part<QLineEdit>(w, "ug0")->text()), ug0);
        QCOMPARE(number(part<QLineEdit>(w, "ra")->text()), ra);
        QVERIFY2(!status.contains("выбрала программа"), qPrintable(status));
    } else {
        QVERIFY2(status.contains("выбрала программа"), qPrintable(status));
        const TubeCurves curves = *session.curves();
        QVERIFY(point.ua0 <= session.tube()->limits.uaMax);
        QVERIFY(quiescentAt(curves, point).pa <= curves.dissipationLimit());
    }
    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages, QStringList());
    QVERIFY(part<QLabel>(w, "readingStatus")->text().contains("Отсчёты записаны"));
}

void TestTubeWindow::dissipationAtRestWarns_data()
{
    QTest::addColumn<QString>("ug0");
    QTest::addColumn<bool>("warns");
    // The sheet's own point sits at Pa max (12 W): the model's last digit
    // must not paint it red.
    QTest::newRow("sheet's point") << "-7.3" << false;
    QTest::newRow("well above Pa max") << "-4" << true;
}

void TestTubeWindow::dissipationAtRestWarns()
{
    QFETCH(QString, ug0);
    QFETCH(bool, warns);
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    chooseTube(w, "EL84");
    typeInto(part<QLineEdit>(w, "ug0"), local(d, ug0));
    auto* quiescent = part<QLabel>(w, "quiescent");
    QCOMPARE(quiescent->palette().color(QPalette::WindowText) == QColor(255, 0, 0), warns);
    QCOMPARE(quiescent->accessibleDescription().isEmpty(), !warns);
    // The readings are taken either way; their status is red with the rest.
    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages, QStringList());
    auto* status = part<QLabel>(w, "readingStatus");
    QCOMPARE(status->palette().color(QPalette::WindowText) == QColor(255, 0, 0), warns);
    QCOMPARE(status->text().contains(QStringLiteral("Мощность на аноде")), warns);
}

void TestTubeWindow::spreadOfRealTubes_data()
{
    QTest::addColumn<QString>("tube");
    QTest::addColumn<QString>("ug0");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("warns");
    QTest::newRow("300B at the sheet's bias") << "300B"
                                              << "-61" << true << false;
    QTest::newRow("300B, safe only for the median") << "300B"
                                                    << "-48" << true << true;
    QTest::newRow("2A3, from its sheet") << "2A3"
                                         << "-45" << false << false;
}

// The window says how far real tubes of a measured type lie from the model
// and reads the point for a weak and a strong one; a point safe for the
// median tube but over Pa max for a strong one is marked.
void TestTubeWindow::spreadOfRealTubes()
{
    QFETCH(QString, tube);
    QFETCH(QString, ug0);
    QFETCH(bool, measured);
    QFETCH(bool, warns);
    Driver d;
    d.click(S::Form1, "Command1");
    QWidget* w = openTubeWindow(d, S::Form10);
    chooseTube(w, tube);
    typeInto(part<QLineEdit>(w, "ua0"), "300");
    typeInto(part<QLineEdit>(w, "ug0"), local(d, ug0));
    const QString note = part<QLabel>(w, "spreadNote")->text();
    auto* readings = part<QLabel>(w, "spreadReadings");
    QCOMPARE(note.contains(QStringLiteral("8 экз.")), measured);
    QCOMPARE(note.contains(QStringLiteral("не измерен")), !measured);
    QCOMPARE(readings->text().contains(QStringLiteral("сильная")), measured);
    QCOMPARE(readings->palette().color(QPalette::WindowText) == QColor(255, 0, 0), warns);
    QCOMPARE(readings->text().contains(QStringLiteral("у сильной Pa")), warns);
    QVERIFY(part<QWidget>(w, "tubeFamily")->isVisible());
}

void TestTubeWindow::typedTextIsKept()
{
    Driver d;
    d.click(S::Form1, "Command2");
    d.type(S::Form2, &D::IaMax, "122");
    QWidget* w = openTubeWindow(d, S::Form2);
    chooseTube(w, "EL84");
    TubeSession& session = d.shell->tubeSession();
    QVERIFY(session.tube() && session.tube()->id == "el84");
    // Choosing fills the point from the data sheet, not the screens.
    QCOMPARE(number(part<QLineEdit>(w, "ua0")->text()), session.point().ua0);
    QCOMPARE(number(part<QLineEdit>(w, "ug2")->text()), session.screenVoltage());
    QVERIFY(session.point().ug0 < 0 && session.point().ra > 0);
    QCOMPARE(d.text(S::Form2, &D::IaMax), QString("122"));

    // Half a number, typed: the session reads it, the field keeps it.
    auto* ua0 = part<QLineEdit>(w, "ua0");
    typeInto(ua0, QString("26") + QChar(d.shell->decimalSeparator()));
    QCOMPARE(session.point().ua0, 26.0);
    session.setScreenVoltage(200); // a change made elsewhere
    QCOMPARE(ua0->text(), QString("26") + QChar(d.shell->decimalSeparator()));
    QCOMPARE(part<QLineEdit>(w, "ug2")->text(), QString("200"));

    // Text the number rule cannot read stays as typed.
    auto* ra = part<QLineEdit>(w, "ra");
    typeInto(ra, "5k");
    QCOMPARE(session.point().ra, 5.0);
    session.setPoint(session.point());
    QCOMPARE(ra->text(), QString("5k"));

    // A filter half typed in the tube list survives a change of the point.
    auto* list = part<QComboBox>(w, "tubeList");
    typeInto(list->lineEdit(), "6п");
    session.setPoint(OperatingPoint {260, -8, 5000});
    QCOMPARE(list->currentText(), QString("6п"));
    QCOMPARE(session.tube()->id, std::string("el84"));
    QCOMPARE(ua0->text(), QString("260"));
    QCOMPARE(part<QLineEdit>(w, "ug0")->text(), QString("-8"));
    QCOMPARE(ra->text(), QString("5000"));
}

void TestTubeWindow::dragWritesReadingsLive()
{
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    chooseTube(w, "6П14П");
    TubeSession& session = d.shell->tubeSession();

    // Each step of a drag moves the point and asks for readings.
    session.setPoint(OperatingPoint {250, -7.3, 5000});
    session.requestReadings();
    QCOMPARE(number(d.text(S::Form2, &D::Ua0)), 250.0);
    session.setPoint(OperatingPoint {240, -7.3, 5000});
    session.requestReadings();
    QCOMPARE(number(d.text(S::Form2, &D::Ua0)), 240.0);
    QCOMPARE(number(part<QLineEdit>(w, "ua0")->text()), 240.0);
    QVERIFY(!d.text(S::Form3, &D::IeMax).isEmpty());
    QVERIFY(!d.text(S::Form4, &D::RiU2).isEmpty());
    // The results follow the readings, as after «Рассчитать».
    QVERIFY(qAbs(number(d.text(S::Form2, &D::Ra)) / 5000.0 - 1.0) < 0.005);
    QVERIFY(number(d.text(S::Form2, &D::Pout)) > 0.0);
    session.setPoint(OperatingPoint {240, -7.3, 3000});
    session.requestReadings();
    QVERIFY(qAbs(number(d.text(S::Form2, &D::Ra)) / 3000.0 - 1.0) < 0.005);

    // A step where no reading can be taken is told in the window only.
    const auto before = stageFields(d);
    session.setPoint(OperatingPoint {240, 0, 5000});
    session.requestReadings();
    QCOMPARE(d.messages, QStringList());
    QVERIFY(stageFields(d) == before);
    QVERIFY(part<QLabel>(w, "readingStatus")->text().contains("отрицательным"));
    // The message is of that tube's curves, not of the next one's.
    chooseTube(w, "EL34");
    QCOMPARE(part<QLabel>(w, "readingStatus")->text(), QString());
}

// Readings that «Рассчитать» cannot take: a bias so small that the swing's
// currents agree to the fields' digits. A drag says it in the window; the
// button says it once.
void TestTubeWindow::calculationFaultAfterReadings()
{
    Driver d;
    d.click(S::Form1, "Command1");
    QWidget* w = openTubeWindow(d, S::Form10);
    chooseTube(w, "6П14П");
    TubeSession& session = d.shell->tubeSession();
    QLabel* status = part<QLabel>(w, "readingStatus");

    session.setPoint(OperatingPoint {100, -0.0001, 5000});
    session.requestReadings();
    QCOMPARE(d.messages, QStringList());
    QCOMPARE(number(d.text(S::Form10, &D::Ua0)), 100.0);
    QVERIFY2(
        status->text().contains("расчёт линии нагрузки остановлен"), qPrintable(status->text()));

    part<QPushButton>(w, "takeReadings")->click();
    QCOMPARE(d.messages.size(), 1);
}

void TestTubeWindow::typingFiltersTheList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // empty: nothing
    QTest::newRow("Latin") << "el8"
                           << "6П14П";
    QTest::newRow("Latin, other case") << "Bq5"
                                       << "6П14П";
    QTest::newRow("Cyrillic, lower case") << "п14"
                                          << "6П14П";
    QTest::newRow("6П3С") << "6п3"
                          << "6П3С";
    QTest::newRow("nothing") << "zzz"
                             << "";
}

void TestTubeWindow::typingFiltersTheList()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    auto* list = part<QComboBox>(w, "tubeList");
    keyClicks(list->lineEdit(), typed);
    QCompleter* completer = list->completer();
    const int count = completer->completionCount();
    QCOMPARE(count, int(tubeLibrary().matching(typed.toStdString()).size()));
    if (found.isEmpty()) {
        QCOMPARE(count, 0);
        return;
    }
    QVERIFY(count >= 1);
    QVERIFY(completer->currentCompletion().startsWith(found));
    // Picking the offered tube chooses it.
    QAbstractItemView* popup = completer->popup();
    QVERIFY(popup->isVisible());
    popup->setCurrentIndex(completer->completionModel()->index(0, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    const Tube* chosen = d.shell->tubeSession().tube();
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(chosen->names.front()), found);
    QVERIFY(!part<QLineEdit>(w, "ua0")->text().isEmpty());
}

void TestTubeWindow::enterChoosesTheFirstMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("triodeRoad");
    QTest::addColumn<QString>("chosen"); // first name; empty: nothing
    QTest::addColumn<QString>("focus"); // the field Enter moves to
    QTest::newRow("Cyrillic, lower case") << "6п3с" << false << "6П3С"
                                          << "ug2";
    QTest::newRow("Latin, another name") << "EL84" << false << "6П14П"
                                         << "ug2";
    QTest::newRow("part of a name") << "6L6" << false << "6П3С"
                                    << "ug2";
    QTest::newRow("triode road") << "6L6" << true << "6П3С"
                                 << "ua0";
    QTest::newRow("a triode") << "300" << false << "300B"
                              << "ua0";
    QTest::newRow("nothing matches") << "zzz" << false << ""
                                     << "";
}

void TestTubeWindow::enterChoosesTheFirstMatch()
{
    QFETCH(QString, typed);
    QFETCH(bool, triodeRoad);
    QFETCH(QString, chosen);
    QFETCH(QString, focus);
    Driver d;
    d.click(S::Form1, triodeRoad ? "Command1" : "Command2");
    QWidget* w = openTubeWindow(d, triodeRoad ? S::Form10 : S::Form2);
    auto* list = part<QComboBox>(w, "tubeList");
    list->lineEdit()->setFocus();
    keyClicks(list->lineEdit(), typed);
    // Where a user's key goes: to the filter's list while it is shown.
    QAbstractItemView* popup = list->completer()->popup();
    QTest::keyClick(
        popup->isVisible() ? static_cast<QWidget*>(popup) : list->lineEdit(), Qt::Key_Return);

    const Tube* tube = d.shell->tubeSession().tube();
    QCOMPARE(d.messages, QStringList());
    if (chosen.isEmpty()) {
        QVERIFY(!tube);
        QCOMPARE(list->lineEdit()->text(), typed);
        return;
    }
    QVERIFY(tube);
    QCOMPARE(QString::fromStdString(tube->names.front()), chosen);
    QCOMPARE(list->currentText(), list->itemText(list->currentIndex()));
    QVERIFY(!popup->isVisible());
    QCOMPARE(w->focusWidget(), part<QLineEdit>(w, qPrintable(focus)));
    QVERIFY(!part<QLineEdit>(w, "ua0")->text().isEmpty());
}

// Telling what to do first is a notice; refusing a point a warning; a
// fault an error.
void TestTubeWindow::messageIcons_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("icon");
    QTest::newRow("readings without a tube")
        << 0 << "Сначала выберите лампу" << int(QMessageBox::Information);
    QTest::newRow("sweep without a tube")
        << 1 << "Сначала выберите лампу" << int(QMessageBox::Information);
    QTest::newRow("a point the tube cannot take")
        << 2 << "Отсчёты не сняты" << int(QMessageBox::Warning);
    QTest::newRow("a calculation's fault")
        << 3 << "Ошибка вычисления" << int(QMessageBox::Critical);
}

void TestTubeWindow::messageIcons()
{
    QFETCH(int, what);
    QFETCH(QString, said);
    QFETCH(int, icon);
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    switch (what) {
    case 0:
        part<QPushButton>(w, "takeReadings")->click();
        break;
    case 1:
        d.screen(S::Form2).findChild<QAction*>(QStringLiteral("actionSweep"))->trigger();
        break;
    case 2:
        chooseTube(w, "EL84");
        typeInto(part<QLineEdit>(w, "ug0"), "0");
        part<QPushButton>(w, "takeReadings")->click();
        break;
    default:
        // Ri beyond the float range.
        d.click(S::Form2, "Command2");
        d.click(S::Form3, "Command3");
        d.type(S::Form4, {{&D::RiI1, "0"}, {&D::RiI2, "1"}, {&D::RiU1, "0"}, {&D::RiU2, "1e39"}});
        d.click(S::Form4, "Command1");
    }
    QVERIFY2(
        d.messages.size() == 1 && d.messages[0].contains(said), qPrintable(d.messages.join("|")));
    QCOMPARE(int(d.icons.value(0)), icon);
}

void TestTubeWindow::fieldsAreNamedAndF1OpensItsPage()
{
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    chooseTube(w, "6П14П");
    int named = 0;
    for (QLabel* caption : w->findChildren<QLabel*>()) {
        if (QWidget* field = caption->buddy()) {
            const QString name = caption->text().remove('&');
            // A shown value is read with its caption, as on the screens.
            if (qobject_cast<QLabel*>(field)) {
                QVERIFY(field->accessibleName().startsWith(name + ": "));
                continue;
            }
            QCOMPARE(field->accessibleName(), name);
            // On Linux a combo box's name is its text; its caption is the
            // label it is labelled by.
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(field);
            QVERIFY(i);
            QStringList labels;
            for (const auto& [other, relation] : i->relations(QAccessible::Label))
                labels << other->text(QAccessible::Name);
            QVERIFY2(labels.contains(name), qPrintable(labels.join('|')));
            ++named;
        }
    }
    QCOMPARE(named, 6); // the list, the connection and four fields
    QVERIFY(!part<QLabel>(w, "limits")->text().isEmpty());
    QVERIFY(!part<QPlainTextEdit>(w, "source")->toPlainText().isEmpty());

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(part<QLineEdit>(w, "ua0"), Qt::Key_F1);
    auto* help = qobject_cast<QTextBrowser*>(topLevel("HelpWindow"));
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->source(), QUrl("qrc:/help/tube.html"));
    QVERIFY(help->toPlainText().contains("Снять отсчёты"));
}

// «Экспорт в SPICE…»: the chosen tube's subcircuit in the file asked for,
// .inc added; no tube or a folder that does not exist is said, nothing
// written.
void TestTubeWindow::exportsTheTubeToSpice()
{
    Driver d;
    d.click(S::Form1, "Command2");
    QWidget* w = openTubeWindow(d, S::Form2);
    auto* button = part<QPushButton>(w, "exportSpice");
    button->click();
    QCOMPARE(d.messages.size(), 1);
    QVERIFY(d.messages.front().contains(QStringLiteral("выберите лампу")));

    chooseTube(w, "EL34");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("лампа"));
    QString offered;
    QTimer::singleShot(50, [path, &offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name
            = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        // Typed as a user would: selectFile() keeps a focused name field's
        // text.
        offered = name->text();
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    button->click();
    QCOMPARE(offered, QStringLiteral("el34.inc"));
    QFile file(path + QStringLiteral(".inc"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(text, QByteArray::fromStdString(spiceSubcircuit(*tubeLibrary().find("el34"))));
    QVERIFY(text.contains("\n.SUBCKT EL34 A G2 G1 K\n"));

    auto* window = qobject_cast<TubeWindow*>(w);
    QVERIFY(window);
    QVERIFY(!window->writeSpice(dir.filePath(QStringLiteral("нет/el34.inc"))));
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages.back().contains(QStringLiteral("не экспортирована")));
}

ODNOTAKT_TEST(TestTubeWindow, TestApp::Widgets)
#include "test_tube_window.moc"
