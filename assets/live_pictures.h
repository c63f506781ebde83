// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/picture_id.h"
#include "core/quantity.h"
#include "core/readings.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <span>

class QPainter;
struct PictureLabels;

// The curve pictures redrawn for a chosen tube: its curves as connected,
// its dissipation limit, and the points of the screen's own fields, so that
// what is typed is what is drawn.

bool isCurvePicture(PictureId id);

// The screen's values a curve picture draws, in the order of typed below:
// load line Iamax, I1, Ia0, I2, Iamin, Uamin, Ua0, Uamax; screen current
// Iэmax, Iэ0, Iэmin; internal resistance I1, I2, U1, U2.
std::span<const Member> liveFields(PictureId id);

// Axis ends and numbered steps held while a drag lasts, so the chart does
// not rescale under the mouse.
struct HeldAxes {
    double uaMax;
    double iMax;
    double uaStep;
    double iStep;
};

struct LiveInput {
    TubeCurves curves;
    OperatingPoint point;
    // The fields read by the entry rule, as liveFields lists them. What the
    // screen does not hold (the voltages of the screen-current points, B on
    // the internal-resistance pictures) is read off the model at point.
    std::array<double, 8> typed {};
    std::optional<HeldAxes> axes;
    // The axes drawn last, kept while what the picture must hold fills
    // enough of them.
    std::optional<HeldAxes> shown {};
};

// Where a live picture puts its chart and its load line: a drag maps the
// mouse through it.
struct LiveLayout {
    QRectF plot;
    double uaMax = 0; // V, the axis end
    double iMax = 0; // mA, the axis end
    double uaStep = 0; // V between numbered grid lines
    double iStep = 0; // mA between numbered grid lines
    // No drawable axes (a range of nothing, or of no number): the picture
    // says so and draws nothing else.
    bool empty = false;
    // The grid voltages drawn, from 0 down.
    std::vector<double> grids;
    // The typed load line A, I1, B, I2, C, where the fields make one.
    bool hasLine = false;
    std::array<LoadLinePoint, 5> line {};

    QPointF at(double ua, double i) const;
    LoadLinePoint valueAt(QPointF pixel) const;
};

LiveLayout liveLayout(PictureId id, const LiveInput& input);

// Paints the picture at its natural size from (0, 0), as paintPicture does.
void paintLivePicture(
    PictureId id, QPainter& painter, const LiveInput& input, PictureLabels* labels = nullptr);

// The typed load line alone, for a design without a tube: A, I1, B, I2, C
// on axes that hold them, and the hyperbola of paMax (W) where it is above
// zero, at the load-line pictures' natural size. False, with nothing
// painted, when the values make no falling line.
bool paintTypedLoadLine(QPainter& painter, const std::array<double, 8>& typed, double paMax);

// What a screen reader says of the live picture: the tube, its point, the
// load.
QString liveDescription(PictureId id, const LiveInput& input);
