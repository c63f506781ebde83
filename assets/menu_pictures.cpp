// SPDX-License-Identifier: GPL-3.0-or-later
// The two pictures of the main menu: the state emblem and a photograph-like
// row of eleven radio tubes, painted with gradients so they stay sharp.
#include "assets/picture_painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * pi / 180.0;
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// ---- Emblem ---------------------------------------------------------------

const QColor gold(232, 180, 40);
const QColor darkGold(150, 100, 10);
const QColor emblemRed(204, 0, 0);

void drawStar(QPainter& p, QPointF c, double outer)
{
    QPolygonF star;
    for (int k = 0; k < 10; ++k)
        star << polar(c, k % 2 == 0 ? outer : outer * 0.4, 90.0 + k * 36.0);
    QRadialGradient fill(c - QPointF(outer * 0.2, outer * 0.3), outer);
    fill.setColorAt(0.0, QColor(255, 70, 60));
    fill.setColorAt(1.0, QColor(170, 0, 0));
    p.setPen(QPen(gold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(star);
}

void drawSun(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setClipRect(QRectF(c.x() - 3 * r, c.y() - 3 * r, 6 * r, 3 * r));
    p.setPen(Qt::NoPen);
    for (int k = 0; k <= 18; ++k) {
        const double a = k * 10.0;
        QPolygonF ray;
        ray << polar(c, r * 0.9, a - 3.5) << polar(c, r * (k % 2 ? 1.75 : 2.1), a)
            << polar(c, r * 0.9, a + 3.5);
        QLinearGradient g(c, polar(c, r * 2.1, a));
        g.setColorAt(0.0, QColor(255, 214, 80));
        g.setColorAt(1.0, QColor(255, 160, 20, 40));
        p.setBrush(g);
        p.drawPolygon(ray);
    }
    QRadialGradient disc(c, r);
    disc.setColorAt(0.0, QColor(255, 236, 120));
    disc.setColorAt(1.0, QColor(240, 150, 20));
    p.setBrush(disc);
    p.setPen(QPen(darkGold, 0.8));
    p.drawEllipse(c, r, r);
    p.restore();
}

void drawGlobe(QPainter& p, QPointF c, double r)
{
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.4), r * 1.35);
    sea.setColorAt(0.0, QColor(170, 215, 250));
    sea.setColorAt(0.6, QColor(60, 130, 205));
    sea.setColorAt(1.0, QColor(20, 60, 130));
    p.setPen(QPen(QColor(20, 50, 110), 1.0));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    p.setClipPath(disc);
    // Land seen from above the northern hemisphere: Eurasia across the top,
    // Africa and the Americas at the sides.
    const auto at = [&](double x, double y) { return c + QPointF(x * r, y * r); };
    QPainterPath land;
    land.moveTo(at(-0.75, -0.35));
    land.cubicTo(at(-0.5, -0.9), at(0.4, -0.95), at(0.95, -0.4));
    land.cubicTo(at(0.8, -0.1), at(0.55, 0.05), at(0.35, 0.3));
    land.cubicTo(at(0.2, 0.1), at(0.05, 0.2), at(-0.1, 0.05));
    land.cubicTo(at(-0.3, 0.15), at(-0.45, 0.0), at(-0.55, 0.2));
    land.cubicTo(at(-0.7, 0.1), at(-0.85, -0.05), at(-0.75, -0.35));
    land.moveTo(at(-0.45, 0.3));
    land.cubicTo(at(-0.25, 0.3), at(-0.15, 0.6), at(-0.3, 0.9));
    land.cubicTo(at(-0.5, 0.8), at(-0.6, 0.5), at(-0.45, 0.3));
    land.moveTo(at(-1.0, -0.2));
    land.cubicTo(at(-0.9, 0.1), at(-0.95, 0.4), at(-1.0, 0.6));
    land.lineTo(at(-1.1, 0.0));
    land.closeSubpath();
    QRadialGradient soil(c - QPointF(r * 0.3, r * 0.4), r * 1.3);
    soil.setColorAt(0.0, QColor(215, 220, 175));
    soil.setColorAt(1.0, QColor(120, 135, 80));
    p.setPen(QPen(QColor(110, 90, 40), 0.6));
    p.setBrush(soil);
    p.drawPath(land);
    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.7));
    for (double k : {0.35, 0.7})
        p.drawEllipse(c, r * k, r);
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
    for (double y : {-0.6, -0.3, 0.0, 0.3, 0.6})
        p.drawLine(at(-1, y), at(1, y));
    p.restore();
    // Sheen on the sphere.
    QRadialGradient sheen(c - QPointF(r * 0.45, r * 0.5), r * 0.6);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(c, r, r);
}

void drawHammerAndSickle(QPainter& p, QPointF c, double size)
{
    p.save();
    p.translate(c);
    p.scale(size / 40.0, size / 40.0);
    QLinearGradient metal(-20, -20, 20, 20);
    metal.setColorAt(0.0, QColor(255, 236, 130));
    metal.setColorAt(0.5, gold);
    metal.setColorAt(1.0, QColor(190, 130, 20));
    p.setPen(QPen(darkGold, 0.9));
    p.setBrush(metal);

    // Sickle: a crescent between two circles touching at the blade's tip,
    // sweeping from its handle at the lower left round the bottom and the
    // right to the tip at the upper left.
    const double r0 = 17.0;
    const double tipAngle = 125.0;
    const double handleAngle = 225.0;
    const QPointF c0(2.0, 0.0);
    const QPointF c1 = c0 + polar({0, 0}, 5.5, tipAngle);
    QPainterPath ring;
    ring.addEllipse(c0, r0, r0);
    QPainterPath inner;
    inner.addEllipse(c1, r0 - 5.5, r0 - 5.5);
    QPainterPath wedge;
    wedge.moveTo(c0);
    wedge.arcTo(
        QRectF(c0.x() - 30, c0.y() - 30, 60, 60), handleAngle, 360.0 - (handleAngle - tipAngle));
    wedge.closeSubpath();
    p.drawPath(ring.subtracted(inner).intersected(wedge));
    p.save();
    p.translate(c0 + polar({0, 0}, r0 - 2.5, handleAngle));
    p.rotate(45.0);
    p.drawRoundedRect(QRectF(-2.6, -1.0, 5.2, 12.0), 2.0, 2.0);
    p.restore();

    // Hammer: handle from lower right to upper left, head across its end.
    p.save();
    p.rotate(-45.0);
    p.drawRoundedRect(QRectF(-2.3, -9.0, 4.6, 29.0), 1.5, 1.5);
    p.drawRoundedRect(QRectF(-9.0, -15.5, 18.0, 7.5), 1.0, 1.0);
    p.restore();
    p.restore();
}

// The thin lines of every ear of a sheaf, gathered so that each pen draws
// them in one call for the whole sheaf.
struct SheafLines {
    QPainterPath awns;
    QPainterPath rims; // outlines of the ears and the seams between grains
    QPainterPath shines; // the lit side of each grain
};

// One ear of wheat in its own frame, along x from its base: two rows of six
// grains in a herringbone, as one outline with a bump for every grain.
struct EarShape {
    QPolygonF outline;
    QPainterPath seams;
    QPainterPath shines;
};

EarShape earShape(double length)
{
    const int grains = 6;
    const double step = length / grains;
    EarShape ear;
    // Up one side from the base to the tip, and back down the other.
    for (int s : {-1, 1}) {
        QPolygonF side;
        side << QPointF(0.0, 0.0);
        for (int j = 0; j < grains; ++j) {
            const double x = j * step + (s > 0 ? step / 2.0 : 0.0);
            side << QPointF(x + 0.6, s * 3.0) << QPointF(x + 2.2, s * 4.3)
                 << QPointF(x + 3.8, s * 3.9) << QPointF(x + step + 0.6, s * 2.6);
            ear.seams.moveTo(x + step + 0.6, s * 2.6);
            ear.seams.lineTo(x + step - 0.6, s * 0.6);
            ear.shines.moveTo(x + 1.2, s * 2.9);
            ear.shines.lineTo(x + 3.0, s * 3.4);
        }
        side << QPointF(length + 2.8, 0.0);
        if (s < 0)
            ear.outline = side;
        else
            for (auto it = side.crbegin(); it != side.crend(); ++it)
                ear.outline << *it;
    }
    return ear;
}

// One ear of wheat, its axis from base along the unit vector along: filled in
// one pass; its lines go to the sheaf's.
void drawEar(QPainter& p, SheafLines& lines, QPointF base, QPointF along)
{
    constexpr double length = 16.0;
    static const EarShape ear = earShape(length);
    const QPointF side(-along.y(), along.x());
    const QPointF tip = base + along * length;
    for (double spread : {-0.35, 0.0, 0.35}) {
        lines.awns.moveTo(tip);
        lines.awns.lineTo(tip + (along + side * spread) * 7.0);
    }
    const QTransform at(along.x(), along.y(), side.x(), side.y(), base.x(), base.y());
    const QPolygonF outline = at.map(ear.outline);
    p.drawPolygon(outline);
    lines.rims.addPolygon(outline);
    lines.rims.addPath(at.map(ear.seams));
    lines.shines.addPath(at.map(ear.shines));
}

// One sheaf of wheat along the wreath's left arc (bottom to top), wound
// with red ribbons; the right one is its mirror image.
void drawSheaf(QPainter& p, QPointF c, double radius)
{
    const double from = 252.0;
    const double to = 112.0;
    const auto direction = [&](double a, double r) {
        const QPointF d = polar(c, r, a - 1.0) - polar(c, r, a);
        return d / std::hypot(d.x(), d.y());
    };
    // Stalks under the ears.
    QPainterPath stalks;
    for (double off : {-4.0, 0.0, 4.0}) {
        stalks.moveTo(polar(c, radius + off, from + 6.0));
        for (double a = from; a >= to + 8.0; a -= 4.0)
            stalks.lineTo(polar(c, radius + off, a));
    }
    p.setPen(QPen(QColor(200, 150, 40), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalks);

    const int ears = 13;
    SheafLines lines;
    QLinearGradient gold(c.x() - radius, 0, c.x() + radius, 0);
    gold.setColorAt(0.0, QColor(240, 196, 80));
    gold.setColorAt(1.0, QColor(214, 156, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (int row = 0; row < 2; ++row) {
        const double r = radius + (row == 0 ? -5.0 : 5.0);
        for (int k = 0; k < ears; ++k) {
            const double a = from + (to - from) * (k + 0.5 * row + 0.3) / (ears + 0.3);
            drawEar(p, lines, polar(c, r, a), direction(a, r));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 140, 30), 0.6));
    p.drawPath(lines.awns);
    p.setPen(QPen(darkGold, 0.5));
    p.drawPath(lines.rims);
    p.setPen(QPen(QColor(255, 236, 140), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lines.shines);

    for (double t : {0.1, 0.36, 0.62}) {
        const double a = from + (to - from) * t;
        const QPointF d = direction(a, radius);
        p.save();
        p.translate(polar(c, radius, a));
        p.rotate(std::atan2(d.y(), d.x()) * 180.0 / pi);
        QLinearGradient g(0, -13, 0, 13);
        g.setColorAt(0.0, QColor(150, 0, 0));
        g.setColorAt(0.5, QColor(240, 40, 35));
        g.setColorAt(1.0, QColor(150, 0, 0));
        p.setBrush(g);
        p.setPen(QPen(QColor(110, 0, 0), 0.6));
        QPolygonF band;
        band << QPointF(-3.0, -13.0) << QPointF(4.0, -13.0) << QPointF(2.0, 13.0)
             << QPointF(-5.0, 13.0);
        p.drawPolygon(band);
        p.restore();
    }
}

// ---- Tubes ----------------------------------------------------------------

enum class Envelope { Bottle, Tubular, Miniature };
enum class Base { Octal, Miniature };

struct TubeLook {
    double width; // glass, px
    double height; // glass, px
    Envelope envelope;
    Base base;
    bool darkPlate;
    bool coated; // black-coated glass, electrodes hidden
};

// A row of mixed types: large bottle-shaped output and rectifier tubes,
// octal tubulars and miniature nine- and seven-pin tubes.
constexpr std::array<TubeLook, 11> tubeRow {{
    {54, 150, Envelope::Bottle, Base::Octal, false, false},
    {20, 70, Envelope::Miniature, Base::Miniature, true, false},
    {34, 112, Envelope::Tubular, Base::Octal, false, true},
    {30, 96, Envelope::Tubular, Base::Octal, true, false},
    {17, 56, Envelope::Miniature, Base::Miniature, false, false},
    {48, 132, Envelope::Bottle, Base::Octal, true, false},
    {22, 74, Envelope::Miniature, Base::Miniature, false, false},
    {44, 146, Envelope::Tubular, Base::Octal, false, false},
    {21, 66, Envelope::Miniature, Base::Miniature, true, false},
    {32, 104, Envelope::Tubular, Base::Octal, false, false},
    {20, 60, Envelope::Miniature, Base::Miniature, false, false},
}};

// The outline of the glass, standing on bottom centre (cx, y0).
QPainterPath glassPath(const TubeLook& t, double cx, double y0)
{
    const double w = t.width;
    const double h = t.height;
    const double l = cx - w / 2.0;
    const double r = cx + w / 2.0;
    QPainterPath g;
    switch (t.envelope) {
    case Envelope::Bottle: {
        // The "coke bottle" ST shape: narrow neck, wide bulb, round dome.
        const double neck = w * 0.36;
        g.moveTo(cx - neck, y0);
        g.cubicTo(cx - neck, y0 - h * 0.18, l, y0 - h * 0.22, l, y0 - h * 0.42);
        g.cubicTo(l, y0 - h * 0.62, l + w * 0.05, y0 - h * 0.76, l + w * 0.07, y0 - h * 0.84);
        g.cubicTo(l + w * 0.1, y0 - h * 0.97, cx - w * 0.25, y0 - h, cx, y0 - h);
        g.cubicTo(cx + w * 0.25, y0 - h, r - w * 0.1, y0 - h * 0.97, r - w * 0.07, y0 - h * 0.84);
        g.cubicTo(r - w * 0.05, y0 - h * 0.76, r, y0 - h * 0.62, r, y0 - h * 0.42);
        g.cubicTo(r, y0 - h * 0.22, cx + neck, y0 - h * 0.18, cx + neck, y0);
        g.closeSubpath();
        break;
    }
    case Envelope::Tubular:
        g.moveTo(l, y0);
        g.lineTo(l, y0 - h + w * 0.5);
        g.cubicTo(l, y0 - h + w * 0.1, cx - w * 0.3, y0 - h, cx, y0 - h);
        g.cubicTo(cx + w * 0.3, y0 - h, r, y0 - h + w * 0.1, r, y0 - h + w * 0.5);
        g.lineTo(r, y0);
        g.closeSubpath();
        break;
    case Envelope::Miniature: {
        // Rounded bottom, straight sides, a dome with the exhaust tip.
        const double tip = 6.0;
        g.moveTo(l, y0 - 3.0);
        g.lineTo(l, y0 - h + tip + w * 0.45);
        g.cubicTo(l, y0 - h + tip + w * 0.05, cx - w * 0.3, y0 - h + tip, cx - 2.0, y0 - h + tip);
        g.lineTo(cx - 1.2, y0 - h);
        g.lineTo(cx + 1.2, y0 - h);
        g.lineTo(cx + 2.0, y0 - h + tip);
        g.cubicTo(
            cx + w * 0.3, y0 - h + tip, r, y0 - h + tip + w * 0.05, r, y0 - h + tip + w * 0.45);
        g.lineTo(r, y0 - 3.0);
        g.quadTo(cx, y0 + 3.0, l, y0 - 3.0);
        g.closeSubpath();
        break;
    }
    }
    return g;
}

// A horizontal gradient that makes a flat shape read as a cylinder.
QLinearGradient cylinder(double left, double right, QColor edge, QColor middle, QColor shine)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, edge);
    g.setColorAt(0.3, shine);
    g.setColorAt(0.55, middle);
    g.setColorAt(1.0, edge);
    return g;
}

void drawTube(QPainter& p, const TubeLook& t, double cx, double floor)
{
    const bool octal = t.base == Base::Octal;
    const double pinLength = octal ? 5.0 : 7.0;
    const double baseHeight = octal ? std::max(16.0, t.height * 0.16) : 0.0;
    const double glassBottom = floor - pinLength - baseHeight;
    const double w = t.width;

    // Shadow on the table.
    QRadialGradient shadow(QPointF(cx + 6, floor), w * 0.9);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(cx + 6, floor), w * 0.9, 5.0);

    // Pins.
    p.setPen(QPen(QColor(150, 150, 150), octal ? 2.4 : 1.2, Qt::SolidLine, Qt::FlatCap));
    const int pins = octal ? 4 : 5;
    const double span = octal ? w * 0.45 : w * 0.6;
    for (int k = 0; k < pins; ++k) {
        const double x = cx - span / 2.0 + span * k / (pins - 1);
        p.drawLine(QPointF(x, floor - pinLength - 1.0), QPointF(x, floor));
    }

    // Bakelite base of an octal tube.
    if (octal) {
        const double bw = t.envelope == Envelope::Bottle ? w * 0.74 : w * 1.02;
        const QRectF base(cx - bw / 2.0, floor - pinLength - baseHeight, bw, baseHeight);
        p.setPen(QPen(QColor(20, 15, 10), 0.6));
        p.setBrush(cylinder(base.left(), base.right(), QColor(25, 18, 12), QColor(70, 50, 35),
            QColor(120, 95, 75)));
        p.drawRoundedRect(base, 2.0, 2.0);
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
        p.drawLine(
            QPointF(base.left() + 1, base.top() + 3), QPointF(base.right() - 1, base.top() + 3));
    }

    const QPainterPath glass = glassPath(t, cx, glassBottom);
    const QRectF gb = glass.boundingRect();

    if (t.coated) {
        p.setPen(Qt::NoPen);
        p.setBrush(cylinder(
            gb.left(), gb.right(), QColor(5, 5, 5), QColor(30, 30, 30), QColor(95, 95, 95)));
        p.drawPath(glass);
    } else {
        // Electrodes, all of them well inside the glass: clipping to it
        // would cost more than the rest of the tube.
        const double top
            = glassBottom - t.height * (t.envelope == Envelope::Miniature ? 0.78 : 0.7);
        const double bottom
            = glassBottom - t.height * (t.envelope == Envelope::Bottle ? 0.28 : 0.12);
        const double pw = w * (t.envelope == Envelope::Bottle ? 0.5 : 0.62);
        if (octal) {
            // The glass stem the electrodes stand on, with its lead wires.
            const double sb = w * 0.42;
            const double st = w * 0.22;
            const double sy = glassBottom - (glassBottom - bottom) * 0.55;
            QPolygonF stem;
            stem << QPointF(cx - sb / 2.0, glassBottom) << QPointF(cx - st / 2.0, sy)
                 << QPointF(cx + st / 2.0, sy) << QPointF(cx + sb / 2.0, glassBottom);
            p.setPen(QPen(QColor(150, 165, 170, 160), 0.7));
            p.setBrush(QColor(225, 235, 238, 150));
            p.drawPolygon(stem);
            p.setPen(QPen(QColor(140, 140, 140), 0.7));
            for (double k : {-0.35, -0.1, 0.15, 0.35})
                p.drawLine(QPointF(cx + k * st, sy), QPointF(cx + k * pw * 1.1, bottom));
        }
        p.setPen(QPen(QColor(120, 120, 120), 1.0));
        for (double dx : {-pw * 0.55, pw * 0.55})
            p.drawLine(QPointF(cx + dx, glassBottom), QPointF(cx + dx, top - 3.0));
        const QRectF plate(cx - pw / 2.0, top + 3.0, pw, bottom - top - 3.0);
        p.setPen(QPen(QColor(40, 40, 40), 0.6));
        p.setBrush(t.darkPlate ? cylinder(plate.left(), plate.right(), QColor(30, 30, 32),
                       QColor(60, 60, 64), QColor(95, 95, 100))
                               : cylinder(plate.left(), plate.right(), QColor(90, 92, 95),
                                   QColor(150, 152, 156), QColor(205, 207, 210)));
        p.drawRect(plate);
        p.setPen(QPen(QColor(0, 0, 0, 60), 0.6));
        for (double k = 0.25; k < 1.0; k += 0.25)
            p.drawLine(QPointF(plate.left() + plate.width() * k, plate.top()),
                QPointF(plate.left() + plate.width() * k, plate.bottom()));
        // Mica spacers above and below the plate.
        p.setPen(QPen(QColor(170, 160, 130), 0.6));
        p.setBrush(QColor(235, 228, 200, 200));
        for (double y : {top, bottom})
            p.drawRect(QRectF(cx - w * 0.42, y - 1.5, w * 0.84, 3.0));
        // The getter's mirror on the top of the bulb.
        QLinearGradient getter(0, gb.top(), 0, top - 2.0);
        getter.setColorAt(0.0, QColor(70, 70, 75, 235));
        getter.setColorAt(0.7, QColor(150, 150, 160, 150));
        getter.setColorAt(1.0, QColor(190, 190, 200, 0));
        // The glass's shape above the electrodes; a rectangular clip costs
        // next to nothing, where clipping to the glass's outline did not.
        p.save();
        p.setClipRect(QRectF(gb.left(), gb.top(), gb.width(), top - gb.top()));
        p.setPen(Qt::NoPen);
        p.setBrush(getter);
        p.drawPath(glass);
        p.restore();

        // The glass itself: faint tint, darker edges.
        QLinearGradient tint(gb.left(), 0, gb.right(), 0);
        tint.setColorAt(0.0, QColor(120, 140, 150, 120));
        tint.setColorAt(0.18, QColor(220, 230, 235, 40));
        tint.setColorAt(0.8, QColor(220, 230, 235, 30));
        tint.setColorAt(1.0, QColor(110, 130, 140, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawPath(glass);
    }

    // Highlights, inside the glass, and its outline.
    QLinearGradient shine(gb.left(), 0, gb.left() + w * 0.4, 0);
    shine.setColorAt(0.0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, t.coated ? 110 : 190));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(
        QRectF(gb.left() + w * 0.12, gb.top() + t.height * 0.12, w * 0.22, t.height * 0.7), w * 0.1,
        w * 0.1);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(
        QRectF(gb.right() - w * 0.2, gb.top() + t.height * 0.2, w * 0.07, t.height * 0.5), 2, 2);
    p.setPen(QPen(QColor(60, 70, 75, 170), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
}

} // namespace

void paintEmblem(QPainter& p)
{
    const QRectF area(0, 0, 190, 196);
    p.fillRect(area, QColor(250, 248, 242));
    const QPointF centre(95.0, 100.0);

    drawSun(p, QPointF(95.0, 165.0), 22.0);
    drawGlobe(p, QPointF(95.0, 101.0), 44.0);
    drawHammerAndSickle(p, QPointF(93.0, 88.0), 48.0);

    drawSheaf(p, centre, 75.0);
    p.save();
    p.translate(2.0 * centre.x(), 0.0);
    p.scale(-1.0, 1.0);
    drawSheaf(p, centre, 75.0);
    p.restore();

    // The ribbon that binds the sheaves under the sun.
    QPainterPath ribbon;
    ribbon.moveTo(50.0, 164.0);
    ribbon.cubicTo(74.0, 184.0, 116.0, 184.0, 140.0, 164.0);
    ribbon.lineTo(146.0, 174.0);
    ribbon.cubicTo(118.0, 196.0, 72.0, 196.0, 44.0, 174.0);
    ribbon.closeSubpath();
    QLinearGradient band(0, 166, 0, 192);
    band.setColorAt(0.0, QColor(240, 40, 35));
    band.setColorAt(1.0, QColor(140, 0, 0));
    p.setPen(QPen(QColor(110, 0, 0), 0.7));
    p.setBrush(band);
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(255, 220, 120, 170), 0.9, Qt::DotLine));
    QPainterPath script;
    script.moveTo(64.0, 180.0);
    script.cubicTo(82.0, 189.0, 108.0, 189.0, 126.0, 180.0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(script);

    drawStar(p, QPointF(95.0, 19.0), 15.5);
}

void paintTubes(QPainter& p)
{
    const QRectF area(0, 0, 628, 197);
    QLinearGradient wall(0, 0, 0, area.height());
    wall.setColorAt(0.0, QColor(246, 245, 240));
    wall.setColorAt(0.8, QColor(232, 230, 222));
    wall.setColorAt(1.0, QColor(214, 211, 202));
    p.fillRect(area, wall);

    double total = 0.0;
    for (const TubeLook& t : tubeRow)
        total += t.width;
    const double gap = (area.width() - total) / (tubeRow.size() + 1);
    const double floor = 188.0;
    double x = gap;
    for (const TubeLook& t : tubeRow) {
        drawTube(p, t, x + t.width / 2.0, floor);
        x += t.width + gap;
    }
}
