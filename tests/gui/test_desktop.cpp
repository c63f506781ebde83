// SPDX-License-Identifier: GPL-3.0-or-later
// The windows belong to the installed launcher and carry the program's icon.
#include "app/desktop_identity.h"
#include "support/gui_driver.h"

#include <QImageReader>

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsBelongToTheLauncher();
    void iconIsDrawnAtEverySize_data();
    void iconIsDrawnAtEverySize();
};

void TestDesktop::windowsBelongToTheLauncher()
{
    Driver d;
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.odnotakt.Odnotakt"));
    QCOMPARE(QGuiApplication::desktopFileName(), desktopId());
}

void TestDesktop::iconIsDrawnAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void TestDesktop::iconIsDrawnAtEverySize()
{
    QFETCH(int, size);
    if (!QImageReader::supportedImageFormats().contains("svg"))
        QSKIP("Qt's SVG plugin (libqt6svg6) is not installed");
    Driver d;
    const QImage icon = d.screen(ScreenId::Form1).windowIcon().pixmap(QSize(size, size)).toImage();
    QCOMPARE(icon.size(), QSize(size, size));
    // The rounded tile fills the middle and leaves the corners clear.
    QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
