// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"
#include "fit/tube_fit.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>
#include <string>
#include <string_view>

// A tube's file in the library's format, written and read in one place: the
// library's loader, the user's tubes, designs that carry a tube and the
// command line's --fit-tube all go through here. A user's tube adds a "fit"
// object: what it was fitted to and how well, so that it can be refitted.
// Only the types of fit/tube_fit.h are used, never the solver.

// What a user's tube was fitted to, kept in its file so it can be refitted.
struct TubeFitSource {
    FitInput input; // model, points, figures
    std::string origin; // for the user: «график el34.png», «файл трассографа a.csv», …
};

struct TubeFileFit {
    TubeFitSource source;
    FitReport report;
};

struct TubeFile {
    Tube tube;
    std::optional<TubeFileFit> fit;
};

// The library's JSON of a tube: format, names, kind, model, limits, points.
QJsonObject tubeJson(const Tube& tube);
// The "fit" object of a user's tube.
QJsonObject fitJson(const TubeFileFit& fit);
// The whole file's JSON: the tube's, with its "fit" where it has one.
QJsonObject tubeFileJson(const TubeFile& file);
// The whole file, indented, as written to disk.
QByteArray tubeFileBytes(const TubeFile& file);

// Reads the "fit" object; throws TubeDataError naming what is wrong.
TubeFileFit readFitJson(const QJsonObject& fit, const std::string& id);
// A tube file, with its "fit" where it has one; throws TubeDataError.
TubeFile parseTubeFile(std::string_view json, const std::string& id);
TubeFile tubeFileFromJson(const QJsonObject& root, const std::string& id);

// The measured point a fitted tube offers as its typical one: the one with
// the most anode dissipation within Pa max and Ua max, a negative bias
// first, else the one with the most current. points must not be empty.
const FitPoint& typicalFitPoint(const std::vector<FitPoint>& points, const TubeLimits& limits);

// What a fitted tube takes beside its model: the user's or the command
// line's words.
struct FittedTubeDetails {
    std::vector<std::string> names; // the first the main one
    TubeKind kind = TubeKind::Pentode; // Pentode or BeamTetrode for a pentode fit
    TubeLimits limits;
    Note modelSource;
    Note limitsSource;
    Note pointSource;
    // Where the fit is of the median of several samples: how they lie
    // around the model.
    std::optional<TubeSpread> spread {};
};

// The tube a fit makes: its model, the details, and the typical point
// typicalFitPoint chooses from the fit's points.
Tube fittedTube(const TubeFit& fit, const FitInput& input, const FittedTubeDetails& details);

// The screen current of a tube fitted to input, by fitKnowsScreenCurrent:
// scaled to input's screenRatio at the tube's first pentode point where it
// is given (TubeDataError where the model has no current there), unknown
// where there is neither ratio nor an Ig2 point.
void settleScreenCurrent(Tube& tube, const FitInput& input);

// A pentode fit's screen current in a line, where no Ig2 point gave it:
// unknown, or from the data sheet's ratio; empty otherwise.
std::string screenCurrentNote(const FitReport& report, FitModel model, char separator);

// Where the solver was given every curve thinned: how many points it had,
// and that the figures are over all; empty otherwise.
std::string thinnedNote(const FitReport& report);

// The report as the user reads it, one line each: overall, per curve, the
// points not followed. Percentages with the given separator.
std::string fitReportText(const FitReport& report, FitModel model, char separator);
