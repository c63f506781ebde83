// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"

// Tubes built in code for the tests and benchmarks, so that they check the
// models, the readings and the drawing, not the library's data, which may
// be refitted: an output pentode with an EL84-like set at its data sheet's
// class A point, and a triode.
inline const Tube& testPentode()
{
    static const Tube t = [] {
        Tube t;
        t.id = "test-pentode";
        t.names = {"6П14П", "EL84"};
        t.kind = TubeKind::Pentode;
        t.pentode = ReefmanPentode {19.5, 1.35, 205.77, 2244.1, 100.0, 100.0, 0.0002, 4.0, 0.1};
        t.limits = {12.0, 2.0, 300.0, 65.0};
        return t;
    }();
    return t;
}

inline const Tube& testTriode()
{
    static const Tube t = [] {
        Tube t;
        t.id = "test-triode";
        t.names = {"test"};
        t.kind = TubeKind::Triode;
        t.triode = el84Triode;
        t.limits = {15.0, 0.0, 500.0, 0.0};
        return t;
    }();
    return t;
}
