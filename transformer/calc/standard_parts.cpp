// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/standard_parts.h"

#include "core/translate.h"

#include <algorithm>
#include <cmath>

StandardCore scraplessCore(const std::string& name, double tongue, double stack, const Note& source)
{
    const double half = tongue / 2.0;
    return {name, CoreKind::Shell, {tongue, stack, half, 1.5 * tongue, half}, source, {}};
}

std::string shownName(const StandardCore& core)
{
    std::string text = core.name;
    if (!core.otherNames.empty()) {
        text += " (";
        for (size_t i = 0; i < core.otherNames.size(); ++i)
            text += (i ? ", " : "") + core.otherNames[i];
        text += ")";
    }
    return text;
}

bool hasName(const StandardCore& core, std::string_view name)
{
    return core.name == name
        || std::find(core.otherNames.begin(), core.otherNames.end(), name) != core.otherNames.end();
}

const StandardCore* findCore(const std::vector<StandardCore>& cores, std::string_view name)
{
    for (const StandardCore& c : cores)
        if (hasName(c, name))
            return &c;
    return nullptr;
}

void mergeSameCores(std::vector<StandardCore>& cores)
{
    const auto same = [](const StandardCore& a, const StandardCore& b) {
        const CoreDimensions &x = a.size, &y = b.size;
        return a.kind == b.kind && x.y1 == y.y1 && x.y2 == y.y2 && x.y3 == y.y3 && x.h == y.h
            && x.b == y.b;
    };
    std::vector<StandardCore> merged;
    for (StandardCore& c : cores) {
        const auto first = std::find_if(
            merged.begin(), merged.end(), [&](const StandardCore& m) { return same(m, c); });
        if (first == merged.end()) {
            merged.push_back(std::move(c));
            continue;
        }
        first->otherNames.push_back(c.name);
        first->otherNames.insert(first->otherNames.end(), c.otherNames.begin(), c.otherNames.end());
        // Each series' note says where its figures come from.
        if (c.source.ru != first->source.ru)
            first->source.ru += "\n\n" + c.source.ru;
        if (!c.source.en.empty() && c.source.en != first->source.en)
            first->source.en += "\n\n" + c.source.en;
    }
    cores = std::move(merged);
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
    std::vector<const StandardCore*> all;
    for (const StandardCore& c : cores)
        all.push_back(&c);
    return coresForVolume(all, requiredVolume);
}

std::vector<const StandardCore*> coresForVolume(
    const std::vector<const StandardCore*>& cores, double requiredVolume)
{
    std::vector<std::pair<double, const StandardCore*>> fit;
    for (const StandardCore* c : cores) {
        const double v = effectiveVolume(*c);
        if (v >= requiredVolume)
            fit.emplace_back(v, c);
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
