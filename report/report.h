// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "transformer/calc/winding_build.h"

#include <memory>
#include <stdexcept>
#include <variant>

class QTextDocument;
class QWidget;
struct DesignFile;

// The report of a design, to read, print and keep: A4, in the interface's
// language with the locale's decimal separator, every text as the screens
// show it, red where they show red, the load line, and a winding sheet for
// the bench.

// What went wrong, in the interface's language (UTF-8), to be shown as it is.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report as a document; designName is the file's name, empty for a
// design never saved.
std::unique_ptr<QTextDocument> reportDocument(
    const DesignFile& design, const QString& designName, const QDateTime& made);

// The report's PDF bytes.
QByteArray reportPdf(const DesignFile& design, const QString& designName, const QDateTime& made);

// Writes the report to pdfPath, whole or not at all. Throws ReportError
// naming the file when it cannot be written.
void writeReportPdf(const DesignFile& design, const QString& designName, const QString& pdfPath);

// The winding build's figures of a design that has one, as the response
// window computes them: the check's settings (or the defaults), the
// standard wire, the loudspeaker's resistance typed on the transformer
// screen. A build's, the check's or the tables' fault in words.
std::variant<DesignResponse, BuildFault> designFileResponse(
    const DesignFile& design, char separator);

// Prints a document through the print module: with the print dialog over
// parent, or, where pdfFile is given, to that PDF file without one.
// Returns 1 when printed, 0 when the user cancelled, -1 when printing
// failed.
using PrintFunction = int (*)(QTextDocument* document, QWidget* parent, const QString* pdfFile);

// The print module's function, loaded at the first call from beside the
// program or from the installed library folder. Throws ReportError when the
// module is missing or broken.
PrintFunction printFunction();

// The print dialog, then the report printed. False when the user cancelled.
// Throws ReportError when printing cannot start or fails.
bool printReport(QWidget* parent, const DesignFile& design, const QString& designName);
