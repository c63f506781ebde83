// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/tube_fit.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads a curve tracer's text file: CSV, semicolon-, tab- or
// blank-separated columns, one point a line; `%` and `#` start a comment
// line. The columns are chosen by number or named by a header line; a
// header's unit (V, mV, A, mA) scales its column. Qt-free and locale-free.

enum class CurrentUnit { Ampere, Milliampere };

struct TracerColumns {
    // Counted from 1; 0 leaves the column out. ua, ia and ug1 are required.
    int ua = 0;
    int ia = 0;
    int ug1 = 0;
    int ug2 = 0;
    int ig2 = 0;
    // The grid voltage as set, where the tracer records it beside the
    // measured one: it names the point's curve.
    int curve = 0;
    // The anode voltage as set: the step of a sweep, the same in every
    // sample of a run, where the measured voltage sags a little.
    int uaSet = 0;
    // A supply's limiter flag: a point taken while a supply was held at its
    // current or power limit is not on the curve and is left out.
    int limit = 0;
    int gridLimit = 0;
};

struct TracerOptions {
    // Without columns a header line must name them.
    std::optional<TracerColumns> columns;
    // The currents' unit when neither a header nor anything else says;
    // without either, a header's plain name reads in mA.
    std::optional<CurrentUnit> currentUnit;
};

struct TracerPoints {
    std::vector<FitPoint> points; // V and mA
    // Beside points where the file has a set anode voltage, else empty.
    std::vector<double> uaSet;
    // The points a limiter flag left out, with their set voltages where the
    // file has them (ua the set one): past such a point a curve is cut short
    // because the tube drew more than the supply gave.
    std::vector<FitPoint> limited;
    bool hasScreenVoltage = false;
    bool hasScreenCurrent = false;
    // Without a set-grid column, measured grid voltages that drift were
    // grouped into curves (groupDriftingGrid).
    bool gridGrouped = false;
};

// A file without a set grid voltage whose measured one drifts (each curve's
// points at several grid voltages a fraction of a volt apart, the curves
// steps apart) has its points grouped
// into curves: the steps between curves stand out from the drift, and each
// group is named by its median grid voltage (FitPoint::curve, to 0.01 V);
// the measured value stays the point's. True where it grouped any.
bool groupDriftingGrid(std::vector<FitPoint>& points);

struct TracerFailure {
    std::string message;
    // No header names the required columns: choosing them may read the file.
    bool columnsWanted = false;
};

using TracerResult = std::variant<TracerPoints, TracerFailure>;

// A file with fewer points than this cannot be fitted.
constexpr int minimumTracerPoints = 6;
// A tracer's family is a few thousand points; a file of more is a long
// logging run picked by mistake, refused before it is read through.
constexpr int maximumTracerPoints = 50000;
// Bytes read of a file at most: 50 000 points of a wide tracer's lines
// with their comments fit well inside.
constexpr long long maximumTracerFileBytes = 16LL * 1024 * 1024;

// The refusal of a file of this many bytes, or none where it may be read.
std::optional<std::string> tracerFileTooLarge(long long bytes);

TracerResult readTracerFile(std::string_view text, const TracerOptions& options = {});

// Reads "ua=1,ia=2,ug1=3[,ug2=4,ig2=5,curve=6,uaset=7,limit=8,glimit=9]";
// nullopt with a message on error.
std::optional<TracerColumns> parseTracerColumns(std::string_view text, std::string& message);
