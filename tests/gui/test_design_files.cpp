// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, opening and starting a design anew, the question before unsaved
// work is lost, and files that are not what they should be.
#include "app/design_document.h"
#include "core/numbers.h"
#include "core/spice_model.h"
#include "stage/ui/sweep_window.h"
#include "support/fit_families.h"
#include "support/roads.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "transformer/ui/check_window.h"
#include "tubes/tube_library.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using S = ScreenId;
using D = DesignState;

namespace {

// Looks up the shell's DesignDocument child and dereferences it without a check, so every test
// relies on the shell owning one.
DesignDocument& document(const Driver& d)
{
    return *d.shell->findChild<DesignDocument*>();
}

// Everything a user sees of the design, read off the widgets: each screen
// that exists, whether it is shown, and every field's and result's text and
// colour; then the record, field by field.
QStringList seen(const Driver& d)
{
    QStringList lines;
    // Screens are numbered 1 to kScreenCount; those not yet built are skipped, so comparing two
    // lists also compares which screens exist.
    for (int i = 1; i <= kScreenCount; ++i) {
        const Screen* s = d.find(S(i));
        if (!s)
            continue;
        lines << QStringLiteral("Form%1 %2").arg(i).arg(s->isVisible() ? "shown" : "hidden");
        for (const ControlDeclaration& c : s->declaration().controls) {
            if (c.quantity.isNone())
                continue;
            const QWidget* w = s->control(c.name);
            // The guillemets make an empty field show as «» rather than vanish, and the colour
            // catches a field marked in another colour.
            lines << QStringLiteral("  %1 «%2» %3")
                         .arg(describe(c.quantity).name, QString::fromStdString(s->text(c)),
                             w->palette().color(QPalette::WindowText).name());
        }
    }
    // Only quantities with a member pointer into the state are listed, printed with 9 significant
    // digits so that any float value, such as Ra, is told apart from its neighbours.
    for (const QuantityInfo& info : allQuantities())
        if (Member m = info.quantity.member())
            lines << QStringLiteral("%1 = %2").arg(info.name).arg(
                double(d.shell->state().*m), 0, 'g', 9);
    return lines;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY and QCOMPARE here return from writeFile only; a failure is still recorded, but the
    // calling test goes on to open whatever was written.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QAction* action(const Screen& s, const char* name)
{
    // Found by object name among the screen's file-menu children; a missing name gives null, which
    // the callers trigger without checking.
    return s.fileMenu()->findChild<QAction*>(QLatin1String(name));
}

} // namespace

class TestDesignFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void savedAndOpenedEqual_data();
    void savedAndOpenedEqual();
    void newDesignStartsEmpty();
    void checkSettingsKept();
    void windowsShowTheNextDesign_data();
    void windowsShowTheNextDesign();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void earlierVersionOpens();
    void unsavedWorkAsked_data();
    void unsavedWorkAsked();
    void lastCloseCancelledKeepsScreen();
    void fileMenuOnEveryScreen();
    void commandLine_data();
    void commandLine();
    void examplesRespond_data();
    void examplesRespond();
    void fitTube_data();
    void fitTube();

private:
    // One scratch folder for the whole class; rows reuse file names in it and overwrite each
    // other's files.
    QTemporaryDir dir_;
};

void TestDesignFiles::initTestCase()
{
    // The recent files go to a scratch settings folder.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode only moves the standard locations; without a valid temporary folder every path
    // below would be unusable.
    QVERIFY(dir_.isValid());
}

void TestDesignFiles::savedAndOpenedEqual_data()
{
    // Road 0 is a pentode design, 1 a triode design, and 2 the pentode design with a library tube
    // and point chosen as well.
    QTest::addColumn<int>("road");
    QTest::newRow("pentode") << 0;
    QTest::newRow("triode") << 1;
    QTest::newRow("pentode with a tube") << 2;
}

void TestDesignFiles::savedAndOpenedEqual()
{
    QFETCH(int, road);
    const QString path = dir_.filePath(QStringLiteral("road%1.odnotakt").arg(road));
    QStringList before, recalculated;
    // The triode's load line is worked on Form10, the pentode's on Form2.
    const S loadLine = road == 1 ? S::Form10 : S::Form2;
    // Recalculating clicks Command1 on the load-line screen and then on Form9, and must raise no
    // message.
    const auto recalculate = [&](Driver& d) {
        d.click(loadLine, "Command1");
        d.click(S::Form9, "Command1");
        QVERIFY(d.messages.isEmpty());
    };
    {
        // The first run lives only in this block, so the design is opened below by a fresh Driver,
        // not by the one that saved it.
        Driver d;
        if (road == 1)
            roads::triode(d);
        else
            roads::pentode(d);
        if (road == 2) {
            // The tube and point are set straight through the session; ra 2500 is checked again
            // after opening.
            d.shell->tubeSession().choose(tubeLibrary().find("6l6gc"), Connection::Pentode);
            d.shell->tubeSession().setScreenVoltage(250);
            d.shell->tubeSession().setPoint({250, -14, 2500});
        }
        // A screen hidden behind the others, and the front one.
        d.shell->show(road == 1 ? S::Form10 : S::Form2);
        d.shell->show(S::Form9);
        QVERIFY(d.messages.isEmpty());
        QVERIFY(document(d).modified());
        // Saving clears modified and puts the path first among the recent files.
        QVERIFY(document(d).saveTo(nullptr, path));
        QVERIFY(!document(d).modified());
        QCOMPARE(document(d).recentFiles().value(0), path);
        // The view just after saving must come back on opening, and the view after recalculating
        // must come back after recalculating the opened design.
        before = seen(d);
        recalculate(d);
        recalculated = seen(d);
    }
    Driver d(path);
    QVERIFY(d.messages.isEmpty());
    QCOMPARE(seen(d), before);
    QCOMPARE(d.shell->front()->id(), S::Form9);
    QVERIFY(!document(d).modified());
    QCOMPARE(document(d).path(), path);
    // The title is the screen's declared title, an em dash, and the file name without its folder.
    QCOMPARE(d.screen(S::Form9).windowTitle(),
        QString::fromUtf8(d.screen(S::Form9).declaration().title) + QStringLiteral(" — ")
            + QFileInfo(path).fileName());
    if (road == 2) {
        QCOMPARE(d.shell->tubeSession().tube(), tubeLibrary().find("6l6gc"));
        QCOMPARE(d.shell->tubeSession().point().ra, 2500.0);
    }
    // Calculating again gives what it gave before the design was saved.
    recalculate(d);
    QCOMPARE(seen(d), recalculated);
}

void TestDesignFiles::newDesignStartsEmpty()
{
    Driver d;
    roads::pentode(d);
    // Cancel answers the one question and keeps the design.
    d.saveAnswer = QMessageBox::Cancel;
    action(d.screen(S::Form9), "actionNew")->trigger();
    QCOMPARE(d.saveQuestions, 1);
    QVERIFY(d.visible(S::Form9)); // kept

    // Discard lets the new design go ahead: only Form1 remains, every other screen is destroyed
    // and the state is the default.
    d.saveAnswer = QMessageBox::Discard;
    action(d.screen(S::Form9), "actionNew")->trigger();
    Driver::settle();
    QCOMPARE(d.saveQuestions, 2);
    QVERIFY(!d.shell->ended());
    for (int i = 2; i <= kScreenCount; ++i)
        QVERIFY(!d.find(S(i)));
    QVERIFY(d.visible(S::Form1));
    const DesignState empty;
    // The state is compared byte for byte against a default-constructed DesignState.
    QVERIFY(std::memcmp(&d.shell->state(), &empty, sizeof empty) == 0);
    QVERIFY(document(d).path().isEmpty());
    QVERIFY(!document(d).modified());
    // With no path the title carries no file name.
    QCOMPARE(d.screen(S::Form1).windowTitle(), QStringLiteral("Однотакт"));
}

// The check window's steel and saturation are kept with the design; the
// defaults are no work of the user's and are not written.
void TestDesignFiles::checkSettingsKept()
{
    const QString path = dir_.filePath(QStringLiteral("check.odnotakt"));
    QString steel;
    {
        Driver d;
        roads::pentode(d);
        // Saved before the check window opens, so opening the window by itself must neither modify
        // the design nor add a check section.
        QVERIFY(document(d).saveTo(nullptr, path));
        CheckWindow::open(*d.shell);
        QWidget* w = d.shell->findWindow(QStringLiteral("CheckForm"));
        QVERIFY(w);
        QVERIFY(!document(d).modified());
        QVERIFY(!document(d).capture().check);

        auto* steels = w->findChild<QComboBox*>(QStringLiteral("steel"));
        auto* saturation = w->findChild<QLineEdit*>(QStringLiteral("saturation"));
        QVERIFY(steels->count() > 1);
        // Always picks an entry other than the current one: index 0 becomes 1, anything else
        // becomes 0, so the steel really changes.
        steels->setCurrentIndex(steels->currentIndex() == 0 ? 1 : 0);
        steel = steels->currentText();
        saturation->selectAll();
        QTest::keyClicks(saturation, "14000");
        QVERIFY(document(d).modified());
        QVERIFY(document(d).saveTo(nullptr, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saturation is written as text, and only once it differs from the default.
        QVERIFY(file.readAll().contains("\"saturation\": \"14000\""));

        // Back to what was saved: nothing to save.
        saturation->selectAll();
        // Typing 1400 and then 0 ends on 14000, the saved text, so modified follows a comparison
        // with what was saved, not merely whether anything was typed.
        QTest::keyClicks(saturation, "1400");
        QVERIFY(document(d).modified());
        QTest::keyClicks(saturation, "0");
        QVERIFY(!document(d).modified());

        // A new design starts from the defaults.
        action(d.screen(S::Form9), "actionNew")->trigger();
        Driver::settle();
        // A new design drops the check section and resets the saturation to its default text.
        QVERIFY(!document(d).capture().check);
        QCOMPARE(saturation->text(), QStringLiteral("15000"));
    }
    Driver d(path);
    QVERIFY(d.messages.isEmpty());
    QWidget* w = d.shell->findWindow(QStringLiteral("CheckForm"));
    QVERIFY(w);
    // Opening builds the check window with the design's settings but leaves it hidden.
    QVERIFY(!w->isVisible());
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("steel"))->currentText(), steel);
    QCOMPARE(
        w->findChild<QLineEdit*>(QStringLiteral("saturation"))->text(), QStringLiteral("14000"));
    QVERIFY(!document(d).modified());
}

void TestDesignFiles::windowsShowTheNextDesign_data()
{
    QTest::addColumn<int>("next"); // 0: a new design; 1, 2: a file opened
    QTest::addColumn<QString>("tube"); // the next design's, by its first name
    QTest::addColumn<QString>("saturation"); // its check's
    QTest::addColumn<bool>("vc"); // whether it has Vc, which cores are offered for
    // A new design has no tube, the default saturation, and no Vc.
    QTest::newRow("new design") << 0 << ""
                                << "15000" << false;
    QTest::newRow("opened, with a tube and check settings") << 1 << "6П3С"
                                                            << "14000" << true;
    QTest::newRow("opened, without a tube") << 2 << ""
                                            << "15000" << true;
}

// The windows the menus open show the next design at once: those on view
// stay so, those closed stay closed; nothing of the last design is left in
// them.
void TestDesignFiles::windowsShowTheNextDesign()
{
    QFETCH(int, next);
    QFETCH(QString, tube);
    QFETCH(QString, saturation);
    QFETCH(bool, vc);
    const QString path = dir_.filePath(QStringLiteral("next%1.odnotakt").arg(next));
    // The file to be opened is written by a separate Driver, which is gone before the one under
    // test starts.
    if (next > 0) {
        Driver d;
        next == 1 ? roads::pentode(d) : roads::triode(d);
        // Only the first file gets a tube, a point and a saturation of 14000; the second has only
        // the triode design.
        if (next == 1) {
            d.shell->tubeSession().choose(tubeLibrary().find("6l6gc"), Connection::Pentode);
            d.shell->tubeSession().setScreenVoltage(250);
            d.shell->tubeSession().setPoint({250, -14, 2500});
            CheckWindow::open(*d.shell);
            part<QLineEdit>(d.shell->findWindow(QStringLiteral("CheckForm")), "saturation")
                ->setText(QStringLiteral("14000"));
        }
        QVERIFY(document(d).saveTo(nullptr, path));
    }

    Driver d;
    // The design on view before the switch is a pentode design with the tube, sweep, core and
    // check windows opened from the menus.
    roads::pentode(d);
    const auto trigger = [&](S id, const char* name) {
        d.screen(id).findChild<QAction*>(QLatin1String(name))->trigger();
    };
    trigger(S::Form2, "actionTube");
    QWidget* tubeWindow = d.shell->findWindow(QStringLiteral("TubeForm"));
    auto* list = part<QComboBox>(tubeWindow, "tubeList");
    list->setCurrentIndex(list->findText(QStringLiteral("EL84"), Qt::MatchContains));
    // A point beyond the tube's dissipation: said in the window.
    d.shell->tubeSession().setPoint({300, -3, 4500});
    part<QPushButton>(tubeWindow, "takeReadings")->click();
    auto* status = part<QLabel>(tubeWindow, "readingStatus");
    QVERIFY(status->text().contains(QStringLiteral("Мощность на аноде")));
    trigger(S::Form2, "actionSweep");
    trigger(S::Form5, "actionCoreSuggest");
    trigger(S::Form9, "actionCheck");
    QWidget* check = d.shell->findWindow(QStringLiteral("CheckForm"));
    // A saturation of 3000 that the next design must not inherit; the window is then closed, so it
    // must stay closed.
    part<QLineEdit>(check, "saturation")->setText(QStringLiteral("3000"));
    check->close();
    // Messages so far are dropped, so only those raised by New or Open are checked.
    d.messages.clear();

    if (next == 0)
        action(d.screen(S::Form9), "actionNew")->trigger();
    else
        QVERIFY(document(d).open(nullptr, path));
    Driver::settle();
    QCOMPARE(d.messages, QStringList());

    QWidget* sweep = d.shell->findWindow(QStringLiteral("SweepForm"));
    QWidget* core = d.shell->findWindow(QStringLiteral("CoreForm"));
    // The windows on view stay on view, and the closed check window stays closed.
    for (QWidget* w : {tubeWindow, sweep, core})
        QVERIFY2(w && w->isVisible(), w ? qPrintable(w->objectName()) : "gone");
    QVERIFY(!check->isVisible());

    // The tube window: the design's tube and point as saved, or nothing.
    const QString sep(QChar(d.shell->decimalSeparator()));
    // The warning about the last design's point must be cleared, whatever the next design is.
    QCOMPARE(status->text(), QString());
    const QStringList point {part<QLineEdit>(tubeWindow, "ug2")->text(),
        part<QLineEdit>(tubeWindow, "ua0")->text(), part<QLineEdit>(tubeWindow, "ug0")->text(),
        part<QLineEdit>(tubeWindow, "ra")->text()};
    const QString quiescent = part<QLabel>(tubeWindow, "quiescent")->text();
    if (tube.isEmpty()) {
        QVERIFY(!d.shell->tubeSession().tube());
        QCOMPARE(list->currentText(), QString());
        QCOMPARE(point, QStringList({"", "", "", ""}));
        QCOMPARE(part<QLabel>(tubeWindow, "limits")->text(), QString());
        QCOMPARE(quiescent, QString());
        QCOMPARE(part<QLabel>(sweep, "sweepHeading")->text(), QStringLiteral("Лампа не выбрана."));
    } else {
        QVERIFY(list->currentText().startsWith(tube));
        // ug2 is the 250 V screen voltage, then ua0 250, ug0 -14 and ra 2500, all as set before
        // the file was saved.
        QCOMPARE(point, QStringList({"250", "250", "-14", "2500"}));
        QVERIFY(quiescent.startsWith(QStringLiteral("Ia0 = ")));
        QVERIFY(part<QLabel>(sweep, "sweepHeading")->text().startsWith(tube));
    }
    // The check window, closed, holds the design's settings; the core
    // window offers cores for its Vc.
    QCOMPARE(part<QLineEdit>(check, "saturation")->text(), saturation);
    const QString prompt = part<QLabel>(core, "corePrompt")->text();
    // Both opened designs have Vc; the new design has none and its prompt says so.
    if (vc)
        QVERIFY2(
            prompt.contains(QStringLiteral("Vc = ")
                + QString::fromStdString(fixedText(d.shell->state().Vc, 1, sep[0].toLatin1()))),
            qPrintable(prompt));
    else
        QVERIFY2(prompt.contains(QStringLiteral("не рассчитан")), qPrintable(prompt));
    // Cores are offered only when Vc is known.
    QCOMPARE(part<QListWidget>(core, "coreList")->count() > 0, vc);
    QVERIFY(!document(d).modified());
}

void TestDesignFiles::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");

    // Each bad file is the version 1 fixture with one piece replaced, so every row breaks exactly
    // one rule.
    QFile good(QStringLiteral(ODNOTAKT_SOURCE_DIR "/tests/data/pentode-v1.odnotakt"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray file = good.readAll();
    // Replaces only the first occurrence; a piece the fixture lacks stops the run, so no row can
    // quietly test the unchanged file.
    const auto with = [&](const char* from, const char* to) {
        QByteArray b = file;
        const qsizetype at = b.indexOf(from);
        if (at < 0)
            qFatal("fixture lacks %s", from);
        return b.replace(at, qsizetype(std::strlen(from)), to);
    };
    QTest::newRow("not a design") << QByteArray("%PDF-1.4 binary") << "не файл расчёта";
    QTest::newRow("other JSON") << QByteArray(R"({"name": "x"})") << "не файл расчёта";
    QTest::newRow("empty") << QByteArray() << "пуст";
    // Half the file cuts the JSON off in the middle.
    QTest::newRow("truncated") << file.left(file.size() / 2) << "обрезан";
    QTest::newRow("newer version")
        << with("\"version\": 1", "\"version\": 7") << "более новой версией";
    // IaMax as a JSON number where the format expects a string.
    QTest::newRow("text as number") << with("\"IaMax\": \"122\"", "\"IaMax\": 122") << "не строка";
    QTest::newRow("unknown quantity") << with("\"IaMax\": \"122\"", "\"Zz\": \"1\"") << "Zz";
    QTest::newRow("unknown screen") << with("\"Form3\"", "\"Form99\"") << "Form99";
    QTest::newRow("absurd value") << with("\"Ra\": 2916.6669921875", "\"Ra\": 1e300") << "Ra";
    QTest::newRow("text too long")
        << with("\"IaMax\": \"122\"", ("\"IaMax\": \"" + QByteArray(2000, '1') + "\"").constData())
        << "длиннее";
    QTest::newRow("control character")
        << with("\"IaMax\": \"122\"", "\"IaMax\": \"1\\u00072\"") << "управляющий";
    // Inserted ahead of the state key, the tube object has an id the library does not hold; the
    // message must name it.
    QTest::newRow("unknown tube") << with("\"state\"",
        "\"tube\": {\"id\": \"nosuch\", \"connection\": \"pentode\", \"ug2\": 1, \"ua0\": 1, "
        "\"ug0\": -1, \"ra\": 1}, \"state\"")
                                  << "nosuch";
    QTest::newRow("unknown steel") << with(
        "\"state\"", "\"check\": {\"steel\": \"nosteel\", \"saturation\": \"1\"}, \"state\"")
                                   << "nosteel";
    QTest::newRow("check not an object")
        << with("\"state\"", "\"check\": [], \"state\"") << "check";
    // The fixture plus 1 MiB of spaces exceeds 1 MiB whatever the fixture's own size.
    QTest::newRow("over 1 MiB") << file + QByteArray(1024 * 1024, ' ') << "МиБ";
}

void TestDesignFiles::badFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    // The name has a space in it, and the message must show it whole inside guillemets.
    const QString path = dir_.filePath(QStringLiteral("bad file.odnotakt"));
    writeFile(path, bytes);

    Driver d;
    roads::triode(d);
    const QStringList before = seen(d);
    // Opening fails with Form9 as the parent, raising exactly one message that names both the file
    // and the fault.
    QVERIFY(!document(d).open(d.find(S::Form9), path));
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(
        d.messages[0].contains(QStringLiteral("«bad file.odnotakt»")), qPrintable(d.messages[0]));
    QVERIFY2(d.messages[0].contains(fault), qPrintable(d.messages[0]));
    Driver::settle();
    // A refused file leaves the view, the record and the empty path as they were.
    QCOMPARE(seen(d), before);
    QVERIFY(document(d).path().isEmpty());
}

// The fixture was saved by version 1 of the format; every later reader
// opens it.
void TestDesignFiles::earlierVersionOpens()
{
    Driver d(QStringLiteral(ODNOTAKT_SOURCE_DIR "/tests/data/pentode-v1.odnotakt"));
    QVERIFY(d.messages.isEmpty());
    QVERIFY(d.visible(S::Form9));
    QCOMPARE(d.text(S::Form2, &D::IaMax), QStringLiteral("122"));
    // Ra is a float, so it is compared within 0.01 of its saved value.
    QVERIFY(qAbs(d.shell->state().Ra - 2916.667f) < 0.01f);
}

void TestDesignFiles::unsavedWorkAsked_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("questions");
    // With nothing typed, Exit asks nothing and ends the run, even though the prepared answer is
    // Cancel.
    QTest::newRow("nothing typed: no question") << false << int(QMessageBox::Cancel) << true << 0;
    QTest::newRow("cancel keeps the run") << true << int(QMessageBox::Cancel) << false << 1;
    QTest::newRow("don't save ends it") << true << int(QMessageBox::Discard) << true << 1;
    QTest::newRow("save writes, then ends") << true << int(QMessageBox::Save) << true << 1;
}

void TestDesignFiles::unsavedWorkAsked()
{
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(int, questions);
    const QString path = dir_.filePath(QStringLiteral("asked.odnotakt"));
    // Removed first so that in the Save row the file read back can only be the one this row wrote.
    QFile::remove(path);

    Driver d;
    // Command2 on Form1 leads to Form2, whose IaMax is typed below and whose file menu gives Exit.
    d.click(S::Form1, "Command2");
    if (typed) {
        // Saved once, then changed: «Сохранить» needs no dialog.
        QVERIFY(document(d).saveTo(nullptr, path));
        d.type(S::Form2, &D::IaMax, "100");
    }
    d.saveAnswer = QMessageBox::StandardButton(answer);
    action(d.screen(S::Form2), "actionExit")->trigger();
    Driver::settle();
    QCOMPARE(d.saveQuestions, questions);
    QCOMPARE(d.shell->ended(), ends);
    if (!ends)
        QVERIFY(d.visible(S::Form2));
    if (answer == QMessageBox::Save) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Field 0 of Form2 in the saved file must hold the 100 typed after the first save, so Save
        // wrote the current design to the known path.
        QCOMPARE(readDesign(f.readAll()).screen(S::Form2)->fields[0].text, std::string("100"));
    }
}

void TestDesignFiles::lastCloseCancelledKeepsScreen()
{
    Driver d;
    // Command1 on Form1 leads to Form10, which becomes the only screen to close.
    d.click(S::Form1, "Command1");
    d.type(S::Form10, &D::IaMax, "100");
    d.saveAnswer = QMessageBox::Cancel;
    // Closing the last screen with unsaved work asks once; Cancel keeps the screen and what was
    // typed on it.
    d.screen(S::Form10).close();
    Driver::settle();
    QCOMPARE(d.saveQuestions, 1);
    QVERIFY(!d.shell->ended());
    QVERIFY(d.visible(S::Form10));
    QCOMPARE(d.text(S::Form10, &D::IaMax), QStringLiteral("100"));

    d.saveAnswer = QMessageBox::Discard;
    d.screen(S::Form10).close();
    Driver::settle();
    QVERIFY(d.shell->ended());
}

void TestDesignFiles::fileMenuOnEveryScreen()
{
    Driver d;
    for (int i = 1; i <= kScreenCount; ++i) {
        const Screen& s = d.shell->screen(S(i));
        // Separators are skipped, so the names must be exactly these seven in this order on every
        // screen.
        const QList<QAction*> actions = s.fileMenu()->actions();
        QStringList names;
        for (QAction* a : actions)
            if (!a->isSeparator())
                names << a->objectName();
        QCOMPARE(names,
            QStringList({"actionNew", "actionOpen", "actionSave", "actionSaveAs", "actionReport",
                "actionPrint", "actionExit"}));
        QCOMPARE(action(s, "actionPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(action(s, "actionSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(
            action(s, "actionSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(action(s, "actionOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(action(s, "actionNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    }
    // The recent files show when the menu opens.
    const QString path = dir_.filePath(QStringLiteral("recent.odnotakt"));
    QVERIFY(document(d).saveTo(nullptr, path));
    QMenu* menu = d.screen(S::Form1).fileMenu();
    // The menu is never shown in the test, so aboutToShow is emitted by hand to make the
    // recent-file entries.
    Q_EMIT menu->aboutToShow();
    QAction* recent = menu->findChild<QAction*>(QStringLiteral("actionRecent1"));
    QVERIFY(recent);
    QVERIFY(recent->text().contains(QStringLiteral("recent.odnotakt")));
    // A file gone since is left out.
    QVERIFY(QFile::remove(path));
    Q_EMIT menu->aboutToShow();
    recent = menu->findChild<QAction*>(QStringLiteral("actionRecent1"));
    // Either no recent entry is left, or the first one is not the removed file.
    QVERIFY(!recent || !recent->text().contains(QStringLiteral("recent.odnotakt")));
}

void TestDesignFiles::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    // Columns: the arguments, the exit code expected, and text that must appear in stdout and
    // stderr together.
    QTest::newRow("version") << QStringList {"--version"} << 0 << "0.";
    QTest::newRow("help") << QStringList {"--help"} << 0 << "[FILE]";
    QTest::newRow("two files") << QStringList {"a.odnotakt", "b.odnotakt"} << 1 << "FILE";
    const QString fixture = QStringLiteral(ODNOTAKT_SOURCE_DIR "/tests/data/pentode-v1.odnotakt");
    // The report goes to out.pdf relative to the working directory, which is the scratch folder.
    QTest::newRow("report") << QStringList {"--report", "out.pdf", fixture} << 0 << "";
    QTest::newRow("report of a missing file")
        << QStringList {"--report", "out.pdf", "/nonexistent/x.odnotakt"} << 1 << "x.odnotakt";
    QTest::newRow("report of a bad file")
        << QStringList {"--report", "out.pdf", QStringLiteral(ODNOTAKT_SOURCE_DIR "/README.md")}
        << 1 << "README.md";
    QTest::newRow("report to a folder")
        << QStringList {"--report", "/nonexistent/out.pdf", fixture} << 1 << "out.pdf";
    QTest::newRow("report without a file") << QStringList {"--report", "out.pdf"} << 1 << "FILE";
    QTest::newRow("spice of a library tube")
        << QStringList {"--spice", "out.inc", "--tube", "6п14п"} << 0 << "";
    QTest::newRow("spice of a tube not in the library")
        << QStringList {"--spice", "out.inc", "--tube", "6П99П"} << 1 << "6П99П";
    QTest::newRow("spice without a tube") << QStringList {"--spice", "out.inc"} << 1 << "--tube";
    QTest::newRow("a tube without spice") << QStringList {"--tube", "el84"} << 1 << "--spice";
    QTest::newRow("response of a design without a build")
        << QStringList {"--response", fixture} << 1 << "нет намотки";
    QTest::newRow("response without a file") << QStringList {"--response"} << 1 << "FILE";
    QTest::newRow("spice to a folder")
        << QStringList {"--spice", "/nonexistent/out.inc", "--tube", "el84"} << 1 << "out.inc";
}

void TestDesignFiles::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QProcess p;
    // Relative output paths in the arguments land in the scratch folder, where the checks below
    // look for them.
    p.setWorkingDirectory(dir_.path());
    p.start(QStringLiteral(ODNOTAKT_PROGRAM), arguments);
    // Each run is given a minute to finish and must end normally, not by a crash.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), status);
    const QString said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(said.contains(output), qPrintable(said));
    // A report is written only when asked for and possible; its values are
    // the report's own tests'.
    const QString pdf = dir_.filePath(QStringLiteral("out.pdf"));
    // Only the report row may leave a PDF; it is removed so the next row starts without one.
    QCOMPARE(QFileInfo::exists(pdf), QTest::currentDataTag() == QByteArray("report"));
    QFile::remove(pdf);
    // The subcircuit written is the library tube's, named by any name.
    QFile inc(dir_.filePath(QStringLiteral("out.inc")));
    // Only the library-tube row may leave a subcircuit, and its text must equal the library's el84
    // subcircuit although the row named another tube.
    QCOMPARE(inc.exists(), QTest::currentDataTag() == QByteArray("spice of a library tube"));
    if (inc.open(QIODevice::ReadOnly))
        QCOMPARE(
            inc.readAll(), QByteArray::fromStdString(spiceSubcircuit(*tubeLibrary().find("el84"))));
    inc.remove();
}

void TestDesignFiles::examplesRespond_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("interfaces");
    // The second column is the interfaces count the response must report for each example.
    QTest::newRow("P-S") << "6p14p-pentode-ps.odnotakt" << 1;
    QTest::newRow("S-P-S-P-S") << "6p14p-triode-spsps.odnotakt" << 4;
}

// The examples open, print their report, and give their build's figures
// as one JSON object with the keys scripts rely on, nothing else on stdout.
void TestDesignFiles::examplesRespond()
{
    QFETCH(QString, file);
    QFETCH(int, interfaces);
    const QString path = QStringLiteral(ODNOTAKT_SOURCE_DIR "/examples/") + file;
    Driver d(path);
    // The example must open without any message before it is run from the command line.
    QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    QVERIFY(document(d).path() == path);

    // A run that times out or does not end normally gives -1 and no output, so the status checks
    // below fail.
    const auto run = [&](const QStringList& arguments) {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.start(QStringLiteral(ODNOTAKT_PROGRAM), arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return std::pair(-1, QByteArray());
        return std::pair(p.exitCode(), p.readAllStandardOutput());
    };
    const QString pdf = dir_.filePath(QStringLiteral("example.pdf"));
    QCOMPARE(run({"--report", pdf, path}).first, 0);
    QVERIFY(QFile::remove(pdf));

    // The response must be the only thing on stdout, since all of it is parsed as one JSON
    // document.
    const auto [status, out] = run({"--response", path});
    QCOMPARE(status, 0);
    QJsonParseError error {};
    const QJsonDocument json = QJsonDocument::fromJson(out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject o = json.object();
    QStringList keys {"turnsPrimary", "meanTurnM", "windingWidthM", "interfaces", "sumBuildM",
        "sumInsulationM", "leakageH", "capacitanceF", "sourceOhm", "loadOhm", "primaryInductanceH",
        "lowHz", "highHz", "resonanceHz", "q", "outputImpedanceOhm", "dampingFactor"};
    QStringList got = o.keys();
    keys.sort();
    got.sort();
    // Both key lists are sorted, so order does not matter but any missing or extra key fails.
    QCOMPARE(got, keys);
    for (const QString& k : keys)
        QVERIFY2(o.value(k).isDouble() && o.value(k).toDouble() > 0, qPrintable(k));
    QCOMPARE(o.value("interfaces").toInt(), interfaces);
    // The primary turns reported must equal W1 of the design as opened.
    QCOMPARE(o.value("turnsPrimary").toDouble(), double(d.shell->state().W1));
    // The band lies between its ends, in metres and hertz.
    QVERIFY(o.value("lowHz").toDouble() < 40 && o.value("highHz").toDouble() > 20e3);
    QVERIFY(o.value("meanTurnM").toDouble() < 1 && o.value("capacitanceF").toDouble() < 1e-6);
    // The damping factor is exactly 8 divided by the output impedance: an output impedance of 2
    // gives 4.
    QCOMPARE(o.value("dampingFactor").toDouble(), 8 / o.value("outputImpedanceOhm").toDouble());
}

// A tracer's file of a known model: the pentode as TSV in mA under a
// header, the triode as blank-separated columns in A with comments.
QByteArray tracerText(bool pentode)
{
    QByteArray text;
    if (pentode) {
        // Pentode columns are Ua, Ug1, Ug2, Ia and Ig2 in mA, tab-separated under one header line.
        text = "Ua (V)\tUg1 (V)\tUg2 (V)\tIa (mA)\tIg2 (mA)\n";
        for (const FitPoint& p : pentodeFamily(*testPentode().pentode).points)
            text += QByteArray::number(p.ua) + '\t' + QByteArray::number(p.ug1) + '\t'
                + QByteArray::number(p.ug2) + '\t' + QByteArray::number(p.ia, 'g', 8) + '\t'
                + QByteArray::number(*p.ig2, 'g', 8) + '\n';
    } else {
        // The triode file starts with two comment lines, and its columns are Ia in amperes, Ug and
        // Ua, which the columns map ua=3,ia=1,ug1=2 with unit A reads.
        text = "# traced on a bench\n% Ia/A Ug Ua\n";
        for (const FitPoint& p : triodeFamily(powerTriode, 10.0, 11).points)
            text += QByteArray::number(p.ia / 1000.0, 'g', 8) + "  " + QByteArray::number(p.ug1)
                + "  " + QByteArray::number(p.ua) + '\n';
    }
    return text;
}

void TestDesignFiles::fitTube_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // empty: the fit succeeds

    const QStringList triode {"--kind", "triode", "--pa-max", "40", "--ua-max", "450"};
    // Column numbers count from 1: Ia is the first column, Ug1 the second and Ua the third.
    const QStringList columns {"--columns", "ua=3,ia=1,ug1=2", "--ia-unit", "A"};
    QTest::newRow("pentode by header")
        << tracerText(true)
        << QStringList {"--kind", "pentode", "--pa-max", "12", "--pg2-max", "2", "--ua-max", "300",
               "--name", "EL84 own"}
        << "";
    QTest::newRow("pentode without its screen current")
        << tracerText(true)
        << QStringList {"--kind", "pentode", "--pa-max", "12", "--pg2-max", "2", "--ua-max", "300",
               "--columns", "ua=1,ug1=2,ug2=3,ia=4"}
        << "";
    QTest::newRow("pentode with the sheet's screen ratio")
        << tracerText(true)
        << QStringList {"--kind", "pentode", "--pa-max", "12", "--pg2-max", "2", "--ua-max", "300",
               "--columns", "ua=1,ug1=2,ug2=3,ia=4", "--screen-ratio", "0.12"}
        << "";
    // A ratio given beside a screen-current column is refused, and the error names the option.
    QTest::newRow("screen ratio beside a screen-current column")
        << tracerText(true)
        << QStringList {"--kind", "pentode", "--pa-max", "12", "--pg2-max", "2", "--ua-max", "300",
               "--screen-ratio", "0.12"}
        << "--screen-ratio";
    QTest::newRow("triode by columns") << tracerText(false) << triode + columns << "";
    QTest::newRow("broken line") << tracerText(false).replace("  -10  50\n", "  -10  5O\n")
                                 << triode + columns << "строка 24";
    // Every line starting with 0. gets a minus, so currents in the Ia column below 1 A turn
    // negative.
    QTest::newRow("negative current")
        << tracerText(false).replace("\n0.", "\n-0.") << triode + columns << "отрицательный ток";
    // With no --pa-max the fit is refused, and the error names the missing option.
    QTest::newRow("no limits") << tracerText(false) << QStringList {"--kind", "triode"} + columns
                               << "--pa-max";
    QTest::newRow("empty file") << QByteArray() << triode + columns << "нет точек";
    // The subcircuit is written first: where it cannot go, the tube file stays.
    QTest::newRow("subcircuit to a missing folder")
        << tracerText(false) << triode + columns + QStringList {"--spice", "/nonexistent/x.inc"}
        << "x.inc";
}

// The tube written is one the library reads and its model follows the
// points; bad input says why in one line and leaves the old file.
void TestDesignFiles::fitTube()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const QString tracer = dir_.filePath(QStringLiteral("tracer.txt"));
    const QString out = dir_.filePath(QStringLiteral("fitted.json"));
    const QString spice = dir_.filePath(QStringLiteral("fitted.inc"));
    // Removed first so that an absent subcircuit after a failure shows that nothing was written.
    QFile::remove(spice);
    {
        QFile f(tracer);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        // The out file is filled with old beforehand; a failing run must leave these bytes as they
        // are.
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QProcess p;
    p.start(QStringLiteral(ODNOTAKT_PROGRAM),
        QStringList {"--fit-tube", tracer, "--out", out, "--spice", spice} + arguments);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(p.readAllStandardError());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray json = written.readAll();
    if (!error.isEmpty()) {
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(json, QByteArray("old"));
        QVERIFY(!QFileInfo::exists(spice));
        // Only lines starting with odnotakt: count, and there must be exactly one, carrying the
        // row's error.
        const QStringList lines = said.split('\n', Qt::SkipEmptyParts)
                                      .filter(QRegularExpression(QStringLiteral("^odnotakt: ")));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(error), qPrintable(said));
        return;
    }
    QVERIFY2(p.exitCode() == 0, qPrintable(said));
    QVERIFY(QString::fromLocal8Bit(p.readAllStandardOutput()).contains("медиана ошибки"));
    // The written file is read back with parseTube under the name fitted.
    const Tube t = parseTube(std::string_view(json.constData(), size_t(json.size())), "fitted");
    const bool pentode = t.kind == TubeKind::Pentode;
    const FitInput family
        = pentode ? pentodeFamily(*testPentode().pentode) : triodeFamily(powerTriode, 10.0, 11);
    QCOMPARE(t.pentode.has_value(), pentode);
    // A pentode knows its screen current from the file's column or the
    // sheet's ratio, which then holds at its first point.
    const qsizetype ratio = arguments.indexOf("--screen-ratio");
    if (pentode) {
        // The screen current is known when a ratio is given or when the columns are not the map
        // without Ig2.
        QCOMPARE(t.screenCurrentKnown, ratio >= 0 || !arguments.contains("ua=1,ug1=2,ug2=3,ia=4"));
        if (ratio >= 0) {
            QVERIFY(!t.points.empty());
            const TypicalPoint& q = t.points.front();
            const double ia = reefmanAnodeCurrent(*t.pentode, q.ua, q.ug2, q.ug1);
            const double ig2 = reefmanScreenCurrent(*t.pentode, q.ua, q.ug2, q.ug1);
            // At the first typical point, ig2 over ia must match the given ratio within 1e-3: 0.12
            // means ig2 is 12% of ia.
            QVERIFY2(ia > 0 && std::fabs(ig2 / ia - arguments[ratio + 1].toDouble()) < 1e-3,
                qPrintable(QStringLiteral("%1 / %2").arg(ig2).arg(ia)));
        }
    }
    // The subcircuit beside it is of the tube written.
    QFile inc(spice);
    QVERIFY(inc.open(QIODevice::ReadOnly));
    QCOMPARE(inc.readAll(), QByteArray::fromStdString(spiceSubcircuit(t)));
    // The note names the file and its points in both languages.
    QVERIFY(QString::fromStdString(t.modelSource.ru)
                .contains(QStringLiteral("tracer.txt (точек: %1)").arg(family.points.size())));
    QVERIFY(QString::fromStdString(t.modelSource.en)
                .contains(QStringLiteral("tracer.txt (%1 points)").arg(family.points.size())));
    // Named as asked, else after the out file.
    const qsizetype name = arguments.indexOf("--name");
    QCOMPARE(QString::fromStdString(t.names.front()),
        name >= 0 ? arguments[name + 1] : QStringLiteral("fitted"));
    // The largest current in the family sets the floor of the tolerance below.
    double largest = 0;
    for (const FitPoint& f : family.points)
        largest = std::max(largest, f.ia);
    for (const FitPoint& f : family.points) {
        const double model = pentode ? reefmanAnodeCurrent(*t.pentode, f.ua, f.ug2, f.ug1)
                                     : triodeAnodeCurrent(*t.triode, f.ua, f.ug1);
        // Relative to the current, or to a tenth of the largest in cut-off.
        QVERIFY2(std::fabs(model - f.ia) <= 0.03 * std::max(f.ia, 0.1 * largest),
            qPrintable(QStringLiteral("Ua %1 Ug1 %2: %3 against %4")
                           .arg(f.ua)
                           .arg(f.ug1)
                           .arg(model)
                           .arg(f.ia)));
    }
}

ODNOTAKT_TEST(TestDesignFiles, TestApp::Widgets)
#include "test_design_files.moc"
