// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/core_geometry.h"

#include "core/design_state.h"

namespace {

// The part of the magnetic path (mm) that scales with y1 / y3.
double shellPathSpan(const DesignState& s)
{
    return ((0.5 * double(s.H) + double(s.B)) + 1.18 * double(s.Y3)) + 0.19 * double(s.Y1);
}

double coreTypePathSpan(const DesignState& s)
{
    return 1.57 * (double(s.Y3) + double(s.Y1)) + 2.0 * double(s.B);
}

struct CoreFactors {
    double (*pathSpan)(const DesignState&);
    double windowHeights; // window heights the path runs along
    double turnWindowWidth; // share of the window width in the mean turn
};

constexpr CoreFactors kShell {shellPathSpan, 1.0, 2.5};
constexpr CoreFactors kCoreType {coreTypePathSpan, 2.0, 1.1};

} // namespace

void calculateCore(Steps& steps, CoreKind kind)
{
    const CoreFactors& k = kind == CoreKind::Shell ? kShell : kCoreType;
    DesignState& s = steps.state();

    s.Y1 = steps.readFloat("Text1", "Y1");
    s.Y2 = steps.readFloat("Text2", "Y2");
    s.Y3 = steps.readFloat("Text3", "Y3");
    s.H = steps.readFloat("Text4", "H");
    s.B = steps.readFloat("Text5", "B");
    s.BobbinThickness = steps.readFloat("Text6", "BobbinThickness");

    // mm to cm on each factor.
    s.Sc = Steps::store(
        Steps::divide(Steps::divide(double(s.Y1), 10.0, "Sc") * double(s.Y2), 10.0, "Sc"), "Sc");
    s.So = Steps::store(
        Steps::divide(Steps::divide(double(s.B), 10.0, "So") * double(s.H), 10.0, "So"), "So");

    // Measured in mm, kept in cm.
    s.Lc = Steps::store(k.pathSpan(s) * Steps::divide(double(s.Y1), double(s.Y3), "Lc")
            + k.windowHeights * double(s.H),
        "Lc");
    s.Lc = Steps::store(Steps::divide(double(s.Lc), 10.0, "Lc"), "Lc");

    steps.show("Label7", s.Sc, Rounding::None, "Sc");
    steps.show("Label9", s.Lc, Rounding::Tenths, "Lc");
    steps.show("Label11", s.So, Rounding::None, "So");

    // The volume of this core is only shown; the required Vc stays as it is.
    const float volume = Steps::store(double(s.Lc) * double(s.Sc), "Vc");
    steps.show("Label13", volume, Rounding::Tenths, "Vc");

    s.Lo
        = Steps::store(((2.0 * double(s.Y2) + 2.0 * double(s.Y1)) + 8.0 * double(s.BobbinThickness))
                + k.turnWindowWidth * double(s.B),
            "Lo");
    s.Lo = Steps::store(Steps::divide(double(s.Lo), 10.0, "Lo"), "Lo");
    steps.show("Label16", s.Lo, Rounding::Tenths, "Lo");
}
