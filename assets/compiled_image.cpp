// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/compiled_image.h"

#include <QResource>

QImage compiledInImage(const QString& resource, QSize size, int stride, QImage::Format format)
{
    const QResource pixels(resource);
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression
        || pixels.size() != qint64(stride) * size.height())
        return {};
    return QImage(pixels.data(), size.width(), size.height(), stride, format);
}
