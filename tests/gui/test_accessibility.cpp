// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader must be able to speak every screen: each field and each
// result says which quantity it is, each picture what it shows.
#include "assets/pictures.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QAccessible>
#include <QAccessibleInterface>

using S = ScreenId;
using D = DesignState;

namespace {

QString accessibleText(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(t) : QString();
}

// The caption a sighted user reads for the control: a label on the same line
// that ends left of it.
QStringList captionsBeside(const Screen& screen, const QWidget* control)
{
    QStringList found;
    const QRect r = control->geometry();
    for (QLabel* l : screen.findChildren<QLabel*>()) {
        const QRect c = l->geometry();
        if (l != control && !l->text().isEmpty() && c.right() < r.left() && c.top() < r.bottom()
            && r.top() < c.bottom())
            found << l->text().trimmed();
    }
    return found;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void resultsAreReadWithTheirValueAndWarning();
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("quantities"); // fields and result labels
    QTest::newRow("Form1 menu") << int(S::Form1) << 0;
    QTest::newRow("Form2 pentode load line") << int(S::Form2) << 9 + 7;
    QTest::newRow("Form3 screen grid") << int(S::Form3) << 6 + 5;
    QTest::newRow("Form4 pentode Ri") << int(S::Form4) << 4 + 1;
    QTest::newRow("Form5 transformer") << int(S::Form5) << 12 + 6;
    QTest::newRow("Form6 core chooser") << int(S::Form6) << 0;
    QTest::newRow("Form7 shell core") << int(S::Form7) << 6 + 5;
    QTest::newRow("Form8 core-type core") << int(S::Form8) << 6 + 5;
    QTest::newRow("Form9 windings") << int(S::Form9) << 1 + 6;
    QTest::newRow("Form10 triode load line") << int(S::Form10) << 9 + 7;
    QTest::newRow("Form11 triode Ri") << int(S::Form11) << 5 + 4;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, screen);
    QFETCH(int, quantities);
    Driver d;
    // Created, not shown: every field is still empty and every result blank.
    Screen& s = d.shell->screen(ScreenId(screen));

    QList<QWidget*> named;
    for (QLineEdit* e : s.findChildren<QLineEdit*>())
        named << e;
    for (QLabel* l : s.findChildren<QLabel*>())
        if (l->text().isEmpty())
            named << l;
    QCOMPARE(named.size(), quantities);
    for (QWidget* w : named) {
        const QString name = accessibleText(w, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName() + " has no accessible name"));
        // The name is the caption written beside it, not a neighbour's.
        QVERIFY2(captionsBeside(s, w).contains(name),
            qPrintable(QStringLiteral("%1 is named \"%2\", beside it: %3")
                           .arg(w->objectName(), name, captionsBeside(s, w).join(", "))));
    }

    for (QPushButton* b : s.findChildren<QPushButton*>())
        QCOMPARE(accessibleText(b, QAccessible::Name), b->text());

    int pictures = 0;
    for (QWidget* w : s.findChildren<QWidget*>()) {
        if (!dynamic_cast<PictureView*>(w))
            continue;
        ++pictures;
        QVERIFY2(!accessibleText(w, QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(
            !accessibleText(w, QAccessible::Description).isEmpty(), qPrintable(w->objectName()));
    }
    const bool hasPictures = ScreenId(screen) != S::Form5 && ScreenId(screen) != S::Form6
        && ScreenId(screen) != S::Form9;
    QCOMPARE(pictures > 0, hasPictures);
}

void TestAccessibility::resultsAreReadWithTheirValueAndWarning()
{
    Driver d;
    d.click(S::Form1, "Command2");
    d.type(S::Form2,
        {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"},
            {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "14"}});
    d.click(S::Form2, "Command1");
    QVERIFY(d.messages.isEmpty());

    // Ra: the caption, then the value as shown.
    QWidget* ra = d.control(S::Form2, &D::Ra);
    QVERIFY(!d.text(S::Form2, &D::Ra).isEmpty());
    QCOMPARE(accessibleText(ra, QAccessible::Name),
        QStringLiteral("Ra (Ohm): ") + d.text(S::Form2, &D::Ra));

    // The supply power above Pamax is red, and says so.
    QWidget* supply = d.control(S::Form2, &D::Psupply);
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(255, 0, 0));
    QCOMPARE(accessibleText(supply, QAccessible::Name),
        QStringLiteral("Pпотр (W): ") + d.text(S::Form2, &D::Psupply));
    QVERIFY(!accessibleText(supply, QAccessible::Description).isEmpty());

    // Within the limit again: black, and the warning is gone.
    d.type(S::Form2, &D::PaMax, QStringLiteral("20"));
    d.click(S::Form2, "Command1");
    QCOMPARE(d.colour(S::Form2, &D::Psupply), QColor(0, 0, 0));
    QVERIFY(accessibleText(supply, QAccessible::Description).isEmpty());
}

ODNOTAKT_TEST(TestAccessibility, TestApp::Widgets)
#include "test_accessibility.moc"
