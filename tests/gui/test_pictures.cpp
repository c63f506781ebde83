// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rendersSomething_data();
    void rendersSomething();
    void firstScreenPicturesAreCompiledIn_data();
    void firstScreenPicturesAreCompiledIn();
    void drawnFromCodeAtOtherSizesAndScales();
};

void TestPictures::rendersSomething_data()
{
    QTest::addColumn<PictureId>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("emblem") << PictureId::Emblem << QSize(190, 196);
    QTest::newRow("tubes") << PictureId::Tubes << QSize(628, 197);
    QTest::newRow("pentode load line") << PictureId::PentodeLoadLine << QSize(540, 432);
    QTest::newRow("screen current") << PictureId::ScreenCurrent << QSize(540, 432);
    QTest::newRow("pentode Ri") << PictureId::PentodeRi << QSize(540, 432);
    QTest::newRow("triode load line") << PictureId::TriodeLoadLine << QSize(540, 432);
    QTest::newRow("triode Ri") << PictureId::TriodeRi << QSize(540, 432);
    QTest::newRow("shell core") << PictureId::ShellCore << QSize(426, 324);
    QTest::newRow("core-type core") << PictureId::CoreTypeCore << QSize(325, 348);
}

void TestPictures::rendersSomething()
{
    QFETCH(PictureId, id);
    QFETCH(QSize, size);
    QCOMPARE(pictureSize(id), size);

    QImage image(pictureSize(id), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintPicture(id, painter);
    }
    QCOMPARE(image.size(), size);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; ++y)
        for (int x = 0; x < image.width() && colours.size() < 3; ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 1);
}

void TestPictures::firstScreenPicturesAreCompiledIn_data()
{
    QTest::addColumn<PictureId>("id");
    QTest::newRow("emblem") << PictureId::Emblem;
    QTest::newRow("tubes") << PictureId::Tubes;
}

// What start-up copies to the window is what the code draws.
void TestPictures::firstScreenPicturesAreCompiledIn()
{
    QFETCH(PictureId, id);
    const QImage ready = prerenderedPicture(id, pictureSize(id), 1.0);
    QVERIFY(!ready.isNull());
    QImage drawn(pictureSize(id), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        paintPicture(id, painter);
    }
    QCOMPARE(
        ready.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
}

void TestPictures::drawnFromCodeAtOtherSizesAndScales()
{
    const QSize natural = pictureSize(PictureId::Emblem);
    QVERIFY(!prerenderedPicture(PictureId::Emblem, natural, 1.0).isNull());
    QVERIFY(prerenderedPicture(PictureId::Emblem, natural, 2.0).isNull());
    QVERIFY(prerenderedPicture(PictureId::Emblem, natural * 2, 1.0).isNull());
    QVERIFY(prerenderedPicture(PictureId::Emblem, natural - QSize(1, 0), 1.0).isNull());
    QVERIFY(
        prerenderedPicture(PictureId::PentodeLoadLine, pictureSize(PictureId::PentodeLoadLine), 1.0)
            .isNull());
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
