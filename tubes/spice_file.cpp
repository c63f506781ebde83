// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/spice_file.h"

#include "core/spice_model.h"
#include "files/write_whole.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Only a SpiceExportError becomes the returned message, and then no file is touched; any other
// exception passes to the caller.
QString writeSpiceFile(const Tube& tube, const QString& path)
{
    QByteArray text;
    try {
        text = QByteArray::fromStdString(spiceSubcircuit(tube));
    } catch (const SpiceExportError& e) {
        return QString::fromUtf8(e.what());
    }
    return writeFileWhole(path, text, QDir::toNativeSeparators(path));
}
