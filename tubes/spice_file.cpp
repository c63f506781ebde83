// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/spice_file.h"

#include "core/file_write.h"
#include "core/spice_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString writeSpiceFile(const Tube& tube, const QString& path)
{
    QByteArray text;
    try {
        text = QByteArray::fromStdString(spiceSubcircuit(tube));
    } catch (const SpiceExportError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString::fromStdString(writeFileWhole(QFile::encodeName(path).toStdString(),
        std::string_view(text.constData(), size_t(text.size())),
        QDir::toNativeSeparators(path).toStdString()));
}
