// SPDX-License-Identifier: GPL-3.0-or-later
// The user's tubes in the program: a fit saved through the dialog (bad
// limits refused with nothing written), listed and marked in the tube
// window, used on the pentode and the triode road, renamed and deleted
// there; a design that carries its tube opened on a clean data folder.
#include "app/design_document.h"
#include "core/numbers.h"
#include "files/design_file.h"
#include "report/report.h"
#include "stage/ui/tube_window.h"
#include "support/fit_families.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "tubes/tube_library.h"
#include "tubes/ui/save_tube_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using S = ScreenId;
using D = DesignState;

namespace {

// Acts on the modal dialog of that name once it is up, from the event loop
// its exec() runs.
void whenShown(const char* name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QLatin1String(name))
            return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

struct Fitted {
    TubeFitSource source;
    TubeFit fit;
};

const Fitted& pentodeFit()
{
    static const Fitted f = [] {
        Fitted f {{pentodeFamily(*testPentode().pentode), "файл трассографа el84.csv"}, {}};
        f.fit = std::get<TubeFit>(fitTube(f.source.input));
        return f;
    }();
    return f;
}

// The same family as a chart gives it: anode curves alone.
const Fitted& anodeCurvesFit()
{
    static const Fitted f = [] {
        Fitted f {{pentodeFamily(*testPentode().pentode), "график el84.png"}, {}};
        for (FitPoint& p : f.source.input.points)
            p.ig2.reset();
        f.fit = std::get<TubeFit>(fitTube(f.source.input));
        return f;
    }();
    return f;
}

TubeFile pentodeFile(const std::string& name)
{
    FittedTubeDetails details;
    details.names = {name};
    details.limits = {12.0, 2.0, 300.0, 0.0};
    details.modelSource = "своя подгонка";
    details.limitsSource = "введены пользователем";
    details.pointSource = "измеренная точка";
    const Fitted& f = pentodeFit();
    return {fittedTube(f.fit, f.source.input, details), TubeFileFit {f.source, f.fit.report}};
}

QComboBox* tubeList()
{
    return part<QComboBox>(topLevel("TubeForm"), "tubeList");
}

QPushButton* button(const char* name)
{
    return part<QPushButton>(topLevel("TubeForm"), name);
}

double number(const QString& text)
{
    return parseTyped(text.toStdString());
}

} // namespace

class TestUserTubeWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void savedChosenAndUsedOnBothRoads();
    void renamedAndDeleted();
    void designCarriesTube_data();
    void designCarriesTube();
    void screenCurrentUnknown_data();
    void screenCurrentUnknown();

private:
    // Points the data folder somewhere new and empty.
    void cleanDataFolder();

    QTemporaryDir dir_;
    int folders_ = 0;
};

void TestUserTubeWindow::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The recent files in a scratch folder of this run's own.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
}

void TestUserTubeWindow::init()
{
    cleanDataFolder();
}

void TestUserTubeWindow::cleanDataFolder()
{
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data%1").arg(++folders_)).toUtf8());
    UserTubes::instance().reload();
    QVERIFY(UserTubes::instance().folder().startsWith(dir_.path()));
    QVERIFY(UserTubes::instance().tubes().empty());
}

void TestUserTubeWindow::savedChosenAndUsedOnBothRoads()
{
    Driver d;
    const QString folder = UserTubes::instance().folder();
    int chooseAsked = 0;
    d.answer = [&](QMessageBox* box) {
        if (box->objectName() != QLatin1String("ChooseSavedTube"))
            return false;
        ++chooseAsked;
        box->done(QMessageBox::Yes);
        return true;
    };
    bool refusedUnwritten = false;
    whenShown("SaveTubeDialog", [&](QWidget* dialog) {
        part<QLineEdit>(dialog, "tubeName")->setText("Мой EL84");
        part<QLineEdit>(dialog, "otherNames")->setText("6П14П моя, , EL84m");
        part<QComboBox>(dialog, "tubeKind")->setCurrentIndex(1);
        part<QLineEdit>(dialog, "paMax")->setText("двенадцать");
        part<QLineEdit>(dialog, "uaMax")->setText("300");
        part<QLineEdit>(dialog, "pg2Max")->setText("2");
        part<QPushButton>(dialog, "saveTube")->click();
        // Refused with a message; nothing written, the dialog still up.
        refusedUnwritten = d.messages.size() == 1 && d.messages[0].contains("Pa max")
            && !QDir(folder).exists() && dialog->isVisible();
        part<QLineEdit>(dialog, "paMax")->setText("12,5");
        part<QPushButton>(dialog, "saveTube")->click();
    });
    QVERIFY(saveFittedTube(nullptr, *d.shell, pentodeFit().fit, pentodeFit().source));
    QVERIFY(refusedUnwritten);
    QCOMPARE(chooseAsked, 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {"moj-el84.json"});

    const Tube* tube = d.shell->tubeSession().tube();
    QVERIFY(tube && UserTubes::instance().entryOf(tube));
    QCOMPARE(tube->names, (std::vector<std::string> {"Мой EL84", "6П14П моя", "EL84m"}));
    QCOMPARE(tube->kind, TubeKind::BeamTetrode);
    QCOMPARE(tube->limits.paMax, 12.5);
    // After the library's, marked, with where it came from.
    QComboBox* list = tubeList();
    QCOMPARE(list->currentIndex(), int(tubeLibrary().tubes().size()));
    QVERIFY(list->currentText().endsWith(" (моя)"));
    QVERIFY(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString().contains("el84.csv"));
    QVERIFY(part<QPlainTextEdit>(topLevel("TubeForm"), "source")
                ->toPlainText()
                .contains("медиана ошибки"));
    // The notes are kept in both languages, like the library's.
    QVERIFY(QString::fromStdString(tube->modelSource.en).contains("median"));
    QCOMPARE(
        QString::fromStdString(tube->limitsSource.ru), QStringLiteral("введены пользователем"));
    QVERIFY(!tube->limitsSource.en.empty() && tube->limitsSource.en != tube->limitsSource.ru);
    QVERIFY(button("renameTube")->isEnabled() && button("refitTube")->isEnabled()
        && button("deleteTube")->isEnabled());

    // The pentode road, then triode-connected on the triode road.
    button("takeReadings")->click();
    QCOMPARE(d.shell->tubeSession().connection(), Connection::Pentode);
    QVERIFY(number(d.text(S::Form2, &D::Ua0)) > 0);
    QVERIFY(number(d.text(S::Form2, &D::IaMax)) > number(d.text(S::Form2, &D::Ia0)));
    TubeWindow::open(*d.shell, Connection::Triode);
    QCOMPARE(d.shell->tubeSession().connection(), Connection::Triode);
    button("takeReadings")->click();
    QVERIFY(number(d.text(S::Form10, &D::Ua0)) > 0);
    QVERIFY(number(d.text(S::Form10, &D::IaMax)) > number(d.text(S::Form10, &D::Ia0)));
    QVERIFY2(d.messages.size() == 1, qPrintable(d.messages.join('\n')));

    // Refitted on its stored points: the report shown, the design on the
    // new model.
    button("refitTube")->click();
    QTRY_VERIFY_WITH_TIMEOUT(part<QWidget>(topLevel("TubeForm"), "refitBusy")->isHidden(), 60000);
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages[1].contains("медиана ошибки"));
    QVERIFY(d.shell->tubeSession().tube() != tube);
    QCOMPARE(d.shell->tubeSession().tube()->names.front(), std::string("Мой EL84"));
    QCOMPARE(d.shell->tubeSession().connection(), Connection::Triode);
}

void TestUserTubeWindow::renamedAndDeleted()
{
    Driver d;
    const UserTube& own = UserTubes::instance().add(pentodeFile("Моя лампа"));
    TubeWindow::showTube(*d.shell, &own.tube);
    QVERIFY(tubeList()->currentText().endsWith(" (моя)"));

    whenShown("RenameTubeDialog", [](QWidget* w) {
        auto* dialog = static_cast<QInputDialog*>(w);
        dialog->setTextValue(" Новая , вторая ");
        dialog->accept();
    });
    button("renameTube")->click();
    QCOMPARE(tubeList()->currentText(), QString("Новая / вторая (моя)"));
    QCOMPARE(UserTubes(UserTubes::instance().folder()).find(own.tube.id)->tube.names.front(),
        std::string("Новая"));

    // The library's tubes cannot be renamed or deleted.
    d.shell->tubeSession().choose(&tubeLibrary().tubes().front(), Connection::Pentode);
    QVERIFY(!button("renameTube")->isEnabled() && !button("refitTube")->isEnabled()
        && !button("deleteTube")->isEnabled());
    d.shell->tubeSession().choose(&own.tube, Connection::Pentode);
    QVERIFY(button("deleteTube")->isEnabled());

    int asked = 0;
    QMessageBox::StandardButton reply = QMessageBox::No;
    d.answer = [&](QMessageBox* box) {
        if (box->objectName() != QLatin1String("DeleteTubeQuestion"))
            return false;
        ++asked;
        box->done(reply);
        return true;
    };
    button("deleteTube")->click();
    QCOMPARE(UserTubes::instance().tubes().size(), size_t(1));
    reply = QMessageBox::Yes;
    button("deleteTube")->click();
    QCOMPARE(asked, 2);
    QVERIFY(UserTubes::instance().tubes().empty());
    QVERIFY(QDir(UserTubes::instance().folder()).entryList(QDir::Files).isEmpty());
    // The design keeps its tube, no longer the user's.
    QCOMPARE(d.shell->tubeSession().tube(), &own.tube);
    QVERIFY(tubeList()->currentText().endsWith(" (из расчёта)"));
    QVERIFY(!button("deleteTube")->isEnabled());
    QVERIFY(d.messages.isEmpty());
}

void TestUserTubeWindow::designCarriesTube_data()
{
    QTest::addColumn<bool>("add");
    QTest::newRow("added") << true;
    QTest::newRow("not added") << false;
}

// Saved with a user's tube, opened where the data folder is empty: the
// design's copy drives it, and adding it is offered once.
void TestUserTubeWindow::designCarriesTube()
{
    QFETCH(bool, add);
    Driver d;
    DesignDocument& document = *d.shell->findChild<DesignDocument*>();
    const UserTube& own = UserTubes::instance().add(pentodeFile("Моя лампа"));
    TubeWindow::showTube(*d.shell, &own.tube);
    button("takeReadings")->click();
    const QString ua0 = d.text(S::Form2, &D::Ua0);
    const QString path = dir_.filePath(QStringLiteral("carried-%1.odnotakt").arg(add));
    QVERIFY(document.saveTo(nullptr, path));
    DesignFile saved = loadDesignFile(path);
    QVERIFY(saved.tube && saved.tube->model);

    cleanDataFolder();
    document.newDesign(nullptr);
    int asked = 0;
    d.answer = [&](QMessageBox* box) {
        if (box->objectName() != QLatin1String("AddTubeQuestion"))
            return false;
        ++asked;
        box->done(add ? QMessageBox::Yes : QMessageBox::No);
        return true;
    };
    QVERIFY(document.open(nullptr, path));
    QCOMPARE(asked, 1);
    QVERIFY(!document.modified());
    const Tube* opened = d.shell->tubeSession().tube();
    QVERIFY(opened && opened != &own.tube);
    QCOMPARE(tubeJson(*opened), tubeJson(own.tube));
    QCOMPARE(d.text(S::Form2, &D::Ua0), ua0);
    QCOMPARE(UserTubes::instance().tubes().size(), size_t(add ? 1 : 0));
    QCOMPARE(UserTubes::instance().entryOf(opened)->listed, add);
    QCOMPARE(QDir(UserTubes::instance().folder()).entryList(QDir::Files).size(), add ? 1 : 0);
    // Opened again: the user's tube if added, the same copy if not, and not
    // asked a second time when added.
    QVERIFY(document.open(nullptr, path));
    QCOMPARE(asked, add ? 1 : 2);
    QCOMPARE(d.shell->tubeSession().tube(), opened);

    // A design of a library tube opens as before, with nothing asked.
    QVERIFY(document.open(nullptr,
        QStringLiteral(ODNOTAKT_SOURCE_DIR) + QStringLiteral("/tests/data/pentode-v1.odnotakt")));
    QCOMPARE(asked, add ? 1 : 2);
    QVERIFY(d.messages.isEmpty());
}

void TestUserTubeWindow::screenCurrentUnknown_data()
{
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<bool>("known");
    QTest::newRow("no ratio: no data") << QString() << false;
    QTest::newRow("the sheet's Ig2/Ia") << QStringLiteral("0,12") << true;
}

// Fitted to a chart's anode curves: the dialog says the screen current is
// unknown and offers the sheet's ratio; without it the screen figures, the
// tube window's and the report's are «нет данных» and the triode connection
// is not offered, with it they are numbers again.
void TestUserTubeWindow::screenCurrentUnknown()
{
    QFETCH(QString, ratio);
    QFETCH(bool, known);
    Driver d;
    d.answer = [](QMessageBox* box) {
        if (box->objectName() != QLatin1String("ChooseSavedTube"))
            return false;
        box->done(QMessageBox::Yes);
        return true;
    };
    QString about;
    whenShown("SaveTubeDialog", [&](QWidget* dialog) {
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            about += l->text() + QLatin1Char('\n');
        part<QLineEdit>(dialog, "tubeName")->setText("EL84 с графика");
        part<QLineEdit>(dialog, "paMax")->setText("12");
        part<QLineEdit>(dialog, "uaMax")->setText("300");
        part<QLineEdit>(dialog, "pg2Max")->setText("2");
        part<QLineEdit>(dialog, "screenRatio")->setText(ratio);
        part<QPushButton>(dialog, "saveTube")->click();
    });
    QVERIFY(saveFittedTube(nullptr, *d.shell, anodeCurvesFit().fit, anodeCurvesFit().source));
    QVERIFY2(about.contains("Ток экранной сетки неизвестен"), qPrintable(about));
    const Tube* tube = d.shell->tubeSession().tube();
    QVERIFY(tube);
    QCOMPARE(tube->screenCurrentKnown, known);
    const QString source = part<QPlainTextEdit>(topLevel("TubeForm"), "source")->toPlainText();
    QCOMPARE(source.contains("ток экранной сетки неизвестен"), !known);

    // The triode road keeps it pentode-connected and says why.
    auto* connection = part<QComboBox>(topLevel("TubeForm"), "connection");
    QCOMPARE(connection->findData(int(Connection::Triode)) >= 0, known);
    TubeWindow::open(*d.shell, Connection::Triode);
    QCOMPARE(d.shell->tubeSession().connection(), known ? Connection::Triode : Connection::Pentode);
    QCOMPARE(
        part<QLabel>(topLevel("TubeForm"), "readingStatus")->text().contains("неизвестен"), !known);
    TubeWindow::open(*d.shell, Connection::Pentode);
    QCOMPARE(d.shell->tubeSession().connection(), Connection::Pentode);

    button("takeReadings")->click();
    d.click(S::Form3, "Command1");
    const QString noData = QStringLiteral("нет данных");
    for (const Quantity q : {Quantity(&D::IeMax), Quantity(&D::Ie0), Quantity(&D::IeMin),
             Quantity(&D::IeAvg), Quantity(&D::Pe), Quantity(&D::Rk)})
        QCOMPARE(d.text(S::Form3, q) == noData, !known);
    QVERIFY(number(d.text(S::Form2, &D::IaMax)) > 0);

    const DesignFile design = d.shell->findChild<DesignDocument*>()->capture();
    const QString report = reportDocument(design, {}, QDateTime::currentDateTime())->toPlainText();
    // A caption's cell, then its value's.
    const auto lineOf = [&](const QString& caption) {
        const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].contains(caption))
                return lines[i + 1];
        return QString();
    };
    QCOMPARE(lineOf(QStringLiteral("Iэ0 в точке покоя")).contains(noData), !known);
    QVERIFY(!lineOf(QStringLiteral("Рэ (W)")).isEmpty());
    QCOMPARE(lineOf(QStringLiteral("Рэ (W)")).contains(noData), !known);
    QVERIFY(!report.contains(QStringLiteral("выше допустимого")) || known);
}

ODNOTAKT_TEST(TestUserTubeWindow, TestApp::Widgets)
#include "test_user_tube_window.moc"
