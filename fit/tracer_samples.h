// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/tracer_file.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The median tube of a type from curve-tracer runs of several of its
// samples: at every step of every curve (set grid and set anode voltage) the
// median of the samples' currents, and how far each sample lies from it.
// Qt-free; voltages in V, currents in mA.

struct TracerSample {
    std::string name;
    TracerPoints points;
};

struct MedianOptions {
    // The region the samples' ratios are taken over: currents from this
    // share of the largest median current, dissipation within paMax (W; 0
    // for none).
    double regionShare = 0.05;
    double paMax = 0;
    // Curves set above this grid voltage are left out: the stage's grid
    // swings to 0 V and the models know no grid current.
    double highestCurve = 0;
};

struct SampleRatio {
    std::string name;
    int points = 0; // of the sample in the region
    double ratio = 1; // median over the region of its current / the median's
    // More than outlierRatio times off the median either way: a tube not of
    // the type's kind (a variant, a failing one), left out of the spread.
    bool outlier = false;
};

constexpr double outlierRatio = 1.6;

struct MedianTube {
    // One point a step: curve the set grid voltage, ua, ug1, ug2 and ia
    // medians of the samples that reached it, ig2 where all of them measured
    // it.
    std::vector<FitPoint> points;
    std::vector<SampleRatio> samples;
    // The 10th and 90th percentile of the samples' ratios, less 1, the
    // outliers left out.
    double low = 0;
    double high = 0;
    // How far the samples lie around their median, every point of every
    // sample but the outliers' taken together: |current / median's - 1| in
    // the median and at the 90th percentile, over the region.
    double spreadMedian = 0;
    double spreadP90 = 0;
};

// A step enters the median where at least half of the samples (and two)
// measured it. A sample whose supply hit its limit at or below that step of
// the curve counts above every measured current there, so that the strong
// samples' missing points do not pull the median down; where the median
// would fall among them the step is left out. Without set voltages in a
// file, a point's grid voltage names its curve and its anode voltage,
// rounded to 1 V, its step.
MedianTube medianTube(const std::vector<TracerSample>& samples, const MedianOptions& options);

// The band real tubes of the type lie in around a model of it: the
// samples' spread around the median tube (its low and high) moved by how
// the model lies from the median, the median over the region (currents from
// regionShare of the largest median current, dissipation within paMax) of
// median / model. Held so that low <= 0 <= high: the model is among the
// tubes it stands for. model(point) is the model's current at the point.
struct SpreadBand {
    double low = 0;
    double high = 0;
};
SpreadBand bandAroundModel(const MedianTube& median,
    const std::function<double(const FitPoint&)>& model, const MedianOptions& options);

// The q-quantile (0..1) of values by linear interpolation; 0 for none.
double quantileOf(std::vector<double> values, double q);

// How one sample lies against a model over the region (the median tube's
// currents from regionShare of its largest, dissipation within paMax,
// curves at or below highestCurve): |model / measured - 1| in the median
// and at the 90th percentile, as it is and after a shift of the model's grid
// bias, the one that suits the sample best, held within the 10th to 90th
// percentile of the samples' own best shifts.
struct SampleCheck {
    std::string name;
    int points = 0;
    double median = 0;
    double p90 = 0;
    double shift = 0; // V added to the grid voltage the model is taken at
    double shiftedMedian = 0;
    double shiftedP90 = 0;
    // |model / measured - 1| at each of its points in the region, shifted.
    std::vector<double> shiftedErrors;
};

// The model against every sample but the outliers, their points taken
// together after each one's shift: the type's figures.
struct PooledCheck {
    int points = 0;
    double median = 0;
    double p90 = 0;
};
PooledCheck pooledCheck(const std::vector<SampleCheck>& checks, const MedianTube& median);

std::vector<SampleCheck> checkSamples(const std::vector<TracerSample>& samples,
    const MedianTube& median, const std::function<double(double, double)>& model,
    const MedianOptions& options);

// The median tube as a model of its own: model(ua, ug1) corrected by
// median / model along the median's curve nearest ug1 (straight lines in
// ua, the end values beyond), so that a bias shift moves it as it moves the
// model. Held against the samples by checkSamples it gives the least error
// any one set of curves can have against them: what is left is the samples'
// own shape spread, not the model's.
std::function<double(double, double)> medianAsModel(
    const MedianTube& median, const std::function<double(double, double)>& model);

// The second harmonic (%) of a stage at (ua0, ug0) into a resistive load,
// the grid swinging by swing volts each way, by the three currents where the
// load line meets the curves at ug0 + swing, ug0 and ug0 - swing:
// 100 (Imax + Imin - 2 I0) / (2 (Imax - Imin)). curve(ug, ua) gives the
// current, NaN where it is not known; nullopt where a crossing lies outside
// [0, uaTop] or where the curve is not known.
std::optional<double> secondHarmonicAt(const std::function<double(double, double)>& curve,
    double ua0, double ug0, double swing, double load, double uaTop);

// A sample's own current along one of its set curves, by straight lines
// between its points (nullopt off the measured range), and the grid voltage
// measured there.
struct SampleCurvePoint {
    double ia = 0;
    double ug1 = 0;
};
std::optional<SampleCurvePoint> sampleCurveAt(const TracerPoints& sample, double curve, double ua);
