// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include "assets/picture_painters.h"

#include <QPainter>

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

void paintPicture(PictureId id, QPainter& painter)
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
        paintPentodeLoadLine(painter);
        break;
    case PictureId::ScreenCurrent:
        paintScreenCurrent(painter);
        break;
    case PictureId::PentodeRi:
        paintPentodeRi(painter);
        break;
    case PictureId::TriodeLoadLine:
        paintTriodeLoadLine(painter);
        break;
    case PictureId::TriodeRi:
        paintTriodeRi(painter);
        break;
    case PictureId::ShellCore:
        paintShellCore(painter);
        break;
    case PictureId::CoreTypeCore:
        paintCoreTypeCore(painter);
        break;
    }
    painter.restore();
}
