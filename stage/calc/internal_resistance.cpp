// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/internal_resistance.h"

#include "core/tables.h"
#include "core/translate.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using S = DesignState;

constexpr const char* kSamePoints = QT_TRANSLATE_NOOP(
    "InternalResistance", "Проверьте показания: токи I1 и I2 не должны совпадать.");
constexpr const char* kNoLoadLine = QT_TRANSLATE_NOOP(
    "InternalResistance", "Сначала рассчитайте линию нагрузки: средний ток анода ещё не известен.");

void readPoints(Steps& steps)
{
    steps.read(&S::RiI1);
    steps.read(&S::RiI2);
    steps.read(&S::RiU1);
    steps.read(&S::RiU2);
}

// Ri = dUa / dIa along one anode characteristic; V per mA times 1000 is Ohm.
void computeRi(Steps& steps)
{
    DesignState& s = steps.state();
    s.Ri = Steps::store(Steps::advised("InternalResistance", kSamePoints,
                            [&] {
                                return Steps::divide((double(s.RiU2) - double(s.RiU1)) * 1000.0,
                                    double(s.RiI2) - double(s.RiI1), &S::Ri);
                            }),
        &S::Ri);
    steps.show(&S::Ri);
}

} // namespace

void calculatePentodeRi(Steps& steps)
{
    readPoints(steps);
    computeRi(steps);
}

void calculateTriodeRi(Steps& steps)
{
    DesignState& s = steps.state();
    readPoints(steps);
    steps.read(&S::Uc0);
    computeRi(steps);

    // Self bias from the anode current alone: a triode has no screen grid.
    const char* advice = s.IaAvg == 0.0f ? kNoLoadLine : nullptr;
    s.Rk = Steps::store(
        Steps::advised("InternalResistance", advice,
            [&] { return Steps::divide(double(s.Uc0) * 1000.0, double(s.IaAvg), &S::Rk); }),
        &S::Rk);
    steps.show(&S::Rk);

    s.PRk = Steps::store(Steps::square(double(s.IaAvg) / 1000.0, &S::PRk) * double(s.Rk), &S::PRk);
    steps.show(&S::PRk);

    s.StageEfficiency
        = Steps::store(Steps::divide(double(s.Pout), double(s.Ua0) * double(s.IaAvg) / 1000.0,
                           &S::StageEfficiency),
            &S::StageEfficiency);
    steps.show(&S::StageEfficiency);
}

void handOffToTransformer(
    DesignState& state, ScreenTexts& form5, char decimalSeparator, HandOffPath path)
{
    // Everything is computed on a copy first: a fault changes no record
    // field and writes nothing, so a retry gives what a first success gives.
    DesignState next = state;
    // The band is chosen from the stage's own output power, before the
    // transformer losses are taken off.
    PickTransformerEfficiency(next, next.Pout);
    next.Pout = Steps::store(double(next.Pout) * double(next.EtaT), &S::Pout);

    std::vector<std::pair<const ControlDeclaration*, std::string>> writes;
    for (const ControlDeclaration& c : form5.declaration().controls) {
        // A triode's quiescent current is left for the user to type.
        const bool handed = c.handOff == HandOff::Always
            || (c.handOff == HandOff::PentodeOnly && path == HandOffPath::Pentode);
        if (handed)
            writes.emplace_back(
                &c, Steps::displayText(next, c, next.*c.quantity.member(), decimalSeparator));
    }

    state = next;
    for (const auto& [control, text] : writes)
        form5.setText(*control, text);
}
