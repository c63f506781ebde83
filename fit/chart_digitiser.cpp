// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/chart_digitiser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/translate.h"

namespace {

std::string number(double v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

std::string axisName(Axis axis)
{
    return axis == Axis::Ua ? lang::translate("ChartDigitiser", "Ua (ось X)")
                            : lang::translate("ChartDigitiser", "Ia (ось Y)");
}

double along(Axis axis, PixelPoint p)
{
    return axis == Axis::Ua ? p.x : p.y;
}

std::optional<std::string> pointsTooClose(Axis axis, PixelPoint a, PixelPoint b)
{
    if (std::abs(along(axis, a) - along(axis, b)) < kAxisMinPixels)
        return lang::format(
            lang::translate("ChartDigitiser",
                "Точки оси %1 совпадают по этой оси: поставьте вторую точку дальше от первой, "
                "лучше у другого конца шкалы."),
            {axisName(axis)});
    return std::nullopt;
}

std::optional<std::string> valuesEqual(Axis axis, double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return lang::format(
            lang::translate("ChartDigitiser", "Значение на оси %1 не число."), {axisName(axis)});
    if (a == b)
        return lang::format(lang::translate("ChartDigitiser",
                                "Обе точки оси %1 имеют значение %2: у двух точек шкалы значения "
                                "должны различаться."),
            {axisName(axis), number(a)});
    return std::nullopt;
}

} // namespace

std::variant<AxisMap, std::string> axisMap(const AxisMarks& marks, Axis axis)
{
    if (!marks.at[0] || !marks.at[1])
        return lang::format(
            lang::translate("ChartDigitiser",
                "Ось %1 не откалибрована: отметьте на ней две точки и введите их значения."),
            {axisName(axis)});
    if (!marks.value[0] || !marks.value[1])
        return lang::format(
            lang::translate("ChartDigitiser", "Введите значения обеих точек оси %1."),
            {axisName(axis)});
    if (auto why = pointsTooClose(axis, *marks.at[0], *marks.at[1]))
        return *why;
    if (auto why = valuesEqual(axis, *marks.value[0], *marks.value[1]))
        return *why;
    const double p0 = along(axis, *marks.at[0]);
    const double p1 = along(axis, *marks.at[1]);
    return AxisMap {p0, *marks.value[0], (*marks.value[1] - *marks.value[0]) / (p1 - p0)};
}

std::optional<std::string> refusedPoint(const AxisMarks& marks, Axis axis, int which, PixelPoint at)
{
    const auto& other = marks.at[1 - which];
    return other ? pointsTooClose(axis, *other, at) : std::nullopt;
}

std::optional<std::string> refusedValue(const AxisMarks& marks, Axis axis, int which, double value)
{
    const auto& other = marks.value[1 - which];
    if (!std::isfinite(value))
        return valuesEqual(axis, value, 0.0);
    return other ? valuesEqual(axis, *other, value) : std::nullopt;
}

void ChartDocument::remember()
{
    undo_.push_back(state_);
}

void ChartDocument::change(const ChartState& next)
{
    if (next == state_)
        return;
    remember();
    state_ = next;
}

void ChartDocument::reset(const ChartState& state)
{
    state_ = state;
    undo_.clear();
}

bool ChartDocument::undo()
{
    if (undo_.empty())
        return false;
    state_ = undo_.back();
    undo_.pop_back();
    return true;
}

void ChartDocument::setAxisPoint(Axis axis, int which, PixelPoint at)
{
    remember();
    (axis == Axis::Ua ? state_.ua : state_.ia).at[size_t(which)] = at;
}

void ChartDocument::setAxisValue(Axis axis, int which, double value)
{
    auto& v = (axis == Axis::Ua ? state_.ua : state_.ia).value[size_t(which)];
    if (v == value)
        return;
    remember();
    v = value;
}

void ChartDocument::addCurve(double ug1, bool screen)
{
    remember();
    state_.curves.push_back({ug1, {}, screen});
    state_.current = int(state_.curves.size()) - 1;
}

void ChartDocument::removeCurve(int index)
{
    if (index < 0 || index >= int(state_.curves.size()))
        return;
    remember();
    state_.curves.erase(state_.curves.begin() + index);
    if (state_.current >= int(state_.curves.size()) || state_.current > index)
        --state_.current;
    if (state_.current < 0 && !state_.curves.empty())
        state_.current = 0;
}

void ChartDocument::setCurrent(int index)
{
    // Choosing a curve is no change to undo.
    if (index >= 0 && index < int(state_.curves.size()))
        state_.current = index;
}

void ChartDocument::setCurveUg1(int index, double ug1)
{
    if (index < 0 || index >= int(state_.curves.size()) || state_.curves[size_t(index)].ug1 == ug1)
        return;
    remember();
    state_.curves[size_t(index)].ug1 = ug1;
}

void ChartDocument::setCurveScreen(int index, bool screen)
{
    if (index < 0 || index >= int(state_.curves.size())
        || state_.curves[size_t(index)].screen == screen)
        return;
    remember();
    state_.curves[size_t(index)].screen = screen;
}

int ChartDocument::addPoint(PixelPoint at)
{
    if (state_.current < 0 || state_.current >= int(state_.curves.size()))
        return -1;
    remember();
    auto& pts = state_.curves[size_t(state_.current)].points;
    const auto where = std::upper_bound(
        pts.begin(), pts.end(), at, [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
    const auto index = where - pts.begin();
    pts.insert(where, at);
    return int(index);
}

void ChartDocument::addPoints(const std::vector<PixelPoint>& at)
{
    if (state_.current < 0 || state_.current >= int(state_.curves.size()) || at.empty())
        return;
    remember();
    auto& pts = state_.curves[size_t(state_.current)].points;
    pts.insert(pts.end(), at.begin(), at.end());
    std::stable_sort(pts.begin(), pts.end(), [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
}

void ChartDocument::removePoint(int curve, int index)
{
    if (curve < 0 || curve >= int(state_.curves.size()))
        return;
    auto& pts = state_.curves[size_t(curve)].points;
    if (index < 0 || index >= int(pts.size()))
        return;
    remember();
    pts.erase(pts.begin() + index);
}

void ChartDocument::beginMove()
{
    remember();
}

void ChartDocument::movePoint(int curve, int index, PixelPoint at)
{
    if (curve < 0 || curve >= int(state_.curves.size()))
        return;
    auto& pts = state_.curves[size_t(curve)].points;
    if (index >= 0 && index < int(pts.size()))
        pts[size_t(index)] = at;
}

std::optional<std::pair<int, int>> pointNear(const ChartState& state, PixelPoint at, double reach)
{
    std::optional<std::pair<int, int>> best;
    double bestDistance = reach;
    for (size_t c = 0; c < state.curves.size(); ++c) {
        const auto& pts = state.curves[c].points;
        for (size_t i = 0; i < pts.size(); ++i) {
            const double d = std::hypot(pts[i].x - at.x, pts[i].y - at.y);
            // The current curve's points win a tie: they are the ones being worked on.
            if (d < bestDistance || (d == bestDistance && int(c) == state.current)) {
                bestDistance = d;
                best = std::pair {int(c), int(i)};
            }
        }
    }
    return best;
}

int leastPointsPerCurve()
{
    return 3;
}

int leastPoints(FitModel model)
{
    // One more than the model has parameters.
    return model == FitModel::Triode ? 6 : 10;
}

namespace {

std::string curveName(const ChartCurve& c)
{
    return c.screen
        ? lang::format(
            lang::translate("ChartDigitiser", "Кривая Iэ при Ug1 = %1 V"), {number(c.ug1)})
        : lang::format(lang::translate("ChartDigitiser", "Кривая Ug1 = %1 V"), {number(c.ug1)});
}

// A curve's values through the axes, in its own order; or what is wrong
// with it (too few points, a positive grid, a point below the scale's zero).
std::variant<std::vector<ChartValue>, std::string> curveValues(
    const ChartCurve& c, const AxisMap& x, const AxisMap& y)
{
    const std::string name = curveName(c);
    if (int(c.points.size()) < leastPointsPerCurve())
        return lang::format(
            lang::translate("ChartDigitiser", "%1: %2 точ. — отметьте на ней хотя бы %3 точки."),
            {name, std::to_string(c.points.size()), std::to_string(leastPointsPerCurve())});
    if (!std::isfinite(c.ug1) || c.ug1 > 0.0)
        return lang::format(lang::translate("ChartDigitiser",
                                "%1: напряжение первой сетки должно быть не больше нуля."),
            {name});
    std::vector<ChartValue> values;
    for (const PixelPoint& p : c.points) {
        const ChartValue v {x.value(p.x), y.value(p.y)};
        if (v.ua < 0.0 || v.ia < 0.0)
            return lang::format(c.screen
                    ? lang::translate("ChartDigitiser",
                        "%1: точка Ua %2 V, Iэ %3 mA ниже нуля шкалы. Проверьте калибровку "
                        "осей или удалите точку.")
                    : lang::translate("ChartDigitiser",
                        "%1: точка Ua %2 V, Ia %3 mA ниже нуля шкалы. Проверьте "
                        "калибровку осей или удалите точку."),
                {name, number(v.ua), number(v.ia)});
        values.push_back(v);
    }
    return values;
}

// The current of a curve (values in order of Ua) at ua, straight between
// its neighbours; none outside the curve.
std::optional<double> currentAt(const std::vector<ChartValue>& curve, double ua)
{
    if (curve.empty() || !(ua >= curve.front().ua && ua <= curve.back().ua))
        return std::nullopt;
    const auto hi = std::lower_bound(
        curve.begin(), curve.end(), ua, [](const ChartValue& v, double u) { return v.ua < u; });
    if (hi->ua == ua)
        return hi->ia;
    const auto lo = hi - 1;
    return lo->ia + (hi->ia - lo->ia) * (ua - lo->ua) / (hi->ua - lo->ua);
}

struct ScreenCurve {
    const ChartCurve* curve = nullptr;
    std::vector<ChartValue> values; // in order of Ua
    bool anode = false; // an Ia curve with points has its Ug1
    bool used = false; // it gave an Ia point its Ig2
};

} // namespace

std::variant<FitInput, std::string> fitInputOf(const ChartState& state)
{
    const auto ua = axisMap(state.ua, Axis::Ua);
    if (auto* why = std::get_if<std::string>(&ua))
        return *why;
    const auto ia = axisMap(state.ia, Axis::Ia);
    if (auto* why = std::get_if<std::string>(&ia))
        return *why;
    const AxisMap& x = std::get<AxisMap>(ua);
    const AxisMap& y = std::get<AxisMap>(ia);
    const bool pentode = state.model == FitModel::Pentode;
    if (pentode && !(state.ug2 > 0.0 && std::isfinite(state.ug2)))
        return lang::translate(
            "ChartDigitiser", "Введите напряжение второй сетки Ug2 семейства (больше нуля).");

    // The Ig2 curves first: the Ia points take their values.
    std::vector<ScreenCurve> screens;
    for (const ChartCurve& c : state.curves) {
        if (!c.screen || c.points.empty())
            continue;
        if (!takesScreenCurves(state.model))
            return lang::format(lang::translate("ChartDigitiser",
                                    "%1: ток экранной сетки снимается только с семейства "
                                    "пентода. Выберите «Пентод, тетрод» или удалите кривую."),
                {curveName(c)});
        auto values = curveValues(c, x, y);
        if (auto* why = std::get_if<std::string>(&values))
            return *why;
        for (const ScreenCurve& other : screens)
            if (other.curve->ug1 == c.ug1)
                return lang::format(lang::translate("ChartDigitiser",
                                        "%1: таких кривых две. Оставьте одну, удалив другую."),
                    {curveName(c)});
        ScreenCurve sc {&c, std::move(std::get<std::vector<ChartValue>>(values))};
        std::stable_sort(sc.values.begin(), sc.values.end(),
            [](const ChartValue& a, const ChartValue& b) { return a.ua < b.ua; });
        screens.push_back(std::move(sc));
    }

    FitInput in;
    in.model = state.model;
    for (const ChartCurve& c : state.curves) {
        if (c.screen || c.points.empty())
            continue;
        const auto values = curveValues(c, x, y);
        if (auto* why = std::get_if<std::string>(&values))
            return *why;
        ScreenCurve* screen = nullptr;
        for (ScreenCurve& sc : screens)
            if (sc.curve->ug1 == c.ug1)
                screen = &sc;
        if (screen)
            screen->anode = true;
        for (const ChartValue& v : std::get<std::vector<ChartValue>>(values)) {
            FitPoint f;
            f.ua = v.ua;
            f.ia = v.ia;
            f.ug1 = c.ug1;
            f.ug2 = pentode ? state.ug2 : 0.0;
            if (screen) {
                f.ig2 = currentAt(screen->values, v.ua);
                screen->used = screen->used || f.ig2.has_value();
            }
            in.points.push_back(f);
        }
    }
    for (const ScreenCurve& sc : screens) {
        if (!sc.anode)
            return lang::format(lang::translate("ChartDigitiser",
                                    "%1: нет кривой Ia с тем же Ug1. Ток экранной сетки берётся "
                                    "в точках кривой анодного тока: отметьте её или удалите "
                                    "кривую Iэ."),
                {curveName(*sc.curve)});
        if (!sc.used)
            return lang::format(lang::translate("ChartDigitiser",
                                    "%1 лежит от %2 до %3 V по Ua, а точки кривой Ia с тем же "
                                    "Ug1 — вне этого отрезка. Отметьте кривые на общем участке."),
                {curveName(*sc.curve), number(sc.values.front().ua), number(sc.values.back().ua)});
    }
    if (in.points.empty())
        return lang::translate("ChartDigitiser",
            "Нет ни одной кривой с точками: добавьте кривую, введите её Ug1 и отметьте точки "
            "вдоль неё.");
    if (int(in.points.size()) < leastPoints(state.model))
        return lang::format(lang::translate("ChartDigitiser",
                                "Для этой модели нужно хотя бы %1 точек, отмечено %2."),
            {std::to_string(leastPoints(state.model)), std::to_string(in.points.size())});
    return in;
}

namespace {

// A run of dark rows in one column: its centre, darkness-weighted, its
// ink and its length.
struct Run {
    double centre = 0;
    double mass = 0;
    int length = 0;
};

// The dark runs of column x that reach rows lo to hi; a run crossing either
// edge is followed beyond it, so a steep line is measured whole.
std::vector<Run> darkRuns(const GreyImage& image, int x, int lo, int hi)
{
    std::vector<Run> runs;
    const auto dark = [&](int y) { return image.at(x, y) < kLineDarkness; };
    int y = std::max(lo, 0);
    hi = std::min(hi, image.height - 1);
    while (y <= hi) {
        if (!dark(y)) {
            ++y;
            continue;
        }
        int a = y;
        while (a > 0 && dark(a - 1))
            --a;
        int b = y;
        while (b + 1 < image.height && dark(b + 1))
            ++b;
        // An antialiased edge holds part of the line too: one row either side.
        const int from = std::max(a - 1, 0);
        const int to = std::min(b + 1, image.height - 1);
        double sum = 0;
        Run run;
        for (int r = from; r <= to; ++r) {
            const double w = 255.0 - image.at(x, r);
            sum += w * (r + 0.5);
            run.mass += w;
        }
        run.centre = run.mass > 0.0 ? sum / run.mass : (a + b + 1) / 2.0;
        run.length = b - a + 1;
        runs.push_back(run);
        y = b + 1;
    }
    return runs;
}

struct Found {
    PixelPoint at;
    double mass = 0;
    int length = 0; // of its run in the column
};

// The line meant by a click at height y in column x. A run longer than a
// few reaches is a vertical grid line the column lies on, not a curve. Of
// the rest, the heavy ones are curves, drawn bolder than a chart's grid:
// the nearest of those.
std::optional<Found> lineIn(const GreyImage& image, int x, double y, int reach)
{
    if (x < 0 || x >= image.width || !image.pixels)
        return std::nullopt;
    const int row = int(std::floor(y));
    std::vector<Run> runs;
    double heaviest = 0;
    for (const Run& r : darkRuns(image, x, row - reach, row + reach))
        if (std::abs(r.centre - y) <= reach + 0.5 && r.length <= 3 * reach) {
            runs.push_back(r);
            heaviest = std::max(heaviest, r.mass);
        }
    std::optional<Found> best;
    for (const Run& r : runs)
        if (r.mass >= 0.6 * heaviest
            && (!best || std::abs(r.centre - y) < std::abs(best->at.y - y)))
            best = Found {{x + 0.5, r.centre}, r.mass, r.length};
    return best;
}

// The line near a click: in its column, or the nearest column beside it
// when that one is on a vertical grid line. A trace looks ahead only, in
// its direction (+1 right, -1 left).
std::optional<Found> lineNear(const GreyImage& image, PixelPoint click, int reach, int ahead = 0)
{
    const int x = int(std::floor(click.x));
    for (int dx : {0, -1, 1, -2, 2})
        if (dx * ahead >= 0)
            if (const auto found = lineIn(image, x + dx, click.y, reach))
                return found;
    return std::nullopt;
}

// The points after start one way (dir +1 right, -1 left), at most most.
std::vector<PixelPoint> traceWay(const GreyImage& image, const Found& start, int dir, int step,
    int reach, int most, const std::optional<PixelRect>& within)
{
    std::vector<PixelPoint> out;
    std::vector<double> masses {start.mass};
    // A much lighter line than the curve's usual weight is the grid where
    // the curve has a gap or bends away; the median leaves out a crossing's
    // spike.
    const auto usual = [&] {
        std::vector<double> recent(
            masses.end() - std::min<std::ptrdiff_t>(8, std::ssize(masses)), masses.end());
        std::nth_element(recent.begin(), recent.begin() + std::ssize(recent) / 2, recent.end());
        return recent[recent.size() / 2];
    };
    std::vector<int> lengths;
    std::vector<PixelPoint> clean;
    const auto usualLength = [&] {
        std::vector<int> recent(
            lengths.end() - std::min<std::ptrdiff_t>(8, std::ssize(lengths)), lengths.end());
        if (recent.empty())
            return 1 << 20;
        std::nth_element(recent.begin(), recent.begin() + std::ssize(recent) / 2, recent.end());
        return recent[recent.size() / 2];
    };
    std::optional<Found> found = start;
    while (found) {
        // A steep stretch leaves reach within a step: shorter steps there,
        // down to the next column, where the line goes on as far as its run
        // in this one reaches.
        // Looked for where the line's own slope leads: where a curve crosses
        // a grid line of about its weight at a shallow angle, the nearest
        // line to a level look is as often the grid's. The slope is taken
        // between the last two points that sat on the line alone: where
        // the two run into one dark band, its centre lies between them.
        // On a steep stretch the run is long for the slope's sake, not a
        // crossing's: the last two points give the slope there.
        bool steep = false;
        if (!out.empty()) {
            const PixelPoint& before = out.size() < 2 ? start.at : out[out.size() - 2];
            steep = std::abs(found->at.y - before.y) > std::abs(found->at.x - before.x);
        }
        if (clean.empty() || steep || 2 * found->length <= 3 * usualLength())
            clean.push_back(found->at);
        lengths.push_back(found->length);
        // Rows per pixel along the trace's direction.
        double slope = 0.0;
        if (clean.size() >= 2) {
            const PixelPoint& a = clean[clean.size() - 2];
            const PixelPoint& b = clean.back();
            if ((b.x - a.x) * dir > 0)
                slope = (b.y - a.y) / ((b.x - a.x) * dir);
        }
        const double ahead = (found->at.x - clean.back().x) * dir;
        const double level = clean.back().y + slope * ahead;
        std::optional<Found> next;
        // Past the frame is a curve's label or the next chart, not the
        // curve: a shorter step still inside gives the curve's last point.
        bool atFrame = false;
        for (int s = step; s >= 1 && !next; s /= 2) {
            const int r = s == 1 ? std::max(reach, found->length + 2) : reach;
            next = lineNear(image, {found->at.x + dir * s, level + slope * s}, r, dir);
            if (next && ((next->at.x - found->at.x) * dir <= 0 || next->mass < 0.5 * usual()))
                next.reset();
            if (next && within && !within->contains(next->at)) {
                next.reset();
                atFrame = true;
            }
        }
        if (!next || int(out.size()) >= most)
            break;
        out.push_back(next->at);
        masses.push_back(next->mass);
        if (atFrame)
            break;
        found = next;
    }
    return out;
}

// Whether a straight line runs along index i across most of lo..hi of the
// other direction: a frame or grid line, not a label's stroke.
bool longLine(const GreyImage& image, bool vertical, int i, int lo, int hi)
{
    int dark = 0;
    for (int k = lo; k <= hi; ++k)
        dark += (vertical ? image.at(i, k) : image.at(k, i)) < kLineDarkness;
    return 4 * dark >= 3 * (hi - lo + 1);
}

// The inner edge of the outermost long line beyond the axis point at mark,
// going dir; lines farther than gap from the last one (or the point) are
// another drawing's. The point itself without any.
double frameEdge(
    const GreyImage& image, bool vertical, double mark, int dir, int gap, int lo, int hi)
{
    const int n = vertical ? image.width : image.height;
    // A point clicked on the frame's tick may sit a pixel or two past it.
    int i = std::clamp(int(std::floor(mark)) - 3 * dir, 0, n - 1);
    int last = int(std::floor(mark));
    std::optional<int> inner;
    bool inLine = false;
    for (; i >= 0 && i < n && (i - last) * dir <= gap; i += dir) {
        const bool on = longLine(image, vertical, i, lo, hi);
        if (on && !inLine)
            inner = i;
        if (on)
            last = i;
        inLine = on;
    }
    if (!inner)
        return mark;
    return dir > 0 ? *inner : *inner + 1;
}

} // namespace

PixelPoint snapToLine(const GreyImage& image, PixelPoint click, int reach)
{
    const auto found = lineNear(image, click, reach);
    return found ? found->at : click;
}

std::optional<PixelRect> chartFrame(const GreyImage& image, const ChartState& state)
{
    if (!image.pixels || image.width < 1 || image.height < 1
        || !std::holds_alternative<AxisMap>(axisMap(state.ua, Axis::Ua))
        || !std::holds_alternative<AxisMap>(axisMap(state.ia, Axis::Ia)))
        return std::nullopt;
    const auto [x0, x1] = std::minmax(state.ua.at[0]->x, state.ua.at[1]->x);
    const auto [y0, y1] = std::minmax(state.ia.at[0]->y, state.ia.at[1]->y);
    // Lines are measured across the other axis's calibrated span.
    const auto span = [](double a, double b, int n) {
        return std::pair {
            std::clamp(int(std::floor(a)), 0, n - 1), std::clamp(int(std::floor(b)), 0, n - 1)};
    };
    const auto [rowLo, rowHi] = span(y0, y1, image.height);
    const auto [colLo, colHi] = span(x0, x1, image.width);
    // A chart's grid is far denser than an eighth of its scale; a wider gap
    // leads off the chart.
    const int xGap = std::max(4, int((x1 - x0) / 8));
    const int yGap = std::max(4, int((y1 - y0) / 8));
    return PixelRect {frameEdge(image, true, x0, -1, xGap, rowLo, rowHi),
        frameEdge(image, false, y0, -1, yGap, colLo, colHi),
        frameEdge(image, true, x1, 1, xGap, rowLo, rowHi),
        frameEdge(image, false, y1, 1, yGap, colLo, colHi)};
}

std::vector<PixelPoint> traceLine(const GreyImage& image, PixelPoint from, int step, int reach,
    int most, const std::optional<PixelRect>& within)
{
    const auto start = lineNear(image, from, reach);
    if (!start || most < 1 || (within && !within->contains(start->at)))
        return {};
    // Leftward first: a curve's steep start near Ua = 0 lies left of a
    // click on its flat part.
    std::vector<PixelPoint> out = traceWay(image, *start, -1, step, reach, (most - 1) / 2, within);
    std::reverse(out.begin(), out.end());
    out.push_back(start->at);
    const auto right = traceWay(image, *start, 1, step, reach, most - int(out.size()), within);
    out.insert(out.end(), right.begin(), right.end());
    return out;
}

std::variant<std::vector<PixelPoint>, TraceRefusal> traceFrom(const GreyImage& image,
    PixelPoint from, int step, int reach, int most, const std::optional<PixelRect>& within,
    const std::vector<PixelPoint>& already)
{
    if (within && !within->contains(from))
        return TraceRefusal::OutsideFrame;
    std::vector<PixelPoint> traced = traceLine(image, from, step, reach, most, within);
    if (traced.empty())
        return TraceRefusal::NoLine;
    // A point the curve has is not taken twice, the one traced from first.
    const double near = std::max(2.0, step / 3.0);
    std::erase_if(traced, [&](PixelPoint p) {
        return std::any_of(already.begin(), already.end(),
            [&](PixelPoint a) { return std::hypot(a.x - p.x, a.y - p.y) < near; });
    });
    return traced;
}
