// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

double roundStep(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 0.0;
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    double step = 10.0 * p;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * p >= x * (1.0 - 1e-9)) {
            step = m * p;
            break;
        }
    return std::isnormal(step) ? step : 0.0;
}

std::optional<AxisSpan> axisFromZero(double want, int divisions)
{
    if (divisions < 1)
        return std::nullopt;
    const double step = roundStep(want / divisions);
    if (step == 0.0)
        return std::nullopt;
    const AxisSpan span {std::ceil(want / step - 1e-9) * step, step};
    if (!drawableAxis(span.max, span.step))
        return std::nullopt;
    return span;
}

bool drawableAxis(double max, double step, int maxSteps)
{
    if (!(max > 0.0) || !std::isfinite(max) || !(step > 0.0) || !std::isfinite(step))
        return false;
    const double steps = max / step;
    return std::isfinite(steps) && steps <= maxSteps;
}

std::vector<double> gridValues(double from, double to, double step, int limit)
{
    std::vector<double> values;
    if (!std::isfinite(from) || !std::isfinite(to) || !(step > 0.0) || !std::isfinite(step)
        || !(to >= from))
        return values;
    const double count = std::floor((to - from) / step + 1e-6);
    if (!std::isfinite(count) || count + 1.0 > limit)
        return values;
    // Added steps would drift where from is large next to step: counted.
    for (int k = 0; k <= int(count); ++k)
        values.push_back(from + k * step);
    return values;
}

std::optional<double> shareOf(double value, double from, double to)
{
    const double span = to - from;
    if (!std::isfinite(value) || !std::isfinite(from) || !(span > 0.0) || !std::isfinite(span))
        return std::nullopt;
    return (value - from) / span;
}

std::vector<double> curveSamples(
    double from, double to, double knee, double fine, double coarse, int limit)
{
    std::vector<double> samples;
    if (!std::isfinite(from) || !std::isfinite(to) || !(to > from) || !std::isfinite(to - from)
        || limit < 2 || !(fine > 0.0) || !(coarse > 0.0))
        return samples;
    // Each part gets at most half the samples; on ordinary ranges the steps
    // stay as asked.
    const int half = limit / 2;
    const double kneeAt = std::clamp(knee, from, to);
    const auto walk = [&](double a, double b, double step) {
        if (!(b > a))
            return;
        step = std::max(step, (b - a) / half);
        const double n = std::ceil((b - a) / step - 1e-9);
        for (int k = 0; k < int(n); ++k)
            samples.push_back(a + k * step);
    };
    walk(from, kneeAt, fine);
    walk(kneeAt, to, coarse);
    samples.push_back(to);
    return samples;
}
