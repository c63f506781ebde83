// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void applyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(desktopId());
    // The icon is an SVG, drawn by Qt's SVG plugin. Without the plugin it
    // cannot be drawn, and the windows keep the window system's default.
    const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(desktopId()));
    if (!icon.pixmap(QSize(64, 64)).isNull())
        QApplication::setWindowIcon(icon);
}
