// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF module: the only code that links Qt PDF.
#include "pdf/pdf_page.h"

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
        return QStringLiteral("файл не найден");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("это не PDF");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("файл защищён паролем");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("защита файла не поддерживается");
    default:
        return QStringLiteral("файл не читается");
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
        *error = QStringLiteral("в файле нет страницы %1 (страниц: %2)").arg(page + 1).arg(*pages);
        return false;
    }
    const QSizeF points = doc.pagePointSize(page);
    const QSize size(int(std::lround(points.width() * dpi / 72.0)),
        int(std::lround(points.height() * dpi / 72.0)));
    if (size.isEmpty()) {
        *error = QStringLiteral("страница %1 пуста").arg(page + 1);
        return false;
    }
    *image = doc.render(page, size);
    if (image->isNull()) {
        *error = QStringLiteral("страница %1 не отрисовывается").arg(page + 1);
        return false;
    }
    return true;
}

static_assert(std::is_same_v<decltype(&odnotaktRenderPdfPage), PdfPageFunction>,
    "the module's function is what the chart window calls");
