// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/chart_digitiser.h"

#include <QImage>
#include <QString>

#include <variant>

// What the chart window reads and keeps: the chart's image, from a picture
// file or a page of a PDF, and the clicked points, kept in the user's data
// folder under the image's name so that opening the same image again brings
// them back. Nothing is written beside the image.

// PDF pages are drawn at this resolution, so that the kept points of a page
// fall where they were clicked.
inline constexpr int kPdfDpi = 150;

struct ChartImage {
    QImage image; // opaque, white where the page is transparent
    int pages = 1; // a PDF's page count; 1 for a picture
};

// Reads a PNG or JPEG file, or page (from 0) of a PDF file; or says why not.
std::variant<ChartImage, QString> readChartImage(const QString& path, int page);

// Where the points of that image (and page of a PDF) are kept:
// AppDataLocation/charts/<the file's name, made safe>.json.
QString keptPointsFile(const QString& imagePath, int page);

QByteArray keptPointsJson(const ChartState& state, const QString& imagePath, int page);
// The state kept in a file, or what is wrong with it.
std::variant<ChartState, QString> parseKeptPoints(const QByteArray& json);
