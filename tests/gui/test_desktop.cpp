// SPDX-License-Identifier: GPL-3.0-or-later
// The windows belong to the installed launcher and carry the program's icon.
#include "app/desktop_identity.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"

#include <QTest>

#include <QImageReader>

#include <algorithm>
#include <cstdlib>

// Qt Test cases checking the desktop identity and the window icon, each building its own Driver so
// the screens and icon are freshly set up.
class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsBelongToTheLauncher();
    void iconIsDrawnAtEverySize_data();
    void iconIsDrawnAtEverySize();
    void compiledInIconIsTheSvg_data();
    void compiledInIconIsTheSvg();
};

void TestDesktop::windowsBelongToTheLauncher()
{
    Driver d;
    // Both comparisons must pass: the literal pins the launcher id, and the second keeps
    // desktopId() equal to it.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.odnotakt.Odnotakt"));
    QCOMPARE(QGuiApplication::desktopFileName(), desktopId());
}

void TestDesktop::iconIsDrawnAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64})
        QTest::addRow("%d px", size) << size;
}

void TestDesktop::iconIsDrawnAtEverySize()
{
    QFETCH(int, size);
    Driver d;
    const QImage icon = d.screen(ScreenId::Form1).windowIcon().pixmap(QSize(size, size)).toImage();
    QCOMPARE(icon.size(), QSize(size, size));
    // The rounded tile fills the middle and leaves the corners clear.
    QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    // A transparent pixel at (0, 0) shows the corners are left clear.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
}

void TestDesktop::compiledInIconIsTheSvg_data()
{
    QTest::addColumn<int>("size");
    for (int size : {ODNOTAKT_ICON_SIZES})
        QTest::addRow("%d px", size) << size;
}

// The icon's pixels are compiled in raw; a wrong byte order, stride or alpha
// would still give a picture, but not this one.
void TestDesktop::compiledInIconIsTheSvg()
{
    QFETCH(int, size);
    // Without an SVG reader there is nothing to compare against, so the row is skipped rather than
    // failed.
    if (!QImageReader::supportedImageFormats().contains("svg"))
        QSKIP("Qt's SVG plugin (libqt6svg6) is not installed");
    QImageReader reader(QStringLiteral(ODNOTAKT_SOURCE_DIR "/data/%1.svg").arg(desktopId()));
    reader.setScaledSize(QSize(size, size));
    // Both images are brought to ARGB32 so that pixel() yields the same 0xAARRGGBB layout on each
    // side.
    const QImage svg = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!svg.isNull(), qPrintable(reader.errorString()));
    Driver d;
    const QImage icon = d.screen(ScreenId::Form1)
                            .windowIcon()
                            .pixmap(QSize(size, size))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), svg.size());
    // Holds the largest difference found in any single channel of any pixel.
    int worst = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = icon.pixel(x, y);
            const QRgb b = svg.pixel(x, y);
            // Shifts 0, 8, 16 and 24 pick the blue, green, red and alpha bytes; for example,
            // 0xFF102030 against 0xFF102233 differs by 3 in blue, which exceeds the limit.
            for (int shift : {0, 8, 16, 24})
                worst = std::max(
                    worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
        }
    // A difference of up to 2 per channel is accepted between the two renderings of the same
    // picture.
    QCOMPARE_LE(worst, 2);
}

ODNOTAKT_TEST(TestDesktop, TestApp::Widgets)
#include "test_desktop.moc"
