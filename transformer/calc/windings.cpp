// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/windings.h"

#include "core/design_state.h"
#include "core/translate.h"

namespace {

using S = DesignState;

constexpr const char* kNoCore = QT_TRANSLATE_NOOP("Windings",
    "Сначала определите параметры сердечника: «Определить параметры имеющегося сердечника», "
    "затем «Рассчитать» на экране сердечника.");
constexpr const char* kNoTransformer = QT_TRANSLATE_NOOP(
    "Windings", "Сначала нажмите «Рассчитать» на экране расчёта трансформатора.");

constexpr double kTenToSeven = 1e7;
// Faraday's law in CGS units, U = 2 pi f W B S 1e-8, gives the factor
// 1e8 / 2 pi, about 1.59e7.
constexpr double kTurnsFactor = 1.59;
// The check uses its own factor and so does not give back Bm: about 1.415
// times it for the load step's turns. Kept as designed.
constexpr double kFluxCheckFactor = 2.25e7;
// Copper, kCopperResistivity, with the turn length in cm:
// d = sqrt(4 * 0.0175 * 0.01 / pi * lo * w / r) = 0.015 sqrt(lo * w / r) mm.
constexpr double kWireFactor = 0.015;
constexpr double kGapFactor = 8.0;

} // namespace

void loadWindings(Steps& steps)
{
    DesignState& s = steps.state();
    steps.show(&S::ScEff);

    // The primary carries Um less the drop across its own resistance.
    const double numerator
        = ((kTenToSeven * kTurnsFactor) * double(s.Um)) * (double(s.Ra) - double(s.WindingR1));
    const double denominator = ((double(s.FnM) * double(s.Bm)) * double(s.ScEff)) * double(s.Ra);
    s.W1 = Steps::store(Steps::advised("Windings", s.ScEff == 0.0f ? kNoCore : kNoTransformer,
                            [&] { return Steps::divide(numerator, denominator, &S::W1); }),
        &S::W1);

    steps.show(&S::W1);
    // One separator in the field, as on the transformer screen.
    steps.replaceSeparatorsIn(&S::W1);

    ComputeWindings(steps);
}

void recalculateWindings(Steps& steps)
{
    steps.read(&S::W1);
    ComputeWindings(steps);
}

void ComputeWindings(Steps& steps)
{
    DesignState& s = steps.state();

    s.W2 = Steps::store(double(s.TurnsRatio) * double(s.W1), &S::W2);
    steps.show(&S::W2);

    s.D1 = Steps::store(kWireFactor
            * Steps::squareRoot(Steps::advised("Windings", kNoTransformer,
                                    [&] {
                                        return Steps::divide(double(s.Lo) * double(s.W1),
                                            double(s.WindingR1), &S::D1);
                                    }),
                &S::D1),
        &S::D1);
    steps.show(&S::D1);

    s.D2 = Steps::store(kWireFactor
            * Steps::squareRoot(
                Steps::divide(double(s.Lo) * double(s.W2), double(s.WindingR2), &S::D2), &S::D2),
        &S::D2);
    steps.show(&S::D2);

    s.Gap = Steps::store(
        Steps::divide((double(s.Ia0) * kGapFactor) * double(s.W1), kTenToSeven, &S::Gap), &S::Gap);
    steps.show(&S::Gap);

    s.BmCheck = Steps::store(Steps::divide(double(s.Um) * kFluxCheckFactor,
                                 (double(s.ScEff) * double(s.FnM)) * double(s.W1), &S::BmCheck),
        &S::BmCheck);
    steps.show(&S::BmCheck);
}
