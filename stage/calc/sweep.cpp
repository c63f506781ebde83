// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/sweep.h"

#include "core/calculation.h"
#include "core/fault.h"
#include "stage/calc/load_line.h"
#include "stage/declarations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::string faultText(const Fault& fault)
{
    std::string text = std::string("Расчёт остановлен: ") + faultKindText(fault.kind()) + " ("
        + describe(fault.quantity()).description + ").";
    if (!fault.advice().empty())
        text += " " + fault.advice();
    return text;
}

SweepPoint pointAt(const TubeCurves& curves, const OperatingPoint& point, double at, double drive,
    const ReadingDigits& digits)
{
    SweepPoint p;
    p.at = at;
    const auto taken = takeReadings(curves, point, drive);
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
    }
}

} // namespace

double meanCathodeCurrent(const Readings& r, bool pentodeConnected)
{
    const auto& l = r.line;
    double ik = (l[0].ia + 2.0 * l[1].ia + 2.0 * l[3].ia + l[4].ia) / 6.0;
    if (pentodeConnected)
        ik += (r.screen[0] + 2.0 * r.screen[1] + r.screen[2]) / 4.0;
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

Sweep sweepLoad(const TubeCurves& curves, const OperatingPoint& point, int count)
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
        sweep.points.push_back(pointAt(curves, at, load, 1.0, ReadingDigits {}));
    }
    if (sweep.points[size_t(middle)].figures)
        sweep.current = size_t(middle);
    mark(sweep);
    return sweep;
}

Sweep sweepDrive(const TubeCurves& curves, const OperatingPoint& point, int count)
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
        sweep.points.push_back(pointAt(curves, point, drive, drive, kFineDigits));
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
        cells.push_back(load ? "нагрузка" : "раскачка");
        cells.push_back(fixedText(load ? p.at : sweep.point.ra, 1, decimal));
        cells.push_back(fixedText(load ? 100.0 : p.at * 100.0, 1, decimal));
        std::vector<std::string> notes;
        if (const auto& f = p.figures) {
            for (const float v : {f->pout, f->kg, f->k2, f->k3, f->k4, f->psupply})
                cells.push_back(fixedText(v, 4, decimal));
            if (sweep.current == i)
                notes.push_back(load ? "текущая нагрузка" : "полная раскачка");
            if (sweep.maxPower == i)
                notes.push_back("наибольшая Pout");
            if (sweep.minK3 == i)
                notes.push_back("наименьший К3");
            if (sweep.minKg == i)
                notes.push_back("наименьший Кг");
            if (f->overDissipation())
                notes.push_back("Pпотр больше Pamax");
            if (sweep.overVoltage(p))
                notes.push_back("Uamax больше Ua max");
            if (sweep.overCurrent(p))
                notes.push_back("Iк больше Ik max");
        } else {
            cells.insert(cells.end(), 6, std::string());
            notes.push_back("нет отсчётов: " + p.failure);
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
        text += i == j ? where(sweep, pts[i].at, separator)
                       : "от " + where(sweep, pts[i].at, separator) + " до "
                + where(sweep, pts[j].at, separator);
        if (withFailure)
            text += " (" + pts[i].failure + ")";
    });
    return text;
}

} // namespace

std::string sweepPointText(const Sweep& sweep, size_t index, char separator)
{
    const SweepPoint& p = sweep.points.at(index);
    std::string text = sweep.axis == SweepAxis::Load ? "Ra = " + where(sweep, p.at, separator)
                                                     : "Раскачка " + where(sweep, p.at, separator);
    if (!p.figures)
        return text + ": нет отсчётов. " + p.failure;
    const LoadLineFigures& f = *p.figures;
    text += ": Pout " + shown(f.pout, separator) + " W, Кг " + shown(f.kg, separator) + " %, К2 "
        + shown(f.k2, separator) + " %, К3 " + shown(f.k3, separator) + " %, К4 "
        + shown(f.k4, separator) + " %";
    if (f.overDissipation())
        text += ", Pпотр " + shown(f.psupply, separator) + " W больше Pamax";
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
        return where(sweep, sweep.points[i].at, separator)
            + (sweep.atEdge(i) ? ", на краю диапазона" : "");
    };
    if (sweep.maxPower)
        sentence("Наибольшая Pout " + shown(sweep.points[*sweep.maxPower].figures->pout, separator)
            + " W при " + at(*sweep.maxPower));
    if (sweep.minK3)
        sentence("Наименьший К3 " + shown(sweep.points[*sweep.minK3].figures->k3, separator)
            + " % при " + at(*sweep.minK3));
    if (sweep.minKg)
        sentence("Наименьший Кг " + shown(sweep.points[*sweep.minKg].figures->kg, separator)
            + " % при " + at(*sweep.minKg));
    const std::string over = runs(
        sweep, separator,
        [](const SweepPoint& p) { return p.figures && p.figures->overDissipation(); }, false);
    if (!over.empty())
        sentence("Pпотр больше Pamax: " + over);
    const std::string volts = runs(
        sweep, separator, [&](const SweepPoint& p) { return sweep.overVoltage(p); }, false);
    if (!volts.empty())
        sentence(
            "Uamax > Ua max (" + formatNumber(float(sweep.uaLimit), separator) + " V): " + volts);
    const std::string current = runs(
        sweep, separator, [&](const SweepPoint& p) { return sweep.overCurrent(p); }, false);
    if (!current.empty())
        sentence(
            "Iк > Ik max (" + formatNumber(float(sweep.ikLimit), separator) + " mA): " + current);
    const std::string none = runs(
        sweep, separator, [](const SweepPoint& p) { return !p.figures; }, true);
    if (!none.empty())
        sentence("Нет отсчётов: " + none);
    return text;
}

std::string sweepTable(
    const Sweep& load, const Sweep& drive, char decimalSeparator, char fieldSeparator)
{
    std::string table;
    const char* const header[] = {"Развёртка", "Ra (Ohm)", "Раскачка (% от |Uc0|)", "Pout (W)",
        "Кг %", "К2 %", "К3 %", "К4 %", "Pпотр (W)", "Примечание"};
    for (size_t c = 0; c < std::size(header); ++c) {
        if (c)
            table += fieldSeparator;
        table += field(header[c], fieldSeparator);
    }
    table += '\n';
    appendRows(table, load, decimalSeparator, fieldSeparator);
    appendRows(table, drive, decimalSeparator, fieldSeparator);
    return table;
}
