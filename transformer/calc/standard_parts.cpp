// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/standard_parts.h"

#include "core/translate.h"

#include <algorithm>
#include <cmath>

StandardCore scraplessCore(
    const std::string& name, double tongue, double stack, const std::string& source)
{
    const double half = tongue / 2.0;
    return {name, CoreKind::Shell, {tongue, stack, half, 1.5 * tongue, half}, source};
}

std::optional<std::string> coreRowFault(const StandardCore& core)
{
    const CoreDimensions& d = core.size;
    const std::pair<const char*, double> dims[]
        = {{"y1", d.y1}, {"y2", d.y2}, {"y3", d.y3}, {"h", d.h}, {"b", d.b}};
    for (const auto& [name, value] : dims)
        if (!std::isfinite(value) || value <= 0.0)
            return lang::format(
                lang::translate("StandardParts", "%1: размер %2 должен быть положительным числом"),
                {core.name, name});
    return std::nullopt;
}

double effectiveVolume(const StandardCore& core)
{
    const CoreDimensions& d = core.size;
    const double sc = d.y1 * d.y2 / 100.0; // cm2
    const double lc = magneticPathMm(core.kind, d, d.y1 / d.y3) / 10.0; // cm
    return sc * lc;
}

std::vector<const StandardCore*> coresForVolume(
    const std::vector<StandardCore>& cores, double requiredVolume)
{
    std::vector<std::pair<double, const StandardCore*>> fit;
    for (const StandardCore& c : cores) {
        const double v = effectiveVolume(c);
        if (v >= requiredVolume)
            fit.emplace_back(v, &c);
    }
    std::stable_sort(fit.begin(), fit.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->name < b.second->name;
    });
    std::vector<const StandardCore*> result;
    for (const auto& f : fit)
        result.push_back(f.second);
    return result;
}

std::optional<Wire> wireAtLeast(const std::vector<Wire>& table, double d)
{
    if (!(d > 0.0) || !std::isfinite(d))
        return std::nullopt;
    const auto it = std::find_if(table.begin(), table.end(), [d](const Wire& w) {
        // A computed diameter equal to a nominal one up to float rounding is
        // that wire.
        return w.bare >= d * (1.0 - 1e-6);
    });
    if (it == table.end())
        return std::nullopt;
    return *it;
}
