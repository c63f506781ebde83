// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/ui/tube_family_view.h"

#include "assets/chart.h"
#include "core/axis.h"
#include "core/numbers.h"
#include "core/readings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

TubeFamilyView::TubeFamilyView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tubeFamily"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TubeFamilyView::show(const std::optional<TubeCurves>& curves, const OperatingPoint& point)
{
    curves_ = curves;
    point_ = point;
    update();
}

namespace {

QString volts(double v)
{
    const double shown = std::fabs(v) < 1e-9 ? 0.0 : v;
    return QString::number(shown, 'g', 4) + QStringLiteral(" V");
}

} // namespace

void TubeFamilyView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF plot(56, 30, width() - 100, height() - 76);
    if (!curves_ || !(point_.ua0 > 0.0) || !std::isfinite(point_.ua0) || !(point_.ug0 < 0.0)
        || !std::isfinite(point_.ug0)) {
        Chart(p, plot, 1, 1).drawEmpty(tr("выберите лампу и точку"));
        return;
    }
    const TubeCurves& c = *curves_;
    // Far above Ua max the model's curves are a guess: the axes would only
    // carry its nonsense.
    if (pointBeyondReach(*c.tube, point_.ua0, '.')) {
        Chart(p, plot, 1, 1).drawEmpty(tr("Ua0 далеко за Ua max лампы"));
        return;
    }
    const TubeSpread* spread = c.spread();
    const double ia0 = c.anode(point_.ua0, point_.ug0);
    // Room for the swing to twice the bias and the curves up to Ug1 = 0 V.
    const auto uaAxis = axisFromZero(std::min(2.2 * point_.ua0, 1.15 * c.tube->limits.uaMax), 6);
    const double high = spread ? 1.0 + spread->high : 1.0;
    const auto iAxis = axisFromZero(
        std::max(2.4 * ia0, 1.3 * c.dissipationLimit() * 1000.0 / point_.ua0) * high, 6);
    if (!uaAxis || !iAxis || !(ia0 >= 0.0)) {
        Chart(p, plot, 1, 1).drawEmpty(tr("выберите лампу и точку"));
        return;
    }
    Chart chart(p, plot, uaAxis->max, iAxis->max);
    chart.drawGrid(uaAxis->step / 2.0, iAxis->step / 2.0, uaAxis->step, iAxis->step);
    chart.drawAxes(QStringLiteral("Ua (V)"), QStringLiteral("Ia (mA)"));

    // The curves about a quarter of the bias apart at round voltages, from
    // 0 V to past twice the bias.
    const double step = roundStep(-point_.ug0 / 4.0);
    const std::vector<double> grids
        = step > 0.0 ? gridValues(0.0, -2.0 * point_.ug0 + step, step, 16) : std::vector<double> {};
    const std::vector<double> samples = curveSamples(
        0.0, uaAxis->max, uaAxis->max / 8.0, uaAxis->max / 400.0, uaAxis->max / 100.0, 600);
    if (spread) {
        // The band between the weak and the strong tube of each curve.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 130, 220, 45));
        p.setClipRect(plot);
        for (double g : grids) {
            QPainterPath band;
            for (size_t k = 0; k < samples.size(); ++k) {
                const double i = c.anode(samples[k], -g) * (1.0 + spread->high);
                const QPointF at = chart.at(samples[k], std::min(i, 1.5 * iAxis->max));
                k == 0 ? band.moveTo(at) : band.lineTo(at);
            }
            for (size_t k = samples.size(); k-- > 0;) {
                const double i = c.anode(samples[k], -g) * (1.0 + spread->low);
                band.lineTo(chart.at(samples[k], std::min(i, 1.5 * iAxis->max)));
            }
            band.closeSubpath();
            p.drawPath(band);
        }
        p.restore();
    }
    for (size_t k = 0; k < grids.size(); ++k) {
        const double g = -grids[k];
        const Chart::Curve curve = [c, g](double ua) { return c.anode(ua, g); };
        chart.drawCurve(curve);
        if (k % 2 == 0)
            chart.labelCurve(curve, volts(g));
    }
    chart.drawDissipation(c.dissipationLimit(),
        QStringLiteral("Pamax = %1 W").arg(QString::number(c.dissipationLimit(), 'g', 4)),
        QPointF(0.8 * uaAxis->max, c.dissipationLimit() * 1000.0 / (0.8 * uaAxis->max)));
    if (point_.ra > 0.0 && std::isfinite(point_.ra)) {
        // The load line through the point, to where it leaves the chart.
        const double ua1 = std::max(0.0, point_.ua0 - (iAxis->max - ia0) * point_.ra / 1000.0);
        const double ua2 = std::min(uaAxis->max, point_.ua0 + ia0 * point_.ra / 1000.0);
        chart.drawLine(ua1, ia0 + (point_.ua0 - ua1) * 1000.0 / point_.ra, ua2,
            ia0 - (ua2 - point_.ua0) * 1000.0 / point_.ra);
    }
    if (ia0 <= iAxis->max) {
        chart.markPoint(point_.ua0, ia0);
        chart.letterPoint(point_.ua0, ia0, QStringLiteral("B"), {-13.0, 14.0});
    }
    chart.finishLabels();
}
