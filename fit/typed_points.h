// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/tube_fit.h"

#include <string>
#include <variant>
#include <vector>

// A table of typed data-sheet points turned into a fit's input: each cell
// read by the program's entry rule, every cell that is no number refused by
// its row and column, nothing guessed.

// The table's columns, in its order. Curve, the grid voltage a tracer was
// set to, names the point's curve where the measured Ug1 drifts; it comes
// last so that a spreadsheet's rows of Ua, Ug1, Ia paste as before.
enum class PointColumn { Ua, Ug2, Ug1, Ia, Ig2, Slope, Ri, Mu, Weight, Curve };
constexpr int pointColumnCount = 10;

// The column's caption with its unit, as the table heads it.
std::string pointColumnTitle(PointColumn column);
// Whether the model reads that column: a triode and a triode connection
// have no screen of their own to give Ug2 and Ig2 for.
bool pointColumnUsed(FitModel model, PointColumn column);

struct TypedPoints {
    FitInput input;
    std::vector<int> pointRows; // the table row of each of input.points
    std::vector<int> figureRows; // and of each of input.figures
};

struct TypedPointsFailure {
    std::string message;
    int row = -1; // counted from 0; -1 for the table as a whole
    int column = -1; // a PointColumn, or -1 for the row as a whole
};

using TypedPointsResult = std::variant<TypedPoints, TypedPointsFailure>;

// rows[r][c] is the text of row r's cell in column c; a short row has the
// rest empty. Rows with nothing typed in the model's columns are passed by.
TypedPointsResult readTypedPoints(
    const std::vector<std::vector<std::string>>& rows, FitModel model);
