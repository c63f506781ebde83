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
// refused before it is decoded or drawn, instead of taking the machine. A
// full A4 page scanned at 600 dpi (35 million) still goes; decoding one of
// this size takes some 300 MB (400 with a 16-bit PNG), within the
// allocation limit the reader is given (kChartAllocationMb).
inline constexpr long long kMaxChartPixels = 40'000'000;
inline constexpr int kChartAllocationMb = 400;

using PdfPageFunction
    = bool (*)(const QString* path, int page, int dpi, QImage* image, int* pages, QString* error);
