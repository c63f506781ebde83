// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spice_command.h"

#include "tubes/spice_file.h"
#include "tubes/tube_library.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const Tube* findTube(const QString& wanted)
{
    const TubeLibrary& library = tubeLibrary();
    if (const Tube* t = library.find(wanted.toStdString()))
        return t;
    for (const Tube& t : library.tubes())
        for (const std::string& n : t.names)
            if (QString::fromStdString(n).compare(wanted, Qt::CaseInsensitive) == 0)
                return &t;
    return nullptr;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "odnotakt: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int runSpiceExport(const QString& tube, const QString& out)
{
    if (tube.isEmpty())
        return fail(QCoreApplication::translate(
            "SpiceCommand", "для --spice нужна лампа: --tube ID (или --fit-tube)"));
    const Tube* found = nullptr;
    try {
        found = findTube(tube.trimmed());
    } catch (const TubeDataError& e) {
        return fail(QCoreApplication::translate("SpiceCommand", "библиотека ламп повреждена: %1")
                        .arg(QString::fromUtf8(e.what())));
    }
    if (!found)
        return fail(
            QCoreApplication::translate("SpiceCommand", "в библиотеке нет лампы «%1»").arg(tube));
    if (const QString failure = writeSpiceFile(*found, out); !failure.isEmpty())
        return fail(failure);
    return 0;
}
