// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/core_geometry.h"

#include "core/design_state.h"

namespace {

using S = DesignState;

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

    steps.read(&S::Y1);
    steps.read(&S::Y2);
    steps.read(&S::Y3);
    steps.read(&S::H);
    steps.read(&S::B);
    steps.read(&S::BobbinThickness);

    // mm to cm on each factor.
    s.Sc = Steps::store(
        Steps::divide(Steps::divide(double(s.Y1), 10.0, &S::Sc) * double(s.Y2), 10.0, &S::Sc),
        &S::Sc);
    s.So = Steps::store(
        Steps::divide(Steps::divide(double(s.B), 10.0, &S::So) * double(s.H), 10.0, &S::So),
        &S::So);

    // Measured in mm, kept in cm.
    s.Lc = Steps::store(k.pathSpan(s) * Steps::divide(double(s.Y1), double(s.Y3), &S::Lc)
            + k.windowHeights * double(s.H),
        &S::Lc);
    s.Lc = Steps::store(Steps::divide(double(s.Lc), 10.0, &S::Lc), &S::Lc);

    steps.show(&S::Sc);
    steps.show(&S::Lc);
    steps.show(&S::So);

    // The volume of this core is only shown; the required Vc stays as it is.
    const float volume = Steps::store(double(s.Lc) * double(s.Sc), Extra::CoreVolume);
    steps.show(Extra::CoreVolume, volume);

    s.Lo
        = Steps::store(((2.0 * double(s.Y2) + 2.0 * double(s.Y1)) + 8.0 * double(s.BobbinThickness))
                + k.turnWindowWidth * double(s.B),
            &S::Lo);
    s.Lo = Steps::store(Steps::divide(double(s.Lo), 10.0, &S::Lo), &S::Lo);
    steps.show(&S::Lo);
}
