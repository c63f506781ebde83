// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fault.h"

#include <optional>

// Runs f and returns the fault it raised, if any.
template <class F> std::optional<Fault> faultOf(F f)
{
    try {
        f();
    } catch (const Fault& fault) {
        return fault;
    }
    return std::nullopt;
}
