// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF module: the only code that links Qt PDF.
#include "pdf/pdf_page.h"

#include <QCoreApplication>
#include <QImage>
#include <QPdfDocument>
#include <QString>

#include <cmath>
#include <type_traits>

namespace {

QString loadError(QPdfDocument::Error e)
{
    switch (e) {
    case QPdfDocument::Error::FileNotFound:
        return QCoreApplication::translate("PdfPage", "файл не найден");
    case QPdfDocument::Error::InvalidFileFormat:
        return QCoreApplication::translate("PdfPage", "это не PDF");
    case QPdfDocument::Error::IncorrectPassword:
        return QCoreApplication::translate("PdfPage", "файл защищён паролем");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QCoreApplication::translate("PdfPage", "защита файла не поддерживается");
    default:
        return QCoreApplication::translate("PdfPage", "файл не читается");
    }
}

} // namespace

extern "C" Q_DECL_EXPORT bool odnotaktRenderPdfPage(
    const QString* path, int page, int dpi, QImage* image, int* pages, QString* error)
{
    QPdfDocument doc(nullptr);
    const QPdfDocument::Error e = doc.load(*path);
    if (e != QPdfDocument::Error::None) {
        *error = loadError(e);
        return false;
    }
    *pages = doc.pageCount();
    if (page < 0 || page >= *pages) {
        *error = QCoreApplication::translate("PdfPage", "в файле нет страницы %1 (страниц: %2)")
                     .arg(page + 1)
                     .arg(*pages);
        return false;
    }
    const QSizeF points = doc.pagePointSize(page);
    const double width = std::round(points.width() * dpi / 72.0);
    const double height = std::round(points.height() * dpi / 72.0);
    if (width * height > double(kMaxChartPixels)) {
        *error = QCoreApplication::translate("PdfPage",
            "страница %1 при %2 dpi — %3 × %4 пикселей, больше %5 миллионов: такую страницу "
            "программа не рисует")
                     .arg(page + 1)
                     .arg(dpi)
                     .arg(width, 0, 'f', 0)
                     .arg(height, 0, 'f', 0)
                     .arg(kMaxChartPixels / 1000000);
        return false;
    }
    const QSize size {int(width), int(height)};
    if (size.isEmpty()) {
        *error = QCoreApplication::translate("PdfPage", "страница %1 пуста").arg(page + 1);
        return false;
    }
    *image = doc.render(page, size);
    if (image->isNull()) {
        *error
            = QCoreApplication::translate("PdfPage", "страница %1 не отрисовывается").arg(page + 1);
        return false;
    }
    return true;
}

static_assert(std::is_same_v<decltype(&odnotaktRenderPdfPage), PdfPageFunction>,
    "the module's function is what the chart window calls");
