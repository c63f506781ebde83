// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of every screen, help and about, the Enter key, values too
// wide for their controls, and what fault messages say.
#include "app/screens.h"
#include "core/fault.h"
#include "framework/language.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include <utility>

using S = ScreenId;
using D = DesignState;

// Registers these types with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// them as data columns in the table-driven tests below.
Q_DECLARE_METATYPE(FaultKind)
Q_DECLARE_METATYPE(FaultOrigin)
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Language)

namespace {

// Searches all descendants of the screen for an action with this object name and returns null if
// none matches, so callers that dereference the result at once rely on the screen having that
// action.
QAction* action(Screen& s, const char* name)
{
    return s.findChild<QAction*>(QLatin1String(name));
}

// Casts the control that the driver finds under this name to a push button; qobject_cast yields
// null if that control is not a button.
QPushButton* button(const Driver& d, S id, const char* name)
{
    return qobject_cast<QPushButton*>(d.control(id, name));
}

} // namespace

class TestMenusAndKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyScreenHasItsMenuBar_data();
    void everyScreenHasItsMenuBar();
    void helpOpensThePageOfItsScreen();
    void helpPagesLinkToPagesThatExist_data();
    void helpPagesLinkToPagesThatExist();
    // Runs after every test function and every data row, and restores Russian so that an English
    // row of the help test cannot carry its language into later tests.
    void cleanup();
    void aboutNamesVersionLicenceAndMethod();
    void exitEndsTheRun();
    void enterPressesTheButtonThatCalculates_data();
    void enterPressesTheButtonThatCalculates();
    void enterOnAFocusedButton();
    void clippedValuesShowWhole();
    void faultMessages_data();
    void faultMessages();
    void noMessageNamesAnInternalIdentifier();
};

// Adds one row per screen id from 1 to kScreenCount, named Form1, Form2 and so on, so a failure
// names the screen it happened on.
void TestMenusAndKeys::everyScreenHasItsMenuBar_data()
{
    QTest::addColumn<int>("screen");
    for (int id = 1; id <= kScreenCount; ++id)
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(id))) << id;
}

void TestMenusAndKeys::everyScreenHasItsMenuBar()
{
    QFETCH(int, screen);
    Driver d;
    Screen& s = d.shell->screen(S(screen));
    const ScreenDeclaration& declared = declarationOf(S(screen));

    // The client area keeps its declared size and every control its place.
    QCOMPARE(s.clientArea()->size(),
        QSize(twipsToPixels(declared.width), twipsToPixels(declared.height)));
    // The client area starts right under the menu bar, so its top equals the bar's height; the bar
    // is added above the declared layout and leaves the layout as it was.
    QCOMPARE(s.clientArea()->y(), s.menuBar()->height());
    for (const ControlDeclaration& c : declared.controls)
        QCOMPARE(s.control(c.name)->pos(), QPoint(twipsToPixels(c.left), twipsToPixels(c.top)));

    QVERIFY(s.findChild<QMenu*>("menuFile"));
    QVERIFY(s.findChild<QMenu*>("menuHelp"));
    QCOMPARE(action(s, "actionExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(action(s, "actionHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(action(s, "actionAbout"));
    // A screen reader reads the menus by their titles.
    // The stage screens offer a tube to read their values off, the core
    // screens and the transformer screen a core from the table, the winding
    // screen the check of the transformer.
    const bool stage = screen == int(S::Form2) || screen == int(S::Form3) || screen == int(S::Form4)
        || screen == int(S::Form10) || screen == int(S::Form11);
    // Form5, Form7 and Form8 get the core menu and Form9 alone gets the transformer menu; every
    // other screen that is not a stage screen gets the three-title list.
    const bool core = screen == int(S::Form5) || screen == int(S::Form7) || screen == int(S::Form8);
    const QStringList titles = stage ? QStringList {"Файл", "Вид", "Лампа", "Справка"}
        : core ? QStringList {"Файл", "Вид", "Сердечник", "Справка"}
        : screen == int(S::Form9) ? QStringList {"Файл", "Вид", "Трансформатор", "Справка"}
                                  : QStringList {"Файл", "Вид", "Справка"};
    QStringList read;
    // Mnemonic ampersands are stripped so that only the visible titles are compared; for example
    // "&Файл" reads as "Файл".
    for (QAction* a : s.menuBar()->actions())
        read << a->text().remove('&');
    QCOMPARE(read, titles);
    // The accessible interface must have one child per title, and its first child's name, with
    // ampersands removed, must be the first menu's title.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(s.menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), titles.size());
    QCOMPARE(bar->child(0)->text(QAccessible::Name).remove('&'), QString("Файл"));
}

void TestMenusAndKeys::helpOpensThePageOfItsScreen()
{
    Driver d;
    // Command2 on the main menu reaches Form2, whose help action is then triggered.
    d.click(S::Form1, "Command2");
    action(d.screen(S::Form2), "actionHelp")->trigger();
    // topLevel looks the window up by object name, and the cast gives null unless it is a
    // QTextBrowser.
    auto* help = qobject_cast<QTextBrowser*>(topLevel("HelpWindow"));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->source(), QUrl("qrc:/help/form2.html"));
    QVERIFY(help->toPlainText().contains("Iamax (mA)"));

    // The same window follows the screen it is asked from.
    d.click(S::Form2, "Command2");
    // Command2 on Form2 reaches Form3, and the same HelpWindow now shows form3.html in place of
    // form2.html.
    action(d.screen(S::Form3), "actionHelp")->trigger();
    QCOMPARE(help->source(), QUrl("qrc:/help/form3.html"));
    QVERIFY(help->toPlainText().contains("Uэ (V)"));
}

void TestMenusAndKeys::cleanup()
{
    applyLanguage(Language::Russian);
}

void TestMenusAndKeys::helpPagesLinkToPagesThatExist_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Russian") << Language::Russian << QString();
    QTest::newRow("English") << Language::English << QStringLiteral("en/");
}

void TestMenusAndKeys::helpPagesLinkToPagesThatExist()
{
    QFETCH(Language, language);
    QFETCH(QString, folder);
    // The language is switched before the Driver is built, and the English row expects each page
    // under qrc:/help/en/ with the same file name.
    applyLanguage(language);
    // Every Russian page has its page in each language, under the same name.
    const QStringList pages
        = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
    // The page list comes from the root of :/help only; because of QDir::Files, the en folder is
    // not listed, and each Russian name is then requested in the current language.
    QVERIFY(pages.contains("index.html"));
    QVERIFY(pages.contains("form1.html"));
    // A Russian sentence left in an English page; symbols and names of the
    // Russian books stand in brackets, designations such as 6П14П or Ш stay.
    static const QRegularExpression bracketed(QStringLiteral("\\([^)]*\\)|«[^»]*»"));
    // Bracketed and «»-quoted spans are removed first, so a Russian term inside them is allowed;
    // any run of three or more Cyrillic letters left over fails the page, and the match is quoted
    // in the message.
    static const QRegularExpression russianWord(QStringLiteral("[А-Яа-яЁё]{3,}"));

    Driver d;
    for (const QString& name : pages) {
        d.shell->showHelpPage(name);
        auto* help = qobject_cast<QTextBrowser*>(topLevel("HelpWindow"));
        QVERIFY(help);
        QCOMPARE(help->source(), QUrl(QStringLiteral("qrc:/help/") + folder + name));
        const QString text = help->toPlainText();
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(help->source().toString()));
        if (language == Language::English) {
            // Works on a copy, because QString::remove changes the string in place.
            const QString left = QString(text).remove(bracketed);
            QVERIFY2(!left.contains(russianWord),
                qPrintable(name + ": " + russianWord.match(left).captured()));
        }
        // Links resolve from where the page is, as the help window follows them.
        for (QTextBlock b = help->document()->begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f) {
                // Walks every fragment of every block; a fragment whose character format has a
                // non-empty anchor href is a link.
                const QString href = f.fragment().charFormat().anchorHref();
                if (href.isEmpty())
                    continue;
                // A relative href resolves against the page's own URL, so "form3.html" in
                // qrc:/help/en/form2.html becomes qrc:/help/en/form3.html, and ':' plus that path
                // is the resource file whose existence is checked.
                const QUrl target = help->source().resolved(QUrl(href));
                QVERIFY2(QFile::exists(QLatin1Char(':') + target.path()),
                    qPrintable(name + " -> " + target.toString()));
            }
    }

    // Every caption of a screen is explained on its page, in the words the
    // screen shows; a caption the translation lacks yet is not looked for.
    QTranslator translation;
    // The translation is loaded only to ask whether a caption has been translated yet; it is never
    // installed on the application.
    QVERIFY(translation.load(QStringLiteral("odnotakt_en"), QStringLiteral(":/i18n")));
    for (int id = 1; id <= kScreenCount; ++id) {
        const QString name = QStringLiteral("form%1.html").arg(id);
        QFile page(QStringLiteral(":/help/") + folder + name);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString html = QString::fromUtf8(page.readAll());
        const ScreenDeclaration& screen = declarationOf(S(id));
        const ControlDeclaration* previous = nullptr;
        for (const ControlDeclaration& c : screen.controls) {
            // std::exchange hands back the control declared just before c and moves previous on to
            // c, so label is null for the first control.
            const ControlDeclaration* label = std::exchange(previous, &c);
            // Only controls bound to a quantity are looked for on the help page.
            if (c.quantity.isNone())
                continue;
            // In English, a control whose preceding control's caption has no translation yet is
            // skipped.
            if (language == Language::English && label
                && translation.translate("Screens", label->caption).isEmpty())
                continue;
            // The caption must appear in the page's raw HTML exactly as captionOf gives it for
            // this control.
            const QString caption = QString::fromStdString(screen.captionOf(c));
            QVERIFY2(html.contains(caption), qPrintable(page.fileName() + ": " + caption));
        }
    }
}

void TestMenusAndKeys::aboutNamesVersionLicenceAndMethod()
{
    Driver d;
    action(d.screen(S::Form1), "actionAbout")->trigger();
    // The about box is found among Form1's descendants by the object name AboutBox.
    QMessageBox* about = d.screen(S::Form1).findChild<QMessageBox*>("AboutBox");
    QVERIFY(about);
    const QString text = about->text();
    QVERIFY(text.contains("Однотакт"));
    QVERIFY(text.contains(QCoreApplication::applicationVersion()));
    // The version is checked for being non-empty on its own, because an empty string is contained
    // in any text and the line before would pass regardless.
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QVERIFY(text.contains("GPL-3.0-or-later"));
    QVERIFY(text.contains("пяти ординат"));
    // A %VERSION% left in the text would mean the placeholder was never replaced.
    QVERIFY(!text.contains("%VERSION%"));
    // The box is closed so that no about box is left open after the test.
    about->close();
}

void TestMenusAndKeys::exitEndsTheRun()
{
    Driver d;
    d.click(S::Form1, "Command3");
    QSignalSpy ended(d.shell.get(), &Shell::runEnded);
    // Command3 has led to Form5, and Exit there must emit runEnded once at the trigger itself,
    // since the count is read without any wait.
    action(d.screen(S::Form5), "actionExit")->trigger();
    QCOMPARE(ended.count(), 1);
    QVERIFY(d.shell->ended());
}

void TestMenusAndKeys::enterPressesTheButtonThatCalculates_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<Quantity>("field");
    // An empty name means Enter must press no button at all, as in the fill factor row.
    QTest::addColumn<QString>("pressed"); // empty: none

    QTest::newRow("load line") << int(S::Form2) << Quantity(&D::PaMax) << "Command1";
    QTest::newRow("triode load line") << int(S::Form10) << Quantity(&D::IaMax) << "Command1";
    QTest::newRow("screen grid") << int(S::Form3) << Quantity(&D::Uc0) << "Command1";
    QTest::newRow("pentode Ri") << int(S::Form4) << Quantity(&D::RiU2) << "Command1";
    QTest::newRow("triode Ri") << int(S::Form11) << Quantity(&D::Uc0) << "Command1";
    QTest::newRow("transformer design") << int(S::Form5) << Quantity(Extra::Rn) << "Command1";
    // On Form5, Enter in Bm presses Command3 while Enter in Rn presses Command1, so the button
    // chosen depends on the field as well as on the screen.
    QTest::newRow("transformer Bm") << int(S::Form5) << Quantity(&D::Bm) << "Command3";
    QTest::newRow("fill factor") << int(S::Form5) << Quantity(&D::KSteel) << "";
    QTest::newRow("shell core") << int(S::Form7) << Quantity(&D::Y1) << "Command1";
    QTest::newRow("core-type core") << int(S::Form8) << Quantity(&D::BobbinThickness) << "Command1";
    QTest::newRow("windings") << int(S::Form9) << Quantity(&D::W1) << "Command1";
}

void TestMenusAndKeys::enterPressesTheButtonThatCalculates()
{
    QFETCH(int, screen);
    QFETCH(Quantity, field);
    QFETCH(QString, pressed);
    Driver d;
    Screen& s = d.shell->screen(S(screen));
    s.show();
    QList<QSignalSpy*> spies;
    QStringList buttons;
    // Names and spies are appended in the same order, so index i of each list refers to the same
    // declared button.
    for (const ControlDeclaration& c : s.declaration().controls)
        if (c.kind == ControlKind::Button) {
            buttons << QString::fromUtf8(c.name);
            spies << new QSignalSpy(button(d, S(screen), c.name), &QPushButton::clicked);
        }
    QWidget* edit = s.control(field);
    edit->setFocus();
    // Return and keypad Enter are both sent, so the expected button counts 2 clicks and every
    // other button counts 0.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    Driver::settle();
    // Never a move between screens: the screen stays, and only its own
    // calculating button was pressed, once per key.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(spies[i]->count(), buttons[i] == pressed ? 2 : 0);
    qDeleteAll(spies);
    QVERIFY(!d.shell->ended());
}

void TestMenusAndKeys::enterOnAFocusedButton()
{
    Driver d;
    // The main menu reacts to no Enter.
    QSignalSpy triode(button(d, S::Form1, "Command1"), &QPushButton::clicked);
    // On Form1, Return on a focused button clicks nothing and Form1 stays on screen.
    button(d, S::Form1, "Command1")->setFocus();
    QTest::keyClick(button(d, S::Form1, "Command1"), Qt::Key_Return);
    QCOMPARE(triode.count(), 0);
    QVERIFY(d.visible(S::Form1));

    // Elsewhere Enter presses the focused button, as a dialog's does.
    d.click(S::Form1, "Command3");
    d.click(S::Form5, "Command2");
    // Form6 is reached through Form1's Command3 and then Form5's Command2; Return on its focused
    // Command1 moves to Form7 and hides Form6.
    QPushButton* shell = button(d, S::Form6, "Command1");
    shell->setFocus();
    QTest::keyClick(shell, Qt::Key_Return);
    QVERIFY(d.visible(S::Form7));
    QVERIFY(!d.visible(S::Form6));
}

void TestMenusAndKeys::clippedValuesShowWhole()
{
    Driver d;
    d.click(S::Form1, "Command3");
    QWidget* pout = d.control(S::Form5, &D::Pout);
    // While the typed value is too wide, the tooltip and the accessible name carry it whole; after
    // "4" is typed, the tooltip is empty and the name is the caption alone.
    d.type(S::Form5, &D::Pout, "4.778667");
    QCOMPARE(pout->toolTip(), QString("4.778667"));
    QCOMPARE(pout->accessibleName(), QString("Pвых. с учётом К.П.Д.: 4.778667"));
    d.type(S::Form5, &D::Pout, "4");
    QVERIFY(pout->toolTip().isEmpty());
    QCOMPARE(pout->accessibleName(), QString("Pвых. с учётом К.П.Д."));

    // A seven-digit result in a 57-pixel label; no control moves or grows.
    Driver pentode;
    pentode.click(S::Form1, "Command2");
    // With these pentode inputs, Command1 on Form2 produces a seven-character Ra.
    pentode.type(S::Form2,
        {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "121.9"},
            {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "14"}});
    QWidget* ra = pentode.control(S::Form2, &D::Ra);
    const QRect before = ra->geometry();
    pentode.click(S::Form2, "Command1");
    const QString shown = pentode.text(S::Form2, &D::Ra);
    QCOMPARE(shown.size(), 7);
    // The shown text must really be wider than the label, which proves it is clipped, yet the
    // label's geometry must stay as it was before.
    QVERIFY(ra->fontMetrics().horizontalAdvance(shown) > ra->width());
    QCOMPARE(ra->toolTip(), shown);
    QCOMPARE(ra->accessibleName(), QStringLiteral("Ra (Ohm): ") + shown);
    QCOMPARE(ra->geometry(), before);
}

void TestMenusAndKeys::faultMessages_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<FaultKind>("kind");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<FaultOrigin>("origin");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("message");

    // Every row uses the Computing origin except the Reading row, whose second line says the
    // field's number does not fit the range.
    const auto C = FaultOrigin::Computing;
    QTest::newRow("by the caption on the screen")
        << int(S::Form5) << FaultKind::DivisionByZero << Quantity(&D::TurnsRatio) << C << ""
        << "Ошибка вычисления: деление на ноль.\nНе удалось вычислить «Коэффициент "
           "трансформации».";
    QTest::newRow("a field that cannot be read")
        << int(S::Form2) << FaultKind::Overflow << Quantity(&D::IaMax) << FaultOrigin::Reading << ""
        << "Ошибка вычисления: переполнение.\nЧисло в поле «Iamax (mA)» не помещается в "
           "диапазон.";
    // IaAvg has no caption on Form2, so the message describes the quantity in words in place of a
    // quoted caption.
    QTest::newRow("no caption: a description")
        << int(S::Form2) << FaultKind::Overflow << Quantity(&D::IaAvg) << C << ""
        << "Ошибка вычисления: переполнение.\nНе удалось вычислить средний ток анода.";
    // Non-empty advice becomes a third line of the message.
    QTest::newRow("with advice")
        << int(S::Form5) << FaultKind::DivisionByZero << Quantity(&D::W1) << C
        << "Сначала определите параметры сердечника."
        << "Ошибка вычисления: деление на ноль.\nНе удалось вычислить число витков первичной "
           "обмотки.\nСначала определите параметры сердечника.";
    // The caption's trailing blank is dropped inside the quotes, so the message reads «КПД».
    QTest::newRow("a caption with a blank after it")
        << int(S::Form11) << FaultKind::InvalidArgument << Quantity(&D::StageEfficiency) << C << ""
        << "Ошибка вычисления: недопустимый аргумент.\nНе удалось вычислить «КПД».";
}

void TestMenusAndKeys::faultMessages()
{
    QFETCH(int, screen);
    QFETCH(FaultKind, kind);
    QFETCH(Quantity, quantity);
    QFETCH(FaultOrigin, origin);
    QFETCH(QString, advice);
    QFETCH(QString, message);
    // An empty advice string gives a message with two lines only, as the rows without advice
    // expect.
    const Fault fault(kind, quantity, origin, advice.toStdString());
    // faultMessage gets the screen's declaration so it can name the quantity by its caption on
    // that screen.
    QCOMPARE(faultMessage(fault, &declarationOf(S(screen))), message);
}

void TestMenusAndKeys::noMessageNamesAnInternalIdentifier()
{
    // Whatever the screen and the quantity, the message speaks the user's
    // words: a design name shows only inside a caption that has it.
    for (int id = 1; id <= kScreenCount; ++id) {
        const ScreenDeclaration& screen = declarationOf(S(id));
        // Every quantity is checked on every screen, including screens that do not show it, with
        // an Overflow fault from the default origin.
        for (const QuantityInfo& info : allQuantities()) {
            const QString message
                = faultMessage(Fault(FaultKind::Overflow, info.quantity), &screen);
            // Word boundaries keep a design name from matching inside a longer word.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QLatin1String(info.name)));
            QString outsideCaptions = message;
            // «»-quoted captions are removed first, because a caption may itself contain the
            // design name.
            outsideCaptions.remove(QRegularExpression(QStringLiteral("«[^»]*»")));
            QVERIFY2(!word.match(outsideCaptions).hasMatch(), qPrintable(message));
        }
    }
}

// Passes the class to ODNOTAKT_TEST with TestApp::Widgets; the moc include that follows supplies
// the Q_OBJECT code for this class, which is declared in a .cpp file.
ODNOTAKT_TEST(TestMenusAndKeys, TestApp::Widgets)
#include "test_menus_and_keys.moc"
