// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

// One painter per picture; each paints its whole natural rectangle from
// (0, 0), background included.

// Main menu.
void paintEmblem(QPainter& p);
void paintTubes(QPainter& p);

// Tube characteristics of the stage screens.
void paintPentodeLoadLine(QPainter& p);
void paintScreenCurrent(QPainter& p);
void paintPentodeRi(QPainter& p);
void paintTriodeLoadLine(QPainter& p);
void paintTriodeRi(QPainter& p);

// Cores of the geometry screens.
void paintShellCore(QPainter& p);
void paintCoreTypeCore(QPainter& p);
