// SPDX-License-Identifier: GPL-3.0-or-later
// The two core drawings of the geometry screens: black line drawings in
// oblique projection (front face true to scale, depth drawn up and to the
// right), with the dimensions the user measures.
#include "assets/chart.h"
#include "assets/picture_labels.h"
#include "assets/picture_painters.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Oblique projection of core coordinates (x across, y up, z into the
// picture, in core units) onto picture pixels.
struct Oblique {
    QPointF origin; // front bottom-left corner of the core
    double scale; // pixels per unit
    double depthX; // receding axis, per unit of depth
    double depthY;

    QPointF operator()(double x, double y, double z = 0.0) const
    {
        return {origin.x() + (x + z * depthX) * scale, origin.y() - (y + z * depthY) * scale};
    }
};

Oblique obliqueView(QPointF origin, double scale)
{
    // Depth foreshortened to 0.4 at 35 degrees: shallow enough that a window
    // still shows its inner walls.
    const double angle = 35.0 * std::numbers::pi / 180.0;
    return {origin, scale, 0.4 * std::cos(angle), 0.4 * std::sin(angle)};
}

// Pens made when drawn, not at start-up, which never draws a core.
QPen outline()
{
    return {QColor(0, 0, 0), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

QPen thin()
{
    return {QColor(0, 0, 0), 0.9};
}

QPen faint()
{
    return {QColor(90, 90, 90), 0.5};
}

// A block of width w, height h and depth d: front rectangle, top and
// right-hand faces, the plates of the stack drawn on the top face.
void drawBlock(QPainter& p, const Oblique& o, double w, double h, double d, int plates)
{
    p.setPen(faint());
    for (int k = 1; k < plates; ++k) {
        const double z = d * k / plates;
        p.drawLine(o(0, h, z), o(w, h, z));
    }
    p.setPen(outline());
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({o(0, 0), o(w, 0), o(w, h), o(0, h)}));
    p.drawPolyline(QPolygonF({o(0, h), o(0, h, d), o(w, h, d), o(w, 0, d), o(w, 0)}));
    p.drawLine(o(w, h), o(w, h, d));
}

// A window through the whole stack: its front opening, and inside it the
// edges of the left and bottom inner walls that the oblique view shows.
void drawWindow(QPainter& p, const Oblique& o, double x1, double y1, double x2, double y2, double d)
{
    const QRectF opening = QRectF(o(x1, y2), o(x2, y1)).normalized();
    p.save();
    p.setClipRect(opening, Qt::IntersectClip);
    p.setPen(thin());
    p.drawLine(o(x1, y1), o(x1, y1, d));
    p.drawLine(o(x1, y1, d), o(x2 + d, y1, d));
    p.drawLine(o(x1, y1, d), o(x1, y2 + d, d));
    p.restore();
    p.setPen(outline());
    p.drawRect(opening);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QPointF v = tip - from;
    const double len = std::hypot(v.x(), v.y());
    if (len < 1e-9)
        return;
    const QPointF u = v / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * 8.0;
    p.drawPolygon(QPolygonF({tip, base + n * 2.6, base - n * 2.6}));
}

// A dimension: a line with arrows at both ends and its letter centred at
// labelAt (pixels).
void dimension(QPainter& p, PictureLabels* labels, QPointF a, QPointF b, const QString& letter,
    QPointF labelAt)
{
    p.save();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::black);
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.setFont(drawingFont(17, true));
    QFont f = p.font();
    f.setItalic(true);
    p.setFont(f);
    const QRectF box(labelAt.x() - 14.0, labelAt.y() - 11.0, 28.0, 22.0);
    const QRectF white = box.adjusted(4, 2, -4, -2);
    if (labels)
        labels->written.push_back({letter, white, p.boundingRect(box, Qt::AlignCenter, letter)});
    if (!labels || !labels->leaveOut) {
        p.fillRect(white, Qt::white);
        p.drawText(box, Qt::AlignCenter, letter);
    }
    p.restore();
}

void extension(QPainter& p, QPointF from, QPointF to)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.7));
    p.drawLine(from, to);
    p.restore();
}

} // namespace

void paintShellCore(QPainter& p, PictureLabels* labels)
{
    p.fillRect(QRectF(0, 0, 426, 324), Qt::white);
    // Proportions of a common shell lamination: outer limbs and yokes y3, a
    // centre limb of twice that, windows a little wider than the outer limbs.
    const double y3 = 10.0;
    const double y1 = 20.0;
    const double b = 14.0;
    const double h = 32.0;
    const double d = 24.0;
    const double w = 2.0 * y3 + 2.0 * b + y1;
    const double height = 2.0 * y3 + h;
    const Oblique o = obliqueView({48.0, 298.0}, 4.6);

    drawBlock(p, o, w, height, d, 12);
    const double left1 = y3;
    const double left2 = y3 + b + y1;
    drawWindow(p, o, left1, y3, left1 + b, y3 + h, d);
    drawWindow(p, o, left2, y3, left2 + b, y3 + h, d);

    // y3 across the left limb and up the bottom yoke.
    const double across = y3 + h * 0.62;
    dimension(p, labels, o(0, across), o(y3, across), QStringLiteral("y3"),
        o(y3 / 2.0, across) + QPointF(0, -13));
    const double under = left1 + b * 0.5;
    dimension(p, labels, o(under, 0), o(under, y3), QStringLiteral("y3"),
        o(under, y3 / 2.0) + QPointF(15, 0));
    // y1 across the centre limb.
    const double centre = y3 + b;
    dimension(p, labels, o(centre, across), o(centre + y1, across), QStringLiteral("y1"),
        o(centre + y1 / 2.0, across) + QPointF(0, -13));
    // h up the left window, near its right-hand edge, clear of the inner walls.
    const double hx = left1 + b * 0.8;
    dimension(p, labels, o(hx, y3), o(hx, y3 + h), QStringLiteral("h"),
        o(hx, y3 + h * 0.72) + QPointF(-12, 0));
    // b across the right window, high up, clear of its floor.
    const double by = y3 + h * 0.82;
    dimension(p, labels, o(left2, by), o(left2 + b, by), QStringLiteral("b"),
        o(left2 + b / 2.0, by) + QPointF(0, 12));
    // y2 along the depth on the right-hand face.
    const double sy = height * 0.42;
    dimension(
        p, labels, o(w, sy), o(w, sy, d), QStringLiteral("y2"), o(w, sy, d / 2.0) + QPointF(18, 8));
}

void paintCoreTypeCore(QPainter& p, PictureLabels* labels)
{
    p.fillRect(QRectF(0, 0, 325, 348), Qt::white);
    const double y1 = 16.0;
    const double y3 = 16.0;
    const double b = 22.0;
    const double h = 42.0;
    const double d = 24.0;
    const double w = 2.0 * y1 + b;
    const double height = 2.0 * y3 + h;
    const Oblique o = obliqueView({70.0, 293.0}, 3.4);

    drawBlock(p, o, w, height, d, 12);
    drawWindow(p, o, y1, y3, y1 + b, y3 + h, d);

    // On the left: h over the window, y3 over the top yoke, a chain of two.
    const double dimX = -7.0;
    extension(p, o(y1, y3) + QPointF(-3, 0), o(dimX - 2.0, y3));
    extension(p, o(y1, y3 + h) + QPointF(-3, 0), o(dimX - 2.0, y3 + h));
    extension(p, o(0, height) + QPointF(-3, 0), o(dimX - 2.0, height));
    dimension(p, labels, o(dimX, y3), o(dimX, y3 + h), QStringLiteral("h"),
        o(dimX, y3 + h / 2.0) + QPointF(-12, 0));
    dimension(p, labels, o(dimX, y3 + h), o(dimX, height), QStringLiteral("y3"),
        o(dimX, y3 + h + y3 / 2.0) + QPointF(-15, 0));
    // Below: b under the window, y1 under the right-hand limb, a chain of two.
    const double dimY = -7.0;
    extension(p, o(y1, y3) + QPointF(0, 3), o(y1, dimY - 2.0));
    extension(p, o(y1 + b, y3) + QPointF(0, 3), o(y1 + b, dimY - 2.0));
    extension(p, o(w, 0) + QPointF(0, 3), o(w, dimY - 2.0));
    dimension(p, labels, o(y1, dimY), o(y1 + b, dimY), QStringLiteral("b"),
        o(y1 + b / 2.0, dimY) + QPointF(0, 13));
    dimension(p, labels, o(y1 + b, dimY), o(w, dimY), QStringLiteral("y1"),
        o(y1 + b + y1 / 2.0, dimY) + QPointF(0, 13));
    // y2 at the upper right, beside the top face's right-hand edge.
    const double off = 5.0;
    extension(p, o(w, height) + QPointF(3, 0), o(w + off + 1.5, height));
    extension(p, o(w, height, d) + QPointF(3, 0), o(w + off + 1.5, height, d));
    dimension(p, labels, o(w + off, height), o(w + off, height, d), QStringLiteral("y2"),
        o(w + off, height, d / 2.0) + QPointF(14, 8));
}
