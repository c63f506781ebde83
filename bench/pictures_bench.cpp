// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of drawing each picture at its natural size, antialiased, into an
// image as the raster engine draws a window. The menu's two are paid for
// before the program's first frame.
#include "assets/pictures.h"
#include "assets/sweep_chart.h"
#include "core/point_drag.h"
#include "support/test_tubes.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

void drawPicture(benchmark::State& state, PictureId id)
{
    QImage image(pictureSize(id), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        paintPicture(id, painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(drawPicture, Emblem, PictureId::Emblem)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, Tubes, PictureId::Tubes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, PentodeLoadLine, PictureId::PentodeLoadLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, ScreenCurrent, PictureId::ScreenCurrent)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, PentodeRi, PictureId::PentodeRi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, TriodeLoadLine, PictureId::TriodeLoadLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, TriodeRi, PictureId::TriodeRi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, ShellCore, PictureId::ShellCore)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, CoreTypeCore, PictureId::CoreTypeCore)
    ->Unit(benchmark::kMillisecond);

// What the tube window writes into the fields: the readings, by picture.
LiveInput liveInput(PictureId id, const TubeCurves& curves, const OperatingPoint& point)
{
    LiveInput in {curves, point, {}, std::nullopt};
    const auto result = takeReadings(curves, point);
    const Readings& r = std::get<Readings>(result);
    if (id == PictureId::ScreenCurrent)
        in.typed = {r.screen[0], r.screen[1], r.screen[2]};
    else if (id == PictureId::PentodeRi || id == PictureId::TriodeRi)
        in.typed = {r.riI1, r.riI2, r.riU1, r.riU2};
    else
        in.typed = {r.line[0].ia, r.line[1].ia, r.line[2].ia, r.line[3].ia, r.line[4].ia, r.uaMin(),
            r.ua0(), r.uaMax()};
    return in;
}

Connection connectionOf(PictureId id)
{
    return id == PictureId::TriodeLoadLine || id == PictureId::TriodeRi ? Connection::Triode
                                                                        : Connection::Pentode;
}

OperatingPoint startOf(PictureId id)
{
    return connectionOf(id) == Connection::Triode ? OperatingPoint {250, -12, 4000}
                                                  : OperatingPoint {250, -7.3, 5200};
}

// A curve picture drawn for a chosen tube, with its readings typed.
void drawLivePicture(benchmark::State& state, PictureId id)
{
    const TubeCurves curves {&testPentode(), connectionOf(id), 250.0};
    const LiveInput in = liveInput(id, curves, startOf(id));
    QImage image(pictureSize(id), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        paintLivePicture(id, painter, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(drawLivePicture, PentodeLoadLine, PictureId::PentodeLoadLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawLivePicture, ScreenCurrent, PictureId::ScreenCurrent)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawLivePicture, PentodeRi, PictureId::PentodeRi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawLivePicture, TriodeLoadLine, PictureId::TriodeLoadLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawLivePicture, TriodeRi, PictureId::TriodeRi)->Unit(benchmark::kMillisecond);

// One frame of a drag of B at the picture's natural size: the new point
// from the mouse, the readings the tube window takes there, the picture
// drawn from the fields they fill. B sweeps back and forth across the
// curves so that no two frames in a row are alike; the median and worst
// frame are reported beside the mean.
void dragFrame(benchmark::State& state, PictureId id)
{
    const TubeCurves curves {&testPentode(), connectionOf(id), 250.0};
    const OperatingPoint start = startOf(id);
    const double ia0 = quiescentAt(curves, start).ia;
    QImage image(pictureSize(id), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frames;
    OperatingPoint point = start;
    int step = 0;
    for (auto _ : state) {
        const double phase = std::sin(step++ * 0.05);
        const auto begin = std::chrono::steady_clock::now();
        if (const auto next
            = pointMovedTo(curves, point, start.ua0 + 30.0 * phase, ia0 * (1.0 - 0.3 * phase)))
            point = *next;
        const LiveInput in = liveInput(id, curves, point);
        QPainter painter(&image);
        paintLivePicture(id, painter, in);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}

BENCHMARK_CAPTURE(dragFrame, PentodeLoadLine, PictureId::PentodeLoadLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dragFrame, TriodeLoadLine, PictureId::TriodeLoadLine)
    ->Unit(benchmark::kMillisecond);

// The sweep window's two charts at their natural size, with the sweeps they
// draw taken afresh, as when the window opens or the point moves.
void sweepCharts(benchmark::State& state, Connection connection, OperatingPoint point)
{
    const TubeCurves curves {&testPentode(), connection, 250.0};
    QImage image(660, 290, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const Sweep load = sweepLoad(curves, point, ',');
        const Sweep drive = sweepDrive(curves, point, ',');
        for (const Sweep* sweep : {&load, &drive}) {
            QPainter painter(&image);
            paintSweepChart(painter, *sweep, QRectF(image.rect()), ',');
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(sweepCharts, Pentode, Connection::Pentode, OperatingPoint {250, -7.3, 5200})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sweepCharts, TriodeConnected, Connection::Triode, OperatingPoint {250, -12, 4000})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The curve pictures write their labels, and text needs the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
