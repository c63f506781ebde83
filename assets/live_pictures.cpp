// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/live_pictures.h"

#include "assets/chart.h"
#include "assets/picture_labels.h"
#include "core/axis.h"
#include "core/translate.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Lists the load-line fields in the order typedLine reads its eight values: the currents from
// Iamax through I1, Ia0 and I2 to Iamin at 0..4, then Uamin, Ua0 and Uamax at 5..7.
constexpr Member loadLineFields[] {&DesignState::IaMax, &DesignState::I1, &DesignState::Ia0,
    &DesignState::I2, &DesignState::IaMin, &DesignState::UaMin, &DesignState::Ua0,
    &DesignState::UaMax};
// Same order as the screen picture reads them: t[0] is Iэmax, t[1] Iэ0, t[2] Iэmin, each marked at
// the model's Uamin, Ua0 and Uamax.
constexpr Member screenFields[] {&DesignState::IeMax, &DesignState::Ie0, &DesignState::IeMin};
// The two currents come first and the two voltages second: the Ri branches read t[0], t[1] as I1,
// I2 and t[2], t[3] as U1, U2.
constexpr Member riFields[] {
    &DesignState::RiI1, &DesignState::RiI2, &DesignState::RiU1, &DesignState::RiU2};

// Both load-line pictures share the eight typed values, the A-B-C construction and the typed line
// in the layout.
bool isLoadLine(PictureId id)
{
    return id == PictureId::PentodeLoadLine || id == PictureId::TriodeLoadLine;
}

// A number as the drawings write it: the user's separator, at most a tenth.
QString number(double value)
{
    // Rounds to a tenth before formatting, so 12.34 gives "12.3" and 12.96 gives "13.0", which the
    // next step cuts to "13". The ".0" test runs before the separator is swapped, because after
    // that a comma would no longer match.
    QString s = QString::number(std::round(value * 10.0) / 10.0, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    // With a comma separator, 12.3 is written "12,3".
    s.replace(QLatin1Char('.'), QLatin1Char(pictureSeparator()));
    // A small negative such as -0.04 rounds to "-0.0", is cut to "-0" and must become plain "0"
    // before the minus sign is replaced.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // The leading hyphen becomes the typographic minus U+2212.
    return s.startsWith(QLatin1Char('-')) ? QChar(0x2212) + s.mid(1) : s;
}

// Below a microampere the tube is taken as cut off: an axis scaled to
// such a current would show nothing of the tube.
constexpr double kCutOffMilliamps = 1e-3;

// Most numbered steps an axis may have before it counts as no axis.
constexpr int kMostSteps = 40;

// An axis shown before is kept while what it must hold fills at least this
// share of it.
constexpr double kSteadyShare = 0.4;

// The quiescent anode current, 0 where the tube is cut off or the point is
// not one.
double quiescentCurrent(const LiveInput& in)
{
    // NaN fails the "> 0" test, so a missing or non-positive anode voltage, or a non-finite bias,
    // counts as no point.
    if (!(in.point.ua0 > 0.0) || !std::isfinite(in.point.ua0) || !std::isfinite(in.point.ug0))
        return 0.0;
    // A current of 1 µA or less, or one that is not finite, is reported as 0 so that callers can
    // test for conduction with "> 0".
    const double ia = quiescentAt(in.curves, in.point).ia;
    return ia > kCutOffMilliamps && std::isfinite(ia) ? ia : 0.0;
}

// The axis for want: the one shown before where want fills enough of it,
// so that the scale does not jump at every keystroke; else a fresh one.
std::optional<AxisSpan> steadyAxis(
    double want, int divisions, std::optional<AxisSpan> shown, double least)
{
    // Example with least 0.4 and a shown maximum of 200: a want of 150 keeps that axis, a want of
    // 60 (below 80) or 210 (above 200) gets a fresh one. An undrawable shown axis is never kept.
    // The fresh one may itself be empty.
    if (shown && drawableAxis(shown->max, shown->step, kMostSteps) && want <= shown->max
        && want >= least * shown->max)
        return shown;
    return axisFromZero(want, divisions);
}

std::optional<Readings> modelReadings(const LiveInput& in)
{
    // takeReadings yields a variant; only its Readings alternative is used, and any other
    // alternative becomes nullopt.
    auto r = takeReadings(in.curves, in.point);
    if (auto* readings = std::get_if<Readings>(&r))
        return *readings;
    return std::nullopt;
}

// The bias the family is drawn around: the point's, else the data sheet's.
double familyBias(const LiveInput& in)
{
    // Order of choice: a negative, finite bias of the point; else the first typical point of the
    // tube with the same connection and a negative grid voltage; else -10 V.
    if (in.point.ug0 < 0.0 && std::isfinite(in.point.ug0))
        return in.point.ug0;
    for (const TypicalPoint& p : in.curves.tube->points)
        if (p.connection == in.curves.connection && p.ug1 < 0.0)
            return p.ug1;
    return -10.0;
}

std::vector<double> gridFamily(PictureId id, double bias)
{
    std::vector<double> grids;
    // With bias -10, d is 1.25 and the grids are 0, -5, -8.75, -10, -11.25, -15 and -20. The
    // entries at 2 and 4 are the close neighbours of the bias, which the painter leaves without
    // labels.
    if (id == PictureId::TriodeRi) {
        // The two curves the triangle of the internal resistance spans.
        const double d = -bias / 8.0;
        grids = {0.0, bias / 2.0, bias + d, bias, bias - d, 1.5 * bias, 2.0 * bias};
    } else {
        // Nine curves a quarter of the bias apart, from 0 to twice the bias: with -10 that is 0,
        // -2.5, … -20.
        for (int k = 0; k <= 8; ++k)
            grids.push_back(bias * k / 4.0);
    }
    return grids;
}

QString connectionText(const TubeCurves& curves)
{
    // Three cases for the note: the screen voltage when pentode-connected, the triode connection
    // of a tube that has a screen, or a plain triode.
    if (curves.pentodeConnected())
        return QCoreApplication::translate("LivePictures", "Uэ = %1 V").arg(number(curves.ug2));
    if (curves.tube->hasScreen())
        return QCoreApplication::translate("LivePictures", "триодное включение");
    return QCoreApplication::translate("LivePictures", "триод");
}

QString tubeName(const TubeCurves& curves)
{
    return QString::fromStdString(tubeTitle(*curves.tube, lang::english()));
}

// The typed load line, where its ends make one that falls.
std::optional<std::array<LoadLinePoint, 5>> typedLine(const std::array<double, 8>& t)
{
    // Any non-finite one of the eight values means there is no typed line.
    for (int k = 0; k < 8; ++k)
        if (!std::isfinite(t[size_t(k)]))
            return std::nullopt;
    const double iaMax = t[0], iaMin = t[4], uaMin = t[5], ua0 = t[6], uaMax = t[7];
    // The line must fall from A (least voltage, most current) to C (most voltage, least current),
    // with no negative voltage or current at its ends. B keeps its typed voltage and current and
    // is not forced onto A-C.
    if (!(uaMin >= 0.0 && uaMax > uaMin && iaMax > iaMin && iaMin >= 0.0))
        return std::nullopt;
    // I1 and I2 lie on the line A-C at their currents.
    const auto on = [&](double i) {
        // Linear in current between A and C. With A (50 V, 100 mA) and C (450 V, 10 mA), a current
        // of 55 mA lands at 50 + 45/90 · 400 = 250 V.
        return LoadLinePoint {uaMin + (iaMax - i) / (iaMax - iaMin) * (uaMax - uaMin), i};
    };
    return std::array<LoadLinePoint, 5> {LoadLinePoint {uaMin, iaMax}, on(t[1]),
        LoadLinePoint {ua0, t[2]}, on(t[3]), LoadLinePoint {uaMax, iaMin}};
}

// The dissipation hyperbola with its label above where it crosses the
// chart's right part, and a leader down to it.
void drawLimit(Chart& chart, const LiveLayout& l, double watts, const QString& label)
{
    // Starts at 72 % of the voltage axis; where the hyperbola there is above 80 % of the current
    // axis, the point moves right to where it is exactly at 80 %. Example with 500 V, 100 mA: 14 W
    // stays at 360 V (38.9 mA), while 40 W moves to 40000/80 = 500 V.
    double ua = 0.72 * l.uaMax;
    if (watts * 1000.0 / ua > 0.8 * l.iMax)
        ua = watts * 1000.0 / (0.8 * l.iMax);
    // Nothing is drawn for zero or negative power, or when the point would sit at or past 95 % of
    // the voltage axis, as in the 40 W case.
    if (watts > 0.0 && ua < 0.95 * l.uaMax) {
        const double i = watts * 1000.0 / ua;
        // The label sits 6 % of the voltage axis to the right and 10 % of the current axis above
        // the point; the point's voltage is the last argument.
        chart.drawDissipation(watts, label, {ua + 0.06 * l.uaMax, i + 0.1 * l.iMax}, ua);
    }
}

// The load line A-C with its five points, their letters and their
// construction lines to both axes.
void drawLoadLine(Chart& chart, const std::array<LoadLinePoint, 5>& f)
{
    // All five points get leaders to the current axis, but only A, B and C to the voltage axis,
    // since I1 and I2 carry no typed voltage.
    const char* currents[] {"Iamax", "I1", "Ia0", "I2", "Iamin"};
    for (size_t k = 0; k < 5; ++k)
        chart.toCurrentAxis(f[k].ua, f[k].ia, QString::fromUtf8(currents[k]));
    chart.toVoltageAxis(f[0].ua, f[0].ia, QStringLiteral("Uamin"));
    chart.toVoltageAxis(f[2].ua, f[2].ia, QStringLiteral("Ua0"));
    chart.toVoltageAxis(f[4].ua, f[4].ia, QStringLiteral("Uamax"));
    chart.drawLine(f[0].ua, f[0].ia, f[4].ua, f[4].ia);
    for (const LoadLinePoint& pt : f)
        chart.markPoint(pt.ua, pt.ia);
    chart.letterPoint(f[0].ua, f[0].ia, QStringLiteral("A"), {-3.0, -17.0});
    chart.letterPoint(f[2].ua, f[2].ia, QStringLiteral("B"), {-13.0, 14.0});
    chart.letterPoint(f[4].ua, f[4].ia, QStringLiteral("C"), {10.0, -12.0});
}

// The text shown when either axis of the layout cannot be drawn.
QString nothingToDraw()
{
    return QCoreApplication::translate(
        "LivePictures", "Нечего рисовать: у осей графика нет диапазона.");
}

} // namespace

// The five pictures that are drawn live from the model and the typed values.
bool isCurvePicture(PictureId id)
{
    return isLoadLine(id) || id == PictureId::ScreenCurrent || id == PictureId::PentodeRi
        || id == PictureId::TriodeRi;
}

// Pictures that are not drawn live get an empty span.
std::span<const Member> liveFields(PictureId id)
{
    if (isLoadLine(id))
        return loadLineFields;
    if (id == PictureId::ScreenCurrent)
        return screenFields;
    if (id == PictureId::PentodeRi || id == PictureId::TriodeRi)
        return riFields;
    return {};
}

// Maps volts and milliamps to pixels, current growing upward. With a plot 400 px wide from x 50
// and a 500 V axis, 250 V lies at x 250; valueAt below is the exact inverse.
QPointF LiveLayout::at(double ua, double i) const
{
    return {plot.left() + ua / uaMax * plot.width(), plot.bottom() - i / iMax * plot.height()};
}

LoadLinePoint LiveLayout::valueAt(QPointF pixel) const
{
    return {(pixel.x() - plot.left()) / plot.width() * uaMax,
        (plot.bottom() - pixel.y()) / plot.height() * iMax};
}

// Builds the layout in order: the grid family, the voltage axis, the current axis and then the
// typed line. It stops early with empty set when either axis cannot be drawn, leaving the later
// members unset.
LiveLayout liveLayout(PictureId id, const LiveInput& in)
{
    LiveLayout l;
    l.plot = curveChartArea;
    l.grids = gridFamily(id, familyBias(in));
    const TubeCurves& c = in.curves;
    const std::optional<Readings> r = modelReadings(in);
    const double ia0 = quiescentCurrent(in);
    const auto& t = in.typed;

    // Voltage: the model's line, or room around the point, or the tube's
    // limit; what is typed widens it, up to twice that.
    double uaWant = 0.0;
    // Room for the voltage axis: 8 % past the model's Uamax, else 1.6 times the point's voltage,
    // else 10 % past the tube's rated limit, else 500 V.
    if (r)
        uaWant = r->uaMax() * 1.08;
    else if (in.point.ua0 > 0.0 && std::isfinite(in.point.ua0))
        uaWant = in.point.ua0 * 1.6;
    if (!(uaWant > 0.0) || !std::isfinite(uaWant))
        uaWant = c.tube->limits.uaMax > 0.0 ? c.tube->limits.uaMax * 1.1 : 500.0;
    // Typed values may widen the axis up to twice the model's want and no more; one beyond it
    // leaves the axis as it is. Example: a want of 324 V gives a cap of 648 V, so a typed Uamax of
    // 500 V widens it to 540 V, while 700 V is ignored.
    const double uaCap = 2.0 * uaWant;
    std::optional<std::array<LoadLinePoint, 5>> line;
    if (isLoadLine(id))
        line = typedLine(in.typed);
    if (line && (*line)[4].ua <= uaCap / 1.08)
        uaWant = std::max(uaWant, (*line)[4].ua * 1.08);
    // In the Ri pictures t[2] and t[3] are the typed voltages U1 and U2.
    if (id == PictureId::PentodeRi || id == PictureId::TriodeRi) {
        for (double u : {t[2], t[3]})
            if (std::isfinite(u) && u * 1.08 <= uaCap)
                uaWant = std::max(uaWant, u * 1.08);
    }
    // Without a shown axis, steadyAxis always builds a fresh one.
    const auto shownAxis = [&](double max, double step) -> std::optional<AxisSpan> {
        if (!in.shown)
            return std::nullopt;
        return AxisSpan {max, step};
    };
    // Axes handed in explicitly take precedence over the computed ones below, but only when both
    // are drawable.
    const bool held = in.axes && drawableAxis(in.axes->uaMax, in.axes->uaStep, kMostSteps)
        && drawableAxis(in.axes->iMax, in.axes->iStep, kMostSteps);
    // The zero defaults are never read: shownAxis returns nullopt when nothing was shown.
    const HeldAxes before = in.shown.value_or(HeldAxes {});
    if (const auto ua
        = steadyAxis(uaWant, 10, shownAxis(before.uaMax, before.uaStep), kSteadyShare)) {
        l.uaMax = ua->max;
        l.uaStep = ua->step;
    }
    if (held) {
        l.uaMax = in.axes->uaMax;
        l.uaStep = in.axes->uaStep;
    }

    double iWant = 0.0;
    // The current axis is worked out only once the voltage axis is known, because its fallbacks
    // below divide by or scale with uaMax.
    if (!drawableAxis(l.uaMax, l.uaStep, kMostSteps)) {
        l.empty = true;
        return l;
    }
    if (id == PictureId::ScreenCurrent) {
        // The screen axis: 15 % above the readings' first screen current, at least four times the
        // quiescent screen current, else the current at a quarter of the voltage axis and zero
        // grid. Typed screen currents widen it up to twice that want.
        if (r && r->screen)
            iWant = (*r->screen)[0] * 1.15;
        if (ia0 > 0.0)
            iWant = std::max(iWant, c.screen(in.point.ua0, in.point.ug0).value_or(0.0) * 4.0);
        if (!(iWant > 0.0))
            iWant = c.screen(l.uaMax * 0.25, 0.0).value_or(0.0) * 1.15;
        for (size_t k = 0; k < 3; ++k)
            if (std::isfinite(t[k]) && t[k] * 1.15 <= 2.0 * iWant)
                iWant = std::max(iWant, t[k] * 1.15);
    } else {
        // The anode axis: 15 % above the readings' Iamax, at least 2.5 times the quiescent
        // current. The last fallback is four times the current of the dissipation limit at the
        // axis end: 14 W on 500 V gives 4 · 14000 / 500 = 112 mA.
        if (r)
            iWant = r->iaMax() * 1.15;
        if (ia0 > 0.0)
            iWant = std::max(iWant, ia0 * 2.5);
        if (!(iWant > 0.0))
            iWant = 4.0 * c.dissipationLimit() * 1000.0 / l.uaMax;
        // The cap is fixed before typed currents are considered, so they cannot raise it in turn.
        const double iCap = 2.0 * iWant;
        if (line && (*line)[0].ia * 1.15 <= iCap)
            iWant = std::max(iWant, (*line)[0].ia * 1.15);
        if (id == PictureId::PentodeRi || id == PictureId::TriodeRi)
            for (double i : {t[0], t[1]})
                if (std::isfinite(i) && i * 1.15 <= iCap)
                    iWant = std::max(iWant, i * 1.15);
    }
    // Last resort when every source gave nothing usable.
    if (!(iWant > 0.0) || !std::isfinite(iWant))
        iWant = 100.0;
    if (const auto i = steadyAxis(iWant, 8, shownAxis(before.iMax, before.iStep), kSteadyShare)) {
        l.iMax = i->max;
        l.iStep = i->step;
    }
    if (held) {
        l.iMax = in.axes->iMax;
        l.iStep = in.axes->iStep;
    }
    if (!drawableAxis(l.iMax, l.iStep, kMostSteps)) {
        l.empty = true;
        return l;
    }

    // A typed line is drawn where it fits the axes.
    if (line) {
        const auto fits = [&](const LoadLinePoint& p) {
            return p.ua >= 0.0 && p.ua <= l.uaMax && p.ia >= 0.0 && p.ia <= l.iMax;
        };
        // The typed line is drawn only when all five of its points lie on the chart; otherwise
        // hasLine stays false and the description says it is not shown.
        l.hasLine = std::all_of(line->begin(), line->end(), fits);
        if (l.hasLine)
            l.line = *line;
    }
    return l;
}

void paintLivePicture(PictureId id, QPainter& p, const LiveInput& in, PictureLabels* labels)
{
    const LiveLayout l = liveLayout(id, in);
    const TubeCurves& c = in.curves;
    const bool screen = id == PictureId::ScreenCurrent;

    // Every exit, including the empty one, restores the painter, so the render hints set here do
    // not leak to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, 540, 432), Qt::white);
    Chart chart(p, l.plot, l.uaMax, l.iMax, labels);
    if (l.empty) {
        chart.drawEmpty(nothingToDraw());
        p.restore();
        return;
    }
    // The fine grid lines fall halfway between the numbered ones.
    chart.drawGrid(l.uaStep / 2.0, l.iStep / 2.0, l.uaStep, l.iStep);
    chart.drawAxes(QStringLiteral("Ua (V)"),
        screen ? QCoreApplication::translate("LivePictures", "Iэ (mA)")
               : QStringLiteral("Ia (mA)"));

    if (!screen) {
        const double watts = c.dissipationLimit();
        // A triode-connected tube with a screen has its limit written as the anode and screen
        // dissipation together.
        const QString label = (c.connection == Connection::Triode && c.tube->hasScreen()
                ? QCoreApplication::translate("LivePictures", "Pa+Pэ = %1 W")
                : QStringLiteral("Pamax = %1 W"))
                                  .arg(number(watts));
        drawLimit(chart, l, watts, label);
    }

    // In triode connection the screen is part of the anode: no curves; nor
    // where the screen current is unknown.
    const bool drawsScreen = !screen || (c.pentodeConnected() && c.screenKnown());
    const std::vector<double> grids = drawsScreen ? l.grids : std::vector<double> {};
    // The labelled curves lie a quarter of the bias apart.
    const double curveStep = familyBias(in) / 4.0;
    for (size_t k = 0; k < grids.size(); ++k) {
        const double g = grids[k];
        const Chart::Curve curve = screen
            ? Chart::Curve([c, g](double ua) { return c.screen(ua, g).value_or(0.0); })
            : Chart::Curve([c, g](double ua) { return c.anode(ua, g); });
        chart.drawCurve(curve);
        // The five curves the readings are taken on carry their voltage;
        // the others between them would crowd the labels.
        const bool reading = id == PictureId::TriodeRi ? (k != 2 && k != 4) : k % 2 == 0;
        if (reading)
            chart.labelCurve(curve, voltsText(g, curveStep));
    }
    if (screen && !c.screenKnown())
        chart.drawNote({tubeName(c), connectionText(c),
            QCoreApplication::translate("LivePictures", "ток экранной сетки: нет данных")});
    else
        chart.drawNote({tubeName(c), connectionText(c)});

    const auto& t = in.typed;
    // Readings and quiescent current are taken again as liveLayout took them, from the same input.
    const std::optional<Readings> r = modelReadings(in);
    const double ia0 = quiescentCurrent(in);
    // Only finite points within both axes are marked; the others are skipped one by one.
    const auto inside = [&](double ua, double i) {
        return std::isfinite(ua) && std::isfinite(i) && ua >= 0.0 && ua <= l.uaMax && i >= 0.0
            && i <= l.iMax;
    };
    const auto letterB = [&](double ua, double i) {
        chart.letterPoint(ua, i, QStringLiteral("B"), {-13.0, 14.0});
    };

    if (isLoadLine(id) && l.hasLine) {
        drawLoadLine(chart, l.line);
    } else if (screen && r && drawsScreen) {
        const double voltages[] {r->uaMin(), r->ua0(), r->uaMax()};
        const char* currents[] {QT_TRANSLATE_NOOP("LivePictures", "Iэmax"),
            QT_TRANSLATE_NOOP("LivePictures", "Iэ0"), QT_TRANSLATE_NOOP("LivePictures", "Iэmin")};
        const char* names[] {"Uamin", "Ua0", "Uamax"};
        for (size_t k = 0; k < 3; ++k) {
            if (!inside(voltages[k], t[k]))
                continue;
            chart.toCurrentAxis(
                voltages[k], t[k], QCoreApplication::translate("LivePictures", currents[k]));
            chart.toVoltageAxis(voltages[k], t[k], QString::fromUtf8(names[k]));
            chart.markPoint(voltages[k], t[k]);
        }
    } else if (id == PictureId::PentodeRi) {
        const char* names[][2] {{"U1", "I1"}, {"U2", "I2"}};
        for (size_t k = 0; k < 2; ++k) {
            // Point k pairs the typed voltage t[2 + k] with the current t[k]; a zero voltage
            // counts as not typed. B is the model's quiescent point, not a typed one.
            const double ua = t[2 + k], i = t[k];
            if (!inside(ua, i) || !(ua > 0.0))
                continue;
            chart.toCurrentAxis(ua, i, QString::fromUtf8(names[k][1]));
            chart.toVoltageAxis(ua, i, QString::fromUtf8(names[k][0]));
            chart.markPoint(ua, i);
        }
        if (inside(in.point.ua0, ia0) && ia0 > 0.0) {
            chart.markPoint(in.point.ua0, ia0);
            letterB(in.point.ua0, ia0);
        }
    } else if (id == PictureId::TriodeRi && inside(in.point.ua0, ia0) && ia0 > 0.0) {
        // I1 and I2 on the vertical through B, U1 and U2 on the horizontal.
        const double ua0 = in.point.ua0;
        // The vertical between the typed I1 and I2 at B's voltage is drawn only if both ends are
        // on the chart; the horizontal between U1 and U2 at B's current likewise.
        if (inside(ua0, t[0]) && inside(ua0, t[1])) {
            chart.drawLine(ua0, t[0], ua0, t[1]);
            chart.toCurrentAxis(ua0, t[0], QStringLiteral("I1"));
            chart.toCurrentAxis(ua0, t[1], QStringLiteral("I2"));
            chart.markPoint(ua0, t[0]);
            chart.markPoint(ua0, t[1]);
        }
        if (inside(t[2], ia0) && inside(t[3], ia0) && t[2] > 0.0) {
            chart.drawLine(t[2], ia0, t[3], ia0);
            chart.toVoltageAxis(t[2], ia0, QStringLiteral("U1"));
            chart.toVoltageAxis(t[3], ia0, QStringLiteral("U2"));
            chart.markPoint(t[2], ia0);
            chart.markPoint(t[3], ia0);
        }
        letterB(ua0, ia0);
    }
    chart.finishLabels();
    p.restore();
}

QString liveDescription(PictureId id, const LiveInput& in)
{
    const TubeCurves& c = in.curves;
    const QString tube = QCoreApplication::translate("LivePictures", "лампы %1 (%2)")
                             .arg(tubeName(c), connectionText(c));
    const auto& t = in.typed;
    const double ia0 = quiescentCurrent(in);
    const QString bias = QCoreApplication::translate("LivePictures", "смещение Uc0 = %1 V")
                             .arg(number(familyBias(in)));
    if (isLoadLine(id)) {
        // The layout is built again so that the text reports the typed line exactly when the
        // picture draws it.
        const LiveLayout l = liveLayout(id, in);
        const QString s
            = QCoreApplication::translate("LivePictures", "Анодные характеристики %1; %2")
                  .arg(tube, bias);
        if (!l.hasLine)
            return QCoreApplication::translate(
                "LivePictures", "%1; линия нагрузки не показана: отсчёты не заданы")
                .arg(s);
        const auto& f = l.line;
        // Volts over milliamps, times 1000 for ohms. With A (50 V, 100 mA) and C (450 V, 10 mA):
        // 400 / 90 · 1000 ≈ 4444.4 Ω.
        const double ra = (f[4].ua - f[0].ua) / (f[0].ia - f[4].ia) * 1000.0;
        return QCoreApplication::translate("LivePictures",
            "%1; рабочая точка B: Ua0 = %2 V, Ia0 = %3 mA; линия нагрузки "
            "Ra = %4 Ом от A (Uamin = %5 V, Iamax = %6 mA) до C (Uamax = %7 V, "
            "Iamin = %8 mA); I1 = %9 mA, I2 = %10 mA")
            .arg(s, number(f[2].ua), number(f[2].ia), number(ra), number(f[0].ua), number(f[0].ia),
                number(f[4].ua), number(f[4].ia), number(f[1].ia), number(f[3].ia));
    }
    if (id == PictureId::ScreenCurrent && !c.screenKnown())
        return QCoreApplication::translate(
            "LivePictures", "Ток экранной сетки %1: нет данных, лампа подогнана без точек Iэ")
            .arg(tube);
    if (id == PictureId::ScreenCurrent)
        return QCoreApplication::translate("LivePictures",
            "Ток экранной сетки %1; отмечены Iэmax = %2 mA, Iэ0 = %3 mA, "
            "Iэmin = %4 mA")
            .arg(tube, number(t[0]), number(t[1]), number(t[2]));
    if (id == PictureId::PentodeRi)
        return QCoreApplication::translate("LivePictures",
            "Анодные характеристики %1; %2; рабочая точка B: Ua0 = %3 V, "
            "Ia0 = %4 mA; точки U1 = %5 V, I1 = %6 mA и U2 = %7 V, I2 = %8 mA")
            .arg(tube, bias, number(in.point.ua0), number(ia0), number(t[2]), number(t[0]),
                number(t[3]), number(t[1]));
    return QCoreApplication::translate("LivePictures",
        "Анодные характеристики %1; %2; рабочая точка B: Ua0 = %3 V, "
        "Ia0 = %4 mA; токи I1 = %5 mA, I2 = %6 mA при Ua0, напряжения "
        "U1 = %7 V, U2 = %8 V при Ia0")
        .arg(tube, bias, number(in.point.ua0), number(ia0), number(t[0]), number(t[1]),
            number(t[2]), number(t[3]));
}

bool paintTypedLoadLine(QPainter& p, const std::array<double, 8>& typed, double paMax)
{
    // Draws the typed line alone, with no tube curves, on axes fitted to its own ends; it returns
    // false and paints nothing when the line is not valid, an axis cannot be made or a point falls
    // off the chart.
    const std::optional<std::array<LoadLinePoint, 5>> line = typedLine(typed);
    if (!line)
        return false;
    const auto& f = *line;
    LiveLayout l;
    l.plot = curveChartArea;
    // C has the largest voltage and A the largest current of the two ends, so the axes are scaled
    // 8 % and 15 % past them.
    const std::optional<AxisSpan> ua = axisFromZero(f[4].ua * 1.08, 10);
    const std::optional<AxisSpan> ia = axisFromZero(f[0].ia * 1.15, 8);
    if (!ua || !ia)
        return false;
    l.uaMax = ua->max;
    l.uaStep = ua->step;
    l.iMax = ia->max;
    l.iStep = ia->step;
    // B keeps its typed values and can still exceed the axes fitted to A and C, which this check
    // rejects before anything is painted.
    if (!std::all_of(f.begin(), f.end(), [&](const LoadLinePoint& pt) {
            return pt.ua <= l.uaMax && pt.ia <= l.iMax && std::isfinite(pt.ua);
        }))
        return false;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, 540, 432), Qt::white);
    // This chart gets no labels object, unlike the live pictures.
    Chart chart(p, l.plot, l.uaMax, l.iMax);
    chart.drawGrid(l.uaStep / 2.0, l.iStep / 2.0, l.uaStep, l.iStep);
    chart.drawAxes(QStringLiteral("Ua (V)"), QStringLiteral("Ia (mA)"));
    // The limit hyperbola is drawn only for a finite power.
    if (std::isfinite(paMax))
        drawLimit(chart, l, paMax, QStringLiteral("Pamax = %1 W").arg(number(paMax)));
    drawLoadLine(chart, f);
    chart.finishLabels();
    p.restore();
    return true;
}
