// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/ui/response_plot.h"

#include "core/numbers.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPoints = 400;

QString number(double value, int decimals, char sep)
{
    return QString::fromStdString(fittedText(value, decimals, 1, sep));
}

} // namespace

ResponsePlot::ResponsePlot(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(360, 200);
    setAutoFillBackground(false);
}

QSize ResponsePlot::sizeHint() const
{
    return {560, 260};
}

void ResponsePlot::setResponse(const std::optional<Response>& response, char decimalSeparator)
{
    response_ = response;
    separator_ = decimalSeparator;
    update();
}

void ResponsePlot::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

void ResponsePlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    // Margins leave room on the left for the widest level label, one text line on top, 12 px on
    // the right, and two lines plus 4 px at the bottom for the frequency scale and the caption.
    const QRectF plot = QRectF(rect()).adjusted(
        fm.horizontalAdvance(QStringLiteral("−30 dB")) + 8, fm.height(), -12, -2 * fm.height() - 4);
    // A plot area too small to draw in leaves only the white background.
    if (plot.width() < 20 || plot.height() < 20)
        return;

    // The curve first, for the range of the level axis: down to -30 dB,
    // up to a resonance's peak.
    std::vector<QPointF> curve;
    // The starting level range is 3 dB down to -24 dB, nine 3 dB steps; a curve can only raise
    // top.
    double top = 3, bottom = -24;
    // x maps a frequency by its log10 ratio to kFrom: span is log10(200000 / 5), about 4.6
    // decades, so 5 Hz falls on the left edge and 200 kHz on the right.
    const double span = std::log10(kTo / kFrom);
    const auto x
        = [&](double hz) { return plot.left() + plot.width() * std::log10(hz / kFrom) / span; };
    if (response_) {
        for (int i = 0; i <= kPoints; ++i) {
            // Sample i lies at kFrom × 10^(span × i / kPoints), so i = 0 gives 5 Hz and i = 400
            // gives 200 kHz, evenly spaced on the log axis.
            const double hz = kFrom * std::pow(10.0, span * i / kPoints);
            const double db = response_->db(hz);
            // A non-finite level adds no vertex, so the path joins the samples on either side of
            // it.
            if (std::isfinite(db)) {
                curve.emplace_back(hz, db);
                // The top is rounded up to a multiple of 3: a 4.2 dB peak gives ceil(1.4) × 3 = 6
                // dB.
                top = std::max(top, std::ceil(db / 3.0) * 3.0);
            }
        }
        // However high the peak, the top of the axis stops at 30 dB.
        top = std::min(top, 30.0);
    }
    // Since top starts at 3 and only grows, top - 27 is at least -24, so bottom stays -24.
    bottom = std::min(bottom, top - 27.0);
    const auto y = [&](double db) {
        // Levels outside top..bottom are clamped to the frame, so a deep dip is drawn along the
        // bottom edge and not below it.
        return plot.top() + plot.height() * (top - std::clamp(db, bottom, top)) / (top - bottom);
    };

    // The grid: decades and the 1-2-5 between, every 3 dB.
    p.setPen(QPen(QColor(225, 225, 225), 1));
    // Vertical lines fall at 1, 2 and 5 times each power of ten from 1 Hz, kept only inside 5
    // Hz–200 kHz, so the first is at 5 Hz and the last at 200 kHz.
    for (double decade = 1; decade <= kTo; decade *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (const double hz = decade * m; hz >= kFrom && hz <= kTo)
                p.drawLine(QPointF(x(hz), plot.top()), QPointF(x(hz), plot.bottom()));
    // Top and bottom are both multiples of 3 here, so the last line lands exactly on the bottom
    // edge.
    for (double db = top; db >= bottom; db -= 3)
        p.drawLine(QPointF(plot.left(), y(db)), QPointF(plot.right(), y(db)));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(plot);

    // The scales.
    const QString hzUnit = tr("Гц"), khzUnit = tr("кГц"), dbUnit = tr("дБ");
    // Decade labels run from 10 Hz to 100 kHz; from 1000 Hz on they are written in kHz, so 10000
    // reads as 10 with the kHz unit. Each label is clamped so it stays within the plot's width.
    for (double decade = 10; decade <= kTo; decade *= 10) {
        const QString text = decade >= 1000
            ? QStringLiteral("%1 %2").arg(decade / 1000).arg(khzUnit)
            : QStringLiteral("%1 %2").arg(decade).arg(hzUnit);
        const double w = fm.horizontalAdvance(text);
        p.drawText(QPointF(std::clamp(x(decade) - w / 2, plot.left(), plot.right() - w),
                       plot.bottom() + fm.ascent() + 2),
            text);
    }
    // Labels go every 6 dB from the top; a level equal to zero is written as 0.
    for (double db = top; db >= bottom; db -= 6) {
        const QString text = QStringLiteral("%1 %2").arg(db == 0 ? 0 : db).arg(dbUnit);
        p.drawText(
            QPointF(plot.left() - fm.horizontalAdvance(text) - 4, y(db) + fm.ascent() / 2.0 - 1),
            text);
    }
    // Without a response, the grid and scales are still drawn, with a centred note in place of the
    // curve.
    if (!response_) {
        p.drawText(plot, Qt::AlignCenter, tr("Нет характеристики: см. сообщение выше."));
        return;
    }

    // The -3 dB line.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), y(-3)), QPointF(plot.right(), y(-3)));

    QPainterPath path;
    for (size_t i = 0; i < curve.size(); ++i) {
        const QPointF at(x(curve[i].x()), y(curve[i].y()));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    // The clip is one pixel wider than the frame so the 2 px curve is not cut at its edges.
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    p.setPen(QPen(QColor(0, 70, 160), 2));
    p.drawPath(path);
    p.setClipping(false);

    // The -3 dB points, each with its frequency.
    const auto mark = [&](double hz, bool low) {
        // Written as a negation so that a NaN frequency is skipped along with ones outside the
        // axis.
        if (!(hz >= kFrom && hz <= kTo))
            return;
        const QPointF at(x(hz), y(-3));
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.setBrush(QColor(200, 0, 0));
        p.drawEllipse(at, 3.5, 3.5);
        p.drawLine(QPointF(at.x(), at.y()), QPointF(at.x(), plot.bottom()));
        const QString text = hz >= 1000
            ? QStringLiteral("%1 %2").arg(number(hz / 1000, 1, separator_), khzUnit)
            : QStringLiteral("%1 %2").arg(number(hz, 1, separator_), hzUnit);
        const double w = fm.horizontalAdvance(text);
        // The low point's label goes to its right and the high point's to its left, so both face
        // inward; either is then clamped inside the frame.
        const double left = low ? at.x() + 5 : at.x() - w - 5;
        p.drawText(
            QPointF(std::clamp(left, plot.left() + 2, plot.right() - w - 2), at.y() + fm.height()),
            text);
    };
    mark(response_->lowHz, true);
    mark(response_->highHz, false);
    p.setPen(Qt::black);
    const QString caption = tr("Частотная характеристика с лампой как источником, −3 дБ отмечены");
    p.drawText(QPointF(plot.left(), plot.bottom() + fm.height() + fm.ascent() + 2), caption);
}
