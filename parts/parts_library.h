// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transformer/calc/standard_parts.h"
#include "transformer/calc/transformer_check.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The tables of standard cores, wire and steel, compiled in as resources
// (:/parts/*.json) and read at their first use, never at start-up.

struct PartsDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CoreTable {
    std::vector<StandardCore> cores; // in the file's order
};

struct WireTable {
    std::vector<Wire> wires; // by bare diameter
    Note source;
};

struct SteelTable {
    std::vector<SteelGrade> grades;
    size_t standard = 0; // the grade offered first: ordinary transformer steel
};

// Read one file's text; throw PartsDataError naming what is wrong.
CoreTable parseCores(std::string_view json);
WireTable parseWire(std::string_view json);
SteelTable parseSteel(std::string_view json);

// The compiled-in tables, read on the first call. Throw PartsDataError on a
// broken file (a build that ships one is broken).
const CoreTable& coreTable();
const WireTable& wireTable();
const SteelTable& steelTable();

// The check's steel from its texts: the grade by its name in the table, the
// table's standard grade where the name is empty; the saturation (Gs) read
// by the number-entry rule, a comma as the point. Throws PartsDataError for
// a name the table lacks.
SteelSettings steelSettings(std::string_view grade, std::string_view saturation);

// The texts of the check's default settings: the standard grade's name and
// the default saturation written with this separator.
struct SteelTexts {
    std::string grade;
    std::string saturation;
};
SteelTexts defaultSteelTexts(char separator);
