// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/ui/chart_files.h"

#include "pdf/pdf_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QPainter>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString kFormat = QStringLiteral("odnotakt-chart-points");
constexpr int kVersion = 1;

// Qt PDF is a module of its own, loaded at the first PDF opened, so that
// start-up does not pay for it. It is looked for only where the build puts
// it (beside the program) and where the package installs it.
std::variant<PdfPageFunction, QString> pdfFunction()
{
    static PdfPageFunction function = nullptr;
    if (function)
        return function;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(ODNOTAKT_PDF_MODULE);
    const QString places[] {dir + QLatin1Char('/') + name,
        dir + QStringLiteral("/" ODNOTAKT_PDF_MODULE_DIR "/") + name};
    QString why = QCoreApplication::translate("ChartFiles", "модуля PDF %1 нет рядом с программой")
                      .arg(name);
    for (const QString& path : places) {
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        function = reinterpret_cast<PdfPageFunction>(library.resolve("odnotaktRenderPdfPage"));
        if (function)
            return function;
        why = QCoreApplication::translate("ChartFiles", "модуль PDF %1 не загружается: %2")
                  .arg(QFileInfo(path).absoluteFilePath(), library.errorString());
    }
    return why;
}

QImage opaque(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

QJsonArray pointJson(PixelPoint p)
{
    return {p.x, p.y};
}

QJsonObject axisJson(const AxisMarks& m)
{
    QJsonObject o;
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        if (m.at[size_t(k)])
            o[QStringLiteral("point") + n] = pointJson(*m.at[size_t(k)]);
        if (m.value[size_t(k)])
            o[QStringLiteral("value") + n] = *m.value[size_t(k)];
    }
    return o;
}

struct BadFile {
    QString why;
};

double numberIn(const QJsonValue& v, const QString& what)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw BadFile {QCoreApplication::translate("ChartFiles", "%1 не число").arg(what)};
    return v.toDouble();
}

PixelPoint pointOf(const QJsonValue& v, const QString& what)
{
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2)
        throw BadFile {QCoreApplication::translate("ChartFiles", "%1 не пара чисел").arg(what)};
    return {numberIn(a[0], what), numberIn(a[1], what)};
}

AxisMarks axisOf(const QJsonValue& v, const QString& what)
{
    if (!v.isUndefined() && !v.isObject())
        throw BadFile {QCoreApplication::translate("ChartFiles", "%1 не объект").arg(what)};
    AxisMarks m;
    const QJsonObject o = v.toObject();
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        if (o.contains(QStringLiteral("point") + n))
            m.at[size_t(k)] = pointOf(o[QStringLiteral("point") + n], what);
        if (o.contains(QStringLiteral("value") + n))
            m.value[size_t(k)] = numberIn(o[QStringLiteral("value") + n], what);
    }
    return m;
}

} // namespace

std::variant<ChartImage, QString> readChartImage(const QString& path, int page)
{
    const QString shown = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        return QCoreApplication::translate("ChartFiles", "Файла «%1» нет.").arg(shown);
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        const auto f = pdfFunction();
        if (const QString* why = std::get_if<QString>(&f))
            return QCoreApplication::translate("ChartFiles", "PDF «%1» не открыть: %2.")
                .arg(shown, *why);
        QImage image;
        int pages = 0;
        QString error;
        if (!std::get<PdfPageFunction>(f)(&path, page, kPdfDpi, &image, &pages, &error))
            return QCoreApplication::translate("ChartFiles", "PDF «%1» не открыть: %2.")
                .arg(shown, error);
        return ChartImage {opaque(image), pages};
    }
    // Qt's own limit (256 MB) would refuse a picture within the bound with
    // no word of why: the bound above is the one the user is told.
    QImageReader::setAllocationLimit(kChartAllocationMb);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The header gives the size: a picture too large is refused unread.
    if (const QSize size = reader.size();
        size.isValid() && qint64(size.width()) * size.height() > kMaxChartPixels)
        return QCoreApplication::translate("ChartFiles",
            "«%1» — %2 × %3 пикселей, больше %4 миллионов: такую картинку программа не берёт.")
            .arg(shown)
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxChartPixels / 1000000);
    const QImage image = reader.read();
    if (image.isNull())
        return QCoreApplication::translate(
            "ChartFiles", "«%1» не читается как картинка (PNG, JPEG) или PDF: %2.")
            .arg(shown, reader.errorString());
    return ChartImage {opaque(image), 1};
}

QString keptPointsFile(const QString& imagePath, int page)
{
    QString name = QFileInfo(imagePath).fileName();
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    if (imagePath.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral("-page%1").arg(page + 1);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/charts/") + name + QStringLiteral(".json");
}

QByteArray keptPointsJson(const ChartState& s, const QString& imagePath, int page)
{
    QJsonObject o;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("version")] = kVersion;
    o[QStringLiteral("image")] = QFileInfo(imagePath).absoluteFilePath();
    o[QStringLiteral("page")] = page + 1;
    o[QStringLiteral("model")] = QLatin1String(fitModelName(s.model));
    o[QStringLiteral("ug2")] = s.ug2;
    o[QStringLiteral("ua")] = axisJson(s.ua);
    o[QStringLiteral("ia")] = axisJson(s.ia);
    QJsonArray curves;
    for (const ChartCurve& c : s.curves) {
        QJsonArray pts;
        for (PixelPoint p : c.points)
            pts.append(pointJson(p));
        QJsonObject curve {{QStringLiteral("ug1"), c.ug1}, {QStringLiteral("points"), pts}};
        // Only an Ig2 curve says so: a file of Ia curves reads as before.
        if (c.screen)
            curve[QStringLiteral("screen")] = true;
        curves.append(curve);
    }
    o[QStringLiteral("curves")] = curves;
    o[QStringLiteral("current")] = s.current;
    return QJsonDocument(o).toJson();
}

std::variant<ChartState, QString> parseKeptPoints(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QCoreApplication::translate("ChartFiles", "не JSON: %1").arg(error.errorString());
    const QJsonObject o = doc.object();
    if (o[QStringLiteral("format")].toString() != kFormat)
        return QCoreApplication::translate("ChartFiles", "не файл точек графика");
    if (o[QStringLiteral("version")].toInt() != kVersion)
        return QCoreApplication::translate("ChartFiles", "версия %1 не поддерживается")
            .arg(o[QStringLiteral("version")].toInt());
    try {
        ChartState s;
        const QString model = o[QStringLiteral("model")].toString();
        const auto named = fitModelNamed(model.toStdString());
        if (!named)
            throw BadFile {
                QCoreApplication::translate("ChartFiles", "неизвестный тип лампы «%1»").arg(model)};
        s.model = *named;
        s.ug2 = numberIn(o[QStringLiteral("ug2")], QStringLiteral("Ug2"));
        s.ua = axisOf(o[QStringLiteral("ua")], QCoreApplication::translate("ChartFiles", "ось Ua"));
        s.ia = axisOf(o[QStringLiteral("ia")], QCoreApplication::translate("ChartFiles", "ось Ia"));
        if (!o[QStringLiteral("curves")].isArray())
            throw BadFile {QCoreApplication::translate("ChartFiles", "нет списка кривых")};
        for (const QJsonValue& cv : o[QStringLiteral("curves")].toArray()) {
            const QJsonObject c = cv.toObject();
            ChartCurve curve;
            curve.ug1 = numberIn(
                c[QStringLiteral("ug1")], QCoreApplication::translate("ChartFiles", "Ug1 кривой"));
            const QJsonValue screen = c[QStringLiteral("screen")];
            if (!screen.isUndefined() && !screen.isBool())
                throw BadFile {QCoreApplication::translate(
                    "ChartFiles", "признак кривой Iэ не true и не false")};
            curve.screen = screen.toBool(false);
            for (const QJsonValue& p : c[QStringLiteral("points")].toArray())
                curve.points.push_back(
                    pointOf(p, QCoreApplication::translate("ChartFiles", "точка кривой")));
            s.curves.push_back(std::move(curve));
        }
        const int current = o[QStringLiteral("current")].toInt(-1);
        s.current = current >= 0 && current < int(s.curves.size()) ? current
                                                                   : (s.curves.empty() ? -1 : 0);
        return s;
    } catch (const BadFile& bad) {
        return bad.why;
    }
}
