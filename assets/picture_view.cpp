// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include <QPainter>

PictureView::PictureView(PictureId id, QWidget* parent)
    : QFrame(parent)
    , id_(id)
{
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    const QImage ready = prerenderedPicture(id_, area.size(), devicePixelRatioF());
    if (!ready.isNull()) {
        painter.drawImage(area.topLeft(), ready);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSize natural = pictureSize(id_);
    painter.translate(area.topLeft());
    painter.scale(double(area.width()) / natural.width(), double(area.height()) / natural.height());
    painter.setClipRect(QRect(QPoint(0, 0), natural));
    paintPicture(id_, painter);
}

void PictureView::focusInEvent(QFocusEvent*) { }

void PictureView::focusOutEvent(QFocusEvent*) { }
