// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/typed_points.h"

#include "core/numbers.h"
#include "core/translate.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// The symbols are the same in every language; only the weight and the set
// grid voltage have words.
constexpr std::array<const char*, pointColumnCount> titles {"Ua (V)", "Ug2 (V)", "Ug1 (V)",
    "Ia (mA)", "Ig2 (mA)", "S (mA/V)", "Ri (Ohm)", "µ", QT_TRANSLATE_NOOP("TypedPoints", "Вес"),
    QT_TRANSLATE_NOOP("TypedPoints", "Ug1 уст. (V)")};
// How a message names the column.
constexpr std::array<const char*, pointColumnCount> names {"Ua", "Ug2", "Ug1", "Ia", "Ig2", "S",
    "Ri", "µ", QT_TRANSLATE_NOOP("TypedPoints", "вес"),
    QT_TRANSLATE_NOOP("TypedPoints", "Ug1 уст.")};

std::string trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string rowText(int row)
{
    return lang::format(lang::translate("TypedPoints", "Строка %1"), {std::to_string(row + 1)});
}

TypedPointsFailure at(int row, PointColumn c, const std::string& what)
{
    return {lang::format(lang::translate("TypedPoints", "%1, %2: %3"),
                {rowText(row), lang::translate("TypedPoints", names[size_t(c)]), what}),
        row, int(c)};
}

} // namespace

std::string pointColumnTitle(PointColumn column)
{
    return lang::translate("TypedPoints", titles[size_t(column)]);
}

bool pointColumnUsed(FitModel model, PointColumn column)
{
    return model == FitModel::Pentode || (column != PointColumn::Ug2 && column != PointColumn::Ig2);
}

TypedPointsResult readTypedPoints(const std::vector<std::vector<std::string>>& rows, FitModel model)
{
    TypedPoints out;
    out.input.model = model;
    for (int r = 0; r < int(rows.size()); ++r) {
        // The row's numbers; an empty cell has none.
        std::array<std::optional<double>, pointColumnCount> v;
        bool any = false;
        for (int c = 0; c < pointColumnCount; ++c) {
            const auto column = PointColumn(c);
            if (!pointColumnUsed(model, column) || c >= int(rows[size_t(r)].size()))
                continue;
            const std::string text = trimmed(rows[size_t(r)][size_t(c)]);
            if (text.empty())
                continue;
            any = true;
            if (!readsAsNumber(text))
                return at(r, column,
                    lang::format(lang::translate("TypedPoints", "«%1» — не число."), {text}));
            const double x = parseTyped(text);
            if (!std::isfinite(x))
                return at(r, column,
                    lang::format(
                        lang::translate("TypedPoints", "«%1» — слишком большое число."), {text}));
            v[size_t(c)] = x;
        }
        if (!any)
            continue;
        const auto cell = [&](PointColumn c) { return v[size_t(c)]; };
        for (PointColumn c : {PointColumn::Ua, PointColumn::Ug1})
            if (!cell(c))
                return at(r, c, lang::translate("TypedPoints", "не задано."));
        if (model == FitModel::Pentode && !cell(PointColumn::Ug2))
            return at(r, PointColumn::Ug2,
                lang::translate("TypedPoints",
                    "не задано; пентод подбирается по точкам с напряжением экранной сетки."));
        if (*cell(PointColumn::Ua) < 0)
            return at(r, PointColumn::Ua,
                lang::translate("TypedPoints", "отрицательное напряжение анода."));
        if (model == FitModel::Pentode && !(*cell(PointColumn::Ug2) > 0))
            return at(r, PointColumn::Ug2,
                lang::translate(
                    "TypedPoints", "напряжение экранной сетки должно быть больше нуля."));
        for (PointColumn c : {PointColumn::Ia, PointColumn::Ig2})
            if (cell(c) && *cell(c) < 0)
                return at(r, c, lang::translate("TypedPoints", "отрицательный ток."));
        for (PointColumn c : {PointColumn::Slope, PointColumn::Ri, PointColumn::Mu})
            if (cell(c) && !(*cell(c) > 0))
                return at(r, c, lang::translate("TypedPoints", "должно быть больше нуля."));
        if (cell(PointColumn::Weight) && *cell(PointColumn::Weight) < 0)
            return at(r, PointColumn::Weight,
                lang::translate("TypedPoints", "не может быть отрицательным."));
        if (cell(PointColumn::Ig2) && !cell(PointColumn::Ia))
            return at(r, PointColumn::Ia,
                lang::translate(
                    "TypedPoints", "не задано, а Ig2 задан: Ig2 берётся в точке вместе с Ia."));
        const bool figures
            = cell(PointColumn::Slope) || cell(PointColumn::Ri) || cell(PointColumn::Mu);
        if (!cell(PointColumn::Ia) && !figures)
            return TypedPointsFailure {
                lang::format(
                    lang::translate("TypedPoints", "%1: нет ни Ia, ни S, Ri или µ."), {rowText(r)}),
                r, -1};

        const double ua = *cell(PointColumn::Ua);
        const double ug1 = *cell(PointColumn::Ug1);
        const double ug2 = model == FitModel::Pentode ? *cell(PointColumn::Ug2) : 0.0;
        const double weight = cell(PointColumn::Weight).value_or(1.0);
        if (cell(PointColumn::Ia)) {
            FitPoint p {ua, ug1, ug2, *cell(PointColumn::Ia), cell(PointColumn::Ig2), weight};
            p.curve = cell(PointColumn::Curve);
            out.input.points.push_back(p);
            out.pointRows.push_back(r);
        }
        for (const auto& [c, kind] : {std::pair {PointColumn::Slope, FigureKind::Slope},
                 {PointColumn::Ri, FigureKind::InternalResistance},
                 {PointColumn::Mu, FigureKind::Amplification}})
            if (cell(c)) {
                out.input.figures.push_back({ua, ug1, ug2, kind, *cell(c), weight});
                out.figureRows.push_back(r);
            }
    }
    return out;
}
