// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of every calculation of the core, and of one whole design road on
// the pentode path, without widgets. The screens are text stores like the
// tests' FakeScreen, without its record of writes (it would grow without end
// over millions of iterations).
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/numbers.h"
#include "stage/calc/internal_resistance.h"
#include "stage/calc/load_line.h"
#include "stage/calc/screen_grid.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/windings.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts by design name in an ordered map, as the tests keep them.
class MapScreen : public ScreenTexts {
public:
    std::string text(std::string_view control) const override
    {
        const auto it = texts_.find(control);
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(std::string_view control, const std::string& value) override
    {
        const auto it = texts_.find(control);
        if (it != texts_.end())
            it->second = value;
        else
            texts_.emplace(std::string(control), value);
    }
    void setColour(std::string_view, Colour) override { }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// Texts by design name in a short list searched in order: a screen has a few
// dozen controls at most, as a widget screen keeps them in a small hash.
class FlatScreen : public ScreenTexts {
public:
    std::string text(std::string_view control) const override
    {
        for (const auto& [name, value] : texts_)
            if (name == control)
                return value;
        return {};
    }
    void setText(std::string_view control, const std::string& value) override
    {
        for (auto& [name, text] : texts_)
            if (name == control) {
                text = value;
                return;
            }
        texts_.emplace_back(std::string(control), value);
    }
    void setColour(std::string_view, Colour) override { }

private:
    std::vector<std::pair<std::string, std::string>> texts_;
};

constexpr char kSeparator = ','; // the Russian display, the one that needs the comma rules

using Typed = std::initializer_list<std::pair<const char*, const char*>>;

template <class Screen> void type(Screen& screen, Typed fields)
{
    for (const auto& [name, text] : fields)
        screen.setText(name, text);
}

// The screens of one run on the pentode path, with what a user types, and the
// handlers of that path in the order a user presses them.
template <class Screen> struct Road {
    DesignState state {};
    Screen form2, form3, form4, form5, form7, form9;

    Road()
    {
        type(form2,
            {{"Text1", "122"}, {"Text2", "86"}, {"Text3", "48"}, {"Text4", "14"}, {"Text5", "2"},
                {"Text6", "50"}, {"Text7", "275"}, {"Text8", "400"}, {"Text9", "14"}});
        type(form3,
            {{"Text1", "35"}, {"Text2", "5"}, {"Text3", "1"}, {"Text4", "3.1"}, {"Text5", "275"},
                {"Text6", "7.5"}});
        type(form4, {{"Text1", "42"}, {"Text2", "46"}, {"Text3", "200"}, {"Text4", "350"}});
        type(form5,
            {{"Text5", "8"}, {"Text6", "40"}, {"Text7", "3"}, {"Text10", "0.9"},
                {"Text11", "0.3"}});
        type(form7,
            {{"Text1", "20"}, {"Text2", "30"}, {"Text3", "10"}, {"Text4", "30"}, {"Text5", "10"},
                {"Text6", "1"}});
    }

    Steps on(Screen& screen) { return Steps(state, screen, kSeparator); }

    void loadLine()
    {
        Steps s = on(form2);
        calculateLoadLine(s);
    }
    void screenGrid()
    {
        Steps s = on(form3);
        calculateScreenGrid(s);
    }
    void pentodeRi()
    {
        Steps s = on(form4);
        calculatePentodeRi(s);
    }
    void handOff() { handOffToTransformer(state, form5, kSeparator, HandOffPath::Pentode); }
    void transformer()
    {
        Steps s = on(form5);
        calculateTransformer(s);
    }
    void coreVolume()
    {
        Steps s = on(form5);
        recalculateCoreVolume(s);
    }
    void shellCore()
    {
        Steps s = on(form7);
        calculateCore(s, CoreKind::Shell);
    }
    void leave()
    {
        Steps s = on(form5);
        leaveTransformer(s);
    }
    void windings()
    {
        Steps s = on(form9);
        loadWindings(s);
    }
    void rewind()
    {
        Steps s = on(form9);
        recalculateWindings(s);
    }

    // Every handler of the pentode path, in order: a whole design.
    void walk()
    {
        loadLine();
        screenGrid();
        pentodeRi();
        handOff();
        transformer();
        coreVolume();
        shellCore();
        leave();
        windings();
        rewind();
    }
};

// The road must give the figures the GUI road test checks, or the benchmark
// times something else.
template <class Screen> bool walksRight(benchmark::State& st)
{
    Road<Screen> r;
    r.walk();
    const bool right = r.form2.text("Label11") == "2916,7" && r.form3.text("Label6") == "11,5"
        && r.form4.text("Label6") == "37500" && r.form5.text("Text9") == "5000"
        && r.form7.text("Label7") == "6" && r.form9.text("Label2") == "5,4";
    if (!right)
        st.SkipWithError("the road does not give the expected figures");
    return right;
}

template <class Screen> void BM_PentodeRoad(benchmark::State& st)
{
    if (!walksRight<Screen>(st))
        return;
    Road<Screen> r;
    for (auto _ : st) {
        r.state = DesignState {};
        r.walk();
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_PentodeRoad<FlatScreen>)->Name("PentodeRoad/flat_screen");
BENCHMARK(BM_PentodeRoad<MapScreen>)->Name("PentodeRoad/map_screen");

// One handler, with the state the road has built up to it.
template <void (Road<FlatScreen>::*Handler)()> void BM_Handler(benchmark::State& st)
{
    Road<FlatScreen> r;
    r.walk(); // every screen holds its texts, the state every figure
    for (auto _ : st) {
        (r.*Handler)();
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_Handler<&Road<FlatScreen>::loadLine>)->Name("calculateLoadLine");
BENCHMARK(BM_Handler<&Road<FlatScreen>::screenGrid>)->Name("calculateScreenGrid");
BENCHMARK(BM_Handler<&Road<FlatScreen>::pentodeRi>)->Name("calculatePentodeRi");
BENCHMARK(BM_Handler<&Road<FlatScreen>::transformer>)->Name("calculateTransformer");
BENCHMARK(BM_Handler<&Road<FlatScreen>::coreVolume>)->Name("recalculateCoreVolume");
BENCHMARK(BM_Handler<&Road<FlatScreen>::shellCore>)->Name("calculateCore/shell");
BENCHMARK(BM_Handler<&Road<FlatScreen>::leave>)->Name("leaveTransformer");
BENCHMARK(BM_Handler<&Road<FlatScreen>::windings>)->Name("loadWindings");
BENCHMARK(BM_Handler<&Road<FlatScreen>::rewind>)->Name("recalculateWindings");

// The hand-off turns Pout into the power after the transformer, so each
// iteration starts again from the state before it.
void BM_HandOff(benchmark::State& st)
{
    Road<FlatScreen> r;
    r.loadLine();
    r.screenGrid();
    r.pentodeRi();
    const DesignState before = r.state;
    for (auto _ : st) {
        r.state = before;
        r.handOff();
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_HandOff)->Name("handOffToTransformer");

void BM_CoreTypeCore(benchmark::State& st)
{
    Road<FlatScreen> r;
    for (auto _ : st) {
        Steps s = r.on(r.form7);
        calculateCore(s, CoreKind::CoreType);
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_CoreTypeCore)->Name("calculateCore/core_type");

void BM_TriodeRi(benchmark::State& st)
{
    Road<FlatScreen> r;
    r.loadLine();
    FlatScreen form11;
    type(form11,
        {{"Text1", "24"}, {"Text2", "84"}, {"Text3", "225"}, {"Text4", "330"}, {"Text6", "11.25"}});
    for (auto _ : st) {
        Steps s = r.on(form11);
        calculateTriodeRi(s);
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_TriodeRi)->Name("calculateTriodeRi");

// The number rules on the kinds of text and value the screens see.
void BM_ParseNumber(benchmark::State& st, const char* text)
{
    const std::string input(text);
    for (auto _ : st)
        benchmark::DoNotOptimize(parseNumber(input));
}
BENCHMARK_CAPTURE(BM_ParseNumber, integer, "122");
BENCHMARK_CAPTURE(BM_ParseNumber, decimal, "2916.667");
BENCHMARK_CAPTURE(BM_ParseNumber, exponent, "1.5E+07");
BENCHMARK_CAPTURE(BM_ParseNumber, blanks_and_comma, " 1 2 . 5,7");
BENCHMARK_CAPTURE(BM_ParseNumber, hex, "&H1F");
BENCHMARK_CAPTURE(BM_ParseNumber, empty, "");

void BM_FormatNumber(benchmark::State& st, float value)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(formatNumber(value, kSeparator));
}
BENCHMARK_CAPTURE(BM_FormatNumber, integer, 37500.0f);
BENCHMARK_CAPTURE(BM_FormatNumber, decimal, 2916.667f);
BENCHMARK_CAPTURE(BM_FormatNumber, small, 0.051f);
BENCHMARK_CAPTURE(BM_FormatNumber, exponent, 1.2e7f);
BENCHMARK_CAPTURE(BM_FormatNumber, zero, 0.0f);

void BM_RoundTenths(benchmark::State& st)
{
    float value = 2916.667f;
    for (auto _ : st) {
        float v = value;
        benchmark::DoNotOptimize(v);
        RoundTenths(v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_RoundTenths);

void BM_TruncThousandths(benchmark::State& st)
{
    float value = 0.05123f;
    for (auto _ : st) {
        float v = value;
        benchmark::DoNotOptimize(v);
        TruncThousandths(v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_TruncThousandths);

} // namespace

BENCHMARK_MAIN();
