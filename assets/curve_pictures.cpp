// SPDX-License-Identifier: GPL-3.0-or-later
// The tube characteristics of the stage screens, plotted from the tube
// model of core/tube_model.h: the example output pentode 6P14P at a screen
// voltage of 275 V, and the same tube in triode connection.
#include "assets/chart.h"
#include "assets/picture_painters.h"
#include "core/tube_model.h"

#include <QCoreApplication>
#include <QPainter>

#include <array>

namespace {

constexpr double uaMax = 475.0;

constexpr std::array<double, 7> pentodeGrids {0.0, -3.75, -5.0, -7.5, -10.0, -11.25, -15.0};
constexpr std::array<double, 9> triodeGrids {
    0.0, -2.5, -5.0, -7.5, -10.0, -12.5, -15.0, -17.5, -20.0};

// The example tube, named as the interface names tubes: in English its
// Latin name first.
QString tubeName()
{
    return QCoreApplication::translate("Pictures", "6П14П-К");
}

Chart::Curve anodeCurve(double ug1)
{
    return [ug1](double ua) { return pentodeAnodeCurrent(el84Drawn, ua, drawnScreenVoltage, ug1); };
}

Chart::Curve screenCurve(double ug1)
{
    return
        [ug1](double ua) { return pentodeScreenCurrent(el84Drawn, ua, drawnScreenVoltage, ug1); };
}

Chart::Curve triodeCurve(double ug)
{
    return [ug](double ua) { return triodeAnodeCurrent(el84Triode, ua, ug); };
}

struct Point {
    double ua;
    double i;
};

// Where a load line meets each of the five curves of the five-ordinate
// method, from the most positive grid to the most negative.
struct FiveOrdinates {
    std::array<Point, 5> at;
};

FiveOrdinates crossings(const LoadLine& line, const std::array<Chart::Curve, 5>& curves)
{
    FiveOrdinates f {};
    for (size_t k = 0; k < curves.size(); ++k) {
        const double ua = crossingVoltage(curves[k], line, 1.0, uaMax);
        f.at[k] = {ua, line.currentAt(ua)};
    }
    return f;
}

// The pentode example: its load line across the 0, -3.75, -7.5, -11.25 and
// -15 V curves (bias -7.5 V, swing 7.5 V).
const FiveOrdinates& pentodeExample()
{
    static const FiveOrdinates f = crossings(pentodeExampleLine,
        {anodeCurve(0.0), anodeCurve(-3.75), anodeCurve(-7.5), anodeCurve(-11.25),
            anodeCurve(-15.0)});
    return f;
}

// The triode example: bias -10 V at 275 V, a 4 kOhm load, swing 10 V.
const FiveOrdinates& triodeExample()
{
    static const FiveOrdinates f = [] {
        const double ua0 = 275.0;
        const double ia0 = triodeAnodeCurrent(el84Triode, ua0, -10.0);
        const LoadLine line {ua0, ia0, ua0 + 100.0, ia0 - 100.0 / 4.0};
        return crossings(line,
            {triodeCurve(0.0), triodeCurve(-5.0), triodeCurve(-10.0), triodeCurve(-15.0),
                triodeCurve(-20.0)});
    }();
    return f;
}

template <size_t N>
void drawFamily(Chart& chart, const std::array<double, N>& grids, Chart::Curve (*curveFor)(double))
{
    for (double g : grids) {
        chart.drawCurve(curveFor(g));
        chart.labelCurve(curveFor(g), voltsText(g));
    }
}

// Paper, grid and axes of a chart against anode voltage.
Chart anodeChart(QPainter& p, PictureLabels* labels, double iMax, double iFine, double iLabel,
    const QString& iTitle)
{
    p.fillRect(QRectF(0, 0, 540, 432), Qt::white);
    Chart chart(p, curveChartArea, uaMax, iMax, labels);
    chart.drawGrid(25.0, iFine, 50.0, iLabel);
    chart.drawAxes(QStringLiteral("Ua (V)"), iTitle);
    return chart;
}

void pentodeNote(Chart& chart)
{
    chart.drawNote({tubeName(), QCoreApplication::translate("Pictures", "Uэ = 275 V")});
}

void triodeNote(Chart& chart)
{
    chart.drawNote({tubeName(), QCoreApplication::translate("Pictures", "триодное включение"),
        QCoreApplication::translate("Pictures", "Rэа = 100 Ом")});
}

// The load line through its five readings, each led to the current axis,
// and its ends and quiescent point led to the voltage axis.
void drawLoadLine(Chart& chart, const FiveOrdinates& f)
{
    const std::array<const char*, 5> currents {"Iamax", "I1", "Ia0", "I2", "Iamin"};
    for (size_t k = 0; k < 5; ++k)
        chart.toCurrentAxis(f.at[k].ua, f.at[k].i, QString::fromUtf8(currents[k]));
    chart.toVoltageAxis(f.at[0].ua, f.at[0].i, QStringLiteral("Uamin"));
    chart.toVoltageAxis(f.at[2].ua, f.at[2].i, QStringLiteral("Ua0"));
    chart.toVoltageAxis(f.at[4].ua, f.at[4].i, QStringLiteral("Uamax"));
    chart.drawLine(f.at[0].ua, f.at[0].i, f.at[4].ua, f.at[4].i);
    for (const Point& pt : f.at)
        chart.markPoint(pt.ua, pt.i);
}

} // namespace

void paintPentodeLoadLine(QPainter& p, PictureLabels* labels)
{
    Chart chart = anodeChart(p, labels, 160.0, 10.0, 20.0, QStringLiteral("Ia (mA)"));
    chart.drawDissipation(14.0, QStringLiteral("Pamax = 14 W"), {205.0, 113.0}, 140.0);
    drawFamily(chart, pentodeGrids, anodeCurve);
    pentodeNote(chart);

    const FiveOrdinates& f = pentodeExample();
    drawLoadLine(chart, f);
    chart.letterPoint(f.at[0].ua, f.at[0].i, QStringLiteral("A"), {-3.0, -17.0});
    chart.letterPoint(f.at[2].ua, f.at[2].i, QStringLiteral("B"), {-13.0, 14.0});
    chart.letterPoint(f.at[4].ua, f.at[4].i, QStringLiteral("C"), {10.0, -12.0});
    chart.finishLabels();
}

void paintScreenCurrent(QPainter& p, PictureLabels* labels)
{
    Chart chart
        = anodeChart(p, labels, 47.5, 2.5, 5.0, QCoreApplication::translate("Pictures", "Iэ (mA)"));
    drawFamily(chart, pentodeGrids, screenCurve);
    pentodeNote(chart);

    // The screen current at the three load-line points of the anode chart.
    const FiveOrdinates& f = pentodeExample();
    const std::array<Point, 3> at {{{f.at[0].ua, screenCurve(0.0)(f.at[0].ua)},
        {f.at[2].ua, screenCurve(-7.5)(f.at[2].ua)}, {f.at[4].ua, screenCurve(-15.0)(f.at[4].ua)}}};
    const std::array<const char*, 3> currents {QT_TRANSLATE_NOOP("Pictures", "Iэmax"),
        QT_TRANSLATE_NOOP("Pictures", "Iэ0"), QT_TRANSLATE_NOOP("Pictures", "Iэmin")};
    const std::array<const char*, 3> voltages {"Uamin", "Ua0", "Uamax"};
    for (size_t k = 0; k < 3; ++k) {
        chart.toCurrentAxis(
            at[k].ua, at[k].i, QCoreApplication::translate("Pictures", currents[k]));
        chart.toVoltageAxis(at[k].ua, at[k].i, QString::fromUtf8(voltages[k]));
        chart.markPoint(at[k].ua, at[k].i);
    }
    chart.finishLabels();
}

void paintPentodeRi(QPainter& p, PictureLabels* labels)
{
    Chart chart = anodeChart(p, labels, 160.0, 10.0, 20.0, QStringLiteral("Ia (mA)"));
    chart.drawDissipation(14.0, QStringLiteral("Pamax = 14 W"), {205.0, 113.0}, 140.0);
    drawFamily(chart, pentodeGrids, anodeCurve);
    pentodeNote(chart);

    // Two points on the curve through the operating point, one each side.
    const Point b = pentodeExample().at[2];
    const Chart::Curve through = anodeCurve(-7.5);
    const Point first {150.0, through(150.0)};
    const Point second {400.0, through(400.0)};
    chart.toCurrentAxis(first.ua, first.i, QStringLiteral("I1"));
    chart.toVoltageAxis(first.ua, first.i, QStringLiteral("U1"));
    chart.toCurrentAxis(second.ua, second.i, QStringLiteral("I2"));
    chart.toVoltageAxis(second.ua, second.i, QStringLiteral("U2"));
    chart.markPoint(first.ua, first.i);
    chart.markPoint(second.ua, second.i);
    chart.markPoint(b.ua, b.i);
    chart.letterPoint(b.ua, b.i, QStringLiteral("B"), {-13.0, 14.0});
    chart.finishLabels();
}

void paintTriodeLoadLine(QPainter& p, PictureLabels* labels)
{
    Chart chart = anodeChart(p, labels, 100.0, 5.0, 10.0, QStringLiteral("Ia (mA)"));
    chart.drawDissipation(
        16.2, QCoreApplication::translate("Pictures", "Pa+Pэ = 16,2 W"), {75.0, 90.0}, 190.0);
    drawFamily(chart, triodeGrids, triodeCurve);
    triodeNote(chart);

    const FiveOrdinates& f = triodeExample();
    drawLoadLine(chart, f);
    chart.finishLabels();
}

void paintTriodeRi(QPainter& p, PictureLabels* labels)
{
    Chart chart = anodeChart(p, labels, 100.0, 5.0, 10.0, QStringLiteral("Ia (mA)"));
    chart.drawDissipation(
        16.2, QCoreApplication::translate("Pictures", "Pa+Pэ = 16,2 W"), {75.0, 90.0}, 190.0);
    drawFamily(chart, triodeGrids, triodeCurve);
    triodeNote(chart);

    // Ri = mu / S from two neighbouring curves: a vertical line gives the
    // currents at one anode voltage, a horizontal one the voltages at one
    // current; (U2 - U1) / (I2 - I1) is then the internal resistance.
    const Chart::Curve upper = triodeCurve(-10.0);
    const Chart::Curve lower = triodeCurve(-12.5);
    const double ua = 275.0;
    const double ia = 30.0;
    const Point i1 {ua, lower(ua)};
    const Point i2 {ua, upper(ua)};
    const Point u1 {voltageAtCurrent(upper, ia, 1.0, uaMax), ia};
    const Point u2 {voltageAtCurrent(lower, ia, 1.0, uaMax), ia};
    chart.drawLine(i1.ua, i1.i, i2.ua, i2.i);
    chart.drawLine(u1.ua, u1.i, u2.ua, u2.i);
    chart.toCurrentAxis(i1.ua, i1.i, QStringLiteral("I1"));
    chart.toCurrentAxis(i2.ua, i2.i, QStringLiteral("I2"));
    chart.toVoltageAxis(u1.ua, u1.i, QStringLiteral("U1"));
    chart.toVoltageAxis(u2.ua, u2.i, QStringLiteral("U2"));
    for (const Point& pt : {i1, i2, u1, u2})
        chart.markPoint(pt.ua, pt.i);
    chart.finishLabels();
}
