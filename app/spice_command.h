// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The command line's --spice with --tube: a library tube's SPICE subcircuit
// written to a file, without a window. The tube is named by its id (el84)
// or by any of its names, any case (6П14П, el84). Prints one message on
// stderr on failure, leaving an existing file as it was. Returns the exit
// status.
int runSpiceExport(const QString& tube, const QString& out);
