// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/quantity.h"

#include <exception>
#include <string>

// A floating-point fault stops the running calculation at the step where it
// is detected; the screen reports it once and the run goes on.
// Underflow: a result that must be more than zero came out too small to
// show (it would read 0).
enum class FaultKind { DivisionByZero, Overflow, InvalidArgument, Underflow };

// Whether the quantity was being computed or read from its field.
enum class FaultOrigin { Computing, Reading };

class Fault : public std::exception {
public:
    Fault(FaultKind kind, Quantity quantity, FaultOrigin origin = FaultOrigin::Computing,
        std::string advice = {})
        : kind_(kind)
        , quantity_(quantity)
        , origin_(origin)
        , advice_(std::move(advice))
    {
    }

    FaultKind kind() const noexcept { return kind_; }
    Quantity quantity() const noexcept { return quantity_; }
    // The design name of the quantity, for logs and tests.
    const char* name() const noexcept { return describe(quantity_).name; }
    FaultOrigin origin() const noexcept { return origin_; }
    // One line of advice where the typical cause is known, else empty.
    const std::string& advice() const noexcept { return advice_; }
    const char* what() const noexcept override;

private:
    FaultKind kind_;
    Quantity quantity_;
    FaultOrigin origin_;
    std::string advice_;
};

// The Russian name of a fault kind, as the fault message shows it.
const char* faultKindText(FaultKind kind) noexcept;
