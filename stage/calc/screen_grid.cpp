// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/screen_grid.h"

#include "core/design_state.h"
#include "core/translate.h"

#include <cmath>

namespace {
using S = DesignState;
constexpr const char* kNoLoadLine = QT_TRANSLATE_NOOP("ScreenGrid",
    "Сначала рассчитайте линию нагрузки: средний ток анода и выходная мощность ещё не известны.");
} // namespace

void calculateScreenGrid(Steps& steps)
{
    DesignState& s = steps.state();

    // A tube whose screen current is unknown leaves its readings without
    // data: every figure that takes the screen current has none either.
    bool known = true;
    for (const Member m : {&S::IeMax, &S::Ie0, &S::IeMin})
        if (steps.holdsNoData(m))
            known = false;
        else
            steps.read(m);
    steps.read(&S::PeMax);
    steps.read(&S::Ue);
    steps.read(&S::Uc0);
    if (!known) {
        for (const Member m : {&S::IeMax, &S::Ie0, &S::IeMin})
            s.*m = 0.0f;
        for (const Member m : {&S::IeAvg, &S::Pe, &S::StageEfficiency, &S::Rk, &S::PRk})
            steps.showNoData(m);
        return;
    }

    // Three-ordinate mean: the quiescent reading counts twice.
    s.IeAvg
        = Steps::store((double(s.IeMax) + 2.0 * double(s.Ie0) + double(s.IeMin)) / 4.0, &S::IeAvg);
    steps.show(&S::IeAvg);

    s.Pe = Steps::store(double(s.IeAvg) * double(s.Ue) / 1000.0, &S::Pe);
    steps.show(&S::Pe);
    steps.warn(&S::Pe, s.PeMax);

    // Both supplies count; the screen power is recomputed, not read from Pe.
    const double supplyPower
        = double(s.IaAvg) * double(s.Ua0) / 1000.0 + double(s.IeAvg) * double(s.Ue) / 1000.0;
    const char* advice = s.IaAvg == 0.0f ? kNoLoadLine : nullptr;
    s.StageEfficiency = Steps::store(
        Steps::advised("ScreenGrid", advice,
            [&] { return Steps::divide(double(s.Pout), supplyPower, &S::StageEfficiency); }),
        &S::StageEfficiency);
    steps.show(&S::StageEfficiency);

    // Self bias: the cathode carries anode and screen current.
    const double cathodeCurrent = double(s.IaAvg) + double(s.IeAvg);
    s.Rk = Steps::store(
        Steps::advised("ScreenGrid", advice,
            [&] { return Steps::divide(double(s.Uc0) * 1000.0, cathodeCurrent, &S::Rk); }),
        &S::Rk);
    steps.show(&S::Rk);

    s.PRk = Steps::store(Steps::square(cathodeCurrent / 1000.0, &S::PRk) * double(s.Rk), &S::PRk);
    steps.show(&S::PRk);
}
