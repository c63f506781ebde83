// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/tube_fit.h"

#include <unsupported/Eigen/LevenbergMarquardt>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "core/translate.h"

namespace {

constexpr int maxParameters = 9;
using Values = std::array<double, maxParameters>;

// A parameter's physical range. Positive ones are searched on a log scale;
// a logistic map onto [lo, hi] leaves the solver unconstrained.
struct Range {
    double lo;
    double hi;
    bool logScale;
};

// Koren's triode: mu, ex, kg1, kp, kvb, and the richer form's vct, kvb1.
constexpr std::array<Range, 7> triodeRanges {{
    {1.0, 150.0, true}, // mu: power triodes 2-10, small-signal ones up to 100
    {1.0, 2.0, false}, // ex: Child's law 1.5; real tubes 1.2-1.6
    {10.0, 1e5, true}, // kg1: sets the current's scale
    {1.0, 2000.0, true}, // kp: the cut-off knee
    {1.0, 1e5, true}, // kvb: V^2, the curvature at low anode voltage
    {-10.0, 10.0, false}, // vct: V, the contact potential
    {0.01, 2000.0, true}, // kvb1: V, the knee's linear term
}};
constexpr int korenCount = 5;

// Reefman's pentode: mu, ex, kg1, kg2, kp, kvb, a, alphaS, beta.
constexpr std::array<Range, 9> pentodeRanges {{
    {1.0, 150.0, true}, // mu g2-g1
    {1.0, 2.0, false}, // ex
    {10.0, 1e5, true}, // kg1: anode share of the space current
    {10.0, 1e6, true}, // kg2: screen share
    {1.0, 2000.0, true}, // kp
    {1.0, 1e5, true}, // kvb
    {1e-8, 0.1, true}, // a: the plateau's slope, 1/V
    {0.01, 20.0, true}, // alphaS: extra screen share below the knee
    {1e-3, 10.0, true}, // beta: 1/V, how fast that share fades with Ua
}};

// The default starts: a power triode and an EL84-like pentode.
constexpr TriodeParameters defaultTriode {8.0, 1.4, 1000.0, 60.0, 300.0};
constexpr ReefmanPentode defaultPentode {
    19.5, 1.35, 205.77, 2244.1, 100.0, 100.0, 0.0002, 4.0, 0.1};

// Weights beside the anode's: the screen current matters for the screen's
// dissipation but varies more from tube to tube.
constexpr double screenWeight = 0.5;
// A weak pull of each parameter towards the given start, in the solver's
// coordinates: what the data do not determine stays where the start put it,
// and the solver's normal equations stay regular.
constexpr double priorWeight = 1e-4;

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

double toPhysical(const Range& r, double x)
{
    const double s = logistic(x);
    if (r.logScale)
        return std::exp(std::log(r.lo) + (std::log(r.hi) - std::log(r.lo)) * s);
    return r.lo + (r.hi - r.lo) * s;
}

double toSolver(const Range& r, double p)
{
    double s = r.logScale ? (std::log(p) - std::log(r.lo)) / (std::log(r.hi) - std::log(r.lo))
                          : (p - r.lo) / (r.hi - r.lo);
    // Off the range's very ends, where the logistic map is so flat that the
    // solver would see no slope and stay.
    s = std::clamp(s, 0.02, 0.98);
    return std::log(s / (1.0 - s));
}

Values triodeValues(const TriodeParameters& p)
{
    return {p.mu, p.ex, p.kg1, p.kp, p.kvb, p.vct, p.kvb1};
}
TriodeParameters triodeOf(const Values& v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}
Values pentodeValues(const ReefmanPentode& p)
{
    return {p.mu, p.ex, p.kg1, p.kg2, p.kp, p.kvb, p.a, p.alphaS, p.beta};
}
ReefmanPentode pentodeOf(const Values& v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

// One model with one set of parameters.
struct Model {
    FitModel kind;
    Values v;

    // Load current and screen current, mA; a pentode's point may be taken in
    // triode connection.
    std::pair<double, double> currents(
        double ua, double ug1, double ug2, bool triodeConnected = false) const
    {
        switch (kind == FitModel::Pentode && triodeConnected ? FitModel::TriodeConnectedPentode
                                                             : kind) {
        case FitModel::Triode:
            return {triodeAnodeCurrent(triodeOf(v), ua, ug1), 0.0};
        case FitModel::TriodeConnectedPentode: {
            const ReefmanPentode p = pentodeOf(v);
            return {
                reefmanAnodeCurrent(p, ua, ua, ug1) + reefmanScreenCurrent(p, ua, ua, ug1), 0.0};
        }
        case FitModel::Pentode: {
            const ReefmanPentode p = pentodeOf(v);
            return {reefmanAnodeCurrent(p, ua, ug2, ug1), reefmanScreenCurrent(p, ua, ug2, ug1)};
        }
        }
        return {0.0, 0.0};
    }

    // S in mA/V, Ri in Ohm, mu: the triode's S Ri, or in pentode connection
    // the screen's mu g2-g1 on the cathode current.
    double figure(const FitFigure& f) const
    {
        const double h = 0.01;
        const auto load = [&](double ua, double ug1) {
            return currents(ua, ug1, f.ug2, f.triodeConnected).first;
        };
        const double s = (load(f.ua, f.ug1 + h) - load(f.ua, f.ug1 - h)) / (2.0 * h);
        const double dua
            = (load(f.ua + 10.0 * h, f.ug1) - load(f.ua - 10.0 * h, f.ug1)) / (20.0 * h);
        const double ri = dua > 0.0 ? 1000.0 / dua : std::numeric_limits<double>::infinity();
        switch (f.kind) {
        case FigureKind::Slope:
            return s;
        case FigureKind::InternalResistance:
            return ri;
        case FigureKind::Amplification:
            break;
        }
        if (kind != FitModel::Pentode || f.triodeConnected)
            return s * ri / 1000.0;
        const auto cathode = [&](double ug1, double ug2) {
            const auto [ia, ig2] = currents(f.ua, ug1, ug2);
            return ia + ig2;
        };
        const double dk1 = cathode(f.ug1 + h, f.ug2) - cathode(f.ug1 - h, f.ug2);
        const double dk2 = cathode(f.ug1, f.ug2 + h) - cathode(f.ug1, f.ug2 - h);
        return dk2 > 0.0 ? dk1 / dk2 : std::numeric_limits<double>::infinity();
    }
};

int parameterCount(FitModel m)
{
    return m == FitModel::Triode ? 7 : 9;
}

const Range& rangeOf(FitModel m, int i)
{
    return m == FitModel::Triode ? triodeRanges[static_cast<size_t>(i)]
                                 : pentodeRanges[static_cast<size_t>(i)];
}

// A screen taking more than the anode is no data sheet's typical point.
constexpr double kMostScreenRatio = 1.0;

bool screenFitted(const FitInput& in, const FitPoint& p)
{
    return in.model == FitModel::Pentode && !p.triodeConnected && p.ig2;
}

// The curve a point belongs to, by its nominal grid voltage or its own.
double curveOf(const FitPoint& p)
{
    return p.curve.value_or(p.ug1);
}

bool sameCurve(FitModel model, const FitPoint& a, const FitPoint& b)
{
    if (model != FitModel::Pentode)
        return curveOf(a) == curveOf(b);
    return curveOf(a) == curveOf(b) && a.triodeConnected == b.triodeConnected
        && (a.triodeConnected || a.ug2 == b.ug2);
}

// The designer's region: above cut-off and within the dissipation limit.
struct Region {
    double floor = 0; // mA
    double paMax = 0; // W, 0 for none

    bool contains(const FitPoint& p) const
    {
        return p.ia >= floor && (!(paMax > 0.0) || p.ua * p.ia / 1000.0 <= paMax);
    }
};

Region regionOf(const FitInput& in)
{
    double iaMax = 0.0;
    for (const FitPoint& p : in.points)
        iaMax = std::max(iaMax, p.ia);
    const double share = in.regionShare >= 0.0 && in.regionShare < 1.0 ? in.regionShare : 0.05;
    return {share * iaMax, in.paMax > 0.0 ? in.paMax : 0.0};
}

// The parameters the solver moves: all but the fixed ones, in model order.
std::vector<int> freeParameters(const FitInput& in)
{
    std::vector<int> free;
    for (int i = 0; i < parameterCount(in.model); ++i)
        if (std::find(in.fixed.begin(), in.fixed.end(), i) == in.fixed.end()
            && (in.model != FitModel::Triode || i < korenCount
                || in.triodeEquation == TriodeEquation::Richer))
            free.push_back(i);
    return free;
}

// A measured point's error as the solver sees it: itself while it is
// within the scatter of a good fit, growing only as its square root beyond
// (soft L1), so that a few stray points (a trace run onto a label, a
// tracer's glitch) cannot bend every curve; the report names them instead.
constexpr double robustScale = 0.1;

double robust(double e)
{
    const double q = e / robustScale;
    return std::copysign(robustScale * std::sqrt(2.0 * (std::sqrt(1.0 + q * q) - 1.0)), e);
}

// The residuals, weighted: (model - measured) / max(measured, floor) for
// every current, (model - given) / given for every figure, and the pull
// towards the start.
struct Problem : Eigen::DenseFunctor<double> {
    const FitInput& in;
    std::vector<int> free;
    Values base; // the fixed parameters' values
    double iaFloor;
    double ig2Floor;
    Eigen::VectorXd anchor;
    // Plain squares far from the data, where every point is a stray one and
    // soft L1 would only slow the way in; soft L1 for the last stretch.
    bool robustErrors = false;
    // Points left out as strays, by index; empty for none.
    std::vector<char> strayed;

    double error(double e) const { return robustErrors ? robust(e) : e; }

    Problem(const FitInput& input, std::vector<int> free_, const Values& base_, int values,
        double iaFloor_, double ig2Floor_, Eigen::VectorXd anchor_)
        : DenseFunctor(static_cast<int>(free_.size()), values)
        , in(input)
        , free(std::move(free_))
        , base(base_)
        , iaFloor(iaFloor_)
        , ig2Floor(ig2Floor_)
        , anchor(std::move(anchor_))
    {
    }

    Model modelAt(const Eigen::VectorXd& x) const
    {
        Model m {in.model, base};
        for (int i = 0; i < x.size(); ++i) {
            const int at = free[static_cast<size_t>(i)];
            m.v[static_cast<size_t>(at)] = toPhysical(rangeOf(in.model, at), x[i]);
        }
        return m;
    }

    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& r) const
    {
        // A negative answer stops the solver (UserAsked).
        if (in.cancel && in.cancel->load(std::memory_order_relaxed))
            return -1;
        const Model m = modelAt(x);
        Eigen::Index k = 0;
        size_t index = 0;
        for (const FitPoint& p : in.points) {
            const auto [ia, ig2] = m.currents(p.ua, p.ug1, p.ug2, p.triodeConnected);
            const double w = index < strayed.size() && strayed[index] ? 0.0 : std::sqrt(p.weight);
            ++index;
            r[k++] = w * error((ia - p.ia) / std::max(p.ia, iaFloor));
            if (screenFitted(in, p))
                r[k++] = w * screenWeight * error((ig2 - *p.ig2) / std::max(*p.ig2, ig2Floor));
        }
        for (const FitFigure& f : in.figures) {
            const double value = m.figure(f);
            // An infinite Ri or mu (a flat curve) counts as a large miss.
            const double miss = std::isfinite(value) ? (value - f.value) / f.value : 10.0;
            r[k++] = std::sqrt(f.weight) * miss;
        }
        for (int i = 0; i < x.size(); ++i)
            r[k++] = std::sqrt(priorWeight) * (x[i] - anchor[i]);
        return 0;
    }

    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jac) const
    {
        Eigen::VectorXd base(values());
        Eigen::VectorXd moved(values());
        if ((*this)(x, base) < 0)
            return -1;
        Eigen::VectorXd y = x;
        for (int i = 0; i < x.size(); ++i) {
            const double h = 1e-6 * std::max(1.0, std::fabs(x[i]));
            y[i] = x[i] + h;
            (*this)(y, moved);
            jac.col(i) = (moved - base) / h;
            y[i] = x[i];
        }
        return static_cast<int>(x.size());
    }
};

// With a point whatever the locale: printf's %g took the comma of the
// locale a Qt program sets.
std::string volts(double v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6).ptr;
    return std::string(text, end);
}

std::string pointLabel(
    FitModel model, double ua, double ug1, double ug2, bool triodeConnected = false)
{
    if (model == FitModel::Pentode && triodeConnected)
        return lang::format(lang::translate("TubeFit", "Ua %1 В, Ug1 %2 В, триодное включение"),
            {volts(ua), volts(ug1)});
    if (model == FitModel::Pentode)
        return lang::format(lang::translate("TubeFit", "Ua %1 В, Ug1 %2 В, Ug2 %3 В"),
            {volts(ua), volts(ug1), volts(ug2)});
    return lang::format(lang::translate("TubeFit", "Ua %1 В, Ug1 %2 В"), {volts(ua), volts(ug1)});
}

ErrorSpread spread(std::vector<double> errors)
{
    ErrorSpread s;
    s.count = static_cast<int>(errors.size());
    if (errors.empty())
        return s;
    for (double& e : errors)
        e = std::fabs(e);
    std::sort(errors.begin(), errors.end());
    // Linear interpolation between order statistics.
    const auto quantile = [&](double q) {
        const double at = q * static_cast<double>(errors.size() - 1);
        const size_t i = static_cast<size_t>(at);
        const double frac = at - static_cast<double>(i);
        return i + 1 < errors.size() ? errors[i] * (1.0 - frac) + errors[i + 1] * frac : errors[i];
    };
    s.median = quantile(0.5);
    s.p90 = quantile(0.9);
    return s;
}

// A point counts as not followed when its error is over 10 % and over six
// times the median of the region's: the first keeps a good fit from naming
// its ordinary scatter, the second a noisy one. The median, not a high
// percentile: a run of strays may be a tenth of the region.
constexpr double missedFloor = 0.10;
constexpr double missedSpread = 6.0;

// A curve counts as not followed from some Ua upward when the median of its
// errors there is over 8 % and over twice the region's median, over at
// least three points and a quarter of the curve's.
constexpr double curveMissedFloor = 0.08;
constexpr double curveMissedSpread = 2.0;

double signedMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

FitReport makeReport(const FitInput& in, const Model& m, double iaFloor, double ig2Floor)
{
    struct Errors {
        double ia;
        std::optional<double> ig2;
    };
    const Region region = regionOf(in);
    std::vector<Errors> errors;
    std::vector<char> inRegion;
    for (const FitPoint& p : in.points) {
        const auto [ia, ig2] = m.currents(p.ua, p.ug1, p.ug2, p.triodeConnected);
        Errors e {(ia - p.ia) / std::max(p.ia, iaFloor), std::nullopt};
        if (screenFitted(in, p))
            e.ig2 = (ig2 - *p.ig2) / std::max(*p.ig2, ig2Floor);
        errors.push_back(e);
        inRegion.push_back(region.contains(p) ? 1 : 0);
    }
    FitReport report;
    report.region.all = static_cast<int>(in.points.size());
    report.region.floor = region.floor;
    report.region.paMax = region.paMax;
    std::vector<double> allIa;
    std::vector<double> allIg2;
    for (size_t i = 0; i < in.points.size(); ++i) {
        if (!inRegion[i])
            continue;
        ++report.region.points;
        allIa.push_back(errors[i].ia);
        if (errors[i].ig2)
            allIg2.push_back(*errors[i].ig2);
    }
    report.ia = spread(allIa);
    report.ig2 = spread(allIg2);

    const double curveLimit = std::max(curveMissedFloor, curveMissedSpread * report.ia.median);
    std::vector<bool> done(in.points.size(), false);
    for (size_t i = 0; i < in.points.size(); ++i) {
        if (done[i])
            continue;
        std::vector<double> curveIa;
        std::vector<double> curveIg2;
        std::vector<std::pair<double, double>> along; // Ua, error of the region's points
        for (size_t j = i; j < in.points.size(); ++j) {
            if (done[j] || !sameCurve(in.model, in.points[i], in.points[j]))
                continue;
            done[j] = true;
            if (!inRegion[j])
                continue;
            curveIa.push_back(errors[j].ia);
            if (errors[j].ig2)
                curveIg2.push_back(*errors[j].ig2);
            along.emplace_back(in.points[j].ua, errors[j].ia);
        }
        const FitPoint& first = in.points[i];
        const bool triode = in.model == FitModel::Pentode && first.triodeConnected;
        const double ug2 = in.model == FitModel::Pentode && !triode ? first.ug2 : 0.0;
        CurveReport curve {curveOf(first), ug2, spread(curveIa), spread(curveIg2), triode};
        // The longest stretch up to the curve's end that the model misses.
        std::sort(along.begin(), along.end());
        const size_t least = std::max<size_t>(3, (along.size() + 3) / 4);
        for (size_t k = 0; k + least <= along.size(); ++k) {
            std::vector<double> stretch;
            for (size_t j = k; j < along.size(); ++j)
                stretch.push_back(along[j].second);
            const double median = signedMedian(stretch);
            if (std::fabs(median) > curveLimit) {
                curve.missedFrom = along[k].first;
                curve.missedError = median;
                break;
            }
        }
        report.curves.push_back(curve);
    }
    const double iaLimit = std::max(missedFloor, missedSpread * report.ia.median);
    const double ig2Limit = std::max(missedFloor, missedSpread * report.ig2.median);
    for (size_t i = 0; i < in.points.size(); ++i) {
        const FitPoint& p = in.points[i];
        const double ig2 = errors[i].ig2.value_or(0.0);
        if (inRegion[i] && (std::fabs(errors[i].ia) > iaLimit || std::fabs(ig2) > ig2Limit))
            report.missed.push_back({p.ua, p.ug1, in.model == FitModel::Pentode ? p.ug2 : 0.0,
                errors[i].ia, ig2, pointLabel(in.model, p.ua, p.ug1, p.ug2, p.triodeConnected)});
    }
    return report;
}

// Of the top curve (Ug1 = 0 V sets the largest current), and of a curve
// that would lose most of its points in the region, only wild points stray
// (a trace run onto a label): a curve the model cannot follow is reported,
// not dropped.
void keepCurves(
    const FitInput& in, const std::vector<double>& errors, double limit, std::vector<char>& strayed)
{
    const double wild = std::max(0.5, 2.0 * limit);
    const Region region = regionOf(in);
    double top = -std::numeric_limits<double>::infinity();
    for (const FitPoint& p : in.points)
        top = std::max(top, curveOf(p));
    std::vector<bool> done(in.points.size(), false);
    for (size_t i = 0; i < in.points.size(); ++i) {
        if (done[i])
            continue;
        std::vector<size_t> members;
        size_t inside = 0;
        size_t lost = 0;
        for (size_t j = i; j < in.points.size(); ++j) {
            if (done[j] || !sameCurve(in.model, in.points[i], in.points[j]))
                continue;
            done[j] = true;
            if (!region.contains(in.points[j]))
                continue;
            members.push_back(j);
            ++inside;
            lost += strayed[j] ? 1 : 0;
        }
        const bool onTop = curveOf(in.points[i]) == top;
        if (onTop || 2 * lost > inside)
            for (const size_t j : members)
                strayed[j] = errors[j] > wild ? 1 : 0;
    }
}

std::optional<std::string> inputFault(const FitInput& in)
{
    if (in.points.empty())
        return lang::translate("TubeFit", "Нет точек для подбора модели.");
    for (const int i : in.fixed)
        if (i < 0 || i >= parameterCount(in.model))
            return lang::format(
                lang::translate("TubeFit", "Закреплён параметр, которого у модели нет (%1)."),
                {std::to_string(i)});
    // Every measured current and figure is one equation.
    const int n = static_cast<int>(freeParameters(in).size());
    size_t values = in.figures.size();
    for (const FitPoint& p : in.points)
        values += screenFitted(in, p) ? 2 : 1;
    if (static_cast<int>(values) < n)
        return lang::format(lang::translate("TubeFit", "Точек меньше, чем параметров модели (%1)."),
            {std::to_string(n)});
    for (const FitPoint& p : in.points) {
        const std::string at = pointLabel(in.model, p.ua, p.ug1, p.ug2);
        if (!std::isfinite(p.ua) || !std::isfinite(p.ug1) || !std::isfinite(p.ug2)
            || !std::isfinite(p.ia) || (p.ig2 && !std::isfinite(*p.ig2)))
            return lang::format(
                lang::translate("TubeFit", "Точка %1: ток или напряжение не число."), {at});
        if (p.ia < 0.0 || (p.ig2 && *p.ig2 < 0.0))
            return lang::format(lang::translate("TubeFit", "Точка %1: отрицательный ток."), {at});
        if (p.curve && !std::isfinite(*p.curve))
            return lang::format(
                lang::translate("TubeFit", "Точка %1: ток или напряжение не число."), {at});
        if (!(p.weight >= 0.0) || !std::isfinite(p.weight))
            return lang::format(
                lang::translate("TubeFit", "Точка %1: вес должен быть неотрицательным."), {at});
    }
    if (std::none_of(
            in.points.begin(), in.points.end(), [](const FitPoint& p) { return p.ia > 0.0; }))
        return lang::translate("TubeFit", "Все токи равны нулю: модели не к чему подстроиться.");
    if (in.screenRatio && (!(*in.screenRatio > 0.0) || !(*in.screenRatio <= kMostScreenRatio)))
        return lang::translate(
            "TubeFit", "Отношение Iэ/Ia должно быть больше нуля и не больше единицы.");
    for (const FitFigure& f : in.figures) {
        if (!std::isfinite(f.ua) || !std::isfinite(f.ug1) || !std::isfinite(f.ug2))
            return lang::translate(
                "TubeFit", "Напряжения малосигнального параметра должны быть числами.");
        if (!(f.value > 0.0) || !std::isfinite(f.value) || !(f.weight >= 0.0)
            || !std::isfinite(f.weight))
            return lang::format(
                lang::translate("TubeFit",
                    "Малосигнальный параметр в точке %1 должен быть положительным числом."),
                {pointLabel(in.model, f.ua, f.ug1, f.ug2)});
    }
    return std::nullopt;
}

// The starts besides the given one: the amplification factor and the knee
// are where one start falls into a poor minimum, so they are spread by
// fixed factors; the current's scale follows mu (Ia ~ (Ua/mu + Ug)^ex / kg1).
Values scaled(FitModel model, Values v, double muFactor, double kpFactor)
{
    const size_t kp = model == FitModel::Triode ? 3 : 4;
    v[0] *= muFactor;
    v[2] /= std::pow(muFactor, v[1]);
    v[kp] *= kpFactor;
    return v;
}

// A start whose currents are off by a large factor from the data sends the
// solver into a poor basin (a curve family far from the start's own, or a
// few stray points): the current's scale (KG1, and KG2 with it) is set so
// that the start carries the largest measured current, where it is free.
Values matchedScale(const FitInput& in, Values v, const std::vector<int>& free)
{
    if (std::find(free.begin(), free.end(), 2) == free.end())
        return v;
    const FitPoint* top = nullptr;
    for (const FitPoint& p : in.points)
        if (!top || p.ia > top->ia)
            top = &p;
    if (!top || !(top->ia > 0.0))
        return v;
    const double modelled
        = Model {in.model, v}.currents(top->ua, top->ug1, top->ug2, top->triodeConnected).first;
    if (!(modelled > 0.0) || !std::isfinite(modelled))
        return v;
    const double factor = modelled / top->ia;
    v[2] *= factor;
    if (in.model != FitModel::Triode && std::find(free.begin(), free.end(), 3) != free.end())
        v[3] *= factor;
    return v;
}

bool converged(Eigen::LevenbergMarquardtSpace::Status s)
{
    using namespace Eigen::LevenbergMarquardtSpace;
    return s == RelativeReductionTooSmall || s == RelativeErrorTooSmall
        || s == RelativeErrorAndReductionTooSmall || s == CosinusTooSmall || s == FtolTooSmall
        || s == XtolTooSmall || s == GtolTooSmall;
}

} // namespace

std::optional<std::string> fitInputFault(const FitInput& in)
{
    return inputFault(in);
}

std::string fitPointLabel(FitModel model, double ua, double ug1, double ug2)
{
    return pointLabel(model, ua, ug1, ug2);
}

namespace {

// The solver's points: every curve with more than pointsPerCurve points
// thinned evenly along Ua (its ends kept), each kept point weighted for
// those it stands for, so that every curve counts as much as before.
FitInput thinned(const FitInput& full)
{
    const size_t cap = full.pointsPerCurve > 1 ? size_t(full.pointsPerCurve) : 0;
    if (cap == 0 || full.points.size() <= cap)
        return full;
    // Keyed as sameCurve groups them.
    std::map<std::tuple<double, bool, double>, std::vector<size_t>> curves;
    for (size_t i = 0; i < full.points.size(); ++i) {
        const FitPoint& p = full.points[i];
        const bool pentode = full.model == FitModel::Pentode;
        const bool connected = pentode && p.triodeConnected;
        curves[{curveOf(p), connected, pentode && !connected ? p.ug2 : 0.0}].push_back(i);
    }
    std::vector<char> keep(full.points.size(), 0);
    FitInput in = full;
    for (auto& [key, at] : curves) {
        if (at.size() <= cap) {
            for (const size_t i : at)
                keep[i] = 1;
            continue;
        }
        std::stable_sort(at.begin(), at.end(),
            [&](size_t a, size_t b) { return full.points[a].ua < full.points[b].ua; });
        const double share = double(at.size()) / double(cap);
        for (size_t j = 0; j < cap; ++j) {
            const size_t i = at[(j * (at.size() - 1) + (cap - 1) / 2) / (cap - 1)];
            keep[i] = 1;
            in.points[i].weight *= share;
        }
    }
    std::vector<FitPoint> points;
    for (size_t i = 0; i < in.points.size(); ++i)
        if (keep[i])
            points.push_back(in.points[i]);
    in.points = std::move(points);
    return in;
}

bool askedToStop(const FitInput& in)
{
    return in.cancel && in.cancel->load(std::memory_order_relaxed);
}

FitFailure stoppedFit()
{
    return FitFailure {lang::translate("TubeFit", "Подбор модели прерван."), true};
}

FitResult fitOnce(const FitInput& full)
{
    if (const auto fault = inputFault(full))
        return FitFailure {*fault};
    const FitInput in = thinned(full);
    const auto cancelled = [&] { return askedToStop(in); };
    const auto stopped = stoppedFit;

    double iaMax = 0.0;
    double ig2Max = 0.0;
    for (const FitPoint& p : full.points) {
        iaMax = std::max(iaMax, p.ia);
        if (screenFitted(full, p))
            ig2Max = std::max(ig2Max, *p.ig2);
    }
    int values = 0;
    for (const FitPoint& p : in.points)
        values += screenFitted(in, p) ? 2 : 1;
    if (!(iaMax > 0.0))
        return FitFailure {
            lang::translate("TubeFit", "Все токи равны нулю: модели не к чему подстроиться.")};
    const double iaFloor = in.currentFloor > 0.0 ? in.currentFloor : std::min(10.0, 0.1 * iaMax);
    const double ig2Floor = std::max(std::min(iaFloor, 0.1 * ig2Max), 1e-6);
    const std::vector<int> free = freeParameters(in);
    const int n = static_cast<int>(free.size());
    values += static_cast<int>(in.figures.size()) + n;

    const Values given = in.model == FitModel::Triode
        ? triodeValues(in.triodeStart.value_or(defaultTriode))
        : pentodeValues(in.pentodeStart.value_or(defaultPentode));
    const auto solverPoint = [&](const Values& v) {
        Eigen::VectorXd x(n);
        for (int i = 0; i < n; ++i) {
            const int at = free[static_cast<size_t>(i)];
            x[i] = toSolver(rangeOf(in.model, at), v[static_cast<size_t>(at)]);
        }
        return x;
    };
    Problem problem(in, free, given, values, iaFloor, ig2Floor, solverPoint(given));

    const std::array<std::pair<double, double>, 4> spreads {
        {{1.0, 1.0}, {0.4, 1.0}, {2.5, 1.0}, {1.0, 0.2}}};
    // Every start gets a short run, as given and with its current's scale
    // matched to the data; the best few go on to convergence, because the
    // best after a short run is not always the one that converges best.
    const int shortRun = 8 * (n + 1);
    TubeFit fit;
    fit.model = in.model;
    std::vector<std::pair<double, Eigen::VectorXd>> candidates;
    for (const auto& [mu, kp] : spreads) {
        const Values start = scaled(in.model, given, mu, kp);
        for (const bool matched : {false, true}) {
            Eigen::VectorXd x = solverPoint(matched ? matchedScale(in, start, free) : start);
            Eigen::LevenbergMarquardt<Problem> lm(problem);
            lm.setMaxfev(shortRun);
            lm.minimize(x);
            // A solver stopped at its first step has counted nothing.
            if (cancelled())
                return stopped();
            fit.iterations += static_cast<int>(lm.iterations());
            ++fit.starts;
            const double cost = 0.5 * lm.fvec().squaredNorm();
            if (std::isfinite(cost))
                candidates.emplace_back(cost, x);
        }
    }
    if (cancelled())
        return stopped();
    if (candidates.empty())
        return FitFailure {lang::translate("TubeFit",
            "Модель не удалось подстроить: ни одно начальное приближение не дало конечных "
            "токов.")};
    std::sort(candidates.begin(), candidates.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    // Soft L1 from x to its end; the cost, or NaN when it did not settle.
    const auto settle = [&](Eigen::VectorXd& x) {
        problem.robustErrors = true;
        Eigen::LevenbergMarquardt<Problem> lm(problem);
        lm.setMaxfev(100 * (n + 1));
        const auto status = lm.minimize(x);
        if (cancelled())
            return std::numeric_limits<double>::quiet_NaN();
        fit.iterations += static_cast<int>(lm.iterations());
        double cost = 0.5 * lm.fvec().squaredNorm();
        bool settled = converged(status);
        if (status == Eigen::LevenbergMarquardtSpace::TooManyFunctionEvaluation) {
            // Creeping along a flat valley (stray points pulling against the
            // family): settled when a further stretch gains nothing that
            // shows in the currents.
            Eigen::LevenbergMarquardt<Problem> more(problem);
            more.setMaxfev(20 * (n + 1));
            more.minimize(x);
            if (cancelled())
                return std::numeric_limits<double>::quiet_NaN();
            fit.iterations += static_cast<int>(more.iterations());
            const double after = 0.5 * more.fvec().squaredNorm();
            settled = std::isfinite(after) && after > cost * (1.0 - 1e-3);
            cost = after;
        }
        return settled && std::isfinite(cost) ? cost : std::numeric_limits<double>::quiet_NaN();
    };
    constexpr size_t finals = 2;
    Eigen::VectorXd best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < std::min(finals, candidates.size()); ++i) {
        Eigen::VectorXd x = candidates[i].second;
        // Plain squares into the basin, then soft L1 from there: straight
        // from a start, soft L1 can settle where a part of the family is
        // given up as stray.
        problem.robustErrors = false;
        Eigen::LevenbergMarquardt<Problem> plain(problem);
        plain.setMaxfev(100 * (n + 1));
        plain.minimize(x);
        if (cancelled())
            return stopped();
        fit.iterations += static_cast<int>(plain.iterations());
        const double cost = settle(x);
        if (cancelled())
            return stopped();
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    // Soft L1 still feels a run of stray points (a trace gone on onto a
    // label) enough to bend the family: points far outside the scatter of
    // the rest are left out and the fit settled again, at most twice, and
    // never more than a fifth of them; the report still names them.
    for (int round = 0; round < 2 && std::isfinite(bestCost); ++round) {
        const Model m = problem.modelAt(best);
        std::vector<double> errors;
        for (const FitPoint& p : in.points)
            errors.push_back(
                std::fabs((m.currents(p.ua, p.ug1, p.ug2, p.triodeConnected).first - p.ia)
                    / std::max(p.ia, iaFloor)));
        std::vector<double> sorted = errors;
        std::nth_element(
            sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
        const double limit = std::max(2.0 * robustScale, 6.0 * sorted[sorted.size() / 2]);
        std::vector<char> strayed(errors.size());
        size_t count = 0;
        for (size_t i = 0; i < errors.size(); ++i)
            strayed[i] = errors[i] > limit ? 1 : 0;
        keepCurves(in, errors, limit, strayed);
        for (const char s : strayed)
            count += s ? 1 : 0;
        if (strayed == problem.strayed || count == 0 || 5 * count > errors.size())
            break;
        const std::vector<char> before = problem.strayed;
        problem.strayed = strayed;
        Eigen::VectorXd x = best;
        const double cost = settle(x);
        if (cancelled())
            return stopped();
        if (!std::isfinite(cost)) {
            problem.strayed = before;
            break;
        }
        best = x;
        bestCost = cost;
    }
    if (!std::isfinite(bestCost))
        return FitFailure {
            lang::format(lang::translate("TubeFit", "Подбор модели не сошёлся за %1 шагов."),
                {std::to_string(fit.iterations)})};
    fit.cost = bestCost;
    const Model model = problem.modelAt(best);
    if (in.model == FitModel::Triode)
        fit.triode = triodeOf(model.v);
    else
        fit.pentode = pentodeOf(model.v);
    fit.report = makeReport(full, model, iaFloor, ig2Floor);
    if (in.points.size() < full.points.size())
        fit.report.region.fitted = int(in.points.size());
    fit.report.screenFitted = std::any_of(full.points.begin(), full.points.end(),
        [&](const FitPoint& p) { return screenFitted(full, p); });
    if (in.model == FitModel::Pentode)
        fit.report.screenRatio = in.screenRatio;
    return fit;
}

int missedCurves(const FitReport& r)
{
    int n = 0;
    for (const CurveReport& c : r.curves)
        n += c.missedFrom ? 1 : 0;
    return n;
}

} // namespace

FitResult fitTube(const FitInput& in)
{
    if (in.model != FitModel::Triode || in.triodeEquation != TriodeEquation::Auto)
        return fitOnce(in);
    FitInput koren = in;
    koren.triodeEquation = TriodeEquation::Koren;
    FitResult first = fitOnce(koren);
    auto* k = std::get_if<TubeFit>(&first);
    if (askedToStop(in))
        return stoppedFit();
    // Koren's triode is kept where it follows the region well.
    constexpr double wellFollowed = 0.03;
    if (!k
        || (missedCurves(k->report) == 0 && k->report.missed.empty()
            && k->report.ia.p90 <= wellFollowed))
        return first;
    // Koren's triode misses a curve, or a tenth of the region by more than
    // a few percent: the richer form, from Koren's set, is taken where it
    // follows the region clearly better.
    FitInput richer = in;
    richer.triodeEquation = TriodeEquation::Richer;
    richer.triodeStart = k->triode;
    FitResult second = fitOnce(richer);
    k->richerTried = true;
    auto* r = std::get_if<TubeFit>(&second);
    if (const auto* f = std::get_if<FitFailure>(&second); f && f->cancelled)
        return second;
    if (!r)
        return first;
    r->richerTried = true;
    r->iterations += k->iterations;
    r->starts += k->starts;
    const bool better = r->report.ia.p90 < 0.85 * k->report.ia.p90
        || (missedCurves(r->report) < missedCurves(k->report)
            && r->report.ia.p90 <= 1.05 * k->report.ia.p90);
    k->report.richerTried = true;
    r->report.richerTried = true;
    r->report.richerTaken = true;
    if (better)
        return second;
    k->iterations = r->iterations;
    k->starts = r->starts;
    return first;
}

bool fitKnowsScreenCurrent(const FitInput& input)
{
    if (input.model != FitModel::Pentode || input.screenRatio)
        return true;
    return std::any_of(input.points.begin(), input.points.end(),
        [&](const FitPoint& p) { return screenFitted(input, p); });
}

std::optional<ReefmanPentode> withScreenRatio(
    const ReefmanPentode& p, double ua, double ug2, double ug1, double ratio)
{
    const double ia = reefmanAnodeCurrent(p, ua, ug2, ug1);
    const double ig2 = reefmanScreenCurrent(p, ua, ug2, ug1);
    if (!(ia > 0.0) || !(ig2 > 0.0) || !(ratio > 0.0) || !std::isfinite(ratio))
        return std::nullopt;
    const double scale = ratio * ia / ig2;
    ReefmanPentode q = p;
    q.kg2 = p.kg2 / scale;
    const double inverseKg1 = 1.0 / p.kg1 - 1.0 / p.kg2 + 1.0 / q.kg2;
    if (!(inverseKg1 > 0.0) || !std::isfinite(q.kg2))
        return std::nullopt;
    q.kg1 = 1.0 / inverseKg1;
    q.a = p.a * q.kg1 / p.kg1;
    return q;
}

namespace {

Model modelOf(const TubeFit& fit)
{
    return {fit.model, fit.triode ? triodeValues(*fit.triode) : pentodeValues(*fit.pentode)};
}

} // namespace

double fittedCurrent(const TubeFit& fit, double ua, double ug1, double ug2)
{
    return modelOf(fit).currents(ua, ug1, ug2).first;
}

double fittedScreenCurrent(const TubeFit& fit, double ua, double ug1, double ug2)
{
    return modelOf(fit).currents(ua, ug1, ug2).second;
}

double fittedFigure(const TubeFit& fit, const FitFigure& figure)
{
    return modelOf(fit).figure(figure);
}

const char* fitModelName(FitModel model)
{
    switch (model) {
    case FitModel::Triode:
        return "triode";
    case FitModel::Pentode:
        return "pentode";
    case FitModel::TriodeConnectedPentode:
        return "triode-connected-pentode";
    }
    return "pentode";
}

std::optional<FitModel> fitModelNamed(std::string_view name)
{
    for (const FitModel m : {FitModel::Triode, FitModel::Pentode, FitModel::TriodeConnectedPentode})
        if (name == fitModelName(m))
            return m;
    return std::nullopt;
}
