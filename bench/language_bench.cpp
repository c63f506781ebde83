// SPDX-License-Identifier: GPL-3.0-or-later
// What the interface's language costs at start-up: installing the
// translators the program loads before its first window, in either
// language, and the lookup of one text through the core's hook.
#include "core/translate.h"
#include "framework/language.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_ApplyRussian(benchmark::State& state)
{
    for (auto _ : state)
        applyLanguage(Language::Russian);
}
BENCHMARK(BM_ApplyRussian)->Unit(benchmark::kMicrosecond);

void BM_ApplyEnglish(benchmark::State& state)
{
    for (auto _ : state)
        applyLanguage(Language::English);
}
BENCHMARK(BM_ApplyEnglish)->Unit(benchmark::kMicrosecond);

void BM_TranslateOneText(benchmark::State& state)
{
    applyLanguage(Language::English);
    for (auto _ : state)
        benchmark::DoNotOptimize(lang::translate("Fault", "переполнение"));
}
BENCHMARK(BM_TranslateOneText);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
