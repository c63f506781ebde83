// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of drawing each picture at its natural size, antialiased, into an
// image as the raster engine draws a window. The menu's two are paid for
// before the program's first frame.
#include "assets/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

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
