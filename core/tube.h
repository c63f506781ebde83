// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/note.h"
#include "core/tube_model.h"

#include <optional>
#include <string>
#include <vector>

// A tube of the library: its names, its model and its limits, with the
// source of every number. Voltages in V relative to the cathode, currents in
// mA, powers in W, resistances in Ohm.

enum class TubeKind { Triode, Pentode, BeamTetrode };

// How the stage uses the tube. A triode is always Triode; a pentode or beam
// tetrode may also be triode-connected (screen joined to the anode).
enum class Connection { Pentode, Triode };

// D. Reefman's pentode ("Spice models for vacuum tubes using the uTracer",
// 2016), without its secondary-emission term. With Ipk = E1^EX,
// E1 = Ug2 / KP * ln(1 + exp(KP (1/MU + Ug1 / sqrt(KVB + Ug2^2)))):
//   Ia  = Ipk (1/KG1 - 1/KG2 + A Ua / KG1 - (alpha/KG1 + alphaS/KG2) / (1 + beta Ua))
//   Ig2 = Ipk / KG2 (1 + alphaS / (1 + beta Ua))
// with alpha = 1 - KG1 (1 + alphaS) / KG2. The screen takes a share of the
// space current that grows at low anode voltage, as real screens do; Koren's
// separate screen law gives two to five times too little.
struct ReefmanPentode {
    double mu;
    double ex;
    double kg1;
    double kg2;
    double kp;
    double kvb;
    double a;
    double alphaS;
    double beta;
};

double reefmanAnodeCurrent(const ReefmanPentode& p, double ua, double ug2, double ug1);
double reefmanScreenCurrent(const ReefmanPentode& p, double ua, double ug2, double ug1);

struct TubeLimits {
    double paMax = 0; // W
    double pg2Max = 0; // W, 0 for a triode
    double uaMax = 0; // V
    double ikMax = 0; // mA, 0 when the sources give none
};

// One typical operating point from a data sheet or handbook.
struct TypicalPoint {
    Connection connection = Connection::Pentode;
    double ua = 0;
    double ug2 = 0; // 0 for a triode or a triode connection
    double ug1 = 0;
    double ia = 0; // anode current (triode connection: anode plus screen)
    double ig2 = 0; // 0 where the source gives none
    double load = 0; // Ohm, 0 where the source gives none
    double pout = 0; // W, 0 where the source gives none
    double distortion = 0; // %, 0 where the source gives none
    Note source;
};

// How far real tubes of the type lie from the model, where it was fitted to
// several measured samples: the 10th and 90th percentile over the samples of
// each one's median current against the model's, less 1 (a weak tube at
// low, a strong one at high), for the connection they were measured in.
struct TubeSpread {
    Connection connection = Connection::Triode;
    double low = 0;
    double high = 0;
    int samples = 0;
    Note source;
};

struct Tube {
    std::string id; // file name without extension, ASCII
    std::vector<std::string> names; // as users search for them, first the main one
    TubeKind kind = TubeKind::Pentode;
    int sections = 1; // a double triode's data are per section
    std::optional<TriodeParameters> triode; // Koren's triode, for a triode
    std::optional<ReefmanPentode> pentode; // for a pentode or beam tetrode
    // A pentode's own triode model, fitted to curves measured in triode
    // connection: taken in that connection instead of the pentode's.
    std::optional<TriodeParameters> triodeConnection {};
    Note triodeConnectionSource {};
    std::optional<TubeSpread> spread {};
    TubeLimits limits;
    std::vector<TypicalPoint> points;
    Note modelSource;
    Note limitsSource;
    // False for a pentode fitted to anode curves alone (a chart has no Ig2):
    // its model's screen current is the fit's guess, not the tube's.
    bool screenCurrentKnown = true;

    bool hasScreen() const { return pentode.has_value(); }
};

// The tube's name as a title: its main name, or in English, where that is
// written in Cyrillic and the tube has a Latin one, the first Latin name
// with the main one in brackets ("6L6GC (6П3С)").
std::string tubeTitle(const Tube& tube, bool english);

// The connection a tube is used in when asked for wanted: a triode has only
// its triode connection; a pentode whose screen current is unknown only its
// pentode one, since triode-connected the load carries the screen's current.
Connection usableConnection(const Tube& tube, Connection wanted);

// The curves of one tube as a stage uses it: the connection and, for a
// pentode connection, the screen voltage.
struct TubeCurves {
    const Tube* tube = nullptr;
    Connection connection = Connection::Pentode;
    double ug2 = 0;
    // A weak or strong tube of the type, its currents the model's times
    // this: how the spread of real tubes is read at a point.
    double scale = 1.0;

    // The current the load carries: the anode's, or anode plus screen in
    // triode connection.
    double anode(double ua, double ug1) const;
    // The screen's, in pentode connection; 0 otherwise; none where the
    // tube's screen current is unknown. Every screen figure reads it here.
    std::optional<double> screen(double ua, double ug1) const;
    bool screenKnown() const { return !tube->hasScreen() || tube->screenCurrentKnown; }
    // Pa max, or Pa max + Pg2 max in triode connection.
    double dissipationLimit() const;
    bool pentodeConnected() const { return connection == Connection::Pentode && tube->hasScreen(); }
    // The tube's spread where it was measured in this connection.
    const TubeSpread* spread() const;
};
