// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/placing.h"

#include "core/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

Box box(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// A window not yet shown has no frame yet; the window system will give it
// the one it gave the owner.
QMargins frameMargins(const QWidget* shown)
{
    if (!shown || !shown->isVisible())
        return {};
    const QRect frame = shown->frameGeometry();
    const QRect client = shown->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

QRect availableArea(const QWidget* owner)
{
    const QScreen* screen
        = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void placeWindow(QWidget& window, const QWidget* owner, Opening how)
{
    if (owner && !owner->isVisible())
        owner = nullptr;
    // What show() would do to a window never sized.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QMargins margins = frameMargins(owner);
    const Box area = box(availableArea(owner));
    const Box by = owner ? box(owner->frameGeometry()) : Box {};
    const QRect outer = window.geometry().marginsAdded(margins);
    Box place;
    switch (how) {
    case Opening::Beside:
        place = placeBeside(area, by, outer.width(), outer.height());
        break;
    case Opening::Over:
        place = placeOver(area, by, outer.width(), outer.height());
        break;
    case Opening::OwnPlace:
        place = keepInside(area, box(outer));
        break;
    }
    // A fixed size stays as it is: Qt holds it to its minimum and maximum.
    window.setGeometry(QRect(place.x, place.y, place.width, place.height).marginsRemoved(margins));
}
