// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven screens in English: nothing left in Russian, every caption in
// its declared control as the Russian one is, and a switch of language on
// a screen with work on it that keeps the work.
//
// With ODNOTAKT_SCREEN_SHOTS set to a folder, each screen is also saved
// there as FormN-en.png to be looked at.
#include "app/design_document.h"
#include "framework/language.h"
#include "support/cyrillic.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using S = ScreenId;
using D = DesignState;

namespace {

QRect declaredRect(const ControlDeclaration& c)
{
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
        twipsToPixels(c.height)};
}

// The room a caption takes in its control: a label's text wrapped to its
// width, a button's text on one line.
QSize captionRoom(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text()).size();
    const QString text = qobject_cast<const QPushButton*>(w)->text().remove(QLatin1Char('&'));
    return {fm.horizontalAdvance(text), fm.height()};
}

QString shownCaption(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return qobject_cast<const QPushButton*>(w)->text();
}

QMap<QString, QString> texts(const Screen& s)
{
    QMap<QString, QString> all;
    for (const ControlDeclaration& c : s.declaration().controls)
        if (!c.quantity.isNone())
            all.insert(QString::fromUtf8(c.name), QString::fromStdString(s.text(c)));
    return all;
}

QString actionText(const Screen& s, const char* name)
{
    auto* a = s.findChild<QAction*>(QLatin1String(name));
    return a ? a->text() : QString();
}

// What is left in Russian on a screen, less the menus of the tube, core
// and check windows, which those windows' own tests follow.
QStringList russianLeft(const Screen& s)
{
    QStringList others;
    for (const QMenu* m : s.menuBar()->findChildren<QMenu*>()) {
        if (m->objectName() == QLatin1String("menuFile")
            || m->objectName() == QLatin1String("menuView")
            || m->objectName() == QLatin1String("menuHelp")
            || m->objectName() == QLatin1String("menuLanguage"))
            continue;
        others << m->title();
        for (const QAction* a : m->actions())
            others << a->text();
    }
    QStringList left = cyrillicLeft(&s);
    left.removeIf([&](const QString& line) {
        return std::any_of(others.begin(), others.end(), [&](const QString& text) {
            return !text.isEmpty() && line.endsWith(QStringLiteral(": ") + text);
        });
    });
    return left;
}

void switchTo(Language language)
{
    applyLanguage(language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestScreensLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void screenInEnglish_data();
    void screenInEnglish();
    void switchKeepsTheWork();

private:
    QTemporaryDir dir_;
};

void TestScreensLanguage::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The recent files in a scratch folder of this run's own.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
}

void TestScreensLanguage::cleanup()
{
    switchTo(Language::Russian);
}

void TestScreensLanguage::screenInEnglish_data()
{
    QTest::addColumn<int>("screen");
    for (int i = 1; i <= kScreenCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(i))) << i;
}

void TestScreensLanguage::screenInEnglish()
{
    QFETCH(int, screen);
    Driver d;
    Screen& s = d.shell->screen(ScreenId(screen));
    s.show();
    const QSize size = s.size();
    QMap<QString, QSize> russianRoom;
    for (const ControlDeclaration& c : s.declaration().controls)
        if (c.quantity.isNone() && (c.kind == ControlKind::Label || c.kind == ControlKind::Button))
            russianRoom.insert(QString::fromUtf8(c.name), captionRoom(s.control(c.name)));

    switchTo(Language::English);
    QCOMPARE(s.windowTitle().isEmpty(), false);
    QVERIFY2(russianLeft(s).isEmpty(), qPrintable(russianLeft(s).join(QLatin1Char('\n'))));
    QCOMPARE(actionText(s, "actionSaveAs"), QStringLiteral("Save &As…"));
    QCOMPARE(s.size(), size);
    for (const ControlDeclaration& c : s.declaration().controls) {
        const QWidget* w = s.control(c.name);
        QCOMPARE(w->geometry(), declaredRect(c));
        if (!russianRoom.contains(w->objectName()))
            continue;
        // An English caption takes no more room than its control gives, or
        // than the Russian one took where that was more already.
        const QSize english = captionRoom(w);
        const QSize russian = russianRoom.value(w->objectName());
        const int margin = c.kind == ControlKind::Button ? 8 : 0;
        if (english.width() > std::max(russian.width(), w->width() - margin)
            || english.height() > std::max(russian.height(), w->height()))
            QFAIL(qPrintable(QStringLiteral("%1 «%2» takes %3×%4 in %5×%6")
                                 .arg(w->objectName(), shownCaption(w))
                                 .arg(english.width())
                                 .arg(english.height())
                                 .arg(w->width())
                                 .arg(w->height())));
    }
    if (const QByteArray shots = qgetenv("ODNOTAKT_SCREEN_SHOTS"); !shots.isEmpty())
        QVERIFY(s.grab().save(QDir(QString::fromLocal8Bit(shots))
                                  .filePath(QStringLiteral("Form%1-en.png").arg(screen))));
}

void TestScreensLanguage::switchKeepsTheWork()
{
    Driver d;
    d.click(S::Form1, "Command2");
    Screen& s = d.screen(S::Form2);
    auto* document = d.shell->findChild<DesignDocument*>();
    QVERIFY(document);
    // A dissipation limit below the supply power turns Pdc red.
    d.type(S::Form2,
        {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"},
            {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "10"}});
    d.click(S::Form2, "Command1");
    QVERIFY(!d.text(S::Form2, &D::Ra).isEmpty());
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(255, 0, 0));
    const QString file = dir_.filePath("stage.odnotakt");
    QVERIFY(document->saveTo(&s, file));
    // Work after the save: the design is modified.
    d.type(S::Form2, &D::I1, "85");
    QVERIFY(document->modified());
    const QMap<QString, QString> before = texts(s);
    const QString russianTitle = s.windowTitle();
    QCOMPARE(russianTitle, QStringLiteral("ввод параметров — stage.odnotakt"));

    switchTo(Language::English);
    QCOMPARE(texts(s), before);
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(255, 0, 0));
    QCOMPARE(d.control(S::Form2, &D::Psupply)->accessibleDescription().isEmpty(), false);
    QVERIFY(document->modified());
    QCOMPARE(s.windowTitle(), QStringLiteral("load line — stage.odnotakt"));
    QCOMPARE(actionText(s, "actionSave"), QStringLiteral("&Save"));
    QVERIFY2(russianLeft(s).isEmpty(), qPrintable(russianLeft(s).join(QLatin1Char('\n'))));
    // A failure the file menu reports comes in English too.
    QVERIFY(!document->open(&s, dir_.filePath("missing.odnotakt")));
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(!hasUntranslatedCyrillic(d.messages.last()), qPrintable(d.messages.last()));
    QCOMPARE(texts(s), before);

    switchTo(Language::Russian);
    QCOMPARE(texts(s), before);
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(255, 0, 0));
    QVERIFY(document->modified());
    QCOMPARE(s.windowTitle(), russianTitle);
    QCOMPARE(actionText(s, "actionSave"), QStringLiteral("&Сохранить"));
}

ODNOTAKT_TEST(TestScreensLanguage, TestApp::Widgets)
#include "test_screens_language.moc"
