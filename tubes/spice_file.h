// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Tube;

// Writes the tube's SPICE subcircuit (core/spice_model.h) to path whole or
// not at all: an existing file stays as it was if the writing fails.
// Returns an empty string, or the message that says why not.
QString writeSpiceFile(const Tube& tube, const QString& path);
