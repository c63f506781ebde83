// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/note.h"
#include "transformer/calc/core_geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Standard cores and standard winding wire: the rows of the tables and the
// rules that choose among them. The tables themselves are data files read
// by the parts library; nothing here knows where they come from.

struct StandardCore {
    std::string name; // as a catalogue writes it: "Ш20×32", "EI 60×25"
    CoreKind kind = CoreKind::Shell;
    CoreDimensions size {}; // mm, as the core screen's picture names them
    Note source;
    // The same lamination's names in other series: "EI 48×20" beside
    // "Ш16×20".
    std::vector<std::string> otherNames {};
};

// The name with the other names in brackets: "Ш16×20 (EI 48×20)".
std::string shownName(const StandardCore& core);
// Whether the core goes by that name, its own or another.
bool hasName(const StandardCore& core, std::string_view name);
// The core of that name, or nullptr.
const StandardCore* findCore(const std::vector<StandardCore>& cores, std::string_view name);
// Rows of one kind and the same five dimensions made one: the first keeps
// its place and takes the later rows' names and sources.
void mergeSameCores(std::vector<StandardCore>& cores);

// A lamination of the scrapless cut, whose window and yokes follow from the
// tongue: the two windows are punched out as the I-pieces, so the window is
// half a tongue wide and one and a half tongues high, and the outer limbs
// and yokes are half a tongue.
StandardCore scraplessCore(
    const std::string& name, double tongue, double stack, const Note& source);

// What is wrong with a row, or nothing: every dimension finite and positive.
std::optional<std::string> coreRowFault(const StandardCore& core);

// The cross-section times the mean magnetic path (cm3): the effective
// volume, computed as the core screens compute it.
double effectiveVolume(const StandardCore& core);

// The cores whose effective volume is at least the required volume,
// smallest first (ties by name).
std::vector<const StandardCore*> coresForVolume(
    const std::vector<StandardCore>& cores, double requiredVolume);
std::vector<const StandardCore*> coresForVolume(
    const std::vector<const StandardCore*>& cores, double requiredVolume);

// Enamelled round copper wire: nominal bare diameter and the largest outer
// diameter with its enamel (mm).
struct Wire {
    double bare = 0;
    double outer = 0;
};

// The thinnest wire at or above d; none if d is beyond the table or not a
// positive number. The table is sorted by bare diameter.
std::optional<Wire> wireAtLeast(const std::vector<Wire>& table, double d);
