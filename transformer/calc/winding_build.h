// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"
#include "transformer/calc/standard_parts.h"
#include "transformer/calc/transformer_check.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The winding build of the output transformer: which sections lie on the
// bobbin in which order, and what follows from it for the transformer as an
// audio part (leakage inductance, winding capacitance, the frequency
// response with the stage as the source, the damping the loudspeaker sees).
// Lengths are in metres, everything else in SI units.

enum class Winding { Primary, Secondary };

struct Insulation {
    double thickness = 0; // m
    double permittivity = 1; // relative
    bool operator==(const Insulation&) const = default;
};

// Common practice for a valve output transformer: one layer of 0.05 mm
// polyester film between layers and four of it (0.2 mm) between windings
// (Lee, "Electronic Transformers and Circuits", ch. "Insulation": a film or
// paper layer between layers, several between windings). Polyester film:
// relative permittivity 3.2 at 1 kHz (DuPont, Mylar product information).
inline constexpr Insulation kDefaultLayerInsulation {0.05e-3, 3.2};
inline constexpr Insulation kDefaultInterfaceInsulation {0.2e-3, 3.2};

struct WindingBuild {
    // From the bobbin outwards.
    std::vector<Winding> sections;
    // Layers of each section; 0 (or no entry) for as many as its turns need.
    std::vector<int> layers;
    // The secondary's sections each carry all its turns, joined in parallel;
    // otherwise both windings' sections are in series.
    bool secondaryParallel = false;
    Insulation layerInsulation = kDefaultLayerInsulation;
    Insulation interfaceInsulation = kDefaultInterfaceInsulation;
    bool operator==(const WindingBuild&) const = default;
};

// "PSP" for P–S–P: the letters a file keeps; none for an unknown letter.
// Inline, so that the file reader needs nothing of the calculation.
inline std::string orderCode(const std::vector<Winding>& sections)
{
    std::string code;
    for (Winding w : sections)
        code += w == Winding::Primary ? 'P' : 'S';
    return code;
}

inline std::optional<std::vector<Winding>> orderFromCode(const std::string& code)
{
    std::vector<Winding> sections;
    for (char c : code) {
        if (c != 'P' && c != 'S')
            return std::nullopt;
        sections.push_back(c == 'P' ? Winding::Primary : Winding::Secondary);
    }
    return sections;
}
// "П–В–П" in the interface's language.
std::string orderText(const std::vector<Winding>& sections);

// What the build is wound with and on.
struct BuildBasis {
    double turns1 = 0, turns2 = 0;
    Wire wire1, wire2; // mm, as the wire table gives them
    double tongue = 0; // m, the leg the coil is wound on
    double stack = 0; // m
    double windowHeight = 0; // m, along the leg
    double windowWidth = 0; // m, from the leg outwards
    double bobbin = 0; // m, the wall and each cheek
};

// The basis of a checked design: its turns, the check's standard wires, the
// core screen's core and bobbin.
BuildBasis buildBasis(const DesignState& state, const WindingCheck& check);

struct SectionFigures {
    Winding winding = Winding::Primary;
    double turns = 0;
    int layers = 0;
    double turnsPerLayer = 0; // of a full layer
    double build = 0; // m, radial
    double meanTurn = 0; // m
    double resistance = 0; // Ohm
    double selfCapacitance = 0; // F, referred to the primary
};

struct BuildFigures {
    std::vector<SectionFigures> sections;
    double windingWidth = 0; // m, the traverse between the cheeks
    double room = 0; // m, radial, beside the bobbin's wall
    double buildHeight = 0; // m, sections and insulation between them
    double fill = 0; // buildHeight over room
    double meanTurn = 0; // m, of the whole coil
    double meanTurn1 = 0, meanTurn2 = 0; // m, turn-weighted over each winding
    double r1 = 0, r2 = 0; // Ohm
    int interfaces = 0;
    double sumBuild = 0; // m, all sections
    double sumInsulation = 0; // m, at the interfaces
    double leakage = 0; // H, referred to the primary
    double selfCapacitance1 = 0, selfCapacitance2 = 0; // F, referred to the primary
    std::vector<double> interfaceCapacitance; // F, referred to the primary, innermost first
    double capacitance = 0; // F, all of it, referred to the primary

    bool fits() const { return fill <= 1.0; }
};

struct BuildFault {
    std::string message;
};

// The figures of a build, or the first fault in words for the user: no
// section, an order that does not alternate, insulation not positive, a
// section's turns beyond its layers, a build higher than the window.
std::variant<BuildFigures, BuildFault> buildFigures(
    const WindingBuild& build, const BuildBasis& basis, char separator);

// The stage the transformer is driven from and loaded with.
struct StageSource {
    double ri = 0; // Ohm, the valve's internal resistance
    double load = 0; // Ohm, the loudspeaker
    double primaryInductance = 0; // H, under the standing current
};

struct Response {
    double ratio = 0; // N1 / N2
    double source = 0; // R1 = Ri + r1
    double load = 0; // R2 = ratio^2 (Rload + r2)
    double primaryInductance = 0, leakage = 0, capacitance = 0;
    double lowHz = 0, highHz = 0;
    double resonanceHz = 0;
    double q = 0; // of the loaded leakage–capacitance section
    double outputImpedance = 0; // Ohm, at the secondary
    double dampingFactor = 0;

    // The response at f (Hz) in dB against mid-band, of the whole network.
    double db(double hz) const;
};

// Why a response cannot be had (Ri, the load or the inductance not
// positive), or nothing.
std::optional<BuildFault> sourceFault(const StageSource& stage);

Response response(const BuildFigures& build, const BuildBasis& basis, const StageSource& stage);

inline constexpr double kDefaultHighTarget = 30e3; // Hz
inline constexpr int kMostSections = 9;

struct Suggestion {
    WindingBuild build;
    BuildFigures figures;
    double highHz = 0;
};

// The fewest alternating sections (computed layers, the same insulation)
// whose high -3 dB point reaches targetHz; of two orders with as many
// sections, the one that fits, then the higher. None when no build of up
// to kMostSections does.
std::optional<Suggestion> suggestInterleaving(const WindingBuild& build, const BuildBasis& basis,
    const StageSource& stage, double targetHz = kDefaultHighTarget);

// A checked design's build from end to end: the check's wires and
// inductance, the build's figures, the response with the internal
// resistance of the record and the loudspeaker's load (Ohm). The first
// fault in words for the user, the check's refusal among them.
struct DesignResponse {
    BuildBasis basis;
    BuildFigures figures;
    StageSource stage;
    Response response;
};

std::variant<DesignResponse, BuildFault> designResponse(const DesignState& state,
    const WindingBuild& build, const std::vector<Wire>& wires, const SteelSettings& steel,
    double load, char separator);
