// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The command line's --fit-tube: a tracer file fitted and written as a tube
// of the library's format, without a window.
struct FitTubeRequest {
    QString tracerFile;
    QString kind; // "triode" or "pentode"
    QString out;
    QString name; // empty: the out file's base name
    QString columns; // empty: the header names them
    QString iaUnit; // empty, "A" or "mA"
    QString paMax;
    QString uaMax;
    QString pg2Max; // a pentode's
    QString spice; // empty, or where the fitted tube's SPICE subcircuit goes
    // A pentode file without screen current: the data sheet's Ig2/Ia at
    // the typical point; empty for none.
    QString screenRatio;
};

// Prints the fit's report on stdout, or one message on stderr and leaves
// the out file as it was. Returns the exit status.
int runFitTube(const FitTubeRequest& request);
