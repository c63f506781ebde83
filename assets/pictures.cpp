// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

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

// Placeholder until the drawings are made: a framed white box.
void paintPicture(PictureId id, QPainter& painter)
{
    const QRect r(QPoint(0, 0), pictureSize(id));
    painter.fillRect(r, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomLeft());
}
