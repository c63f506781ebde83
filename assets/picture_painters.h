// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
struct PictureLabels;

// One painter per picture; each paints its whole natural rectangle from
// (0, 0), background included. Where labels is given, a painter of the stage
// and geometry screens reports its labels there (see picture_labels.h).

// Main menu.
void paintEmblem(QPainter& p);
void paintTubes(QPainter& p);

// Tube characteristics of the stage screens.
void paintPentodeLoadLine(QPainter& p, PictureLabels* labels);
void paintScreenCurrent(QPainter& p, PictureLabels* labels);
void paintPentodeRi(QPainter& p, PictureLabels* labels);
void paintTriodeLoadLine(QPainter& p, PictureLabels* labels);
void paintTriodeRi(QPainter& p, PictureLabels* labels);

// Cores of the geometry screens.
void paintShellCore(QPainter& p, PictureLabels* labels);
void paintCoreTypeCore(QPainter& p, PictureLabels* labels);
