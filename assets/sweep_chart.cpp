// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/sweep_chart.h"

#include "assets/chart.h"
#include "core/axis.h"
#include "core/numbers.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeft = 54.0;
constexpr double kRight = 46.0;
constexpr double kTop = 48.0;
constexpr double kBottom = 40.0;
constexpr int kNumberPx = 11;
constexpr int kTitlePx = 13;

const QColor kGrid(222, 222, 222);
const QColor kFrame(120, 120, 120);
const QColor kNoReadings(150, 150, 150);
const QColor kOverLimit(255, 230, 230);

// A figure's curve: its colour and dash, so that the curves part in grey too.
struct Series {
    const char* name;
    float LoadLineFigures::*figure;
    QColor colour;
    Qt::PenStyle style;
    double width;
    bool power;
};

constexpr Series kSeries[] = {
    {QT_TRANSLATE_NOOP("SweepChart", "Pout (W)"), &LoadLineFigures::pout, QColor(0, 0, 0),
        Qt::SolidLine, 2.2, true},
    {QT_TRANSLATE_NOOP("SweepChart", "Кг %"), &LoadLineFigures::kg, Chart::red, Qt::SolidLine, 2.0,
        false},
    {QT_TRANSLATE_NOOP("SweepChart", "К2 %"), &LoadLineFigures::k2, QColor(0, 90, 200),
        Qt::DashLine, 1.6, false},
    {QT_TRANSLATE_NOOP("SweepChart", "К3 %"), &LoadLineFigures::k3, QColor(0, 140, 60),
        Qt::DashDotLine, 1.6, false},
    {QT_TRANSLATE_NOOP("SweepChart", "К4 %"), &LoadLineFigures::k4, QColor(160, 100, 0),
        Qt::DotLine, 1.8, false},
};

// A step of 1, 2, 2.5 or 5 times a power of ten giving about five divisions.
double niceStep(double span)
{
    const double step = roundStep(span / 5.0);
    return step > 0.0 ? step : 1.0;
}

double roundUp(double value, double step)
{
    return std::max(step, std::ceil(value / step - 1e-9) * step);
}

QString number(double value, char separator, int decimals = 2)
{
    return QString::fromStdString(fixedText(value, decimals, separator));
}

} // namespace

double SweepChartLayout::x(double at) const
{
    // A load that is no load has no place on a logarithmic axis: its edge.
    if (axis == SweepAxis::Load && !(at > 0.0))
        return plot.left();
    const double share = axis == SweepAxis::Load ? std::log(at / from) / std::log(to / from)
                                                 : (at - from) / (to - from);
    return plot.left() + share * plot.width();
}

double SweepChartLayout::valueAt(double pixel) const
{
    const double share = std::clamp((pixel - plot.left()) / plot.width(), 0.0, 1.0);
    return axis == SweepAxis::Load ? from * std::pow(to / from, share) : from + share * (to - from);
}

double SweepChartLayout::powerY(double watts) const
{
    return plot.bottom() - watts / powerMax * plot.height();
}

double SweepChartLayout::percentY(double percent) const
{
    return plot.bottom() - percent / percentMax * plot.height();
}

SweepChartLayout sweepChartLayout(const Sweep& sweep, QRectF area)
{
    SweepChartLayout l;
    l.axis = sweep.axis;
    l.plot = area.adjusted(kLeft, kTop, -kRight, -kBottom);
    l.from = sweep.points.empty() ? 1.0 : sweep.points.front().at;
    l.to = sweep.points.empty() ? 2.0 : sweep.points.back().at;
    // A typed load of zero, or beyond any number, sweeps nothing but must
    // still draw.
    if (!(l.from > 0.0) || !std::isfinite(l.from))
        l.from = 1.0;
    if (!(l.to > l.from) || !std::isfinite(l.to))
        l.to = l.from * 2.0;
    // A span no double holds: the axis of a sweep of nothing.
    if (!std::isfinite(l.to) || !std::isfinite(std::log(l.to / l.from))) {
        l.from = 1.0;
        l.to = 2.0;
    }
    double power = 0.0;
    double percent = 0.0;
    for (const SweepPoint& p : sweep.points)
        if (p.figures) {
            power = std::max(power, double(p.figures->pout));
            percent = std::max({percent, double(p.figures->kg), double(p.figures->k2),
                double(p.figures->k3), double(p.figures->k4)});
        }
    l.powerStep = niceStep(power);
    l.powerMax = roundUp(power * 1.05, l.powerStep);
    l.percentStep = niceStep(percent);
    l.percentMax = roundUp(percent * 1.05, l.percentStep);
    return l;
}

namespace {

class SweepPainter {
public:
    SweepPainter(QPainter& p, const Sweep& sweep, QRectF area, char separator)
        : p_(p)
        , sweep_(sweep)
        , area_(area)
        , l_(sweepChartLayout(sweep, area))
        , separator_(separator)
    {
    }

    void paint()
    {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.fillRect(area_, Qt::white);
        drawBands();
        drawGrid();
        drawMarks();
        for (const Series& s : kSeries)
            drawSeries(s);
        drawFrame();
        drawLegend();
        if (std::none_of(sweep_.points.begin(), sweep_.points.end(),
                [](const SweepPoint& p) { return p.figures.has_value(); }))
            drawNothing();
        p_.restore();
    }

private:
    // Where a point's share of the axis begins and ends: halfway to its
    // neighbours.
    std::pair<double, double> span(size_t i) const
    {
        const auto& pts = sweep_.points;
        const double at = l_.x(pts[i].at);
        const double left = i > 0 ? (at + l_.x(pts[i - 1].at)) / 2.0 : l_.plot.left();
        const double right
            = i + 1 < pts.size() ? (at + l_.x(pts[i + 1].at)) / 2.0 : l_.plot.right();
        return {left, right};
    }

    // Shades runs of points that fail the test, with the words in the band
    // where they fit, a row higher for each row up, clear of another band's.
    template <class Test>
    void shade(Test test, const QBrush& brush, const QString& words, int row = 0)
    {
        forEachRun(sweep_, test, [&](size_t i, size_t j) {
            const QRectF band(
                QPointF(span(i).first, l_.plot.top()), QPointF(span(j).second, l_.plot.bottom()));
            p_.fillRect(band, brush);
            // The words low in the band, clear of the marks' labels at the top.
            const QFontMetricsF fm(p_.font());
            const double w = fm.horizontalAdvance(words) + 6.0;
            if (!words.isEmpty() && w < band.width()) {
                const QRectF box(band.center().x() - w / 2.0,
                    band.bottom() - (row + 1) * (fm.height() + 6.0), w, fm.height());
                p_.fillRect(box, QColor(255, 255, 255, 200));
                p_.drawText(box, Qt::AlignCenter, words);
            }
        });
    }

    void drawBands()
    {
        p_.save();
        p_.setFont(drawingFont(kNumberPx, true));
        p_.setPen(Chart::red);
        // The limits' bands may overlap: all shaded first, then their words.
        const auto dissipation
            = [](const SweepPoint& p) { return p.figures && p.figures->overDissipation(); };
        const auto voltage = [this](const SweepPoint& p) { return sweep_.overVoltage(p); };
        const auto current = [this](const SweepPoint& p) { return sweep_.overCurrent(p); };
        shade(dissipation, kOverLimit, QString());
        shade(voltage, kOverLimit, QString());
        shade(current, kOverLimit, QString());
        shade(dissipation, Qt::NoBrush, QCoreApplication::translate("SweepChart", "Pпотр > Pamax"));
        shade(voltage, Qt::NoBrush, QStringLiteral("Uamax > Ua max"), 1);
        shade(current, Qt::NoBrush, QCoreApplication::translate("SweepChart", "Iк > Ik max"), 2);
        p_.setPen(Qt::black);
        shade([](const SweepPoint& p) { return !p.figures; }, QBrush(QColor(235, 235, 235)),
            QString());
        shade([](const SweepPoint& p) { return !p.figures; }, QBrush(kNoReadings, Qt::BDiagPattern),
            QCoreApplication::translate("SweepChart", "нет отсчётов"));
        p_.restore();
    }

    void drawGrid()
    {
        p_.save();
        p_.setFont(drawingFont(kNumberPx));
        const QRectF& plot = l_.plot;
        // Across: the power's and the per cent's steps share the grid lines.
        const int rows = int(std::clamp(std::round(l_.powerMax / l_.powerStep), 0.0, 100.0));
        const int percentRows
            = int(std::clamp(std::round(l_.percentMax / l_.percentStep), 0.0, 100.0));
        for (int k = 0; k <= rows; ++k) {
            const double y = l_.powerY(k * l_.powerStep);
            p_.setPen(QPen(kGrid, 0.8));
            if (k > 0 && k < rows)
                p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            p_.setPen(Qt::black);
            p_.drawText(QRectF(plot.left() - 50.0, y - 8.0, 44.0, 16.0),
                Qt::AlignRight | Qt::AlignVCenter, number(k * l_.powerStep, separator_));
        }
        for (int k = 0; k <= percentRows; ++k) {
            const double y = l_.percentY(k * l_.percentStep);
            p_.setPen(QPen(kGrid, 0.8, Qt::DotLine));
            if (k > 0 && k < percentRows && rows != percentRows)
                p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            p_.setPen(Chart::red);
            p_.drawText(QRectF(plot.right() + 6.0, y - 8.0, 40.0, 16.0),
                Qt::AlignLeft | Qt::AlignVCenter, number(k * l_.percentStep, separator_));
        }
        // Along: every 1..9 times a power of ten on the load's axis, numbered
        // where the numbers do not crowd; every 10 % of the drive.
        std::vector<std::pair<double, double>> ticks; // value, pixel
        if (l_.axis == SweepAxis::Load) {
            // Counted decades: a multiplied bound would never pass an
            // infinite end.
            const double first = std::floor(std::log10(l_.from));
            const double decades = std::ceil(std::log10(l_.to)) - first;
            for (int d = 0; d <= int(std::clamp(decades, 0.0, 400.0)); ++d)
                for (int m = 1; m <= 9; ++m) {
                    const double v = m * std::pow(10.0, first + d);
                    if (v >= l_.from * 0.999 && v <= l_.to * 1.001)
                        ticks.push_back({v, l_.x(v)});
                }
        } else {
            for (int percent = 10; percent <= 100; percent += 10)
                ticks.push_back({percent, l_.x(percent / 100.0)});
        }
        const QFontMetricsF fm(p_.font());
        double lastRight = -1e9;
        for (const auto& [value, x] : ticks) {
            p_.setPen(QPen(kGrid, 0.8));
            p_.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            const QString text = number(value, separator_, 0);
            const double w = fm.horizontalAdvance(text);
            const double leading = value / std::pow(10.0, std::floor(std::log10(value)));
            const bool wanted
                = l_.axis == SweepAxis::Drive || leading < 4.0 || leading == 5.0 || leading == 7.0;
            if (!wanted || x - w / 2.0 < lastRight + 6.0 || x + w / 2.0 > area_.right())
                continue;
            p_.setPen(Qt::black);
            p_.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3.0));
            p_.drawText(QRectF(x - w / 2.0 - 2.0, plot.bottom() + 4.0, w + 4.0, 14.0),
                Qt::AlignCenter, text);
            lastRight = x + w / 2.0;
        }
        p_.restore();
    }

    void drawFrame()
    {
        p_.save();
        p_.setPen(QPen(kFrame, 1.0));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(l_.plot);
        p_.setFont(drawingFont(12, true));
        p_.setPen(Qt::black);
        const QRectF& plot = l_.plot;
        p_.drawText(QRectF(plot.right() - 300.0, plot.bottom() + 20.0, 300.0, 16.0),
            Qt::AlignRight | Qt::AlignTop,
            l_.axis == SweepAxis::Load
                ? QCoreApplication::translate("SweepChart", "Ra (Ohm), логарифмическая шкала")
                : QCoreApplication::translate("SweepChart", "раскачка, % от |Uc0|"));
        p_.drawText(QRectF(area_.left() + 4.0, plot.top() - 20.0, 120.0, 16.0),
            Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pout (W)"));
        p_.setPen(Chart::red);
        p_.drawText(QRectF(plot.right() - 100.0, plot.top() - 20.0, 140.0, 16.0),
            Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::translate("SweepChart", "К, %"));
        p_.restore();
    }

    void drawLegend()
    {
        p_.save();
        p_.setFont(drawingFont(kTitlePx, true));
        p_.setPen(Qt::black);
        const QString title = l_.axis == SweepAxis::Load
            ? QCoreApplication::translate("SweepChart", "От нагрузки, при полной раскачке")
            : QCoreApplication::translate("SweepChart", "От раскачки, при Ra = %1 Ohm")
                  .arg(number(sweep_.point.ra, separator_, 0));
        p_.drawText(QRectF(area_.left() + 4.0, area_.top() + 2.0, area_.width(), 18.0),
            Qt::AlignLeft | Qt::AlignVCenter, title);
        p_.setFont(drawingFont(kNumberPx, true));
        const QFontMetricsF fm(p_.font());
        double x = l_.plot.left() + 70.0;
        const double y = area_.top() + 29.0;
        for (const Series& s : kSeries) {
            p_.setPen(QPen(s.colour, s.width, s.style, Qt::FlatCap));
            p_.drawLine(QPointF(x, y), QPointF(x + 24.0, y));
            p_.setPen(s.colour == Qt::black ? QColor(Qt::black) : s.colour);
            const QString name = QCoreApplication::translate("SweepChart", s.name);
            p_.drawText(
                QRectF(x + 28.0, y - 8.0, 80.0, 16.0), Qt::AlignLeft | Qt::AlignVCenter, name);
            x += 28.0 + fm.horizontalAdvance(name) + 16.0;
        }
        p_.restore();
    }

    void drawSeries(const Series& s)
    {
        QPainterPath path;
        bool drawing = false;
        for (const SweepPoint& pt : sweep_.points) {
            if (!pt.figures) {
                drawing = false;
                continue;
            }
            const double v = (*pt.figures).*s.figure;
            const QPointF at(l_.x(pt.at), s.power ? l_.powerY(v) : l_.percentY(v));
            if (drawing)
                path.lineTo(at);
            else
                path.moveTo(at);
            drawing = true;
        }
        p_.save();
        p_.setClipRect(l_.plot.adjusted(-2, -2, 2, 2));
        p_.setPen(QPen(s.colour, s.width, s.style, Qt::FlatCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
        p_.restore();
    }

    void drawMarks()
    {
        struct Mark {
            std::optional<size_t> index;
            QString text;
            float LoadLineFigures::*figure;
            bool power;
        };
        const bool load = l_.axis == SweepAxis::Load;
        const Mark marks[] = {
            {sweep_.current, load ? QStringLiteral("Ra") : QStringLiteral("100 %"), nullptr, false},
            {sweep_.maxPower, QStringLiteral("Pmax"), &LoadLineFigures::pout, true},
            {sweep_.minK3, QCoreApplication::translate("SweepChart", "К3 min"),
                &LoadLineFigures::k3, false},
            {sweep_.minKg, QCoreApplication::translate("SweepChart", "Кг min"),
                &LoadLineFigures::kg, false},
        };
        p_.save();
        p_.setFont(drawingFont(kNumberPx, true));
        const QFontMetricsF fm(p_.font());
        std::vector<QRectF> taken;
        for (const Mark& m : marks) {
            if (!m.index)
                continue;
            const SweepPoint& pt = sweep_.points[*m.index];
            const double x = l_.x(pt.at);
            const bool current = !m.figure;
            p_.setPen(QPen(current ? QColor(Qt::black) : QColor(90, 90, 90), current ? 1.4 : 1.0,
                current ? Qt::SolidLine : Qt::DashLine));
            p_.drawLine(QPointF(x, l_.plot.top()), QPointF(x, l_.plot.bottom()));
            if (m.figure) {
                const double v = (*pt.figures).*m.figure;
                p_.setPen(Qt::NoPen);
                p_.setBrush(m.power ? QColor(Qt::black) : Chart::red);
                p_.drawEllipse(QPointF(x, m.power ? l_.powerY(v) : l_.percentY(v)), 3.5, 3.5);
            }
            // An extreme at an end is where the range stopped, and says so.
            const QString text = m.figure && sweep_.atEdge(*m.index)
                ? QCoreApplication::translate("SweepChart", "%1, на краю диапазона").arg(m.text)
                : m.text;
            // Labels just under the top edge, stepped down where they would meet.
            const double w = fm.horizontalAdvance(text) + 6.0;
            QRectF box(x + 2.0, l_.plot.top() + 2.0, w, fm.height());
            if (box.right() > l_.plot.right())
                box.moveRight(x - 2.0);
            while (std::any_of(
                taken.begin(), taken.end(), [&](const QRectF& r) { return r.intersects(box); }))
                box.translate(0.0, fm.height());
            taken.push_back(box);
            p_.fillRect(box, QColor(255, 255, 255, 215));
            p_.setPen(Qt::black);
            p_.drawText(box, Qt::AlignCenter, text);
        }
        p_.restore();
    }

    void drawNothing()
    {
        p_.save();
        p_.setFont(drawingFont(12, true));
        p_.setPen(Qt::black);
        QString why;
        if (!sweep_.points.empty())
            why = QString::fromStdString(sweep_.points[sweep_.points.size() / 2].failure);
        p_.fillRect(l_.plot.adjusted(20, 40, -20, -40), QColor(255, 255, 255, 230));
        p_.drawText(l_.plot.adjusted(30, 40, -30, -40), Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("SweepChart", "Отсчёты не сняты ни в одной точке.\n%1")
                .arg(why));
        p_.restore();
    }

    QPainter& p_;
    const Sweep& sweep_;
    QRectF area_;
    SweepChartLayout l_;
    char separator_;
};

} // namespace

void paintSweepChart(QPainter& painter, const Sweep& sweep, QRectF area, char decimalSeparator)
{
    SweepPainter(painter, sweep, area, decimalSeparator).paint();
}
