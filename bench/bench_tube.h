// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"

// An output pentode for the benchmarks, built in code so that they measure
// the model and the drawing, not the library's loading: the EL84 set of the
// tests, at its data sheet's class A point.
inline const Tube& benchPentode()
{
    static const Tube t = [] {
        Tube t;
        t.id = "bench-pentode";
        t.names = {"6П14П", "EL84"};
        t.kind = TubeKind::Pentode;
        t.pentode = ReefmanPentode {19.5, 1.35, 205.77, 2244.1, 100.0, 100.0, 0.0002, 4.0, 0.1};
        t.limits = {12.0, 2.0, 300.0, 65.0};
        return t;
    }();
    return t;
}
