// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/chart.h"

#include "assets/picture_labels.h"
#include "core/axis.h"
#include "core/numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int numberPx = 11;
constexpr int labelPx = 12;
const QColor fineGrid(222, 222, 222);
const QColor coarseGrid(176, 176, 176);

std::atomic<char> separator {','};

QString numberText(double value)
{
    QString s = QString::number(value, 'g', 6);
    s.replace(QLatin1Char('.'), QLatin1Char(pictureSeparator()));
    return s;
}

// Pushes neighbouring positions (sorted) apart until each pair is at least
// gap apart, keeping a group centred where it wanted to be but inside
// [lo, hi].
std::vector<double> spread(std::vector<double> pos, double gap, double lo, double hi)
{
    for (int pass = 0; pass < 50; ++pass) {
        bool moved = false;
        for (size_t k = 1; k < pos.size(); ++k) {
            const double overlap = pos[k - 1] + gap - pos[k];
            if (overlap > 0.01) {
                pos[k - 1] -= overlap / 2.0;
                pos[k] += overlap / 2.0;
                moved = true;
            }
        }
        if (!pos.empty()) {
            if (pos.front() < lo) {
                pos.front() = lo;
                moved = true;
            }
            if (pos.back() > hi) {
                pos.back() = hi;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return pos;
}

} // namespace

QFont drawingFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QString voltsText(double volts)
{
    QString s = numberText(std::abs(volts));
    return volts < 0.0 ? QChar(0x2212) + s : s;
}

void setPictureSeparator(char s)
{
    separator.store(s == '.' ? '.' : ',');
}

char pictureSeparator()
{
    return separator.load();
}

QString voltsText(double volts, double step)
{
    step = std::abs(step);
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(volts))
        return voltsText(volts);
    const int decimals = std::clamp(1 - int(std::floor(std::log10(step))), 0, 2);
    QString s = QString::fromStdString(fixedText(std::abs(volts), decimals, pictureSeparator()));
    return volts < 0.0 && s != QLatin1String("0") ? QChar(0x2212) + s : s;
}

Chart::Chart(QPainter& painter, QRectF plot, double uaMax, double iMax, PictureLabels* labels)
    : p_(painter)
    , plot_(plot)
    , uaMax_(uaMax)
    , iMax_(iMax)
    , labels_(labels)
{
}

QPointF Chart::at(double ua, double i) const
{
    return {
        plot_.left() + ua / uaMax_ * plot_.width(), plot_.bottom() - i / iMax_ * plot_.height()};
}

bool Chart::drawable() const
{
    return uaMax_ > 0.0 && std::isfinite(uaMax_) && iMax_ > 0.0 && std::isfinite(iMax_)
        && plot_.width() > 0.0 && plot_.height() > 0.0;
}

void Chart::drawGrid(double uaFine, double iFine, double uaLabel, double iLabel)
{
    if (!drawable())
        return;
    p_.save();
    const auto isLabelStep
        = [](double v, double step) { return std::abs(v / step - std::round(v / step)) < 1e-6; };
    for (double ua : gridValues(uaFine, uaMax_, uaFine)) {
        p_.setPen(QPen(isLabelStep(ua, uaLabel) ? coarseGrid : fineGrid, 0.8));
        p_.drawLine(at(ua, 0.0), at(ua, iMax_));
    }
    for (double i : gridValues(iFine, iMax_, iFine)) {
        p_.setPen(QPen(isLabelStep(i, iLabel) ? coarseGrid : fineGrid, 0.8));
        p_.drawLine(at(0.0, i), at(uaMax_, i));
    }
    p_.setPen(Qt::black);
    p_.setFont(drawingFont(numberPx));
    for (double ua : gridValues(0.0, uaMax_, uaLabel)) {
        const QPointF a = at(ua, 0.0);
        p_.drawText(QRectF(a.x() - 20, a.y() + 3, 40, numberPx + 2),
            Qt::AlignHCenter | Qt::AlignTop, numberText(ua));
    }
    for (double i : gridValues(0.0, iMax_, iLabel)) {
        const QPointF a = at(0.0, i);
        p_.drawText(QRectF(a.x() - 34, a.y() - 8, 30, 16), Qt::AlignRight | Qt::AlignVCenter,
            numberText(i));
    }
    p_.restore();
}

void Chart::drawEmpty(const QString& word)
{
    p_.save();
    p_.setPen(QPen(Qt::black, 1.0));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(plot_);
    p_.setFont(drawingFont(labelPx, true));
    p_.drawText(plot_.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, word);
    p_.restore();
}

void Chart::drawAxes(const QString& uaTitle, const QString& iTitle)
{
    p_.save();
    p_.setPen(QPen(Qt::black, 1.0));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(plot_);
    p_.setPen(QPen(Qt::black, 1.6));
    p_.drawLine(plot_.bottomLeft(), plot_.bottomRight());
    p_.drawLine(plot_.bottomLeft(), plot_.topLeft());
    p_.setFont(drawingFont(labelPx, true));
    p_.drawText(QRectF(plot_.right() - 60, plot_.bottom() + 17, 100, 16),
        Qt::AlignRight | Qt::AlignTop, uaTitle);
    p_.drawText(QRectF(plot_.left() - 40, plot_.top() - 22, 120, 16),
        Qt::AlignLeft | Qt::AlignVCenter, iTitle);
    p_.restore();
}

void Chart::drawNote(const QStringList& lines)
{
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(drawingFont(13, true));
    p_.drawText(QRectF(plot_.left(), plot_.top() - 24, plot_.width(), 18),
        Qt::AlignRight | Qt::AlignVCenter, lines.join(QStringLiteral("    ")));
    p_.restore();
}

void Chart::drawCurve(const Curve& curve, double uaFrom)
{
    if (!drawable())
        return;
    QPainterPath path;
    bool first = true;
    // Finer steps where the curves bend sharply near the knee.
    for (double ua : curveSamples(uaFrom, uaMax_, 80.0, 0.5, 2.0)) {
        const double i = curve(ua);
        if (!std::isfinite(i)) {
            first = true;
            continue;
        }
        const QPointF pt = at(ua, std::clamp(i, -iMax_, iMax_ * 1.5));
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    p_.save();
    p_.setClipRect(plot_, Qt::IntersectClip);
    p_.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
    p_.restore();
}

void Chart::labelCurve(const Curve& curve, const QString& text)
{
    if (!drawable() || !std::isfinite(curve(uaMax_)))
        return;
    if (curve(uaMax_) < iMax_) {
        curveLabels_.push_back({at(uaMax_, curve(uaMax_)).y(), text});
        return;
    }
    p_.save();
    const QFont font = drawingFont(numberPx, true);
    p_.setFont(font);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text) + 4.0;
    QRectF box(0.0, plot_.top() + 2.0, w, fm.height());
    // The curve climbs to the right, so beside the box it comes furthest left
    // at the box's lower edge: the box goes just left of that point. Where the
    // curve leaves the chart so flat that this would part the label from it,
    // the box goes just right of where it leaves (the curve is above the
    // chart there). reaches(i): the x at which the curve reaches current i.
    const std::vector<double> samples = curveSamples(0.0, uaMax_, uaMax_, 0.5, 0.5);
    const auto reaches = [&](double i) {
        size_t k = samples.size() - 1;
        while (k > 1 && curve(samples[k - 1]) >= i)
            --k;
        return at(samples[k], i).x();
    };
    const double exitX = reaches(iMax_);
    const double lowX = reaches((plot_.bottom() - box.bottom()) / plot_.height() * iMax_);
    if (exitX - lowX < w)
        box.moveRight(lowX - 3.0);
    else
        box.moveLeft(exitX + 3.0);
    // Inside the chart, and clear of the labels already there: a box that
    // would touch one goes beside it, on the side where there is room.
    const auto keepInside = [&] {
        if (box.left() < plot_.left() + 1.0)
            box.moveLeft(plot_.left() + 1.0);
        if (box.right() > plot_.right() - 1.0)
            box.moveRight(plot_.right() - 1.0);
    };
    keepInside();
    for (size_t tries = 0; tries <= topLabels_.size(); ++tries) {
        const auto touching = std::find_if(topLabels_.begin(), topLabels_.end(),
            [&](const QRectF& r) { return r.adjusted(-2, 0, 2, 0).intersects(box); });
        if (touching == topLabels_.end())
            break;
        if (touching->right() + 2.0 + box.width() <= plot_.right() - 1.0)
            box.moveLeft(touching->right() + 2.0);
        else
            box.moveTop(touching->bottom() + 1.0);
        keepInside();
    }
    topLabels_.push_back(box);
    writeBoxed(box, Qt::AlignCenter, text);
    p_.restore();
}

void Chart::drawDissipation(double watts, const QString& label, QPointF labelAt, double leaderUa)
{
    const double from = watts * 1000.0 / iMax_;
    if (!drawable() || !(from > 0.0) || !std::isfinite(from))
        return;
    const auto hyperbola = [watts](double ua) { return watts * 1000.0 / ua; };
    QPainterPath path;
    path.moveTo(at(from, iMax_));
    for (double ua : curveSamples(from, uaMax_, from, 2.0, 2.0))
        path.lineTo(at(ua, hyperbola(ua)));
    p_.save();
    p_.setClipRect(plot_, Qt::IntersectClip);
    p_.setPen(QPen(red, 1.6, Qt::DashDotLine));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
    p_.restore();

    p_.save();
    p_.setFont(drawingFont(labelPx, true));
    const QPointF c = at(labelAt.x(), labelAt.y());
    const double w = QFontMetricsF(p_.font()).horizontalAdvance(label) + 6.0;
    const QRectF box(c.x() - w / 2.0, c.y() - 8.0, w, 16.0);
    if (leaderUa > 0.0 && !leavingOutLabels()) {
        p_.setPen(QPen(red, 1.0));
        const QPointF end = at(leaderUa, hyperbola(leaderUa));
        p_.drawLine(QPointF(std::clamp(end.x(), box.left(), box.right()),
                        end.y() > box.bottom() ? box.bottom() : box.top()),
            end);
    }
    p_.setPen(red);
    writeBoxed(box, Qt::AlignCenter, label);
    p_.restore();
}

void Chart::drawLine(double ua1, double i1, double ua2, double i2)
{
    p_.save();
    p_.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(at(ua1, i1), at(ua2, i2));
    p_.restore();
}

void Chart::markPoint(double ua, double i)
{
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(red);
    p_.drawEllipse(at(ua, i), 3.5, 3.5);
    p_.restore();
}

void Chart::letterPoint(double ua, double i, const QString& letter, QPointF offset)
{
    p_.save();
    p_.setFont(drawingFont(15, true));
    p_.setPen(Qt::black);
    const QPointF c = at(ua, i) + offset;
    writeBoxed(QRectF(c.x() - 7.0, c.y() - 9.0, 14.0, 18.0), Qt::AlignCenter, letter);
    p_.restore();
}

void Chart::toCurrentAxis(double ua, double i, const QString& label)
{
    p_.save();
    p_.setPen(QPen(red, 1.0, Qt::DashLine));
    p_.drawLine(at(ua, i), at(0.0, i));
    p_.restore();
    currentLabels_.push_back({at(0.0, i).y(), label});
}

void Chart::toVoltageAxis(double ua, double i, const QString& label)
{
    p_.save();
    p_.setPen(QPen(red, 1.0, Qt::DashLine));
    p_.drawLine(at(ua, i), at(ua, 0.0));
    p_.restore();
    voltageLabels_.push_back({at(ua, 0.0).x(), label});
}

void Chart::finishLabels()
{
    p_.save();
    const QFont font = drawingFont(labelPx, true);
    p_.setFont(font);
    p_.setPen(red);
    const QFontMetricsF fm(font);
    const auto byPosition
        = [](const AxisLabel& a, const AxisLabel& b) { return a.position < b.position; };

    // Current labels left of the axis numbers, in their own column.
    std::sort(currentLabels_.begin(), currentLabels_.end(), byPosition);
    std::vector<double> ys;
    for (const AxisLabel& l : currentLabels_)
        ys.push_back(l.position);
    ys = spread(ys, fm.height() - 1.0, plot_.top(), plot_.bottom() + 8.0);
    for (size_t k = 0; k < currentLabels_.size(); ++k)
        p_.drawText(QRectF(0.0, ys[k] - 8.0, plot_.left() - 28.0, 16.0),
            Qt::AlignRight | Qt::AlignVCenter, currentLabels_[k].text);

    // Voltage labels in a row under the axis numbers.
    std::sort(voltageLabels_.begin(), voltageLabels_.end(), byPosition);
    std::vector<double> xs;
    double widest = 0.0;
    for (const AxisLabel& l : voltageLabels_) {
        xs.push_back(l.position);
        widest = std::max(widest, fm.horizontalAdvance(l.text));
    }
    xs = spread(xs, widest + 6.0, plot_.left(), plot_.right() - 30.0);
    for (size_t k = 0; k < voltageLabels_.size(); ++k)
        p_.drawText(QRectF(xs[k] - 40.0, plot_.bottom() + 17.0, 80.0, 16.0),
            Qt::AlignHCenter | Qt::AlignTop, voltageLabels_[k].text);

    // Grid-voltage labels of the curves that reach the right-hand edge, in the
    // margin beside it, with a leader where a label had to move off its curve.
    const QFont numbers = drawingFont(numberPx, true);
    const double gap = QFontMetricsF(numbers).height() - 2.0;
    p_.setFont(numbers);
    std::sort(curveLabels_.begin(), curveLabels_.end(), byPosition);
    std::vector<double> cs;
    for (const AxisLabel& l : curveLabels_)
        cs.push_back(l.position);
    cs = spread(cs, gap, plot_.top() + gap / 2.0, plot_.bottom() - gap / 2.0);
    const QFontMetricsF fm2(numbers);
    for (size_t k = 0; k < curveLabels_.size(); ++k) {
        p_.setPen(QPen(Qt::black, 0.8));
        const bool leader = std::abs(cs[k] - curveLabels_[k].position) > 1.5;
        if (leader && !leavingOutLabels())
            p_.drawLine(QPointF(plot_.right(), curveLabels_[k].position),
                QPointF(plot_.right() + 4.0, cs[k]));
        // A long label moves left into the chart rather than off the picture.
        const QString& text = curveLabels_[k].text;
        const double w = fm2.horizontalAdvance(text) + 2.0;
        const double left = std::min(plot_.right() + 5.0, curvePictureArea.right() - 1.0 - w);
        const QRectF box(left, cs[k] - 8.0, w, 16.0);
        // Spread a row apart: the row is what a label takes of the margin.
        if (labels_)
            labels_->written.push_back({text, QRectF(left, cs[k] - gap / 2.0 + 0.25, w, gap - 0.5),
                p_.boundingRect(box, Qt::AlignLeft | Qt::AlignVCenter, text)});
        if (!leavingOutLabels())
            p_.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p_.restore();
    currentLabels_.clear();
    voltageLabels_.clear();
    curveLabels_.clear();
    topLabels_.clear();
}

void Chart::writeBoxed(const QRectF& box, int flags, const QString& text)
{
    if (labels_)
        labels_->written.push_back({text, box, p_.boundingRect(box, flags, text)});
    if (leavingOutLabels())
        return;
    p_.fillRect(box, QColor(255, 255, 255, 225));
    p_.drawText(box, flags, text);
}

bool Chart::leavingOutLabels() const
{
    return labels_ && labels_->leaveOut;
}
