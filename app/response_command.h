// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The command line's --response: the figures of a design's winding build as
// one JSON object on stdout, in SI units, without a window. A design without
// a build, or one that cannot be checked, gets one message on stderr.
// Returns the exit status.
int runResponse(const QString& file);
