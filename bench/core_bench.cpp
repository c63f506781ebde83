// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of every calculation of the core, and of one whole design road on
// the pentode path, without widgets. The screens are text stores like the
// tests' FakeScreen, without its record of writes (it would grow without end
// over millions of iterations).
#include "core/calculation.h"
#include "core/design_state.h"
#include "core/numbers.h"
#include "core/readings.h"
#include "stage/calc/internal_resistance.h"
#include "stage/calc/load_line.h"
#include "stage/calc/screen_grid.h"
#include "stage/calc/sweep.h"
#include "stage/declarations.h"
#include "support/test_tubes.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/winding_build.h"
#include "transformer/calc/windings.h"
#include "transformer/declarations.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const ScreenDeclaration& declarationFor(ScreenId id)
{
    if (const ScreenDeclaration* d = stageDeclaration(id))
        return *d;
    return *transformerDeclaration(id);
}

// Texts by design name in an ordered map, as the tests keep them.
class MapScreen : public ScreenTexts {
public:
    explicit MapScreen(ScreenId id)
        : ScreenTexts(declarationFor(id))
    {
    }
    using ScreenTexts::setText;
    using ScreenTexts::text;
    std::string text(const ControlDeclaration& control) const override
    {
        const auto it = texts_.find(std::string_view(control.name));
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(const ControlDeclaration& control, const std::string& value) override
    {
        const auto it = texts_.find(std::string_view(control.name));
        if (it != texts_.end())
            it->second = value;
        else
            texts_.emplace(std::string(control.name), value);
    }
    void setColour(const ControlDeclaration&, Colour) override { }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// The texts in a short list, as a widget screen keeps them in a small hash.
class FlatScreen : public ListedTexts {
public:
    explicit FlatScreen(ScreenId id)
        : ListedTexts(declarationFor(id))
    {
    }
};

constexpr char kSeparator = ','; // the Russian display, the one that needs the comma rules

using S = ScreenId;
using D = DesignState;
using Typed = std::initializer_list<std::pair<Quantity, const char*>>;

template <class Screen> void type(Screen& screen, Typed fields)
{
    for (const auto& [quantity, text] : fields)
        screen.setText(quantity, text);
}

// The screens of one run on the pentode path, with what a user types, and the
// handlers of that path in the order a user presses them.
template <class Screen> struct Road {
    DesignState state {};
    Screen form2 {S::Form2}, form3 {S::Form3}, form4 {S::Form4}, form5 {S::Form5}, form7 {S::Form7},
        form9 {S::Form9};

    Road()
    {
        type(form2,
            {{&D::IaMax, "122"}, {&D::I1, "86"}, {&D::Ia0, "48"}, {&D::I2, "14"}, {&D::IaMin, "2"},
                {&D::UaMin, "50"}, {&D::Ua0, "275"}, {&D::UaMax, "400"}, {&D::PaMax, "14"}});
        type(form3,
            {{&D::IeMax, "35"}, {&D::Ie0, "5"}, {&D::IeMin, "1"}, {&D::PeMax, "3.1"},
                {&D::Ue, "275"}, {&D::Uc0, "7.5"}});
        type(form4, {{&D::RiI1, "42"}, {&D::RiI2, "46"}, {&D::RiU1, "200"}, {&D::RiU2, "350"}});
        type(form5,
            {{Extra::Rn, "8"}, {&D::Fn, "40"}, {&D::GainDropDb, "3"}, {&D::KSteel, "0.9"},
                {&D::KCopper, "0.3"}});
        type(form7,
            {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
                {&D::BobbinThickness, "1"}});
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
    const bool right = r.form2.text(&D::Ra) == "2916,7" && r.form3.text(&D::IeAvg) == "11,5"
        && r.form4.text(&D::Ri) == "37500" && r.form5.text(&D::Bm) == "5000"
        && r.form7.text(&D::Sc) == "6" && r.form9.text(&D::ScEff) == "5,4";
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
// What the response window computes on each keystroke: the check (for the
// primary's inductance), the build, the response, the suggestion, and the
// plot from 5 Hz to 200 kHz.
void BM_WindingResponse(benchmark::State& st, const char* order)
{
    if (!walksRight<FlatScreen>(st))
        return;
    Road<FlatScreen> r;
    r.walk();
    // Enough of the grade 1 wire table for this design, and ordinary sheet.
    const std::vector<Wire> wires {{0.16, 0.182}, {0.71, 0.762}};
    const SteelSettings steel {15000, {"M530-50A", 2120, 1.25, 12400, 1.6, 13.5, ""}};
    WindingBuild build;
    build.sections = *orderFromCode(order);
    constexpr int kPoints = 200;
    for (auto _ : st) {
        const auto result = designResponse(r.state, build, wires, steel, 8, kSeparator);
        const auto* d = std::get_if<DesignResponse>(&result);
        if (!d) {
            st.SkipWithError(std::get<BuildFault>(result).message.c_str());
            return;
        }
        benchmark::DoNotOptimize(suggestInterleaving(build, d->basis, d->stage));
        for (int i = 0; i < kPoints; ++i)
            benchmark::DoNotOptimize(d->response.db(5.0 * std::pow(4e4, i / (kPoints - 1.0))));
    }
}
BENCHMARK_CAPTURE(BM_WindingResponse, p_s, "PS")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindingResponse, p_s_p, "PSP")->Unit(benchmark::kMicrosecond);

// The same without the check: the build, the response and the suggestion
// on the figures the check gave, as a change of the build alone costs.
void BM_WindingBuildOnly(benchmark::State& st)
{
    Road<FlatScreen> r;
    r.walk();
    const std::vector<Wire> wires {{0.16, 0.182}, {0.71, 0.762}};
    const SteelSettings steel {15000, {"M530-50A", 2120, 1.25, 12400, 1.6, 13.5, ""}};
    WindingBuild build;
    build.sections = *orderFromCode("PS");
    const auto result = designResponse(r.state, build, wires, steel, 8, kSeparator);
    const auto* d = std::get_if<DesignResponse>(&result);
    if (!d) {
        st.SkipWithError("the road's design has no response");
        return;
    }
    for (auto _ : st) {
        const auto f = buildFigures(build, d->basis, kSeparator);
        benchmark::DoNotOptimize(response(std::get<BuildFigures>(f), d->basis, d->stage));
        benchmark::DoNotOptimize(suggestInterleaving(build, d->basis, d->stage));
    }
}
BENCHMARK(BM_WindingBuildOnly)->Unit(benchmark::kMicrosecond);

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
    FlatScreen form8 {S::Form8};
    type(form8,
        {{&D::Y1, "20"}, {&D::Y2, "30"}, {&D::Y3, "10"}, {&D::H, "30"}, {&D::B, "10"},
            {&D::BobbinThickness, "1"}});
    for (auto _ : st) {
        Steps s = r.on(form8);
        calculateCore(s, CoreKind::CoreType);
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_CoreTypeCore)->Name("calculateCore/core_type");

void BM_TriodeRi(benchmark::State& st)
{
    Road<FlatScreen> r;
    r.loadLine();
    FlatScreen form11 {S::Form11};
    type(form11,
        {{&D::RiI1, "24"}, {&D::RiI2, "84"}, {&D::RiU1, "225"}, {&D::RiU2, "330"},
            {&D::Uc0, "11.25"}});
    for (auto _ : st) {
        Steps s = r.on(form11);
        calculateTriodeRi(s);
        benchmark::DoNotOptimize(r.state);
    }
}
BENCHMARK(BM_TriodeRi)->Name("calculateTriodeRi");

// The five ordinates read off a tube model: a drag takes them at every step.
void BM_TakeReadings(benchmark::State& st, Connection connection, OperatingPoint point)
{
    const TubeCurves curves {&testPentode(), connection, 250.0};
    for (auto _ : st)
        benchmark::DoNotOptimize(takeReadings(curves, point));
}
BENCHMARK_CAPTURE(BM_TakeReadings, pentode, Connection::Pentode, OperatingPoint {250, -7.3, 5200})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    BM_TakeReadings, triode_connected, Connection::Triode, OperatingPoint {250, -12, 4000})
    ->Unit(benchmark::kMicrosecond);

// The sweeps of the sweep window: 201 loads at full drive, 91 drives at the
// load, each point read off the model and put through "Рассчитать".
void BM_LoadSweep(
    benchmark::State& st, const Tube* tube, Connection connection, OperatingPoint point)
{
    const TubeCurves curves {tube, connection, 250.0};
    for (auto _ : st)
        benchmark::DoNotOptimize(sweepLoad(curves, point, ','));
}
BENCHMARK_CAPTURE(
    BM_LoadSweep, pentode, &testPentode(), Connection::Pentode, OperatingPoint {250, -7.3, 5200})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSweep, triode_connected, &testPentode(), Connection::Triode,
    OperatingPoint {250, -12, 4000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_LoadSweep, triode, &testTriode(), Connection::Triode, OperatingPoint {250, -12, 4000})
    ->Unit(benchmark::kMillisecond);

void BM_DriveSweep(
    benchmark::State& st, const Tube* tube, Connection connection, OperatingPoint point)
{
    const TubeCurves curves {tube, connection, 250.0};
    for (auto _ : st)
        benchmark::DoNotOptimize(sweepDrive(curves, point, ','));
}
BENCHMARK_CAPTURE(
    BM_DriveSweep, pentode, &testPentode(), Connection::Pentode, OperatingPoint {250, -7.3, 5200})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DriveSweep, triode_connected, &testPentode(), Connection::Triode,
    OperatingPoint {250, -12, 4000})
    ->Unit(benchmark::kMillisecond);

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
