// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/spice_file.h"

#include "core/spice_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

QString writeSpiceFile(const Tube& tube, const QString& path)
{
    QByteArray text;
    try {
        text = QByteArray::fromStdString(spiceSubcircuit(tube));
    } catch (const SpiceExportError& e) {
        return QString::fromUtf8(e.what());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QCoreApplication::translate("SpiceFile", "не удалось записать файл «%1»: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}
