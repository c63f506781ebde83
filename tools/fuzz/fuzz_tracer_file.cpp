// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the curve tracer's file reader. Any bytes are either
// refused with a message or read into finite points with currents not
// below zero, by header and by the column choice the first line spells.
#include "fit/tracer_file.h"
#include "fit/tracer_samples.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void check(const TracerResult& r)
{
    if (const auto* f = std::get_if<TracerFailure>(&r)) {
        if (f->message.empty()) {
            std::fprintf(stderr, "a refusal without a message\n");
            std::abort();
        }
        return;
    }
    const TracerPoints& p = std::get<TracerPoints>(r);
    if (int(p.points.size()) < minimumTracerPoints) {
        std::fprintf(stderr, "too few points read\n");
        std::abort();
    }
    for (const FitPoint& x : p.points)
        if (!std::isfinite(x.ua) || !std::isfinite(x.ug1) || !std::isfinite(x.ug2)
            || !std::isfinite(x.ia) || !(x.ia >= 0) || x.ig2.has_value() != p.hasScreenCurrent
            || (x.ig2 && !(*x.ig2 >= 0 && std::isfinite(*x.ig2)))) {
            std::fprintf(stderr, "a point read that is not finite or has a negative current\n");
            std::abort();
        }
    if (!p.uaSet.empty() && p.uaSet.size() != p.points.size()) {
        std::fprintf(stderr, "set anode voltages not beside every point\n");
        std::abort();
    }
    // The points as two runs of one type: the median groups them by their
    // curves and steps into finite points, each with its curve.
    TracerSample a {"a", p};
    TracerSample b {"b", p};
    b.points.points.resize(p.points.size() / 2);
    if (!b.points.uaSet.empty())
        b.points.uaSet.resize(b.points.points.size());
    const MedianTube m = medianTube({a, b}, {});
    for (const FitPoint& x : m.points)
        if (!x.curve || !std::isfinite(*x.curve) || !std::isfinite(x.ua) || !std::isfinite(x.ug1)
            || !(x.ia >= 0) || !std::isfinite(x.ia)) {
            std::fprintf(stderr, "a median point that is not finite or has no curve\n");
            std::abort();
        }
    if (m.samples.size() != 2 || !std::isfinite(m.low) || !std::isfinite(m.high)) {
        std::fprintf(stderr, "the samples' spread is not finite\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(readTracerFile(text));
    const std::string_view first = text.substr(0, text.find('\n'));
    std::string message;
    TracerOptions options;
    options.columns = parseTracerColumns(first, message);
    if (options.columns) {
        options.currentUnit = size % 2 ? CurrentUnit::Ampere : CurrentUnit::Milliampere;
        check(readTracerFile(text, options));
    } else if (message.empty()) {
        std::fprintf(stderr, "a column choice refused without a message\n");
        std::abort();
    }
    return 0;
}
