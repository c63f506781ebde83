// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

void applyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(desktopId());
    // The SVG icon drawn at build time at each size a window system asks for,
    // as bare pixels; the window system scales the nearest for any other.
    QIcon icon;
    for (const int size : {ODNOTAKT_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/icons/%1-%2.argb32").arg(desktopId()).arg(size));
        if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression
            && pixels.size() == qint64(size) * size * 4)
            icon.addPixmap(QPixmap::fromImage(
                QImage(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
}
