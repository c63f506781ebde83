// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// An image whose bare pixel rows were drawn at build time and compiled in as
// an uncompressed resource: the image reads them where they are, with no
// decoder and no copy. A null image if the resource is missing, compressed,
// or not exactly size.height() rows of stride bytes.
QImage compiledInImage(const QString& resource, QSize size, int stride, QImage::Format format);
