// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts/parts_library.h"

#include "core/numbers.h"
#include "core/translate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw PartsDataError(what);
}

QJsonObject document(std::string_view json, const char* format, const char* file)
{
    QJsonParseError error {};
    const QJsonDocument doc
        = QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size())), &error);
    if (!doc.isObject())
        fail(lang::format(lang::translate("PartsLibrary", "%1: не JSON: %2"),
            {file, error.errorString().toStdString()}));
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")).toString() != QLatin1String(format)
        || root.value(QLatin1String("version")).toDouble() != 1.0)
        fail(lang::format(
            lang::translate("PartsLibrary", "%1: не таблица «%2» версии 1"), {file, format}));
    return root;
}

double positive(const QJsonValue& v, const std::string& what)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || v.toDouble() <= 0.0)
        fail(
            lang::format(lang::translate("PartsLibrary", "%1: нужно положительное число"), {what}));
    return v.toDouble();
}

std::string text(const QJsonObject& o, const char* key, const std::string& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString() || v.toString().isEmpty())
        fail(lang::format(lang::translate("PartsLibrary", "%1: нет текста «%2»"), {where, key}));
    return v.toString().toStdString();
}

// A note for the user: "source" in Russian, "source_en" in English where the
// file has one (older files do not).
Note note(const QJsonObject& o, const std::string& where)
{
    return {text(o, "source", where), o.value(QLatin1String("source_en")).toString().toStdString()};
}

// "{tongue}", "{width}" and "{stack}" in a family's name pattern.
std::string nameOf(std::string pattern, double tongue, double width, double stack)
{
    const auto put = [&](const std::string& key, double value) {
        const size_t at = pattern.find(key);
        if (at != std::string::npos) {
            QString n = QString::number(value, 'g', 6);
            n.replace(QLatin1Char('.'), QLatin1Char(','));
            pattern.replace(at, key.size(), n.toStdString());
        }
    };
    put("{tongue}", tongue);
    put("{width}", width);
    put("{stack}", stack);
    return pattern;
}

std::string resource(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        fail(lang::format(lang::translate("PartsLibrary", "нет файла %1"), {path}));
    return file.readAll().toStdString();
}

} // namespace

CoreTable parseCores(std::string_view json)
{
    const QJsonObject root = document(json, "odnotakt-cores", "cores.json");
    CoreTable table;
    for (const QJsonValue& f : root.value(QLatin1String("families")).toArray()) {
        const QJsonObject family = f.toObject();
        const std::string series
            = text(family, "series", lang::translate("PartsLibrary", "семейство сердечников"));
        const std::string where
            = lang::format(lang::translate("PartsLibrary", "сердечники %1"), {series});
        if (text(family, "rule", where) != "scrapless")
            fail(lang::format(lang::translate("PartsLibrary", "%1: неизвестное правило"), {where}));
        const std::string pattern = text(family, "name", where);
        const Note source = note(family, where);
        for (const QJsonValue& c : family.value(QLatin1String("cores")).toArray()) {
            const QJsonObject row = c.toObject();
            const double tongue = positive(row.value(QLatin1String("tongue")), where);
            const double width = row.contains(QLatin1String("width"))
                ? positive(row.value(QLatin1String("width")), where)
                : 3.0 * tongue;
            const QJsonArray stacks = row.value(QLatin1String("stacks")).toArray();
            if (stacks.isEmpty())
                fail(lang::format(
                    lang::translate("PartsLibrary", "%1: нет толщин набора"), {where}));
            for (const QJsonValue& s : stacks) {
                const double stack = positive(s, where);
                StandardCore core
                    = scraplessCore(nameOf(pattern, tongue, width, stack), tongue, stack, source);
                if (const auto fault = coreRowFault(core))
                    fail(*fault);
                table.cores.push_back(std::move(core));
            }
        }
    }
    if (table.cores.empty())
        fail(lang::translate("PartsLibrary", "cores.json: нет ни одного сердечника"));
    mergeSameCores(table.cores);
    return table;
}

WireTable parseWire(std::string_view json)
{
    const QJsonObject root = document(json, "odnotakt-wire", "wire.json");
    WireTable table;
    table.source = note(root, "wire.json");
    double last = 0.0;
    for (const QJsonValue& v : root.value(QLatin1String("wires")).toArray()) {
        const QJsonObject row = v.toObject();
        const std::string wire = lang::translate("PartsLibrary", "провод");
        const Wire w {positive(row.value(QLatin1String("bare")), wire),
            positive(row.value(QLatin1String("outer")), wire)};
        if (w.outer <= w.bare || w.bare <= last)
            fail(
                lang::format(lang::translate("PartsLibrary",
                                 "провод %1: диаметры должны расти, а с эмалью быть больше голого"),
                    {std::to_string(w.bare)}));
        last = w.bare;
        table.wires.push_back(w);
    }
    if (table.wires.empty())
        fail(lang::translate("PartsLibrary", "wire.json: нет ни одного провода"));
    return table;
}

SteelTable parseSteel(std::string_view json)
{
    const QJsonObject root = document(json, "odnotakt-steel", "steel.json");
    SteelTable table;
    const QString standard = root.value(QLatin1String("default")).toString();
    for (const QJsonValue& v : root.value(QLatin1String("grades")).toArray()) {
        const QJsonObject row = v.toObject();
        SteelGrade g;
        g.name = text(row, "name", lang::translate("PartsLibrary", "сталь"));
        const std::string where
            = lang::format(lang::translate("PartsLibrary", "сталь %1"), {g.name});
        g.muI = positive(row.value(QLatin1String("muI")), where);
        g.bMyMax = positive(row.value(QLatin1String("bMyMax")), where);
        g.ca = positive(row.value(QLatin1String("ca")), where);
        g.cb = positive(row.value(QLatin1String("cb")), where);
        g.n = positive(row.value(QLatin1String("n")), where);
        g.source = note(row, where);
        if (QString::fromStdString(g.name) == standard)
            table.standard = table.grades.size();
        table.grades.push_back(std::move(g));
    }
    if (table.grades.empty())
        fail(lang::translate("PartsLibrary", "steel.json: нет ни одной стали"));
    return table;
}

const CoreTable& coreTable()
{
    static const CoreTable table = parseCores(resource(":/parts/cores.json"));
    return table;
}

const WireTable& wireTable()
{
    static const WireTable table = parseWire(resource(":/parts/wire.json"));
    return table;
}

const SteelTable& steelTable()
{
    static const SteelTable table = parseSteel(resource(":/parts/steel.json"));
    return table;
}

SteelSettings steelSettings(std::string_view grade, std::string_view saturation)
{
    const SteelTable& steels = steelTable();
    SteelSettings s;
    s.saturation = parseNumber(replaceCommas(saturation));
    if (grade.empty()) {
        s.grade = steels.grades.at(steels.standard);
        return s;
    }
    for (const SteelGrade& g : steels.grades)
        if (g.name == grade) {
            s.grade = g;
            return s;
        }
    throw PartsDataError(
        lang::format(lang::translate("PartsLibrary", "в таблице сталей нет «%1»"), {grade}));
}

SteelTexts defaultSteelTexts(char separator)
{
    const SteelTable& steels = steelTable();
    return {steels.grades.at(steels.standard).name,
        fixedText(SteelSettings {}.saturation, 0, separator)};
}
