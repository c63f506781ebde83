// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"

#include <span>
#include <string>

// A quantity of the design: a field of the record, or one of the few values
// a screen reads or shows that the record does not keep. Calculations,
// screens, messages and tests name a quantity this way, never by a control.
using Member = float DesignState::*;

enum class Extra {
    None,
    Rn, // the loudspeaker's resistance, read by one calculation only
    CoreVolume, // the volume of the measured core, shown only
};

class Quantity {
public:
    constexpr Quantity() = default;
    constexpr Quantity(Member member)
        : member_(member)
    {
    }
    constexpr Quantity(Extra extra)
        : extra_(extra)
    {
    }

    constexpr Member member() const { return member_; }
    constexpr bool isNone() const { return member_ == nullptr && extra_ == Extra::None; }

    friend constexpr bool operator==(Quantity a, Quantity b)
    {
        return a.member_ == b.member_ && a.extra_ == b.extra_;
    }

private:
    Member member_ = nullptr;
    Extra extra_ = Extra::None;
};

// What the program says of a quantity where no caption on the screen names
// it: its design name (for files and logs), a short description and its
// unit, both as written in Russian: quantityDescription and quantityUnit give
// them in the interface's language (context "Quantity").
struct QuantityInfo {
    Quantity quantity;
    const char* name;
    const char* description;
    const char* unit;
};

// Every quantity of the record and every extra value has one entry.
const QuantityInfo& describe(Quantity quantity);
// Every entry: the record's fields in their order, then the extra values.
std::span<const QuantityInfo> allQuantities();
// The description and unit in the interface's language.
std::string quantityDescription(Quantity quantity);
std::string quantityUnit(Quantity quantity);
