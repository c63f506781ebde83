// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: which one a desktop gets, the menu's choice
// and its memory, and what is left untranslated in English.
#include "core/translate.h"
#include "framework/language.h"
#include "support/cyrillic.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

// Checks which language a desktop list gives, which text counts as left untranslated, and the
// menu's language switch and its memory.
class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void desktopLanguage_data();
    void desktopLanguage();
    void untranslated_data();
    void untranslated();
    void menuChoiceSwitchesAndIsRemembered();

private:
    QTemporaryDir dir_;
};

// The remembered choice is written under this run's scratch folder, so no real settings are
// touched.
void TestLanguage::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The remembered choice in a scratch folder of this run's own.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
}

// Every test starts again from Russian.
void TestLanguage::cleanup()
{
    applyLanguage(Language::Russian);
}

// The rows expect Russian only where a Russian entry comes before any English one. An unknown
// language alone, or an empty list, gives English.
void TestLanguage::desktopLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << QStringList {"ru-RU", "ru"} << false;
    QTest::newRow("English") << QStringList {"en-US", "en"} << true;
    QTest::newRow("British") << QStringList {"en-GB"} << true;
    QTest::newRow("German, then Russian") << QStringList {"de-DE", "ru-RU"} << false;
    QTest::newRow("German, then English") << QStringList {"de-DE", "en-US", "ru-RU"} << true;
    QTest::newRow("Ukrainian only") << QStringList {"uk-UA"} << true;
    QTest::newRow("none") << QStringList {} << true;
}

void TestLanguage::desktopLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    // Only "English or not" is compared.
    QCOMPARE(::desktopLanguage(uiLanguages) == Language::English, english);
}

// Cyrillic inside a tube or core designation such as "6П3С" does not count. A Cyrillic unit,
// symbol or word does, and empty text does not.
void TestLanguage::untranslated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("untranslated");
    QTest::newRow("English") << "Load line" << false;
    QTest::newRow("tube designation") << "6П3С, beam tetrode" << false;
    QTest::newRow("core designation") << "Ш16×20 (EI 48×20)" << false;
    QTest::newRow("unit") << "Ra (Ом)" << true;
    QTest::newRow("symbol") << "Кг %" << true;
    QTest::newRow("word in a sentence") << "The tube (моя) is chosen" << true;
    QTest::newRow("empty") << "" << false;
}

void TestLanguage::untranslated()
{
    QFETCH(QString, text);
    QFETCH(bool, untranslated);
    QCOMPARE(hasUntranslatedCyrillic(text), untranslated);
}

void TestLanguage::menuChoiceSwitchesAndIsRemembered()
{
    Driver d;
    Screen& first = *d.find(ScreenId::Form1);
    auto* english = first.findChild<QAction*>("actionLanguageEnglish");
    auto* russian = first.findChild<QAction*>("actionLanguageRussian");
    QVERIFY(english && russian);
    QVERIFY(russian->isChecked());
    QCOMPARE(first.fileMenu()->title(), QStringLiteral("&Файл"));

    // Events are processed after each trigger so the menus are retitled before their titles are
    // read. The saved choice is read back through preferredLanguage().
    english->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(currentLanguage(), Language::English);
    QVERIFY(lang::english());
    QCOMPARE(first.fileMenu()->title(), QStringLiteral("&File"));
    QVERIFY(english->isChecked());
    // A saved choice wins over the desktop's language.
    QCOMPARE(preferredLanguage(), Language::English);

    russian->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(first.fileMenu()->title(), QStringLiteral("&Файл"));
    QVERIFY(!lang::english());
    QCOMPARE(preferredLanguage(), Language::Russian);
}

ODNOTAKT_TEST(TestLanguage, TestApp::Widgets)
#include "test_language.moc"
