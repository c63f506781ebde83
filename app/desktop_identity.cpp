// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include "assets/compiled_image.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

void applyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(desktopId());
    QCoreApplication::setApplicationVersion(QStringLiteral(ODNOTAKT_VERSION));
    // The SVG icon drawn at build time at each size a window system asks for,
    // as bare pixels; the window system scales the nearest for any other.
    QIcon icon;
    for (const int size : {ODNOTAKT_ICON_SIZES}) {
        const QImage pixels
            = compiledInImage(QStringLiteral(":/icons/%1-%2.argb32").arg(desktopId()).arg(size),
                QSize(size, size), size * 4, QImage::Format_ARGB32_Premultiplied);
        if (!pixels.isNull())
            icon.addPixmap(QPixmap::fromImage(pixels));
    }
    QApplication::setWindowIcon(icon);
}
