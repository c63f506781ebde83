// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include "assets/compiled_image.h"
#include "assets/picture_labels.h"
#include "assets/picture_painters.h"

#include <QPainter>
#include <QString>

QSize pictureSize(PictureId id)
{
    switch (id) {
    case PictureId::Emblem:
        return {190, 196};
    case PictureId::Tubes:
        return {628, 197};
    case PictureId::PentodeLoadLine:
    case PictureId::ScreenCurrent:
    case PictureId::PentodeRi:
    case PictureId::TriodeLoadLine:
    case PictureId::TriodeRi:
        return {540, 432};
    case PictureId::ShellCore:
        return {426, 324};
    case PictureId::CoreTypeCore:
        return {325, 348};
    }
    return {1, 1};
}

const char* pictureName(PictureId id)
{
    switch (id) {
    case PictureId::Emblem:
        return "emblem";
    case PictureId::Tubes:
        return "tubes";
    case PictureId::PentodeLoadLine:
        return "pentode-load-line";
    case PictureId::ScreenCurrent:
        return "screen-current";
    case PictureId::PentodeRi:
        return "pentode-ri";
    case PictureId::TriodeLoadLine:
        return "triode-load-line";
    case PictureId::TriodeRi:
        return "triode-ri";
    case PictureId::ShellCore:
        return "shell-core";
    case PictureId::CoreTypeCore:
        return "core-type-core";
    }
    return "";
}

QImage prerenderedPicture(PictureId id, QSize size, qreal devicePixelRatio)
{
    const QSize natural = pictureSize(id);
    if (size != natural || devicePixelRatio != 1.0)
        return {};
    return compiledInImage(
        QStringLiteral(":/pictures/%1.rgb888").arg(QLatin1String(pictureName(id))), natural,
        prerenderedStride(natural.width()), QImage::Format_RGB888);
}

void paintPicture(PictureId id, QPainter& painter)
{
    paintPicture(id, painter, nullptr);
}

void paintPicture(PictureId id, QPainter& painter, PictureLabels* labels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    switch (id) {
    case PictureId::Emblem:
        paintEmblem(painter);
        break;
    case PictureId::Tubes:
        paintTubes(painter);
        break;
    case PictureId::PentodeLoadLine:
        paintPentodeLoadLine(painter, labels);
        break;
    case PictureId::ScreenCurrent:
        paintScreenCurrent(painter, labels);
        break;
    case PictureId::PentodeRi:
        paintPentodeRi(painter, labels);
        break;
    case PictureId::TriodeLoadLine:
        paintTriodeLoadLine(painter, labels);
        break;
    case PictureId::TriodeRi:
        paintTriodeRi(painter, labels);
        break;
    case PictureId::ShellCore:
        paintShellCore(painter, labels);
        break;
    case PictureId::CoreTypeCore:
        paintCoreTypeCore(painter, labels);
        break;
    }
    painter.restore();
}
