// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A tube's model as a SPICE subcircuit, so that a simulation runs on the
// same curves the program reads: Koren's triode as .SUBCKT NAME A G K,
// Reefman's pentode as .SUBCKT NAME A G2 G1 K, behavioural sources (B
// elements, as ngspice and LTspice take them) with the program's equations.

struct SpiceExportError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// A subcircuit name a simulator accepts: ASCII letters, digits and
// underscores. The tube's first Latin name (a SPICE library is searched by
// those), else its first name with the Cyrillic transliterated, else its id;
// "TUBE" when nothing usable is left.
std::string spiceName(const Tube& tube);

// The text of an include file holding the tube's subcircuit, with a comment
// header: its names, the model's source, the node order, and the program that
// wrote it. Throws SpiceExportError for a tube without a model.
std::string spiceSubcircuit(const Tube& tube);
