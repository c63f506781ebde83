// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;
class QString;

// The PDF module's one function: renders page (from 0) of the file at dpi
// into image and gives the file's page count. Returns true, or false with
// why in error. Qt PDF is a module of its own, loaded at the first PDF
// opened, so that start-up does not pay for it.
using PdfPageFunction
    = bool (*)(const QString* path, int page, int dpi, QImage* image, int* pages, QString* error);
