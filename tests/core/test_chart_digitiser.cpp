// SPDX-License-Identifier: GPL-3.0-or-later
// The chart digitiser's rules without a window: axis calibration and its
// refusals, the points' undo and moves, the fit's input and its refusals,
// and following a drawn line.
#include "fit/chart_digitiser.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace {

// An axis along x from pixel 100 (0 V) to 500 (400 V); along y from pixel
// 400 (0 mA) up to 100 (150 mA).
ChartState calibrated()
{
    ChartState s;
    s.ua.at = {PixelPoint {100, 420}, PixelPoint {500, 420}};
    s.ua.value = {0.0, 400.0};
    s.ia.at = {PixelPoint {80, 400}, PixelPoint {80, 100}};
    s.ia.value = {0.0, 150.0};
    return s;
}

ChartCurve curve(double ug1, std::initializer_list<PixelPoint> pts)
{
    return {ug1, pts};
}

ChartCurve screenCurve(double ug1, std::initializer_list<PixelPoint> pts)
{
    return {ug1, pts, true};
}

// A data sheet's chart in small: a frame from x 40 to 240 and y 20 to 170,
// thin dark grid lines every 20 pixels inside, a 3-pixel curve that goes
// on past the frame to its label, a dark block at x 262..285.
struct FramedChart {
    static constexpr int w = 300;
    static constexpr int h = 200;
    std::function<double(double)> curve;
    std::vector<std::uint8_t> px = std::vector<std::uint8_t>(size_t(w * h), 255);

    explicit FramedChart(std::function<double(double)> f, bool frame = true)
        : curve(std::move(f))
    {
        const auto set = [&](int x, int y, int v) {
            auto& p = px[size_t(y * w + x)];
            p = std::uint8_t(std::min<int>(p, v));
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool edge = (x == 40 || x == 240) && y >= 20 && y <= 170;
                const bool across = (y == 20 || y == 170) && x >= 40 && x <= 240;
                if (frame && (edge || across))
                    set(x, y, 0);
                if (frame && x > 40 && x < 240 && x % 20 == 0 && y >= 20 && y <= 170)
                    set(x, y, 60);
                // Drawn by distance across the line, so a steep stretch is
                // as bold as a flat one.
                if (x >= 41 && x < 262) {
                    const double slope = curve(x + 1.0) - curve(x);
                    const double d
                        = std::abs(y + 0.5 - curve(x + 0.5)) / std::sqrt(1 + slope * slope);
                    set(x, y, int(255 - 230 * std::clamp(2.0 - d, 0.0, 1.0)));
                }
                if (x >= 262 && x <= 285 && std::abs(y - curve(262)) <= 6)
                    set(x, y, 20);
            }
    }
    GreyImage image() const { return {w, h, px.data(), w}; }
    // 0 V at the frame's left, 400 V on the grid line at 200; 0 mA on the
    // frame's bottom, 150 mA on its top.
    static ChartState calibrated()
    {
        ChartState s;
        s.ua.at = {PixelPoint {40, 182}, PixelPoint {200, 182}};
        s.ua.value = {0.0, 400.0};
        s.ia.at = {PixelPoint {30, 170}, PixelPoint {30, 20}};
        s.ia.value = {0.0, 150.0};
        return s;
    }
};

double flatCurve(double x)
{
    return 100.0 - 0.1 * (x - 40.0);
}

// Steep near Ua = 0 (over 4 pixels a pixel), flat beyond.
double steepStart(double x)
{
    return 60.0 + 100.0 * std::exp(-(x - 41.0) / 22.0);
}

} // namespace

class TestChartDigitiser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mapsBothWays()
    {
        const ChartState s = calibrated();
        const auto x = std::get<AxisMap>(axisMap(s.ua, Axis::Ua));
        const auto y = std::get<AxisMap>(axisMap(s.ia, Axis::Ia));
        QCOMPARE(x.value(300.0), 200.0);
        QCOMPARE(y.value(250.0), 75.0);
        QCOMPARE(y.value(100.0), 150.0);
        QCOMPARE(x.pixel(x.value(123.25)), 123.25);
        QCOMPARE(y.pixel(37.5), 325.0);
        // The Ua axis reads x only: a tilted click does not move it.
        AxisMarks tilted = s.ua;
        tilted.at[1]->y = 300;
        QCOMPARE(std::get<AxisMap>(axisMap(tilted, Axis::Ua)).value(300.0), 200.0);
    }

    void refusesCalibration_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<double>("p0");
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("v0");
        QTest::addColumn<double>("v1");
        QTest::addColumn<QString>("says");
        QTest::newRow("equal values x") << 0 << 100.0 << 500.0 << 50.0 << 50.0 << "значение 50";
        QTest::newRow("equal values y") << 1 << 400.0 << 100.0 << 0.0 << 0.0 << "значение 0";
        QTest::newRow("same pixel x") << 0 << 100.0 << 100.0 << 0.0 << 400.0 << "совпадают";
        QTest::newRow("within a slip y") << 1 << 400.0 << 396.0 << 0.0 << 150.0 << "совпадают";
        QTest::newRow("no number") << 0 << 100.0 << 500.0 << 0.0 << qInf() << "не число";
    }

    void refusesCalibration()
    {
        QFETCH(int, axis);
        QFETCH(double, p0);
        QFETCH(double, p1);
        QFETCH(double, v0);
        QFETCH(double, v1);
        QFETCH(QString, says);
        const Axis a = axis == 0 ? Axis::Ua : Axis::Ia;
        AxisMarks m;
        const auto at = [&](double p) {
            return a == Axis::Ua ? PixelPoint {p, 7} : PixelPoint {7, p};
        };
        m.at = {at(p0), at(p1)};
        m.value = {v0, v1};
        const auto r = axisMap(m, a);
        QVERIFY(std::holds_alternative<std::string>(r));
        QVERIFY2(QString::fromStdString(std::get<std::string>(r)).contains(says),
            std::get<std::string>(r).c_str());

        // The same refusal comes when the second point or value is given.
        AxisMarks first;
        first.at[0] = at(p0);
        first.value[0] = v0;
        const bool badPoint = std::abs(p1 - p0) < kAxisMinPixels;
        QCOMPARE(refusedPoint(first, a, 1, at(p1)).has_value(), badPoint);
        QCOMPARE(refusedValue(first, a, 1, v1).has_value(), !badPoint);
        // Alone, any point or value is fine.
        QVERIFY(!refusedPoint(AxisMarks {}, a, 1, at(p1)));
    }

    void undoesEveryChange()
    {
        ChartDocument d;
        d.reset(calibrated());
        QVERIFY(!d.canUndo());
        QCOMPARE(d.addPoint({150, 300}), -1); // no curve yet
        QVERIFY(!d.canUndo());
        d.addCurve(-5.0);
        QCOMPARE(d.addPoint({300, 200}), 0);
        QCOMPARE(d.addPoint({150, 300}), 0); // kept in order of x
        QCOMPARE(d.addPoint({450, 180}), 2);
        const ChartState three = d.state();

        d.beginMove();
        d.movePoint(0, 1, {310, 210});
        d.movePoint(0, 1, {320, 190});
        QCOMPARE(d.state().curves[0].points[1], (PixelPoint {320, 190}));
        QVERIFY(d.undo()); // the whole drag is one step
        QCOMPARE(d.state(), three);

        d.removePoint(0, 0);
        d.setCurveUg1(0, -7.5);
        d.setAxisValue(Axis::Ua, 1, 500.0);
        d.setAxisValue(Axis::Ua, 1, 500.0); // no change, no step
        QVERIFY(d.undo());
        QCOMPARE(d.state().ua.value[1], std::optional(400.0));
        QVERIFY(d.undo());
        QCOMPARE(d.state().curves[0].ug1, -5.0);
        QVERIFY(d.undo());
        QCOMPARE(d.state(), three);
        d.setCurveScreen(0, true);
        d.setCurveScreen(0, true); // no change, no step
        QVERIFY(d.state().curves[0].screen);
        QVERIFY(d.undo());
        QCOMPARE(d.state(), three);
        while (d.undo()) { }
        QCOMPARE(d.state(), calibrated());
    }

    void removingCurvesKeepsTheCurrentOne()
    {
        ChartDocument d;
        d.addCurve(0);
        d.addCurve(-5);
        d.addCurve(-10);
        d.setCurrent(1);
        d.removeCurve(0);
        QCOMPARE(d.state().current, 0);
        QCOMPARE(d.state().curves[0].ug1, -5.0);
        d.removeCurve(1);
        QCOMPARE(d.state().current, 0);
        d.removeCurve(0);
        QCOMPARE(d.state().current, -1);
    }

    void findsThePointUnderTheMouse()
    {
        ChartState s = calibrated();
        s.curves = {curve(0, {{100, 100}, {200, 200}}), curve(-5, {{203, 203}})};
        s.current = 0;
        QCOMPARE(pointNear(s, {202, 202}, 6), (std::optional(std::pair {1, 0})));
        QCOMPARE(pointNear(s, {199, 199}, 6), (std::optional(std::pair {0, 1})));
        QVERIFY(!pointNear(s, {150, 150}, 6));
    }

    void makesTheFitInput()
    {
        ChartState s = calibrated();
        s.model = FitModel::Triode;
        s.curves = {curve(0, {{200, 350}, {300, 250}, {400, 150}}),
            curve(-10, {{300, 380}, {400, 300}, {500, 200}}), curve(-20, {})};
        const auto r = fitInputOf(s);
        QVERIFY(std::holds_alternative<FitInput>(r));
        const FitInput& in = std::get<FitInput>(r);
        QCOMPARE(in.model, FitModel::Triode);
        QCOMPARE(in.points.size(), size_t(6)); // the empty curve is left out
        QCOMPARE(in.points[1].ua, 200.0);
        QCOMPARE(in.points[1].ia, 75.0);
        QCOMPARE(in.points[4].ug1, -10.0);
        QCOMPARE(in.points[4].ug2, 0.0);

        s.model = FitModel::Pentode;
        s.ug2 = 250;
        s.curves.push_back(curve(-30, {{400, 390}, {450, 385}, {500, 380}, {480, 382}}));
        const auto p = fitInputOf(s);
        QVERIFY(std::holds_alternative<FitInput>(p));
        QCOMPARE(std::get<FitInput>(p).points[0].ug2, 250.0);
    }

    // Ig2 read off the Ia axis at each Ia point of the same Ug1, straight
    // between the Ig2 curve's points (clicked in any order); points beyond
    // the Ig2 curve have none.
    void takesTheScreenCurrentAtTheAnodePoints()
    {
        ChartState s = calibrated();
        s.ug2 = 250;
        // Ig2 (50 V, 10 mA), (250 V, 20 mA), (350 V, 15 mA), listed first.
        // Ig2 (250 V, 5 mA), (300 V, 7.5 mA), (350 V, 10 mA).
        s.curves = {screenCurve(0, {{350, 360}, {150, 380}, {450, 370}}),
            curve(0, {{200, 350}, {300, 250}, {400, 150}}),
            curve(-10, {{300, 380}, {400, 300}, {500, 200}}),
            curve(-20, {{350, 390}, {450, 350}, {500, 300}, {480, 320}}),
            screenCurve(-10, {{350, 390}, {400, 385}, {450, 380}})};
        const auto r = fitInputOf(s);
        QVERIFY2(std::holds_alternative<FitInput>(r),
            std::holds_alternative<std::string>(r) ? std::get<std::string>(r).c_str() : "");
        const FitInput& in = std::get<FitInput>(r);
        QCOMPARE(in.points.size(), size_t(10)); // the Ig2 curves' points are no points
        const std::optional<double> none;
        const std::optional<double> want[] {12.5, 17.5, 17.5, none, 7.5, none};
        for (size_t k = 0; k < 6; ++k) {
            QCOMPARE(in.points[k].ig2.has_value(), want[k].has_value());
            if (want[k])
                QCOMPARE(*in.points[k].ig2, *want[k]);
        }
        for (size_t k = 6; k < 10; ++k)
            QVERIFY(!in.points[k].ig2);
        QVERIFY(fitKnowsScreenCurrent(in));

        // Without them the family's screen current stays unknown.
        s.curves.erase(s.curves.begin());
        s.curves.pop_back();
        QVERIFY(!fitKnowsScreenCurrent(std::get<FitInput>(fitInputOf(s))));
    }

    void refusesTheFitInput_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("no Ia axis") << 0 << "Ia (ось Y) не откалибрована";
        QTest::newRow("no points") << 1 << "Нет ни одной кривой";
        QTest::newRow("two points on a curve") << 2 << "хотя бы 3";
        QTest::newRow("too few for the model") << 3 << "хотя бы 10";
        QTest::newRow("below zero") << 4 << "ниже нуля";
        QTest::newRow("no screen voltage") << 5 << "Ug2";
        QTest::newRow("positive grid") << 6 << "не больше нуля";
        QTest::newRow("Ig2 without its Ia curve") << 7 << "Кривая Iэ при Ug1 = -5 V: нет кривой Ia";
        QTest::newRow("Ig2 with two points") << 8 << "Кривая Iэ при Ug1 = -10 V: 2 точ.";
        QTest::newRow("Ig2 of a triode") << 9 << "только с семейства пентода";
        QTest::newRow("Ig2 of a triode connection") << 10 << "только с семейства пентода";
        QTest::newRow("Ig2 beside its Ia points") << 11 << "от 450 до 500 V по Ua";
        QTest::newRow("two Ig2 curves at one Ug1") << 12 << "таких кривых две";
        QTest::newRow("Ig2 below zero") << 13 << "Iэ -5 mA ниже нуля";
    }

    void refusesTheFitInput()
    {
        QFETCH(int, fault);
        QFETCH(QString, says);
        ChartState s = calibrated();
        s.curves = {curve(0, {{200, 350}, {300, 250}, {400, 150}}),
            curve(-10, {{300, 380}, {400, 300}, {500, 200}, {450, 250}}),
            curve(-20, {{350, 390}, {450, 350}, {500, 300}})};
        switch (fault) {
        case 0:
            s.ia = {};
            break;
        case 1:
            s.curves = {curve(0, {})};
            break;
        case 2:
            s.curves[1].points.resize(2);
            break;
        case 3:
            s.curves.pop_back();
            break;
        case 4:
            s.curves[2].points[0].y = 405;
            break;
        case 5:
            s.ug2 = 0;
            break;
        case 6:
            s.curves[0].ug1 = 2;
            break;
        case 7:
            s.curves.push_back(screenCurve(-5, {{200, 390}, {300, 385}, {400, 380}}));
            break;
        case 8:
            s.curves.push_back(screenCurve(-10, {{200, 390}, {300, 385}}));
            break;
        case 9:
        case 10:
            s.model = fault == 9 ? FitModel::Triode : FitModel::TriodeConnectedPentode;
            s.curves.push_back(screenCurve(-10, {{200, 390}, {300, 385}, {400, 380}}));
            break;
        case 11:
            s.curves.push_back(screenCurve(-20, {{550, 390}, {580, 385}, {600, 380}}));
            break;
        case 12:
            s.curves.push_back(screenCurve(-10, {{200, 390}, {300, 385}, {400, 380}}));
            s.curves.push_back(screenCurve(-10, {{250, 390}, {350, 385}, {450, 380}}));
            break;
        case 13:
            s.curves.push_back(screenCurve(-10, {{200, 390}, {300, 410}, {400, 380}}));
            break;
        }
        const auto r = fitInputOf(s);
        QVERIFY(std::holds_alternative<std::string>(r));
        QVERIFY2(QString::fromStdString(std::get<std::string>(r)).contains(says),
            std::get<std::string>(r).c_str());
    }

    // A 3-pixel dark line y = 0.25 x + 20 with antialiased edges, on a grid
    // as data sheets draw it: a light line, a thin black one beside the
    // curve, a vertical black one across everything; and a second thin
    // line lower down.
    void followsADrawnLine()
    {
        const int w = 200;
        const int h = 150;
        std::vector<std::uint8_t> px(size_t(w * h), 255);
        const auto line = [](double x) { return 0.25 * x + 20.0; };
        const auto set = [&](int x, int y, int v) {
            auto& p = px[size_t(y * w + x)];
            p = std::uint8_t(std::min<int>(p, v));
        };
        for (int x = 0; x < 150; ++x)
            for (int y = 0; y < h; ++y) {
                const double d = std::abs(y + 0.5 - line(x + 0.5));
                set(x, y, int(255 - 230 * std::clamp(2.0 - d, 0.0, 1.0)));
                if (y == 120)
                    set(x, y, 20);
                if (y == 60)
                    set(x, y, 200);
                if (y == 40 && x >= 30 && x <= 50)
                    set(x, y, 40);
            }
        for (int y = 0; y < h; ++y)
            set(100, y, 30);
        const GreyImage img {w, h, px.data(), w};
        const auto onLine = [&](PixelPoint p) { return std::abs(p.y - line(p.x)) < 0.1; };

        // The curve, not the thin grid line nearer the click.
        const PixelPoint s = snapToLine(img, {40.3, 37.0}, 8);
        QCOMPARE(s.x, 40.5);
        QVERIFY2(onLine(s), qPrintable(QString::number(s.y)));
        // On the vertical grid line: the column beside it.
        const PixelPoint v = snapToLine(img, {100.2, 47.0}, 8);
        QCOMPARE(v.x, 99.5);
        QVERIFY2(onLine(v), qPrintable(QString::number(v.y)));
        // Nothing dark in reach: the click stays.
        QCOMPARE(snapToLine(img, {40.3, 90.0}, 8), (PixelPoint {40.3, 90.0}));
        // A thin line alone is a line.
        QVERIFY(std::abs(snapToLine(img, {40.3, 110.0}, 30).y - 120.5) < 0.1);

        // Every 10 pixels both ways to the line's ends at 0 and 150 (shorter
        // steps at the end), stepping past the vertical grid line.
        const auto traced = traceLine(img, {10, 24}, 10, 6, 100);
        QVERIFY(traced.size() >= 15);
        QCOMPARE(traced.front().x, 0.5);
        QCOMPARE(traced[10].x, 101.5);
        QCOMPARE(traced.back().x, 149.5);
        for (const PixelPoint& p : traced)
            QVERIFY2(onLine(p), qPrintable(QString::number(p.x)));
        QVERIFY(traceLine(img, {10, 90}, 10, 6, 100).empty());
        // A gap in the curve with a thin grid line in reach: the trace ends
        // at the gap, not on the grid.
        for (int x = 60; x < 70; ++x)
            for (int y = 0; y < h; ++y)
                px[size_t(y * w + x)] = y == 38 ? 40 : 255;
        const auto cut = traceLine(img, {10, 24}, 10, 6, 100);
        QCOMPARE(cut.back().x, 59.5);
        QVERIFY(std::all_of(cut.begin(), cut.end(), onLine));
    }

    // The frame is the outermost long line beyond each axis point, reached
    // over the grid; without lines drawn, the axis points themselves.
    void findsTheFrame()
    {
        const FramedChart drawn(flatCurve);
        const auto frame = chartFrame(drawn.image(), FramedChart::calibrated());
        QVERIFY(frame);
        QCOMPARE(frame->left, 41.0);
        QCOMPARE(frame->right, 240.0);
        QCOMPARE(frame->top, 21.0);
        QCOMPARE(frame->bottom, 170.0);
        const FramedChart bare(flatCurve, false);
        const auto marks = chartFrame(bare.image(), FramedChart::calibrated());
        QVERIFY(marks);
        QCOMPARE(marks->left, 40.0);
        QCOMPARE(marks->right, 200.0);
        QCOMPARE(marks->top, 20.0);
        QCOMPARE(marks->bottom, 170.0);
        ChartState half = FramedChart::calibrated();
        half.ia.value[1].reset();
        QVERIFY(!chartFrame(drawn.image(), half));
    }

    void tracesWithinTheFrame_data()
    {
        QTest::addColumn<bool>("steep");
        QTest::addColumn<double>("clickX");
        QTest::addColumn<double>("clickDy"); // off the curve
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<int>("refused"); // -1 none, else a TraceRefusal
        QTest::addColumn<double>("firstAtMost");
        QTest::addColumn<double>("lastFrom");
        QTest::addColumn<double>("lastTo");
        QTest::newRow("both ways to the frame, not onto the label")
            << false << 140.0 << 2.0 << true << -1 << 46.0 << 230.0 << 240.0;
        QTest::newRow("the steep start left of the click")
            << true << 150.0 << -2.0 << true << -1 << 46.0 << 230.0 << 240.0;
        QTest::newRow("clicked near the frame's right edge")
            << true << 236.0 << 0.0 << true << -1 << 46.0 << 230.0 << 240.0;
        QTest::newRow("without calibration on to the label")
            << false << 140.0 << 0.0 << false << -1 << 46.0 << 262.0 << 286.0;
        QTest::newRow("on the label outside the frame")
            << false << 270.0 << 0.0 << true << int(TraceRefusal::OutsideFrame) << 0.0 << 0.0
            << 0.0;
        QTest::newRow("no line under the click")
            << false << 140.0 << 30.0 << true << int(TraceRefusal::NoLine) << 0.0 << 0.0 << 0.0;
    }

    void tracesWithinTheFrame()
    {
        QFETCH(bool, steep);
        QFETCH(double, clickX);
        QFETCH(double, clickDy);
        QFETCH(bool, calibrated);
        QFETCH(int, refused);
        QFETCH(double, firstAtMost);
        QFETCH(double, lastFrom);
        QFETCH(double, lastTo);
        const FramedChart drawn(steep ? steepStart : flatCurve);
        const GreyImage img = drawn.image();
        const auto frame = calibrated ? chartFrame(img, FramedChart::calibrated()) : std::nullopt;
        const PixelPoint click {clickX, drawn.curve(clickX) + clickDy};
        const auto got = traceFrom(img, click, 10, 8, 200, frame, {});
        if (refused >= 0) {
            QVERIFY(std::holds_alternative<TraceRefusal>(got));
            QCOMPARE(int(std::get<TraceRefusal>(got)), refused);
            return;
        }
        QVERIFY(std::holds_alternative<std::vector<PixelPoint>>(got));
        const auto& pts = std::get<std::vector<PixelPoint>>(got);
        QVERIFY(pts.size() >= 10);
        QVERIFY2(pts.front().x <= firstAtMost, qPrintable(QString::number(pts.front().x)));
        QVERIFY2(pts.back().x >= lastFrom && pts.back().x < lastTo,
            qPrintable(QString::number(pts.back().x)));
        for (size_t k = 0; k < pts.size(); ++k) {
            if (k > 0)
                QVERIFY(pts[k].x > pts[k - 1].x);
            if (pts[k].x < 262.0)
                QVERIFY2(std::abs(pts[k].y - drawn.curve(pts[k].x)) < 1.0,
                    qPrintable(QStringLiteral("%1, %2").arg(pts[k].x).arg(pts[k].y)));
        }
        // From a point the curve has: that point is not taken again, the
        // rest of the line is, to the same ends.
        const auto again = traceFrom(img, pts[3], 10, 8, 200, frame, {pts[3]});
        const auto& more = std::get<std::vector<PixelPoint>>(again);
        QVERIFY(more.size() >= 10);
        QVERIFY(std::none_of(more.begin(), more.end(),
            [&](PixelPoint p) { return std::hypot(p.x - pts[3].x, p.y - pts[3].y) < 3.0; }));
        QVERIFY(more.front().x <= firstAtMost);
        QVERIFY(more.back().x >= lastFrom && more.back().x < lastTo);
    }

    // A curve crossing a grid line of its own weight at a shallow angle, as
    // on a scanned sheet whose grid is printed bold: past the crossing the
    // grid line is the nearer one to a level look, the curve the one its
    // slope leads to.
    void keepsToTheCurveAcrossABoldGridLine()
    {
        const int w = 220;
        const int h = 120;
        std::vector<std::uint8_t> px(size_t(w * h), 255);
        const auto line = [](double x) { return 0.2 * x + 25.0; };
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < h; ++y) {
                const double d = std::abs(y + 0.5 - line(x + 0.5));
                const double grid = std::abs(y + 0.5 - 45.5);
                const double ink
                    = std::max(std::clamp(2.0 - d, 0.0, 1.0), std::clamp(2.0 - grid, 0.0, 1.0));
                px[size_t(y * w + x)] = std::uint8_t(255 - 230 * ink);
            }
        const GreyImage img {w, h, px.data(), w};
        const auto traced = traceLine(img, {10, 27}, 10, 6, 100);
        QVERIFY(!traced.empty());
        QVERIFY2(traced.back().x > 190.0, qPrintable(QString::number(traced.back().x)));
        // Where the two run into one dark band (within 20 px of the
        // crossing at 103) a point may sit between them; nowhere else.
        for (const PixelPoint& p : traced)
            if (std::abs(p.x - 103.0) > 20.0)
                QVERIFY2(std::abs(p.y - line(p.x)) < 0.6,
                    qPrintable(QStringLiteral("%1, %2").arg(p.x).arg(p.y)));
    }
};

ODNOTAKT_TEST(TestChartDigitiser, TestApp::None)
#include "test_chart_digitiser.moc"
