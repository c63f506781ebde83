// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of fitting a tube model to a curve family of 300 points, every
// start of the search included, and to a chart's traced family of 3000.
#include "fit/tube_fit.h"
#include "support/fit_families.h"
#include "support/test_tubes.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// +-2 % noise, as a curve tracer's points have.
FitInput noisy(FitInput in)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.02, 0.02);
    for (FitPoint& p : in.points) {
        p.ia *= 1.0 + noise(random);
        if (p.ig2)
            *p.ig2 *= 1.0 + noise(random);
    }
    return in;
}

// The fit's own figures beside its time: a faster fit must not be a worse
// one (|error| over the region, %, median and 90th percentile).
void fit(benchmark::State& state, const FitInput& in)
{
    for (auto _ : state) {
        FitResult r = fitTube(in);
        benchmark::DoNotOptimize(r);
        const auto* f = std::get_if<TubeFit>(&r);
        if (!f) {
            state.SkipWithError("the fit failed");
            return;
        }
        state.counters["median_pct"] = 100.0 * f->report.ia.median;
        state.counters["p90_pct"] = 100.0 * f->report.ia.p90;
    }
}

void pentode300(benchmark::State& state)
{
    static const FitInput in = noisy(pentodeFamily(*testPentode().pentode));
    fit(state, in);
}

void triode300(benchmark::State& state)
{
    static const FitInput in = noisy(triodeFamily(powerTriode, 6.0, 15));
    fit(state, in);
}

// A pentode's anode curves as the digitiser's traces give them: six curves
// at Ug2 250 V, a point a volt from 5 to 500 V, no screen current, 1 %
// noise, and a trace gone on along a label, sixty points at one current.
// Argument: points per curve the solver is given (0: every point, as the
// fit was before curves were thinned).
void pentodeChart3000(benchmark::State& state)
{
    static const FitInput chart = [] {
        const ReefmanPentode p = *testPentode().pentode;
        FitInput chart;
        chart.model = FitModel::Pentode;
        std::mt19937 random(11);
        std::uniform_real_distribution<double> noise(-0.01, 0.01);
        for (int g = 0; g < 6; ++g)
            for (int ua = 5; ua <= 500; ++ua) {
                const double ug1 = -5.0 * g;
                chart.points.push_back({double(ua), ug1, 250.0,
                    reefmanAnodeCurrent(p, ua, 250.0, ug1) * (1.0 + noise(random)), std::nullopt,
                    1.0});
            }
        for (int k = 0; k < 60; ++k)
            chart.points.push_back({440.0 + k, -5.0, 250.0, 12.0, std::nullopt, 1.0});
        return chart;
    }();
    FitInput in = chart;
    in.pointsPerCurve = int(state.range(0));
    fit(state, in);
}

} // namespace

BENCHMARK(pentodeChart3000)
    ->Arg(FitInput {}.pointsPerCurve)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(pentode300)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(triode300)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

BENCHMARK_MAIN();
