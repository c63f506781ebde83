// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLibrary>
#include <QTextDocument>

// Print support is a module of its own, loaded at the first print, so that
// start-up does not pay for it. It is looked for only where the build puts
// it (beside the program) and where the package installs it.

PrintFunction printFunction()
{
    static PrintFunction function = nullptr;
    if (function)
        return function;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(ODNOTAKT_PRINT_MODULE);
    const QString places[] {dir + QLatin1Char('/') + name,
        dir + QStringLiteral("/" ODNOTAKT_PRINT_MODULE_DIR "/") + name};
    QString why = QCoreApplication::translate("Report", "модуля печати %1 нет рядом с программой.")
                      .arg(name);
    for (const QString& path : places) {
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        function = reinterpret_cast<PrintFunction>(library.resolve("odnotaktPrintDocument"));
        if (function)
            return function;
        why = QCoreApplication::translate("Report", "модуль печати %1 не загружается: %2")
                  .arg(QFileInfo(path).absoluteFilePath(), library.errorString());
    }
    throw ReportError(
        QCoreApplication::translate("Report", "Печать недоступна: %1").arg(why).toStdString());
}

bool printReport(QWidget* parent, const DesignFile& design, const QString& designName)
{
    const PrintFunction print = printFunction();
    const std::unique_ptr<QTextDocument> doc
        = reportDocument(design, designName, QDateTime::currentDateTime());
    const int result = print(doc.get(), parent, nullptr);
    if (result < 0)
        throw ReportError(QCoreApplication::translate(
            "Report", "Не удалось напечатать отчёт: принтер не принял задание.")
                              .toStdString());
    return result > 0;
}
