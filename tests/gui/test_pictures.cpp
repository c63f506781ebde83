// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"
#include "support/test_registry.h"

#include "assets/picture_labels.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rendersSomething_data();
    void rendersSomething();
    void firstScreenPicturesAreCompiledIn_data();
    void firstScreenPicturesAreCompiledIn();
    void drawnFromCodeAtOtherSizesAndScales();
    void labelsHideNoLines_data();
    void labelsHideNoLines();
    void labelsLieInsideThePicture_data();
    void labelsLieInsideThePicture();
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

void TestPictures::labelsHideNoLines_data()
{
    QTest::addColumn<PictureId>("id");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        const auto row
            = [scale](const char* name) { return &QTest::addRow("%s at %dx", name, scale); };
        *row("pentode load line") << PictureId::PentodeLoadLine << scale;
        *row("pentode Ri") << PictureId::PentodeRi << scale;
        *row("triode load line") << PictureId::TriodeLoadLine << scale;
        *row("triode Ri") << PictureId::TriodeRi << scale;
    }
}

// The white box behind each label of a chart (a curve's grid voltage, the
// dissipation hyperbola's label, a point's letter) covers only paper and
// grid: drawn without its labels, the chart has no curve, hyperbola or red
// construction line inside any of those boxes.
void TestPictures::labelsHideNoLines()
{
    QFETCH(PictureId, id);
    QFETCH(int, scale);
    PictureLabels labels;
    labels.leaveOut = true;
    QImage image(pictureSize(id) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintPicture(id, painter, &labels);
    }
    QVERIFY(!labels.written.empty());
    // The grid is light grey (176 at its darkest); curves and the frame are
    // black, the hyperbola and the construction lines red.
    const auto isLine = [](QRgb c) { return qGray(c) < 150 || qRed(c) - qGreen(c) > 60; };
    QStringList hiding;
    for (const PictureLabel& label : labels.written) {
        const QRectF box(label.box.topLeft() * scale, label.box.size() * scale);
        int lines = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (box.contains(QPointF(x + 0.5, y + 0.5)) && isLine(image.pixel(x, y)))
                    ++lines;
        if (lines > 0)
            hiding << QStringLiteral("\"%1\" (%2 pixels)").arg(label.text).arg(lines);
    }
    QVERIFY2(hiding.isEmpty(),
        qPrintable(
            QStringLiteral("lines under the boxes of ") + hiding.join(QStringLiteral(", "))));
}

void TestPictures::labelsLieInsideThePicture_data()
{
    QTest::addColumn<PictureId>("id");
    QTest::newRow("pentode load line") << PictureId::PentodeLoadLine;
    QTest::newRow("pentode Ri") << PictureId::PentodeRi;
    QTest::newRow("triode load line") << PictureId::TriodeLoadLine;
    QTest::newRow("triode Ri") << PictureId::TriodeRi;
    QTest::newRow("shell core") << PictureId::ShellCore;
    QTest::newRow("core-type core") << PictureId::CoreTypeCore;
}

// Each label, its box and its text with the font's whole descent, lies
// inside its picture: nothing is cut off at an edge.
void TestPictures::labelsLieInsideThePicture()
{
    QFETCH(PictureId, id);
    PictureLabels labels;
    QImage image(pictureSize(id), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintPicture(id, painter, &labels);
    }
    QVERIFY(!labels.written.empty());
    const QRectF picture(QPointF(0, 0), pictureSize(id));
    QStringList outside;
    for (const PictureLabel& label : labels.written)
        if (!picture.contains(label.box) || !picture.contains(label.textRect))
            outside << label.text;
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
}

ODNOTAKT_TEST(TestPictures, TestApp::Widgets)
#include "test_pictures.moc"
