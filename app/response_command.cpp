// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/response_command.h"

#include "app/design_document.h"
#include "core/numbers.h"
#include "core/translate.h"
#include "report/report.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "odnotakt: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int runResponse(const QString& file)
{
    DesignFile design;
    try {
        design = loadDesignFile(file);
    } catch (const DesignFileError& e) {
        return fail(QString::fromStdString(
            lang::format(lang::translate("ResponseCommand", "не удалось открыть файл «%1»: %2"),
                {file.toStdString(), e.what()})));
    }
    if (!design.build)
        return fail(QString::fromStdString(lang::format(
            lang::translate("ResponseCommand",
                "в расчёте «%1» нет намотки трансформатора: опишите её и сохраните расчёт"),
            {QFileInfo(file).fileName().toStdString()})));
    const auto result = designFileResponse(design, '.');
    if (const auto* fault = std::get_if<BuildFault>(&result))
        return fail(QString::fromStdString(fault->message));
    const DesignResponse& d = std::get<DesignResponse>(result);
    const BuildFigures& f = d.figures;
    const Response& r = d.response;
    const QJsonObject o {
        {QStringLiteral("turnsPrimary"), d.basis.turns1},
        {QStringLiteral("meanTurnM"), f.meanTurn},
        {QStringLiteral("windingWidthM"), f.windingWidth},
        {QStringLiteral("interfaces"), f.interfaces},
        {QStringLiteral("sumBuildM"), f.sumBuild},
        {QStringLiteral("sumInsulationM"), f.sumInsulation},
        {QStringLiteral("leakageH"), r.leakage},
        {QStringLiteral("capacitanceF"), r.capacitance},
        {QStringLiteral("sourceOhm"), r.source},
        {QStringLiteral("loadOhm"), r.load},
        {QStringLiteral("primaryInductanceH"), r.primaryInductance},
        {QStringLiteral("lowHz"), r.lowHz},
        {QStringLiteral("highHz"), r.highHz},
        {QStringLiteral("resonanceHz"), r.resonanceHz},
        {QStringLiteral("q"), r.q},
        {QStringLiteral("outputImpedanceOhm"), r.outputImpedance},
        {QStringLiteral("dampingFactor"), r.dampingFactor},
    };
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
