// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
struct PictureLabels;

// The fonts of every drawing: Liberation Sans in pixel sizes, so text keeps
// its place in the picture whatever the screen's dpi.
QFont drawingFont(int pixelSize, bool bold = false);

// Where the curve pictures put their chart in their 540 x 432 pixels.
inline const QRectF curvePictureArea(0.0, 0.0, 540.0, 432.0);
inline const QRectF curveChartArea(72.0, 30.0, 422.0, 362.0);

// The decimal separator the drawings write numbers with: the user's, as the
// fields and results have it (the shell sets it; a comma till then, as the
// drawings compiled in at build time have it).
void setPictureSeparator(char separator);
char pictureSeparator();

// A grid voltage as the drawings write it: Unicode minus, the pictures'
// separator ("−3,75").
QString voltsText(double volts);
// The same, rounded to the precision that tells curves step volts apart:
// two significant figures of the step, at most hundredths, so a bias of
// -20,3556 V labels its quarter "−5,1", not "−5,0889".
QString voltsText(double volts, double step);

// One family of tube characteristics: anode voltage across, a current up,
// both from zero. Maps values to picture pixels and draws the furniture
// (grid, axes, curves, the dissipation hyperbola, the red construction
// lines with their labels).
class Chart {
public:
    using Curve = std::function<double(double)>;

    // Where labels is given, the boxed labels are reported there (see
    // picture_labels.h).
    Chart(
        QPainter& painter, QRectF plot, double uaMax, double iMax, PictureLabels* labels = nullptr);

    QPointF at(double ua, double i) const;
    // Both axes span a finite positive range: nothing else is drawn on them.
    bool drawable() const;
    // The frame alone, with a word in it on why there is nothing to draw.
    void drawEmpty(const QString& word);

    // Fine grid lines every fine step, darker ones and numbers every label step.
    void drawGrid(double uaFine, double iFine, double uaLabel, double iLabel);
    void drawAxes(const QString& uaTitle, const QString& iTitle);
    // The tube's name and conditions, right-aligned in the upper right corner.
    void drawNote(const QStringList& lines);

    void drawCurve(const Curve& curve, double uaFrom = 0.0);
    // Writes the grid voltage beside its curve: just under the top edge,
    // clear of the curve, where the curve leaves the chart there, else
    // (placed by finishLabels) in the margin beside the right-hand edge.
    void labelCurve(const Curve& curve, const QString& text);

    // The permissible-dissipation hyperbola Ua * I = watts, red dash-dot,
    // with its label centred at the point labelAt = (Ua, I) and, where
    // leaderUa > 0, a leader from the label to the hyperbola at that voltage.
    void drawDissipation(
        double watts, const QString& label, QPointF labelAt, double leaderUa = 0.0);

    void drawLine(double ua1, double i1, double ua2, double i2);
    void markPoint(double ua, double i);
    // A bold letter naming a point, offset by (dx, dy) pixels from it.
    void letterPoint(double ua, double i, const QString& letter, QPointF offset);

    // Red construction lines from a point to the current axis and to the
    // voltage axis; their labels are placed by finishLabels so that labels
    // close together are spread apart.
    void toCurrentAxis(double ua, double i, const QString& label);
    void toVoltageAxis(double ua, double i, const QString& label);
    void finishLabels();

    static constexpr QColor red {220, 0, 0};

private:
    struct AxisLabel {
        double position;
        QString text;
    };
    void writeBoxed(const QRectF& box, int flags, const QString& text);
    bool leavingOutLabels() const;

    QPainter& p_;
    QRectF plot_;
    double uaMax_;
    double iMax_;
    PictureLabels* labels_;
    std::vector<AxisLabel> currentLabels_;
    std::vector<AxisLabel> voltageLabels_;
    std::vector<AxisLabel> curveLabels_;
    // The boxes of the curves' labels written at the top edge so far.
    std::vector<QRectF> topLabels_;
};
