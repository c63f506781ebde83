// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

// A floating-point fault stops the running calculation at the step where it
// is detected; the screen reports it once and the run goes on.
enum class FaultKind { DivisionByZero, Overflow, InvalidArgument };

class Fault : public std::exception {
public:
    Fault(FaultKind kind, std::string quantity)
        : kind_(kind)
        , quantity_(std::move(quantity))
    {
    }

    FaultKind kind() const noexcept { return kind_; }
    // The design name of the quantity that could not be computed (or read).
    const std::string& quantity() const noexcept { return quantity_; }
    const char* what() const noexcept override;

private:
    FaultKind kind_;
    std::string quantity_;
};

// The Russian name of a fault kind, as the fault message shows it.
const char* faultKindText(FaultKind kind) noexcept;
