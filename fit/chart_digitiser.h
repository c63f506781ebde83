// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/tube_fit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Curves read off a data sheet's chart: the axes calibrated by two clicked
// points each, the curves as clicked points in the image's pixels, and the
// fit's input made of them. Pixels are the image's own (x right, y down), so
// zoom and pan never touch what is kept.

struct PixelPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// A linear axis: value = value0 + (pixel - pixel0) * scale.
struct AxisMap {
    double pixel0 = 0;
    double value0 = 0;
    double scale = 1;

    double value(double pixel) const { return value0 + (pixel - pixel0) * scale; }
    double pixel(double value) const { return pixel0 + (value - value0) / scale; }
};

// Clicked points closer than this along their axis are taken as one point:
// a scale from them would magnify a pixel's slip into the whole chart.
inline constexpr double kAxisMinPixels = 5.0;

enum class Axis { Ua, Ia };

// Two clicked points of an axis and the values typed for them. The Ua axis
// reads the points' x, the Ia axis their y.
struct AxisMarks {
    std::array<std::optional<PixelPoint>, 2> at;
    std::array<std::optional<double>, 2> value;
    bool operator==(const AxisMarks&) const = default;
};

// The axis's mapping, or why there is none (a point or value missing, the
// values equal, the points one over the other along the axis).
std::variant<AxisMap, std::string> axisMap(const AxisMarks& marks, Axis axis);
// The reason a second point at that place, or a second value, is refused;
// nullopt when it may be taken (the other one not yet set counts as fine).
std::optional<std::string> refusedPoint(
    const AxisMarks& marks, Axis axis, int which, PixelPoint at);
std::optional<std::string> refusedValue(const AxisMarks& marks, Axis axis, int which, double value);

// An anode-current curve, or a pentode's screen-current (Ig2) curve: data
// sheets draw Ig2 on the same current axis, so both read through it.
struct ChartCurve {
    double ug1 = 0;
    std::vector<PixelPoint> points;
    bool screen = false;
    bool operator==(const ChartCurve&) const = default;
};

// Only a pentode family's Ig2 is read off: a triode has no screen, and in
// triode connection the screen current is part of the Ia curves' current.
inline bool takesScreenCurves(FitModel model)
{
    return model == FitModel::Pentode;
}

struct ChartState {
    FitModel model = FitModel::Pentode;
    double ug2 = 250; // the family's screen voltage, a pentode's only
    AxisMarks ua;
    AxisMarks ia;
    std::vector<ChartCurve> curves;
    int current = -1; // the curve clicks go to
    bool operator==(const ChartState&) const = default;
};

// The state with its undo history: every change is one step back.
class ChartDocument {
public:
    const ChartState& state() const { return state_; }
    bool canUndo() const { return !undo_.empty(); }

    // Sets the whole state as one change (an edit made elsewhere).
    void change(const ChartState& next);
    // A new state with no history (a file reloaded).
    void reset(const ChartState& state);
    bool undo();

    void setAxisPoint(Axis axis, int which, PixelPoint at);
    void setAxisValue(Axis axis, int which, double value);
    // A new curve at that grid voltage, made current; screen for an Ig2 one.
    void addCurve(double ug1, bool screen = false);
    void removeCurve(int index);
    void setCurrent(int index);
    void setCurveUg1(int index, double ug1);
    // An Ia curve made an Ig2 one or back, its points kept.
    void setCurveScreen(int index, bool screen);
    // Adds a point to the current curve, kept in order of x; returns its
    // index, -1 when there is no current curve.
    int addPoint(PixelPoint at);
    // Adds points to the current curve, in order of x, as one change.
    void addPoints(const std::vector<PixelPoint>& at);
    void removePoint(int curve, int index);
    // A drag: begin once (one undo step), then move as often as the mouse.
    void beginMove();
    void movePoint(int curve, int index, PixelPoint at);

private:
    void remember();
    ChartState state_;
    std::vector<ChartState> undo_;
};

// The nearest point (of any curve) within reach pixels of at, as
// (curve, index); nullopt when none is that close.
std::optional<std::pair<int, int>> pointNear(const ChartState& state, PixelPoint at, double reach);

// Values of a point through both axes: (Ua V, Ia mA).
struct ChartValue {
    double ua = 0;
    double ia = 0;
};

// The least points a curve needs, and a whole family, for a model.
int leastPointsPerCurve();
int leastPoints(FitModel model);

// The fit's input made of the clicked points, or one message saying what
// stops it (an axis not calibrated, no curve, too few points, a negative
// current or voltage, an Ig2 curve with no Ia curve at its Ug1 or outside
// its points, or on a family that is no pentode's). An Ia point gets the
// Ig2 of the curve at its Ug1, straight between that curve's points, where
// the curve spans its Ua; a point outside the span has none.
std::variant<FitInput, std::string> fitInputOf(const ChartState& state);

// A grey raster (0 black .. 255 white), row by row.
struct GreyImage {
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
    int stride = 0; // bytes from one row to the next

    int at(int x, int y) const { return pixels[y * stride + x]; }
};

// Darker than this (0..255) is a drawn line; a chart's grid is lighter.
inline constexpr int kLineDarkness = 150;

// The centre of the dark line nearest the click in its column, within
// reach pixels above or below: where the user meant on a drawn curve. The
// click as it is where no line is that near.
PixelPoint snapToLine(const GreyImage& image, PixelPoint click, int reach);

// The chart's plotting area in the image's pixels: inside when left < x <
// right and top < y < bottom.
struct PixelRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool contains(PixelPoint p) const
    {
        return p.x > left && p.x < right && p.y > top && p.y < bottom;
    }
};

// The frame the calibrated axes sit in: from the outermost axis points on
// each side on to the outermost long straight line there (the frame, or
// the last grid line) that continues the chart's lines without a wide gap;
// the axis point itself where the chart draws none. A curve's label beyond
// the frame is outside. nullopt while an axis is not calibrated.
std::optional<PixelRect> chartFrame(const GreyImage& image, const ChartState& state);

// Follows the dark line from a point both ways, one point every step
// pixels, while each next column has the line within reach of the last;
// each way stops at the image's edge or the frame's, a gap (or a much
// lighter grid line there), or after most points in all. Left to right.
std::vector<PixelPoint> traceLine(const GreyImage& image, PixelPoint from, int step, int reach,
    int most, const std::optional<PixelRect>& within = std::nullopt);

// Why a trace from a point gives nothing.
enum class TraceRefusal {
    NoLine, // no dark line under the point
    OutsideFrame, // the point is outside the chart's frame
};
// The points a trace from that point adds to a curve that has those
// points already: the traced ones not within a few pixels of one of them.
std::variant<std::vector<PixelPoint>, TraceRefusal> traceFrom(const GreyImage& image,
    PixelPoint from, int step, int reach, int most, const std::optional<PixelRect>& within,
    const std::vector<PixelPoint>& already);
