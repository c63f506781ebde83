// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/design_document.h"
#include "app/fit_tube_command.h"
#include "app/response_command.h"
#include "app/spice_command.h"
#include "app/start.h"
#include "framework/language.h"
#include "framework/shell.h"
#include "report/report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <string_view>

namespace {

// Answers that need no window need no display either.
bool windowless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v"
            || a == "--report" || a.starts_with("--report=") || a == "--fit-tube"
            || a.starts_with("--fit-tube=") || a == "--spice" || a.starts_with("--spice=")
            || a == "--response")
            return true;
    }
    return false;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "odnotakt: %s\n", message.toLocal8Bit().constData());
}

// The report of a design file, without a window.
int writeReport(const QString& file, const QString& pdf)
{
    try {
        writeReportPdf(loadDesignFile(file), QFileInfo(file).fileName(), pdf);
        return 0;
    } catch (const DesignFileError& e) {
        fail(QCoreApplication::translate("CommandLine", "не удалось открыть файл «%1»: %2")
                 .arg(file, QString::fromStdString(e.what())));
    } catch (const ReportError& e) {
        fail(QString::fromUtf8(e.what()));
    }
    return 1;
}

} // namespace

int runOdnotakt(int argc, char** argv)
{
    if (windowless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ODNOTAKT_VERSION));
    applyLanguage(preferredLanguage());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Однотакт: расчёт однотактного лампового выходного каскада и выходного трансформатора."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report(QStringLiteral("report"),
        QCoreApplication::translate(
            "CommandLine", "Записать отчёт о расчёте FILE в OUT.pdf и выйти, без окна."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(report);
    const auto option = [&](const char* name, const char* description, const char* value) {
        const QCommandLineOption o(QLatin1String(name),
            QCoreApplication::translate("CommandLine", description), QString::fromUtf8(value));
        parser.addOption(o);
        return o;
    };
    const QCommandLineOption fitTube = option("fit-tube",
        QT_TRANSLATE_NOOP("CommandLine",
            "Подобрать модель лампы к файлу характериографа TRACER и записать её в --out, без "
            "окна."),
        "TRACER");
    const QCommandLineOption kind = option("kind",
        QT_TRANSLATE_NOOP("CommandLine", "Вид лампы для --fit-tube: triode или pentode."),
        "triode|pentode");
    const QCommandLineOption out = option("out",
        QT_TRANSLATE_NOOP("CommandLine", "Файл лампы в формате библиотеки для --fit-tube."),
        "TUBE.json");
    const QCommandLineOption name = option("name",
        QT_TRANSLATE_NOOP("CommandLine", "Имя лампы в её файле (по умолчанию имя файла --out)."),
        "NAME");
    const QCommandLineOption columns = option("columns",
        QT_TRANSLATE_NOOP("CommandLine",
            "Столбцы файла характериографа, считая с 1 (без него их называет заголовок)."),
        "ua=N,ia=N,ug1=N[,ug2=N,ig2=N,curve=N]");
    const QCommandLineOption iaUnit = option("ia-unit",
        QT_TRANSLATE_NOOP("CommandLine", "Единица токов в файле характериографа."), "A|mA");
    const QCommandLineOption paMax = option("pa-max",
        QT_TRANSLATE_NOOP("CommandLine", "Наибольшая мощность на аноде для файла лампы, Вт."), "W");
    const QCommandLineOption uaMax = option("ua-max",
        QT_TRANSLATE_NOOP("CommandLine", "Наибольшее напряжение анода для файла лампы, В."), "V");
    const QCommandLineOption pg2Max = option("pg2-max",
        QT_TRANSLATE_NOOP("CommandLine", "Наибольшая мощность на экранной сетке пентода, Вт."),
        "W");
    const QCommandLineOption screenRatio = option("screen-ratio",
        QT_TRANSLATE_NOOP("CommandLine",
            "Отношение Ig2/Ia пентода в типовой точке из справочника, когда в файле "
            "характериографа нет тока экранной сетки."),
        "RATIO");
    const QCommandLineOption spice = option("spice",
        QT_TRANSLATE_NOOP("CommandLine",
            "Записать модель лампы подсхемой SPICE в FILE, без окна: подобранной по --fit-tube "
            "(вместе с --out) или лампы библиотеки --tube."),
        "FILE");
    const QCommandLineOption tube = option("tube",
        QT_TRANSLATE_NOOP("CommandLine",
            "Лампа библиотеки для --spice: её id или название, например el84 или 6П14П."),
        "ID");
    const QCommandLineOption response(QStringLiteral("response"),
        QCoreApplication::translate("ResponseCommand",
            "Напечатать частотные свойства намотки трансформатора из файла расчёта FILE одним "
            "объектом JSON (единицы СИ) и выйти, без окна."));
    parser.addOption(response);
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QCoreApplication::translate(
            "CommandLine", "Файл расчёта (.odnotakt), открываемый при запуске."),
        QStringLiteral("[FILE]"));
    parser.process(application);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        fail(QCoreApplication::translate("CommandLine", "можно открыть только один файл FILE"));
        return 1;
    }
    if (parser.isSet(fitTube)) {
        if (!files.isEmpty()) {
            fail(QCoreApplication::translate(
                "CommandLine", "для --fit-tube файл расчёта FILE не нужен"));
            return 1;
        }
        if (parser.isSet(tube)) {
            fail(QCoreApplication::translate(
                "CommandLine", "--tube не нужен с --fit-tube: --spice пишет подобранную лампу"));
            return 1;
        }
        return runFitTube({parser.value(fitTube), parser.value(kind), parser.value(out),
            parser.value(name), parser.value(columns), parser.value(iaUnit), parser.value(paMax),
            parser.value(uaMax), parser.value(pg2Max), parser.value(spice),
            parser.value(screenRatio)});
    }
    if (parser.isSet(tube) && !parser.isSet(spice)) {
        fail(QCoreApplication::translate("CommandLine", "--tube нужен только с --spice FILE"));
        return 1;
    }
    if (parser.isSet(spice)) {
        if (!files.isEmpty()) {
            fail(QCoreApplication::translate(
                "CommandLine", "для --spice файл расчёта FILE не нужен"));
            return 1;
        }
        return runSpiceExport(parser.value(tube), parser.value(spice));
    }
    if (parser.isSet(response)) {
        if (files.size() != 1) {
            fail(QCoreApplication::translate(
                "ResponseCommand", "для --response нужен файл расчёта FILE"));
            return 1;
        }
        return runResponse(files[0]);
    }
    if (parser.isSet(report)) {
        if (files.size() != 1) {
            fail(
                QCoreApplication::translate("CommandLine", "для --report нужен файл расчёта FILE"));
            return 1;
        }
        return writeReport(files[0], parser.value(report));
    }
    const auto run = startOdnotakt(files.value(0));
    return QApplication::exec();
}
