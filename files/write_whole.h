// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/file_write.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// writeFileWhole (core/file_write.h) for the Qt layers: the path in the file
// system's encoding; empty when written, else the message, naming the file
// as shownAs or as path.
inline QString writeFileWhole(
    const QString& path, const QByteArray& bytes, const QString& shownAs = {})
{
    return QString::fromStdString(writeFileWhole(QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), size_t(bytes.size())),
        (shownAs.isEmpty() ? path : shownAs).toStdString()));
}
