// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transformer/calc/transformer_check.h"
#include "transformer/calc/winding_build.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The winding build as a user types it and its figures as the response
// window and the report show them: one set of captions, units and red
// marks for both.

// What the user wants of the transformer; a figure that falls short is red.
struct ResponseTargets {
    double lowHz = 0; // the low -3 dB point at or below it
    double highHz = kDefaultHighTarget; // the high -3 dB point at or above it
    double dampingFactor = 0; // at least
};

// A damping factor of 3 keeps a loudspeaker's bass resonance from ringing
// much more than a solid-state amplifier's would (a common aim for a
// single-ended valve stage without feedback).
inline constexpr double kDefaultDampingTarget = 3.0;

// The order typed as letters: П/P for a primary section, В/S for a
// secondary one, either case, any of - – — , ; / and blanks between.
std::variant<std::vector<Winding>, BuildFault> parseOrder(std::string_view text);

// Layers per section: whole numbers between blanks, commas or semicolons;
// 0 for as many as the turns need. No more than sections.
std::variant<std::vector<int>, BuildFault> parseLayers(std::string_view text, size_t sections);

// The figures of a design's build, captioned; the targets mark them.
std::vector<CheckLine> responseLines(
    const DesignResponse& d, const ResponseTargets& targets, char separator);

// The build in one sentence: order, layers, the secondary's sections,
// insulation, bobbin.
std::string buildText(const WindingBuild& build, const DesignResponse& d, char separator);

// Which estimate the winding resistances are.
std::string resistanceNote();

// The smallest interleaving that reaches the high target, what it costs in
// window fill, or that none of up to kMostSections does.
std::string suggestionText(const std::optional<Suggestion>& suggestion, const BuildFigures& current,
    double targetHz, char separator);
