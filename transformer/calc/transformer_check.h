// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"
#include "transformer/calc/standard_parts.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The check of a finished transformer: the windings of the winding screen
// on the measured core, with standard wire, against what the electrical
// design assumed. It reads the design record and changes nothing in it.

// An electrical steel by the five parameters of its relative permeability
// against flux density (T), the approximation of Roschke [Ro00] that the
// Modelica Standard Library's FluxTubes.Material.SoftMagnetic fits to
// measured sheets:
//   mur(B) = 1 + (mui - 1 + ca BN) / (1 + cb BN + BN^n),  BN = |B| / BmyMax.
struct SteelGrade {
    std::string name;
    double muI = 1; // initial relative permeability
    double bMyMax = 1; // T, where the permeability peaks
    double ca = 0, cb = 0, n = 1;
    Note source;
};

struct SteelSettings {
    double saturation = 15000; // Gs: the sum of the flux densities is held below it
    SteelGrade grade;
};

class SteelCurve {
public:
    explicit SteelCurve(const SteelGrade& grade);
    double relativePermeability(double b) const;
    // The field (A/m) that gives flux density b (T).
    double field(double b) const;
    // dB/dH over mu0 at b: the permeability a small signal sees there.
    double incrementalPermeability(double b) const;

private:
    SteelGrade g_;
};

struct WindingCheck {
    Wire wire1, wire2; // the standard wires at or above d1 and d2
    double r1 = 0, r2 = 0; // Ohm, with that wire and the mean turn
    double copperFill = 0; // bare copper over the window
    double copperFillLimit = 0; // the fill factor the design allows; 0 if none was given
    double windowFill = 0; // wire with enamel, and the bobbin, over the window
    double copperLoss = 0; // W, in both windings at full power
    double quiescentLoss = 0; // W, of the standing current in the primary
    double efficiency = 0; // of the transformer, from the copper losses
    double assumedEfficiency = 0;
    double bAc = 0, bDc = 0, bSum = 0, saturation = 0; // Gs
    std::optional<double> bestGap; // mm; none if the AC part alone saturates
    double gap = 0; // mm, the winding screen's
    double inductance = 0; // H, with the winding screen's gap
    std::optional<double> inductanceAtBestGap; // H
    double requiredInductance = 0; // H

    bool fillOver() const { return copperFillLimit > 0 && copperFill > copperFillLimit; }
    bool windowOver() const { return windowFill > 1.0; }
    bool efficiencyLow() const { return efficiency < assumedEfficiency; }
    bool saturated() const { return bSum > saturation; }
    bool inductanceLow() const { return inductance < requiredInductance; }
};

// Why no check can be made, in words for the user.
struct CheckRefusal {
    std::string message;
};

// The whole check from the record; the separator is the one of the numbers
// a refusal quotes.
std::variant<WindingCheck, CheckRefusal> checkWindings(const DesignState& state,
    const std::vector<Wire>& wires, const SteelSettings& steel, char separator);

// One figure of the check as the window shows it.
struct CheckLine {
    const char* name; // the figure's own name, for the window's labels
    std::string caption;
    std::string value;
    std::string unit;
    bool warning = false;
};

// A gap (mm) as the check offers it: to the micrometre, rounded up, since
// a wider gap only lowers the flux.
double shownGap(double mm);

// The flux (Gs) and the primary's inductance (H) of a checked design with
// another total gap (mm), by the check's own rule.
struct GapFigures {
    double bDc = 0, bSum = 0;
    double inductance = 0;
};
GapFigures figuresAtGap(
    const DesignState& state, const WindingCheck& check, const SteelSettings& steel, double gapMm);

std::vector<CheckLine> checkLines(const WindingCheck& check, char separator);
