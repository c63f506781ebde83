// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"
#include "assets/chart.h"

#include "assets/compiled_image.h"
#include "assets/picture_labels.h"
#include "assets/picture_painters.h"
#include "core/translate.h"

#include <QCoreApplication>
#include <QPainter>
#include <QString>

#include <iterator>

namespace {

// Everything the program knows of each picture: its file name, natural size
// at 96 dpi, painter, and what a screen reader says of it (a short name, and
// what a sighted user reads off it).
struct PictureInfo {
    // Must equal the entry's index, because info() indexes the table by id.
    PictureId id;
    const char* name;
    QSize size;
    // The painter function. labels may be null; the two menu entries wrap their painters in
    // lambdas that ignore it.
    void (*paint)(QPainter&, PictureLabels*);
    // Source texts in context "Pictures", marked by QT_TRANSLATE_NOOP and translated only at
    // lookup, so a language switch takes effect on the next call.
    const char* accessibleName;
    const char* description;
};

// Captureless lambdas convert to plain function pointers, which keeps the table constexpr. Adding
// a picture needs a row here at the index equal to its id.
constexpr PictureInfo kPictures[] = {
    {PictureId::Emblem, "emblem", {190, 196}, [](QPainter& p, PictureLabels*) { paintEmblem(p); },
        QT_TRANSLATE_NOOP("Pictures", "Герб"),
        QT_TRANSLATE_NOOP("Pictures",
            "Герб: земной шар с серпом и молотом под красной звездой, в венке из колосьев")},
    {PictureId::Tubes, "tubes", {628, 197}, [](QPainter& p, PictureLabels*) { paintTubes(p); },
        QT_TRANSLATE_NOOP("Pictures", "Радиолампы"),
        QT_TRANSLATE_NOOP("Pictures", "Ряд радиоламп разных размеров с разными цоколями")},
    {PictureId::PentodeLoadLine, "pentode-load-line", {540, 432}, paintPentodeLoadLine,
        QT_TRANSLATE_NOOP("Pictures", "Анодные характеристики пентода"),
        QT_TRANSLATE_NOOP("Pictures",
            "Анодные характеристики пентода с линией нагрузки; отмечены токи Iamax, I1, Ia0, I2, "
            "Iamin и напряжения Uamin, Ua0, Uamax")},
    {PictureId::ScreenCurrent, "screen-current", {540, 432}, paintScreenCurrent,
        QT_TRANSLATE_NOOP("Pictures", "Характеристики тока экранной сетки"),
        QT_TRANSLATE_NOOP("Pictures",
            "Ток экранной сетки в зависимости от анодного напряжения; отмечены токи Iэmax, Iэ0, "
            "Iэmin при напряжениях Uamin, Ua0, Uamax")},
    {PictureId::PentodeRi, "pentode-ri", {540, 432}, paintPentodeRi,
        QT_TRANSLATE_NOOP("Pictures", "Анодные характеристики пентода"),
        QT_TRANSLATE_NOOP("Pictures",
            "Анодные характеристики пентода; на характеристике рабочей точки отмечены две точки: "
            "U1, I1 и U2, I2")},
    {PictureId::TriodeLoadLine, "triode-load-line", {540, 432}, paintTriodeLoadLine,
        QT_TRANSLATE_NOOP("Pictures", "Анодные характеристики триода"),
        QT_TRANSLATE_NOOP("Pictures",
            "Анодные характеристики пентода в триодном включении с линией нагрузки; отмечены токи "
            "Iamax, I1, Ia0, I2, Iamin и напряжения Uamin, Ua0, Uamax")},
    {PictureId::TriodeRi, "triode-ri", {540, 432}, paintTriodeRi,
        QT_TRANSLATE_NOOP("Pictures", "Анодные характеристики триода"),
        QT_TRANSLATE_NOOP("Pictures",
            "Анодные характеристики пентода в триодном включении; отмечены токи I1, I2 и "
            "напряжения "
            "U1, U2")},
    {PictureId::ShellCore, "shell-core", {426, 324}, paintShellCore,
        QT_TRANSLATE_NOOP("Pictures", "Броневой сердечник"),
        QT_TRANSLATE_NOOP("Pictures",
            "Чертёж броневого сердечника с двумя окнами: y1 — ширина среднего стержня, y2 — "
            "толщина "
            "пакета, y3 — ширина крайнего стержня и ярма, h — высота окна, b — ширина окна")},
    {PictureId::CoreTypeCore, "core-type-core", {325, 348}, paintCoreTypeCore,
        QT_TRANSLATE_NOOP("Pictures", "Стержневой сердечник"),
        QT_TRANSLATE_NOOP("Pictures",
            "Чертёж стержневого сердечника с одним окном: y1 — ширина стержня, y2 — толщина "
            "пакета, "
            "y3 — высота ярма, h — высота окна, b — ширина окна")},
};
// Fails the build when the table and kPictureCount disagree in length.
static_assert(std::size(kPictures) == kPictureCount, "every picture has its entry");

// Checked at compile time: each entry's id equals its position. Without this, info() could return
// the wrong row.
constexpr bool inOrderOfIds()
{
    for (int i = 0; i < kPictureCount; ++i)
        if (int(kPictures[i].id) != i)
            return false;
    return true;
}
static_assert(inOrderOfIds(), "the table is indexed by the picture's id");

// Whether the drawing has words and numbers in it, not only symbols.
bool writesWords(PictureId id)
{
    // These drawings contain text and numbers, so their build-time images hold only for Russian
    // with a decimal comma.
    switch (id) {
    case PictureId::PentodeLoadLine:
    case PictureId::ScreenCurrent:
    case PictureId::PentodeRi:
    case PictureId::TriodeLoadLine:
    case PictureId::TriodeRi:
        return true;
    default:
        return false;
    }
}

const PictureInfo& info(PictureId id)
{
    // Direct indexing, relying on the two static_asserts above.
    return kPictures[int(id)];
}

} // namespace

QSize pictureSize(PictureId id)
{
    return info(id).size;
}

const char* pictureName(PictureId id)
{
    return info(id).name;
}

QString pictureAccessibleName(PictureId id)
{
    return QCoreApplication::translate("Pictures", info(id).accessibleName);
}

QString pictureDescription(PictureId id)
{
    return QCoreApplication::translate("Pictures", info(id).description);
}

QImage prerenderedPicture(PictureId id, QSize size, qreal devicePixelRatio)
{
    // Only an exact natural size at ratio 1.0 qualifies. For example, 540×432 at ratio 2.0 returns
    // an empty image, and the caller paints vectors instead.
    const QSize natural = pictureSize(id);
    if (size != natural || devicePixelRatio != 1.0)
        return {};
    // The drawings are rendered at build time with their words in Russian
    // and their numbers with a decimal comma.
    if ((lang::english() || pictureSeparator() != ',') && writesWords(id))
        return {};
    // Loads a resource such as ":/pictures/tubes.rgb32" as raw RGB32 rows, using the row stride
    // given by prerenderedStride for the natural width.
    return compiledInImage(
        QStringLiteral(":/pictures/%1.rgb32").arg(QLatin1String(pictureName(id))), natural,
        prerenderedStride(natural.width()), QImage::Format_RGB32);
}

void paintPicture(PictureId id, QPainter& painter)
{
    // The two-argument form paints with no label report.
    paintPicture(id, painter, nullptr);
}

void paintPicture(PictureId id, QPainter& painter, PictureLabels* labels)
{
    // save and restore keep the render hints set here and any state the painter function changes
    // from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    info(id).paint(painter, labels);
    painter.restore();
}
