// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the only code that links Qt Print Support.
#include "report/report.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <type_traits>

extern "C" Q_DECL_EXPORT int odnotaktPrintDocument(
    QTextDocument* document, QWidget* parent, const QString* pdfFile)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(document->metaInformation(QTextDocument::DocumentTitle));
    if (pdfFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdfFile);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QCoreApplication::translate("Report", "Печать отчёта"));
        if (dialog.exec() != QDialog::Accepted)
            return 0;
    }
    if (!printer.isValid())
        return -1;
    document->print(&printer);
    return printer.printerState() == QPrinter::Error ? -1 : 1;
}

static_assert(std::is_same_v<decltype(&odnotaktPrintDocument), PrintFunction>,
    "the module's function is what the report calls");
