// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/pictures.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// A label written over the lines of a drawing: a curve's grid voltage at the
// top edge, the dissipation hyperbola's label, a point's letter, a core's
// dimension letter.
struct PictureLabel {
    QString text;
    // The white box painted behind the text.
    QRectF box;
    // The rectangle the text is laid out in: its advance across, the font's
    // height (ascent and descent) up.
    QRectF textRect;
};

// What the painters report of their labels, so that a test can check that no
// label hides a line or leaves its picture. With leaveOut the labels (and the
// leaders to them) are not written, so that what lies under them shows.
struct PictureLabels {
    bool leaveOut = false;
    std::vector<PictureLabel> written;
};

// As paintPicture, listing the labels in labels. The menu's pictures report
// none.
void paintPicture(PictureId id, QPainter& painter, PictureLabels* labels);
