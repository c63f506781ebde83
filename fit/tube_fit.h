// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Fits the library's tube models to a family of measured curves: Koren's
// triode, or Reefman's pentode with anode and screen current together, or
// that pentode triode-connected (screen joined to the anode, the load
// current anode plus screen). Voltages in V to the cathode, currents in mA;
// docs/tube-fitting.md gives the residuals, bounds, starts and report.

enum class FitModel { Triode, Pentode, TriodeConnectedPentode };

// Koren's triode, the richer form (contact potential and the knee's linear
// term, docs/tube-models.md), or Koren's first and the richer one where
// Koren's cannot follow a curve of the region and the richer does better.
enum class TriodeEquation { Koren, Richer, Auto };

struct FitPoint {
    double ua = 0;
    double ug1 = 0;
    double ug2 = 0; // ignored by a triode and a triode connection
    double ia = 0; // the load current: anode, or anode plus screen in triode connection
    std::optional<double> ig2; // pentode only
    double weight = 1;
    // A pentode model's point taken in triode connection (screen at the
    // anode, ug2 ignored, ia anode plus screen, no ig2): how a data sheet's
    // triode point or transfer slice joins the pentode's curves.
    bool triodeConnected = false;
    // The curve the point belongs to, where the data name it (a curve
    // tracer's nominal grid voltage): ug1 is then the measured value, which
    // may drift; without it, points of equal ug1 make a curve.
    std::optional<double> curve {};
};

// A small-signal figure at an operating point: slope S (mA/V), internal
// resistance Ri (Ohm) or amplification factor mu (a pentode's mu g2-g1).
enum class FigureKind { Slope, InternalResistance, Amplification };

struct FitFigure {
    double ua = 0;
    double ug1 = 0;
    double ug2 = 0;
    FigureKind kind = FigureKind::Slope;
    double value = 0;
    double weight = 1;
    bool triodeConnected = false; // as FitPoint's
};

struct FitInput {
    FitModel model = FitModel::Pentode;
    std::vector<FitPoint> points;
    std::vector<FitFigure> figures;
    // Where the search starts; the library-like default when absent.
    std::optional<TriodeParameters> triodeStart;
    std::optional<ReefmanPentode> pentodeStart;
    // Below this current (mA) errors count against the floor, not against
    // the current: 0 takes 10 mA, or a tenth of the largest current when
    // that is smaller.
    double currentFloor = 0;
    // Parameters held at their start, by index in the model's order (Koren:
    // mu, ex, kg1, kp, kvb; Reefman: mu, ex, kg1, kg2, kp, kvb, a, alphaS,
    // beta): what a few data-sheet figures cannot determine.
    std::vector<int> fixed;
    // The designer's region, over which the report's figures are taken:
    // points whose current is at least this share of the largest one (cut-off
    // is fitted, never reported) and, where paMax (W) is given, whose anode
    // dissipation is within it.
    double regionShare = 0.05;
    double paMax = 0;
    TriodeEquation triodeEquation = TriodeEquation::Auto;
    // A curve drawn or traced point by point gives the solver far more
    // points than its shape needs, and the fit's time grows with them: a
    // curve with more points than this is thinned evenly along Ua for the
    // solver, the kept points weighted for the dropped ones. The report is
    // still taken over every point. 0 for no thinning.
    int pointsPerCurve = 80;
    // Set from another thread to stop the fit; it then fails with
    // FitFailure::cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // A pentode fitted without Ig2 points (a chart of anode curves) has no
    // screen current of its own: the data sheet's Ig2/Ia at the typical
    // point gives it back. Not fitted: the tube made of the fit scales its
    // screen current to it (fittedTube, withScreenRatio).
    std::optional<double> screenRatio {};
};

// Whether a tube made of this fit knows its screen current: a pentode fit
// with Ig2 points or the data sheet's ratio; any other fit has no screen
// of its own to miss (a triode-connected fit's load current holds it).
bool fitKnowsScreenCurrent(const FitInput& input);

// What in the input stops a fit before it starts (no points, a point that
// is no number, every current zero...), in one message; nullopt when it
// may start. fitTube fails with the same message.
std::optional<std::string> fitInputFault(const FitInput& input);

// The pentode with its screen current scaled so that Ig2/Ia is ratio at
// (ua, ug2, ug1) and its anode current unchanged everywhere: Reefman's Ia
// depends on KG1 and KG2 only through 1/KG1 - 1/KG2 and A/KG1, which stay,
// while Ig2 goes as 1/KG2. None where the point has no current or the ratio
// is no positive number.
std::optional<ReefmanPentode> withScreenRatio(
    const ReefmanPentode& p, double ua, double ug2, double ug1, double ratio);

// The middle and the 90th percentile of the relative errors, |error|.
struct ErrorSpread {
    int count = 0;
    double median = 0;
    double p90 = 0;
};

struct CurveReport {
    double ug1 = 0; // the curve's nominal grid voltage where the points name one
    double ug2 = 0;
    ErrorSpread ia; // over the curve's points in the region
    ErrorSpread ig2;
    bool triodeConnected = false; // a pentode's points in triode connection
    // Where the model does not follow the curve: its points in the region at
    // and above this Ua (the whole curve when it is its lowest point) are
    // off by missedError (signed, model against measured) in the median.
    std::optional<double> missedFrom {};
    double missedError = 0;
};

// A point the fit could not follow, by its voltages, with its signed
// relative errors (model against measured).
struct MissedPoint {
    double ua = 0;
    double ug1 = 0;
    double ug2 = 0;
    double iaError = 0;
    double ig2Error = 0;
    std::string label; // e.g. "Ua 250 V, Ug1 -7.5 V, Ug2 250 V"
};

// The points the report's figures are taken over.
struct FitRegion {
    int points = 0; // in the region
    int all = 0; // fitted
    double floor = 0; // mA: the smallest current in the region
    double paMax = 0; // W; 0 when the region had no dissipation limit
    // The points the solver was given where curves were thinned
    // (FitInput::pointsPerCurve), else 0.
    int fitted = 0;
};

struct FitReport {
    ErrorSpread ia; // over the region
    ErrorSpread ig2;
    // A pentode fit's screen current: whether it was fitted to Ig2 points,
    // and the data sheet's ratio that stands for them where given (from the
    // input, not kept in the report's own file object).
    bool screenFitted = false;
    std::optional<double> screenRatio {};
    FitRegion region;
    std::vector<CurveReport> curves; // points sharing Ug1 (and Ug2), in input order
    std::vector<MissedPoint> missed; // points in the region only
    // A triode's equation: the richer form tried where Koren's did not
    // follow the region closely, and whether it was taken.
    bool richerTried = false;
    bool richerTaken = false;
};

struct TubeFit {
    FitModel model = FitModel::Pentode;
    std::optional<TriodeParameters> triode; // for FitModel::Triode, else the pentode
    std::optional<ReefmanPentode> pentode;
    // A triode: the richer equation was tried because Koren's missed a
    // curve, and whether it was taken.
    bool richerTried = false;
    int iterations = 0; // of the solver, every start included
    int starts = 0;
    double cost = 0; // half the sum of the squared weighted residuals
    FitReport report;
};

struct FitFailure {
    std::string message;
    bool cancelled = false; // stopped through FitInput::cancel
};

using FitResult = std::variant<TubeFit, FitFailure>;

FitResult fitTube(const FitInput& input);

// A point as a message names it ("Ua 250 В, Ug1 -7.5 В, Ug2 250 В"), in the
// interface's language.
std::string fitPointLabel(FitModel model, double ua, double ug1, double ug2);

// A model's name in the files that keep a fit (a user's tube, a chart's
// points): "triode", "pentode", "triode-connected-pentode".
const char* fitModelName(FitModel model);
std::optional<FitModel> fitModelNamed(std::string_view name);

// The load current (mA) and screen current of a model at a point, as the
// fit sees them; what a caller compares its data with.
double fittedCurrent(const TubeFit& fit, double ua, double ug1, double ug2);
double fittedScreenCurrent(const TubeFit& fit, double ua, double ug1, double ug2);
// A small-signal figure of the fitted model, as the fit compares it.
double fittedFigure(const TubeFit& fit, const FitFigure& figure);
