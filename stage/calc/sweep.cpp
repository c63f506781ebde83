// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/sweep.h"

#include "core/calculation.h"
#include "core/fault.h"
#include "core/translate.h"
#include "stage/calc/load_line.h"
#include "stage/declarations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::string faultText(const Fault& fault)
{
    std::string text = lang::format(lang::translate("Sweep", "Расчёт остановлен: %1 (%2)."),
        {lang::translate("Fault", faultKindText(fault.kind())),
            quantityDescription(fault.quantity())});
    if (!fault.advice().empty())
        text += " " + fault.advice();
    return text;
}

SweepPoint pointAt(const TubeCurves& curves, const OperatingPoint& point, double at, double drive,
    const ReadingDigits& digits, char separator)
{
    SweepPoint p;
    p.at = at;
    const auto taken = takeReadings(curves, point, drive, separator);
    if (const auto* failure = std::get_if<ReadingFailure>(&taken)) {
        p.failure = failure->message;
        return p;
    }
    const Readings& readings = std::get<Readings>(taken);
    p.uaMax = readings.uaMax();
    p.ikMean = meanCathodeCurrent(readings, curves.pentodeConnected());
    try {
        p.figures = loadLineFigures(readings, curves.pentodeConnected(), digits);
    } catch (const Fault& fault) {
        p.failure = faultText(fault);
    }
    return p;
}

// The marks: the greatest power, the least K3 and the least Kg.
void mark(Sweep& sweep)
{
    const auto at = [&](const std::optional<size_t>& k) -> const LoadLineFigures& {
        return *sweep.points[*k].figures;
    };
    for (size_t i = 0; i < sweep.points.size(); ++i) {
        const auto& f = sweep.points[i].figures;
        if (!f)
            continue;
        if (!sweep.maxPower || f->pout > at(sweep.maxPower).pout)
            sweep.maxPower = i;
        if (!sweep.minK3 || f->k3 < at(sweep.minK3).k3)
            sweep.minK3 = i;
        if (!sweep.minKg || f->kg < at(sweep.minKg).kg)
            sweep.minKg = i;
    }
}

void limitsOf(Sweep& sweep, const TubeCurves& curves)
{
    if (curves.tube) {
        sweep.uaLimit = curves.tube->limits.uaMax;
        sweep.ikLimit = curves.tube->limits.ikMax;
        sweep.screenKnown = curves.screenKnown();
    }
}

} // namespace

double meanCathodeCurrent(const Readings& r, bool pentodeConnected)
{
    const auto& l = r.line;
    double ik = (l[0].ia + 2.0 * l[1].ia + 2.0 * l[3].ia + l[4].ia) / 6.0;
    if (pentodeConnected && r.screen) {
        const auto& g2 = *r.screen;
        ik += (g2[0] + 2.0 * g2[1] + g2[2]) / 4.0;
    }
    return ik;
}

LoadLineFigures loadLineFigures(
    const Readings& readings, bool pentodeConnected, const ReadingDigits& digits)
{
    ListedTexts screen(*stageDeclaration(pentodeConnected ? ScreenId::Form2 : ScreenId::Form10));
    for (const ReadingText& t : loadLineTexts(readings, pentodeConnected, '.', digits))
        screen.setText(t.quantity, t.text);
    DesignState s {};
    Steps steps(s, screen, '.');
    calculateLoadLine(steps);
    return {s.Ra, s.Pout, s.Kg, s.K2, s.K3, s.K4, s.Psupply, s.PaMax};
}

SweepPoint figuresAtPoint(const TubeCurves& curves, const OperatingPoint& point, char separator)
{
    return pointAt(curves, point, point.ra, 1.0, ReadingDigits {}, separator);
}

Sweep sweepLoad(const TubeCurves& curves, const OperatingPoint& point, char separator, int count)
{
    count = std::max(count, 1);
    Sweep sweep;
    sweep.axis = SweepAxis::Load;
    sweep.point = point;
    limitsOf(sweep, curves);
    sweep.points.reserve(size_t(count));
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) {
        // 4^((i - middle) / middle): a quarter to four times, Ra itself at
        // the middle.
        const double load
            = i == middle ? point.ra : point.ra * std::pow(4.0, double(i - middle) / middle);
        OperatingPoint at = point;
        at.ra = load;
        sweep.points.push_back(pointAt(curves, at, load, 1.0, ReadingDigits {}, separator));
    }
    if (sweep.points[size_t(middle)].figures)
        sweep.current = size_t(middle);
    mark(sweep);
    return sweep;
}

Sweep sweepDrive(const TubeCurves& curves, const OperatingPoint& point, char separator, int count)
{
    count = std::max(count, 1);
    Sweep sweep;
    sweep.axis = SweepAxis::Drive;
    sweep.point = point;
    limitsOf(sweep, curves);
    sweep.points.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double drive
            = i == count - 1 ? 1.0 : kLeastDrive + (1.0 - kLeastDrive) * i / (count - 1);
        sweep.points.push_back(pointAt(curves, point, drive, drive, kFineDigits, separator));
    }
    // Power and distortion grow with the swing all the way: extremes would
    // only mark the ends.
    if (sweep.points.back().figures)
        sweep.current = sweep.points.size() - 1;
    return sweep;
}

namespace {

std::string field(const std::string& text, char fieldSeparator)
{
    if (text.find_first_of(std::string {fieldSeparator, '"', '\n', '\r'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void appendRows(std::string& table, const Sweep& sweep, char decimal, char separator)
{
    const bool load = sweep.axis == SweepAxis::Load;
    for (size_t i = 0; i < sweep.points.size(); ++i) {
        const SweepPoint& p = sweep.points[i];
        std::vector<std::string> cells;
        cells.push_back(
            load ? lang::translate("Sweep", "нагрузка") : lang::translate("Sweep", "раскачка"));
        cells.push_back(fixedText(load ? p.at : sweep.point.ra, 1, decimal));
        cells.push_back(fixedText(load ? 100.0 : p.at * 100.0, 1, decimal));
        std::vector<std::string> notes;
        if (const auto& f = p.figures) {
            for (const float v : {f->pout, f->kg, f->k2, f->k3, f->k4, f->psupply})
                cells.push_back(fixedText(v, 4, decimal));
            if (sweep.current == i)
                notes.push_back(load ? lang::translate("Sweep", "текущая нагрузка")
                                     : lang::translate("Sweep", "полная раскачка"));
            if (sweep.maxPower == i)
                notes.push_back(lang::translate("Sweep", "наибольшая Pout"));
            if (sweep.minK3 == i)
                notes.push_back(lang::translate("Sweep", "наименьший К3"));
            if (sweep.minKg == i)
                notes.push_back(lang::translate("Sweep", "наименьший Кг"));
            if (f->overDissipation())
                notes.push_back(lang::translate("Sweep", "Pпотр больше Pamax"));
            if (sweep.overVoltage(p))
                notes.push_back(lang::translate("Sweep", "Uamax больше Ua max"));
            if (sweep.overCurrent(p))
                notes.push_back(lang::translate("Sweep", "Iк больше Ik max"));
        } else {
            cells.insert(cells.end(), 6, std::string());
            notes.push_back(
                lang::format(lang::translate("Sweep", "нет отсчётов: %1"), {p.failure}));
        }
        std::string note;
        for (const std::string& n : notes)
            note += (note.empty() ? "" : "; ") + n;
        cells.push_back(note);
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c)
                table += separator;
            table += field(cells[c], separator);
        }
        table += '\n';
    }
}

} // namespace

namespace {

// As a result label shows it, rounded to tenths by the display rule; below
// one to two significant digits, so that a small signal's figures do not
// read as a zero they are not.
std::string shown(float value, char separator)
{
    if (value != 0.0f && std::fabs(value) < 0.95f) {
        const int decimals = std::min(4, 1 - int(std::floor(std::log10(std::fabs(value)))));
        return fixedText(value, decimals, separator);
    }
    RoundTenths(value);
    return formatNumber(value, separator);
}

std::string where(const Sweep& sweep, double at, char separator)
{
    return sweep.axis == SweepAxis::Load ? fixedText(at, 0, separator) + " Ohm"
                                         : fixedText(at * 100.0, 0, separator) + " %";
}

// Runs of points that pass the test: "от 1300 до 2100 Ohm", with the first
// point's failure where asked.
template <class Test>
std::string runs(const Sweep& sweep, char separator, Test test, bool withFailure)
{
    std::string text;
    const auto& pts = sweep.points;
    forEachRun(sweep, test, [&](size_t i, size_t j) {
        text += text.empty() ? "" : "; ";
        text += i == j
            ? where(sweep, pts[i].at, separator)
            : lang::format(lang::translate("Sweep", "от %1 до %2"),
                {where(sweep, pts[i].at, separator), where(sweep, pts[j].at, separator)});
        if (withFailure)
            text += " (" + pts[i].failure + ")";
    });
    return text;
}

} // namespace

std::string sweepPointText(const Sweep& sweep, size_t index, char separator)
{
    const SweepPoint& p = sweep.points.at(index);
    const std::string at = sweep.axis == SweepAxis::Load
        ? "Ra = " + where(sweep, p.at, separator)
        : lang::format(lang::translate("Sweep", "Раскачка %1"), {where(sweep, p.at, separator)});
    if (!p.figures)
        return lang::format(lang::translate("Sweep", "%1: нет отсчётов. %2"), {at, p.failure});
    const LoadLineFigures& f = *p.figures;
    std::string text = lang::format(
        lang::translate("Sweep", "%1: Pout %2 W, Кг %3 %, К2 %4 %, К3 %5 %, К4 %6 %"),
        {at, shown(f.pout, separator), shown(f.kg, separator), shown(f.k2, separator),
            shown(f.k3, separator), shown(f.k4, separator)});
    if (f.overDissipation())
        text += lang::format(
            lang::translate("Sweep", ", Pпотр %1 W больше Pamax"), {shown(f.psupply, separator)});
    return text;
}

std::string sweepSummary(const Sweep& sweep, char separator)
{
    std::string text;
    const auto sentence
        = [&](const std::string& s) { text += (text.empty() ? "" : " ") + s + "."; };
    if (sweep.current)
        sentence(sweepPointText(sweep, *sweep.current, separator));
    if (sweep.axis == SweepAxis::Drive && !sweep.points.empty() && sweep.points.front().figures)
        sentence(sweepPointText(sweep, 0, separator));
    const auto at = [&](size_t i) {
        const std::string place = where(sweep, sweep.points[i].at, separator);
        return sweep.atEdge(i)
            ? lang::format(lang::translate("Sweep", "%1, на краю диапазона"), {place})
            : place;
    };
    if (sweep.maxPower)
        sentence(lang::format(lang::translate("Sweep", "Наибольшая Pout %1 W при %2"),
            {shown(sweep.points[*sweep.maxPower].figures->pout, separator), at(*sweep.maxPower)}));
    if (sweep.minK3)
        sentence(lang::format(lang::translate("Sweep", "Наименьший К3 %1 % при %2"),
            {shown(sweep.points[*sweep.minK3].figures->k3, separator), at(*sweep.minK3)}));
    if (sweep.minKg)
        sentence(lang::format(lang::translate("Sweep", "Наименьший Кг %1 % при %2"),
            {shown(sweep.points[*sweep.minKg].figures->kg, separator), at(*sweep.minKg)}));
    const std::string over = runs(
        sweep, separator,
        [](const SweepPoint& p) { return p.figures && p.figures->overDissipation(); }, false);
    if (!over.empty())
        sentence(lang::format(lang::translate("Sweep", "Pпотр больше Pamax: %1"), {over}));
    const std::string volts = runs(
        sweep, separator, [&](const SweepPoint& p) { return sweep.overVoltage(p); }, false);
    if (!volts.empty())
        sentence(
            "Uamax > Ua max (" + formatNumber(float(sweep.uaLimit), separator) + " V): " + volts);
    const std::string current = runs(
        sweep, separator, [&](const SweepPoint& p) { return sweep.overCurrent(p); }, false);
    if (!current.empty())
        sentence(lang::format(lang::translate("Sweep", "Iк > Ik max (%1 mA): %2"),
            {formatNumber(float(sweep.ikLimit), separator), current}));
    if (!sweep.screenKnown)
        sentence(sweep.ikLimit > 0.0
                ? lang::translate("Sweep",
                    "Ток катода: нет данных, ток экранной сетки лампы неизвестен; "
                    "отмечено лишь, где выше Ik max уже ток анода")
                : lang::translate(
                    "Sweep", "Ток катода: нет данных, ток экранной сетки лампы неизвестен"));
    const std::string none = runs(
        sweep, separator, [](const SweepPoint& p) { return !p.figures; }, true);
    if (!none.empty())
        sentence(lang::format(lang::translate("Sweep", "Нет отсчётов: %1"), {none}));
    return text;
}

std::string sweepTable(
    const Sweep& load, const Sweep& drive, char decimalSeparator, char fieldSeparator)
{
    std::string table;
    const char* const header[] = {QT_TRANSLATE_NOOP("Sweep", "Развёртка"), "Ra (Ohm)",
        QT_TRANSLATE_NOOP("Sweep", "Раскачка (% от |Uc0|)"), "Pout (W)",
        QT_TRANSLATE_NOOP("Sweep", "Кг %"), QT_TRANSLATE_NOOP("Sweep", "К2 %"),
        QT_TRANSLATE_NOOP("Sweep", "К3 %"), QT_TRANSLATE_NOOP("Sweep", "К4 %"),
        QT_TRANSLATE_NOOP("Sweep", "Pпотр (W)"), QT_TRANSLATE_NOOP("Sweep", "Примечание")};
    for (size_t c = 0; c < std::size(header); ++c) {
        if (c)
            table += fieldSeparator;
        table += field(lang::translate("Sweep", header[c]), fieldSeparator);
    }
    table += '\n';
    appendRows(table, load, decimalSeparator, fieldSeparator);
    appendRows(table, drive, decimalSeparator, fieldSeparator);
    return table;
}
