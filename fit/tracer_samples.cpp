// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/tracer_samples.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>

namespace {

// Cells are keyed by curve in millivolts and step in units of 10 mV. The order is by curve first,
// then by step. A map walk therefore visits each curve's steps in rising anode voltage, with
// curves going from the most negative grid voltage upward.
struct Key {
    long curve; // mV
    long step; // 10 mV
    bool operator<(const Key& o) const
    {
        return curve != o.curve ? curve < o.curve : step < o.step;
    }
};

// Volts to whole millivolts, with lround rounding halves away from zero; for example -2.5 V gives
// -2500.
long mv(double v)
{
    return std::lround(v * 1000.0);
}

// Takes the set grid voltage where the point carries one, else its measured ug1 rounded to 0.1 V;
// for example -2.43 V gives -2.4.
double curveOf(const FitPoint& p)
{
    return p.curve ? *p.curve : std::round(p.ug1 * 10.0) / 10.0;
}

// Both vectors have one slot per sample at one step. measured holds that sample's point there, or
// nothing. limited is set only for a sample with no point there whose supply limit on this curve
// began at or below this step.
struct Cell {
    std::vector<std::optional<FitPoint>> measured; // by sample
    std::vector<bool> limited; // by sample
};

// Passes a copy of the values because quantileOf sorts what it is given.
double medianOf(std::vector<double> v)
{
    return quantileOf(std::move(v), 0.5);
}

} // namespace

// Sorts its copy, places q at position q·(n-1) and interpolates between the two neighbours. For
// example, {1,2,3,4} at q = 0.9 gives at = 2.7, i = 2, so 3·0.3 + 4·0.7 = 3.7. A single value is
// returned as it is.
double quantileOf(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t i = size_t(at);
    const double frac = at - double(i);
    // At q = 1 the position lands on the last index, which has no upper neighbour, so that value
    // is returned directly.
    return i + 1 < values.size() ? values[i] * (1 - frac) + values[i + 1] * frac : values[i];
}

MedianTube medianTube(const std::vector<TracerSample>& samples, const MedianOptions& options)
{
    const size_t n = samples.size();
    std::map<Key, Cell> cells;
    // operator[] creates a Cell with empty vectors. The first access sizes both to n, so every
    // sample has a slot: an empty optional and false.
    const auto cellAt = [&](const Key& k) -> Cell& {
        Cell& c = cells[k];
        if (c.measured.empty()) {
            c.measured.resize(n);
            c.limited.resize(n);
        }
        return c;
    };
    // Per sample and curve, the lowest set anode voltage its supply hit the
    // limit at.
    std::vector<std::map<long, long>> limitFrom(n);
    for (size_t s = 0; s < n; ++s) {
        const TracerPoints& t = samples[s].points;
        for (size_t i = 0; i < t.points.size(); ++i) {
            const FitPoint& p = t.points[i];
            const double curve = curveOf(p);
            // The 1e-9 keeps a curve set exactly at highestCurve from being dropped by rounding.
            if (curve > options.highestCurve + 1e-9)
                continue;
            // The step comes from the set anode voltage at the same index when uaSet reaches that
            // far, else from ua rounded to 1 V. It is then scaled to 10 mV units, so 150 V becomes
            // key 15000. A second point of the same sample at the same key overwrites the first.
            const double step = i < t.uaSet.size() ? t.uaSet[i] : std::round(p.ua);
            cellAt({mv(curve), std::lround(step * 100.0)}).measured[s] = p;
        }
        // For each curve, only the lowest step at which the sample's supply limited is kept:
        // try_emplace stores the first such step, and later ones only lower it.
        for (const FitPoint& p : t.limited) {
            const long c = mv(curveOf(p));
            const long step = std::lround(p.ua * 100.0);
            const auto [at, fresh] = limitFrom[s].try_emplace(c, step);
            if (!fresh)
                at->second = std::min(at->second, step);
        }
    }
    for (auto& [key, cell] : cells)
        for (size_t s = 0; s < n; ++s) {
            const auto from = limitFrom[s].find(key.curve);
            // For example, a limit from step 20000 (200 V) marks this sample's empty cells at 250
            // V as limited but not those at 150 V. A cell the sample did measure is never limited.
            cell.limited[s]
                = !cell.measured[s] && from != limitFrom[s].end() && from->second <= key.step;
        }

    MedianTube out;
    // Pointers into map nodes stay valid, and kept[i] belongs to out.points[i].
    std::vector<const Cell*> kept;
    for (const auto& [key, cell] : cells) {
        std::vector<double> ia;
        std::vector<double> ua;
        std::vector<double> ug;
        std::vector<double> ug2;
        std::vector<double> ig2;
        int limited = 0;
        for (size_t s = 0; s < n; ++s) {
            if (const auto& m = cell.measured[s]) {
                ia.push_back(m->ia);
                ua.push_back(m->ua);
                ug.push_back(m->ug1);
                ug2.push_back(m->ug2);
                if (m->ig2)
                    ig2.push_back(*m->ig2);
            } else if (cell.limited[s]) {
                ++limited;
            }
        }
        const size_t count = ia.size() + size_t(limited);
        // The step needs at least two samples, measured or limited, and at least half of all
        // samples. With n = 5, a count of 3 passes (6 ≥ 5) but a count of 2 fails (4 < 5).
        if (count < 2 || 2 * count < n)
            continue;
        // The median's ranks, the limited samples above all the measured.
        if (count / 2 >= ia.size())
            continue;
        // Only the measured currents are sorted. The check above guarantees that the median's
        // ranks fall among them. For example, 3 measured and 2 limited give count 5 and rank 2 <
        // 3, so the step is kept. With 2 measured and 3 limited, rank 2 is not below 2, so the
        // step is skipped.
        std::sort(ia.begin(), ia.end());
        const double median
            = count % 2 == 1 ? ia[count / 2] : (ia[count / 2 - 1] + ia[count / 2]) / 2.0;
        FitPoint p;
        // The voltage medians are taken over the measured samples only; limited samples add
        // nothing to them.
        p.ua = medianOf(ua);
        p.ug1 = medianOf(ug);
        p.ug2 = medianOf(ug2);
        p.ia = median;
        // The screen median is kept only when every measured sample reported ig2.
        if (!ig2.empty() && ig2.size() == ia.size())
            p.ig2 = medianOf(ig2);
        // The curve is rebuilt from the key, so it is the rounded curve rather than any one
        // sample's value.
        p.curve = double(key.curve) / 1000.0;
        out.points.push_back(p);
        kept.push_back(&cell);
    }

    double largest = 0;
    for (const FitPoint& p : out.points)
        largest = std::max(largest, p.ia);
    std::vector<std::vector<double>> ratios(n);
    for (size_t i = 0; i < out.points.size(); ++i) {
        const FitPoint& p = out.points[i];
        // Points below regionShare of the largest median current are excluded, as are points whose
        // dissipation, ua·ia/1000 W, exceeds paMax. For example, 250 V at 40 mA is 10 W.
        if (p.ia < options.regionShare * largest || p.ia <= 0.0)
            continue;
        if (options.paMax > 0 && p.ua * p.ia / 1000.0 > options.paMax)
            continue;
        for (size_t s = 0; s < n; ++s)
            if (const auto& m = kept[i]->measured[s])
                ratios[s].push_back(m->ia / p.ia);
    }
    std::vector<double> each;
    std::vector<double> away;
    for (size_t s = 0; s < n; ++s) {
        SampleRatio r;
        r.name = samples[s].name;
        r.points = int(ratios[s].size());
        // A sample with no points in the region gets ratio 1. It is still kept out of each and
        // away because its points count is 0.
        r.ratio = ratios[s].empty() ? 1.0 : medianOf(ratios[s]);
        // With outlierRatio 1.6, a sample is an outlier above 1.6 or below 0.625.
        r.outlier = r.ratio > outlierRatio || r.ratio < 1.0 / outlierRatio;
        if (r.points > 0 && !r.outlier) {
            each.push_back(r.ratio);
            for (double x : ratios[s])
                away.push_back(std::fabs(x - 1.0));
        }
        out.samples.push_back(r);
    }
    out.spreadMedian = quantileOf(away, 0.5);
    out.spreadP90 = quantileOf(away, 0.9);
    // For example, sample ratios {0.9, 1.0, 1.2} give a 10th percentile at position 0.2, which is
    // 0.92, so low = -0.08.
    out.low = each.empty() ? 0.0 : quantileOf(each, 0.1) - 1.0;
    out.high = each.empty() ? 0.0 : quantileOf(each, 0.9) - 1.0;
    return out;
}

SpreadBand bandAroundModel(const MedianTube& median,
    const std::function<double(const FitPoint&)>& model, const MedianOptions& options)
{
    double largest = 0;
    for (const FitPoint& p : median.points)
        largest = std::max(largest, p.ia);
    std::vector<double> ratio;
    for (const FitPoint& p : median.points) {
        if (p.ia < options.regionShare * largest || p.ia <= 0.0)
            continue;
        if (options.paMax > 0 && p.ua * p.ia / 1000.0 > options.paMax)
            continue;
        const double m = model(p);
        // Model currents that are zero, negative or not finite are skipped. If none are left, the
        // offset is 1 and the band is the tube's own low and high, clamped around 0.
        if (m > 0 && std::isfinite(m))
            ratio.push_back(p.ia / m);
    }
    const double offset = ratio.empty() ? 1.0 : quantileOf(ratio, 0.5);
    // For example, low -0.1, high 0.15 and offset 1.05 give a band from -0.055 to 0.2075.
    return {std::min(0.0, (1.0 + median.low) * offset - 1.0),
        std::max(0.0, (1.0 + median.high) * offset - 1.0)};
}

namespace {

bool inRegion(const FitPoint& p, double floor, const MedianOptions& options)
{
    const double curve = curveOf(p);
    return curve <= options.highestCurve + 1e-9 && p.ia >= floor && p.ia > 0.0
        && (options.paMax <= 0 || p.ua * p.ia / 1000.0 <= options.paMax);
}

struct Errors {
    double median = 0;
    double p90 = 0;
};

std::vector<double> errorsOf(const std::vector<FitPoint>& points,
    const std::function<double(double, double)>& model, double shift)
{
    std::vector<double> e;
    e.reserve(points.size());
    for (const FitPoint& p : points)
        e.push_back(std::fabs(model(p.ua, p.ug1 + shift) / p.ia - 1.0));
    return e;
}

Errors errorsAt(const std::vector<FitPoint>& points,
    const std::function<double(double, double)>& model, double shift)
{
    const std::vector<double> e = errorsOf(points, model, shift);
    return {quantileOf(e, 0.5), quantileOf(e, 0.9)};
}

// The shift in [-reach, reach] with the least median error: a coarse grid,
// then a finer one around its best.
double bestShift(const std::vector<FitPoint>& points,
    const std::function<double(double, double)>& model, double reach)
{
    double best = 0;
    // Shift 0 is the starting incumbent, so any other shift must beat its median error strictly to
    // replace it.
    double bestError = errorsAt(points, model, 0).median;
    double from = -reach;
    double step = reach / 20.0;
    for (int round = 0; round < 2; ++round) {
        const double centre = best;
        for (int i = 0; i <= 40; ++i) {
            // Round 0 covers [-reach, reach] in 41 steps of reach/20. Round 1 uses steps ten times
            // finer within two coarse steps of the best. With reach 0.5, that is steps of 0.0025 V
            // within ±0.05 V, and this fine grid may reach past reach.
            const double s = round == 0 ? from + step * i : centre + step * (i - 20) / 10.0;
            const double e = errorsAt(points, model, s).median;
            if (e < bestError) {
                bestError = e;
                best = s;
            }
        }
    }
    return best;
}

} // namespace

std::vector<SampleCheck> checkSamples(const std::vector<TracerSample>& samples,
    const MedianTube& median, const std::function<double(double, double)>& model,
    const MedianOptions& options)
{
    double largest = 0;
    double lowest = 0;
    for (const FitPoint& p : median.points) {
        largest = std::max(largest, p.ia);
        // lowest starts at 0, so it ends as the most negative curve, or 0 if there is none below.
        lowest = std::min(lowest, curveOf(p));
    }
    // The floor comes from the median tube's largest current, the same for every sample.
    const double floor = options.regionShare * largest;
    // For example, a lowest curve at -20 V gives a reach of 2 V, and anything shallower keeps 0.5
    // V.
    const double reach = std::max(0.5, 0.1 * std::fabs(lowest));
    std::vector<std::vector<FitPoint>> region(samples.size());
    std::vector<SampleCheck> out(samples.size());
    std::vector<double> shifts;
    for (size_t s = 0; s < samples.size(); ++s) {
        for (const FitPoint& p : samples[s].points.points)
            if (inRegion(p, floor, options))
                region[s].push_back(p);
        SampleCheck& c = out[s];
        c.name = samples[s].name;
        c.points = int(region[s].size());
        // A sample with no points in the region keeps zeros and adds no shift to the spread.
        if (region[s].empty())
            continue;
        const Errors e = errorsAt(region[s], model, 0);
        c.median = e.median;
        c.p90 = e.p90;
        c.shift = bestShift(region[s], model, reach);
        shifts.push_back(c.shift);
    }
    const double low = quantileOf(shifts, 0.1);
    const double high = quantileOf(shifts, 0.9);
    for (size_t s = 0; s < samples.size(); ++s) {
        SampleCheck& c = out[s];
        if (region[s].empty())
            continue;
        // Best shifts are held within the 10th to 90th percentile of all samples' best shifts.
        // With a single sample, low and high both equal its own shift.
        c.shift = std::clamp(c.shift, low, high);
        c.shiftedErrors = errorsOf(region[s], model, c.shift);
        c.shiftedMedian = quantileOf(c.shiftedErrors, 0.5);
        c.shiftedP90 = quantileOf(c.shiftedErrors, 0.9);
    }
    return out;
}

std::function<double(double, double)> medianAsModel(
    const MedianTube& median, const std::function<double(double, double)>& model)
{
    // curve -> (ua, median / model) by ua
    std::map<long, std::vector<std::pair<double, double>>> byCurve;
    for (const FitPoint& p : median.points) {
        const double m = model(p.ua, p.ug1);
        // Only steps with a positive finite model current and a positive median current enter the
        // correction.
        if (m > 0 && std::isfinite(m) && p.ia > 0)
            byCurve[mv(curveOf(p))].emplace_back(p.ua, p.ia / m);
    }
    for (auto& [curve, line] : byCurve)
        std::sort(line.begin(), line.end());
    return [byCurve = std::move(byCurve), model](double ua, double ug1) {
        const double m = model(ua, ug1);
        if (byCurve.empty())
            return m;
        // The nearest curve is chosen by key. Step back when lower_bound ran past the end or the
        // lower neighbour is strictly closer; a tie goes to the higher curve. For example, with
        // keys -2000 and -1000, ug1 = -1.4 V gives distances 600 and 400, so -1000 is used.
        auto nearest = byCurve.lower_bound(mv(ug1));
        if (nearest == byCurve.end()
            || (nearest != byCurve.begin()
                && mv(ug1) - std::prev(nearest)->first < nearest->first - mv(ug1)))
            nearest = std::prev(nearest);
        const auto& line = nearest->second;
        if (ua <= line.front().first)
            return m * line.front().second;
        if (ua >= line.back().first)
            return m * line.back().second;
        // Ratios are positive, so a pair at exactly ua is found as hi. lo then lies strictly below
        // ua, which keeps the denominator below nonzero.
        const auto hi = std::lower_bound(line.begin(), line.end(), std::make_pair(ua, 0.0));
        const auto lo = std::prev(hi);
        const double t = (ua - lo->first) / (hi->first - lo->first);
        return m * (lo->second * (1 - t) + hi->second * t);
    };
}

PooledCheck pooledCheck(const std::vector<SampleCheck>& checks, const MedianTube& median)
{
    std::vector<double> all;
    for (size_t s = 0; s < checks.size(); ++s)
        if (s >= median.samples.size() || !median.samples[s].outlier)
            all.insert(all.end(), checks[s].shiftedErrors.begin(), checks[s].shiftedErrors.end());
    return {int(all.size()), quantileOf(all, 0.5), quantileOf(all, 0.9)};
}

namespace {

// The first root of f in [lo, hi]: a scan for the first change of sign
// between defined values (a sample's curve may stop short of hi), then
// bisection; nullopt where there is none.
std::optional<double> rootOf(const std::function<double(double)>& f, double lo, double hi)
{
    // The scan uses 400 equal intervals. Bisection keeps a on fa's sign side, and 50 halvings
    // shrink the bracket to about 2^-50 of one interval.
    constexpr int steps = 400;
    double a = lo;
    double fa = f(lo);
    for (int i = 1; i <= steps; ++i) {
        const double b = lo + (hi - lo) * i / steps;
        const double fb = f(b);
        if (std::isfinite(fa) && std::isfinite(fb) && (fa > 0) != (fb > 0)) {
            double c = b;
            for (int k = 0; k < 50; ++k) {
                const double mid = (a + c) / 2.0;
                const double fm = f(mid);
                if (!std::isfinite(fm))
                    return std::nullopt;
                if ((fm > 0) == (fa > 0)) {
                    a = mid;
                    fa = fm;
                } else {
                    c = mid;
                }
            }
            return (a + c) / 2.0;
        }
        // An interval touching a non-finite value is passed over, and the scan moves on, so gaps
        // in a curve do not stop it.
        a = b;
        fa = fb;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> secondHarmonicAt(const std::function<double(double, double)>& curve,
    double ua0, double ug0, double swing, double load, double uaTop)
{
    const double i0 = curve(ug0, ua0);
    if (!std::isfinite(i0) || i0 <= 0 || load <= 0)
        return std::nullopt;
    // This is the load line in mA, with load in Ω. For example, i0 = 40 mA and 5 kΩ give 20 mA at
    // ua0 + 100 V.
    const auto line = [&](double ua) { return i0 - (ua - ua0) / load * 1000.0; };
    // The higher grid voltage carries more current, so it meets the line below ua0.
    const auto top = rootOf([&](double ua) { return curve(ug0 + swing, ua) - line(ua); }, 0.0, ua0);
    // The line reaches 0 mA at ua0 + i0·load/1000, capped at uaTop. For example, 250 V, 40 mA and
    // 5 kΩ give 450 V.
    const double lineEnd = std::min(uaTop, ua0 + i0 * load / 1000.0);
    const auto bottom
        = rootOf([&](double ua) { return curve(ug0 - swing, ua) - line(ua); }, ua0, lineEnd);
    if (!top || !bottom)
        return std::nullopt;
    const double imax = line(*top);
    const double imin = line(*bottom);
    // For example, Imax 70, Imin 12 and I0 40 give 2/116, about 1.72 %.
    return 100.0 * (imax + imin - 2.0 * i0) / (2.0 * (imax - imin));
}

std::optional<SampleCurvePoint> sampleCurveAt(const TracerPoints& sample, double curve, double ua)
{
    const FitPoint* below = nullptr;
    const FitPoint* above = nullptr;
    for (const FitPoint& p : sample.points) {
        // The curve is matched within 1e-6 against the rounded curveOf, so a file without set
        // voltages is matched to 0.1 V.
        if (std::fabs(curveOf(p) - curve) > 1e-6)
            continue;
        if (p.ua <= ua && (!below || p.ua > below->ua))
            below = &p;
        if (p.ua >= ua && (!above || p.ua < above->ua))
            above = &p;
    }
    if (!below || !above)
        return std::nullopt;
    // When ua hits a point exactly, below and above are the same point, and that point is
    // returned.
    if (above->ua - below->ua < 1e-9)
        return SampleCurvePoint {below->ia, below->ug1};
    const double t = (ua - below->ua) / (above->ua - below->ua);
    return SampleCurvePoint {
        below->ia + t * (above->ia - below->ia), below->ug1 + t * (above->ug1 - below->ug1)};
}
