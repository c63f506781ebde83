// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fit_tube_command.h"

#include "core/numbers.h"
#include "files/write_whole.h"
#include "fit/tracer_file.h"
#include "fit/tube_fit.h"
#include "tubes/spice_file.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

struct Refusal {
    QString message;
};

QString percent(double fraction)
{
    return QString::fromStdString(fixedText(100.0 * fraction, 2, '.'));
}

// A limit from the command line: a positive number, point or comma.
double limitOf(const QString& text, const char* option)
{
    const std::string s = replaceCommas(text.trimmed().toStdString());
    double v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v) || v <= 0)
        throw Refusal {QCoreApplication::translate(
            "FitTubeCommand", "для --fit-tube нужен предел %1 больше нуля, а не «%2»")
                           .arg(QLatin1String(option), text)};
    return v;
}

TracerPoints readPoints(const FitTubeRequest& r)
{
    TracerOptions options;
    if (!r.columns.isEmpty()) {
        std::string message;
        options.columns = parseTracerColumns(r.columns.toStdString(), message);
        if (!options.columns)
            throw Refusal {QStringLiteral("--columns: ") + QString::fromStdString(message)};
    }
    if (r.iaUnit == QLatin1String("A"))
        options.currentUnit = CurrentUnit::Ampere;
    else if (r.iaUnit == QLatin1String("mA"))
        options.currentUnit = CurrentUnit::Milliampere;
    else if (!r.iaUnit.isEmpty())
        throw Refusal {QCoreApplication::translate(
            "FitTubeCommand", "--ia-unit должен быть A или mA, а не «%1»")
                           .arg(r.iaUnit)};

    QFile file(r.tracerFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal {
            QCoreApplication::translate("FitTubeCommand", "не удалось открыть файл «%1»: %2")
                .arg(r.tracerFile, file.errorString())};
    if (const auto large = tracerFileTooLarge(file.size()))
        throw Refusal {
            QCoreApplication::translate("FitTubeCommand", "файл «%1»: %2")
                .arg(QFileInfo(r.tracerFile).fileName(), QString::fromStdString(*large))};
    const QByteArray data = file.readAll();
    const TracerResult read
        = readTracerFile(std::string_view(data.constData(), size_t(data.size())), options);
    if (const auto* f = std::get_if<TracerFailure>(&read))
        throw Refusal {
            QCoreApplication::translate("FitTubeCommand", "файл «%1»: %2")
                .arg(QFileInfo(r.tracerFile).fileName(), QString::fromStdString(f->message))};
    return std::get<TracerPoints>(read);
}

int fitAndWrite(const FitTubeRequest& r)
{
    const bool pentode = r.kind == QLatin1String("pentode");
    if (!pentode && r.kind != QLatin1String("triode"))
        throw Refusal {
            QCoreApplication::translate("FitTubeCommand", "--kind должен быть triode или pentode")};
    if (r.out.isEmpty())
        throw Refusal {QCoreApplication::translate(
            "FitTubeCommand", "для --fit-tube нужен файл лампы --out TUBE.json")};
    TubeLimits limits;
    limits.paMax = limitOf(r.paMax, "--pa-max");
    limits.uaMax = limitOf(r.uaMax, "--ua-max");
    if (pentode)
        limits.pg2Max = limitOf(r.pg2Max, "--pg2-max");

    const TracerPoints read = readPoints(r);
    if (pentode && !read.hasScreenVoltage)
        throw Refusal {QCoreApplication::translate("FitTubeCommand",
            "файл «%1»: для пентода нужен столбец напряжения экранной сетки (ug2)")
                           .arg(QFileInfo(r.tracerFile).fileName())};
    FitInput input;
    input.model = pentode ? FitModel::Pentode : FitModel::Triode;
    input.points = read.points;
    if (!r.screenRatio.isEmpty()) {
        if (!pentode || read.hasScreenCurrent)
            throw Refusal {QCoreApplication::translate("FitTubeCommand",
                "--screen-ratio нужен только пентоду без столбца тока экранной сетки (ig2)")};
        input.screenRatio = limitOf(r.screenRatio, "--screen-ratio");
    }
    // The figures are the designer's: up to the dissipation limit.
    input.paMax = limits.paMax;
    const FitResult result = fitTube(input);
    if (const auto* f = std::get_if<FitFailure>(&result))
        throw Refusal {QString::fromStdString(f->message)};
    const TubeFit& fit = std::get<TubeFit>(result);
    const FitReport& report = fit.report;

    const QString fileName = QFileInfo(r.tracerFile).fileName();
    const int count = int(input.points.size());
    // The notes go into the file in both languages, whatever the interface's.
    const int region = report.region.points;
    QString ru = QStringLiteral("Модель подогнана программой к точкам файла %1 (точек: %2): "
                                "медиана ошибки тока анода %3 %, у 90 % точек не больше %4 % "
                                "(по %5 точкам от отсечки до Pa max)")
                     .arg(fileName)
                     .arg(count)
                     .arg(percent(report.ia.median), percent(report.ia.p90))
                     .arg(region);
    QString en = QStringLiteral("Model fitted by the program to the points of the file %1 (%2 "
                                "points): median anode current error %3 %, at most %4 % for 90 % "
                                "of the points (over %5 points between cut-off and Pa max)")
                     .arg(fileName)
                     .arg(count)
                     .arg(percent(report.ia.median), percent(report.ia.p90))
                     .arg(region);
    if (report.ig2.count > 0) {
        ru += QStringLiteral("; тока экранной сетки — %1 %, у 90 % точек не больше %2 %")
                  .arg(percent(report.ig2.median), percent(report.ig2.p90));
        en += QStringLiteral("; screen current: %1 %, at most %2 % for 90 % of the points")
                  .arg(percent(report.ig2.median), percent(report.ig2.p90));
    }

    const QString id = QFileInfo(r.out).completeBaseName();
    FittedTubeDetails details;
    details.names = {(r.name.isEmpty() ? id : r.name).toStdString()};
    details.kind = pentode ? TubeKind::Pentode : TubeKind::Triode;
    details.limits = limits;
    details.modelSource
        = {(ru + QLatin1Char('.')).toStdString(), (en + QLatin1Char('.')).toStdString()};
    details.limitsSource
        = {"Пределы заданы в командной строке.", "Limits given on the command line."};
    details.pointSource
        = {QStringLiteral("Измеренная точка из файла %1.").arg(fileName).toStdString(),
            QStringLiteral("Measured point from the file %1.").arg(fileName).toStdString()};
    const QByteArray json = tubeFileBytes({fittedTube(fit, input, details), std::nullopt});
    // What is written must be what the library reads.
    Tube tube;
    try {
        tube = parseTube(std::string_view(json.constData(), size_t(json.size())), id.toStdString());
    } catch (const TubeDataError& e) {
        throw Refusal {QString::fromStdString(e.what())};
    }
    // The subcircuit first: if it cannot be written, the tube file is not
    // replaced either.
    if (!r.spice.isEmpty())
        if (const QString failure = writeSpiceFile(tube, r.spice); !failure.isEmpty())
            throw Refusal {failure};

    if (const QString failure = writeFileWhole(r.out, json); !failure.isEmpty())
        throw Refusal {failure};

    QString text
        = (pentode ? QCoreApplication::translate("FitTubeCommand", "%1: пентод, точек: %2\n")
                   : QCoreApplication::translate("FitTubeCommand", "%1: триод, точек: %2\n"))
              .arg(fileName)
              .arg(count);
    if (read.gridGrouped)
        text += QCoreApplication::translate("FitTubeCommand",
            "напряжение сетки в файле плавает: точки собраны в кривые по ступеням, каждая "
            "названа медианой своих Ug1\n");
    text += QString::fromStdString(fitReportText(report, input.model, '.'));
    text += QCoreApplication::translate("FitTubeCommand", "лампа записана в %1\n").arg(r.out);
    if (!r.spice.isEmpty())
        text += QCoreApplication::translate("FitTubeCommand", "подсхема SPICE записана в %1\n")
                    .arg(r.spice);
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int runFitTube(const FitTubeRequest& request)
{
    try {
        return fitAndWrite(request);
    } catch (const Refusal& e) {
        std::fprintf(stderr, "odnotakt: %s\n", e.message.toLocal8Bit().constData());
    }
    return 1;
}
