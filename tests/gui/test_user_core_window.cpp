// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own cores in the program: a core typed on a core screen saved
// by name, listed with a mark beside the standard ones, renamed, rewritten
// from the screen and deleted in the core window; read again in a new run
// with a broken file named; a design on one opened where the folder is
// empty keeps its dimensions; the window in English.
#include "app/design_document.h"
#include "framework/language.h"
#include "parts/user_cores.h"
#include "support/cyrillic.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
}

// Answers the modal input dialog of that name with a text once it is up.
void answerInput(const char* name, const QString& text)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String(name))
            return;
        timer->stop();
        timer->deleteLater();
        dialog->setTextValue(text);
        dialog->accept();
    });
    timer->start();
}

void switchTo(Language language)
{
    applyLanguage(language);
    // Windows not yet on view get the change posted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QWidget* coreWindow()
{
    return topLevel("CoreForm");
}

QListWidget* coreList()
{
    return part<QListWidget>(coreWindow(), "coreList");
}

QPushButton* button(const char* name)
{
    return part<QPushButton>(coreWindow(), name);
}

void typeCore(Driver& d, S screen, const std::array<const char*, 5>& dims)
{
    d.type(screen,
        {{&D::Y1, dims[0]}, {&D::Y2, dims[1]}, {&D::Y3, dims[2]}, {&D::H, dims[3]},
            {&D::B, dims[4]}});
}

// Brings the core screens up on the pentode road.
void toCoreScreens(Driver& d)
{
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
}

} // namespace

class TestUserCoreWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void savedListedChangedDeleted();
    void readInNewRunBrokenNamed();
    void designKeepsDimensions();
    void english();

private:
    void cleanDataFolder();

    QTemporaryDir dir_;
    int folders_ = 0;
};

void TestUserCoreWindow::initTestCase()
{
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
}

void TestUserCoreWindow::init()
{
    cleanDataFolder();
}

void TestUserCoreWindow::cleanup()
{
    applyLanguage(Language::Russian);
    Driver::settle();
}

void TestUserCoreWindow::cleanDataFolder()
{
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data%1").arg(++folders_)).toUtf8());
    UserCores::instance().reload();
    QVERIFY(UserCores::instance().folder().startsWith(dir_.path()));
    QVERIFY(UserCores::instance().cores().empty());
}

void TestUserCoreWindow::savedListedChangedDeleted()
{
    Driver d;
    toCoreScreens(d);
    const QString folder = UserCores::instance().folder();
    d.click(S::Form6, "Command1");

    // A dimension that is no number: told, nothing asked, nothing written.
    typeCore(d, S::Form7, {"22", "тридцать", "11", "33", "11"});
    trigger(d, S::Form7, "actionSaveCore");
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages.front().contains("y2"), qPrintable(d.messages.front()));
    QVERIFY(!QDir(folder).exists());

    typeCore(d, S::Form7, {"22", "30", "11", "33", "11"});
    answerInput("SaveCoreDialog", "Мой Ш22");
    trigger(d, S::Form7, "actionSaveCore");
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {"moj-sh22.json"});
    // Listed after the standard ones, marked and chosen.
    QVERIFY(coreWindow() && coreWindow()->isVisible());
    QCOMPARE(coreList()->currentRow(), coreList()->count() - 1);
    QVERIFY2(coreList()->currentItem()->text().startsWith("Мой Ш22 (мой) — y1 22"),
        qPrintable(coreList()->currentItem()->text()));
    QVERIFY(button("renameCore")->isEnabled() && button("deleteCore")->isEnabled()
        && button("rewriteCore")->isEnabled());
    // The standard ones cannot be changed.
    coreList()->setCurrentRow(0);
    QVERIFY(!button("renameCore")->isEnabled() && !button("deleteCore")->isEnabled()
        && !button("rewriteCore")->isEnabled());

    // Saved again from the window's button, under a name taken: refused.
    answerInput("SaveCoreDialog", "EI 48×20");
    button("saveCore")->click();
    QCOMPARE(d.messages.size(), 2);
    QVERIFY(d.messages.back().contains("уже есть"));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);

    const auto chooseOwn = [] {
        const auto found = coreList()->findItems("(мой)", Qt::MatchContains);
        QVERIFY(found.size() == 1);
        coreList()->setCurrentItem(found.front());
    };
    chooseOwn();
    answerInput("RenameCoreDialog", "Ш22 из шкафа");
    button("renameCore")->click();
    QVERIFY(coreList()->currentItem()->text().startsWith("Ш22 из шкафа (мой) — "));
    // The dimensions rewritten from the screen.
    d.type(S::Form7, &D::Y2, "44");
    button("rewriteCore")->click();
    QVERIFY(coreList()->currentItem()->text().contains("y2 44"));
    {
        const UserCores fresh(folder);
        QCOMPARE(fresh.cores().size(), size_t(1));
        QCOMPARE(fresh.cores().front()->core.name, std::string("Ш22 из шкафа"));
        QCOMPARE(fresh.cores().front()->core.size.y2, 44.0);
    }
    // Written into the screen as a standard one is.
    typeCore(d, S::Form7, {"1", "1", "1", "1", "1"});
    button("writeCore")->click();
    QCOMPARE(d.text(S::Form7, &D::Y2), QString("44"));
    QCOMPARE(d.text(S::Form7, &D::H), QString("33"));

    int asked = 0;
    QMessageBox::StandardButton reply = QMessageBox::No;
    d.answer = [&](QMessageBox* box) {
        if (box->objectName() != QLatin1String("DeleteCoreQuestion"))
            return false;
        ++asked;
        box->done(reply);
        return true;
    };
    button("deleteCore")->click();
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    reply = QMessageBox::Yes;
    button("deleteCore")->click();
    QCOMPARE(asked, 2);
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    QVERIFY(coreList()->findItems("(мой)", Qt::MatchContains).isEmpty());
    QCOMPARE(d.messages.size(), 2);

    // The core-type screen, which the table has none of, gets the user's.
    d.click(S::Form7, "Command2");
    d.click(S::Form5, "Command2");
    d.click(S::Form6, "Command2");
    typeCore(d, S::Form8, {"16", "32", "8", "40", "16"});
    answerInput("SaveCoreDialog", "Ленточный");
    trigger(d, S::Form8, "actionSaveCore");
    QCOMPARE(coreList()->count(), 1);
    QVERIFY(coreList()->item(0)->text().startsWith("Ленточный (мой)"));
    QCOMPARE(d.messages.size(), 2);
}

// A new run reads the folder when the core window opens: a broken file is
// named, the others listed.
void TestUserCoreWindow::readInNewRunBrokenNamed()
{
    const QString folder = UserCores::instance().folder();
    UserCores(folder).add("Годный", CoreKind::Shell, {20, 20, 10, 30, 10});
    QFile broken(folder + "/broken.json");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": \"odnotakt-core\"");
    broken.close();
    UserCores::instance().reload();

    Driver d;
    toCoreScreens(d);
    d.click(S::Form6, "Command1");
    trigger(d, S::Form7, "actionCore");
    QCOMPARE(coreList()->findItems("Годный (мой)", Qt::MatchStartsWith).size(), 1);
    auto* problems = part<QLabel>(coreWindow(), "coreProblems");
    QVERIFY(problems->isVisible());
    QVERIFY2(problems->text().contains("broken.json"), qPrintable(problems->text()));
    QVERIFY(d.messages.isEmpty());
}

// A design on a user's core carries the five dimensions in its core
// screen's fields: opened where the user's cores are gone, they are there.
void TestUserCoreWindow::designKeepsDimensions()
{
    Driver d;
    DesignDocument& document = *d.shell->findChild<DesignDocument*>();
    toCoreScreens(d);
    d.click(S::Form6, "Command1");
    typeCore(d, S::Form7, {"23", "31", "11.5", "34.5", "11.5"});
    answerInput("SaveCoreDialog", "Свой");
    trigger(d, S::Form7, "actionSaveCore");
    typeCore(d, S::Form7, {"1", "1", "1", "1", "1"});
    button("writeCore")->click();
    d.click(S::Form7, "Command1");
    const QString sc = d.text(S::Form7, &D::Sc);
    const QString path = dir_.filePath("own-core.odnotakt");
    QVERIFY(document.saveTo(nullptr, path));

    cleanDataFolder();
    document.newDesign(nullptr);
    QVERIFY(document.open(nullptr, path));
    QCOMPARE(d.text(S::Form7, &D::Y1), QString("23"));
    QCOMPARE(d.text(S::Form7, &D::Y3), d.text(S::Form7, &D::B));
    QCOMPARE(d.text(S::Form7, &D::H).remove(',').remove('.'), QString("345"));
    QCOMPARE(d.text(S::Form7, &D::Sc), sc);
    QVERIFY(d.messages.isEmpty());
}

// In English nothing Russian is left in the window, the mark included; a
// switch back keeps the rows and the chosen one.
void TestUserCoreWindow::english()
{
    UserCores::instance().add("Mine 22", CoreKind::Shell, {22, 30, 11, 33, 11});
    Driver d;
    toCoreScreens(d);
    d.click(S::Form6, "Command1");
    trigger(d, S::Form7, "actionCore");
    const auto own = coreList()->findItems("Mine 22", Qt::MatchStartsWith);
    QVERIFY(own.size() == 1);
    coreList()->setCurrentItem(own.front());
    const int row = coreList()->currentRow();
    switchTo(Language::English);
    const QStringList left = cyrillicLeft(coreWindow());
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    QVERIFY(own.front()->text().startsWith("Mine 22 (mine) — "));
    QVERIFY(coreList()->item(0)->text().startsWith("Ш12×12 — "));
    switchTo(Language::Russian);
    QCOMPARE(coreList()->currentRow(), row);
    QVERIFY(own.front()->text().startsWith("Mine 22 (мой) — "));
}

ODNOTAKT_TEST(TestUserCoreWindow, TestApp::Widgets)
#include "test_user_core_window.moc"
