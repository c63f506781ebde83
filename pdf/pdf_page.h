// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;
class QString;

// The PDF module's one function: renders page (from 0) of the file at dpi
// into image and gives the file's page count. Returns true, or false with
// why in error. Qt PDF is a module of its own, loaded at the first PDF
// opened, so that start-up does not pay for it.
// A chart is drawn on a page or scanned at a few hundred dpi: a picture of
// more pixels than this (a poster-sized page, a 20 000 x 20 000 scan) is
// refused before it is decoded or drawn, instead of taking the machine.
inline constexpr long long kMaxChartPixels = 60'000'000;

using PdfPageFunction
    = bool (*)(const QString* path, int page, int dpi, QImage* image, int* pages, QString* error);
