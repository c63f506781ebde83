// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of fitting a tube model to a curve family of 300 points, every
// start of the search included.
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

void fit(benchmark::State& state, const FitInput& in)
{
    for (auto _ : state) {
        FitResult r = fitTube(in);
        benchmark::DoNotOptimize(r);
        if (!std::holds_alternative<TubeFit>(r))
            state.SkipWithError("the fit failed");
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

} // namespace

BENCHMARK(pentode300)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(triode300)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

BENCHMARK_MAIN();
