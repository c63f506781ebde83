// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/transformer_design.h"

#include "core/design_state.h"
#include "core/tables.h"
#include "core/translate.h"

#include <cmath>
#include <string>

namespace {

using S = DesignState;

constexpr const char* kZeroRaEtaT
    = QT_TRANSLATE_NOOP("TransformerDesign", "Ra и К.П.Д. трансформатора не могут быть нулевыми.");
constexpr const char* kTinyInductance = QT_TRANSLATE_NOOP("TransformerDesign",
    "Индуктивность выходит исчезающе малой: проверьте нижнюю частоту Fn и сопротивления.");
constexpr const char* kTinyCore = QT_TRANSLATE_NOOP("TransformerDesign",
    "Объём сердечника выходит исчезающе малым: проверьте Fn, мощность и индукцию.");
constexpr const char* kNegativeRaEtaT = QT_TRANSLATE_NOOP(
    "TransformerDesign", "Ra и К.П.Д. трансформатора не могут быть отрицательными.");

// The square root of a negative ratio faults on the turns ratio; the field
// to mend is the one that made it negative. In the interface's language.
std::string negativeRatioAdvice(const Steps& steps, double rn)
{
    if (rn >= 0.0)
        return lang::translate("TransformerDesign", kNegativeRaEtaT);
    const ScreenDeclaration& screen = steps.declaration();
    return lang::format(
        lang::translate("TransformerDesign",
            "Сопротивление нагрузки не может быть отрицательным: исправьте поле «%1»."),
        {screen.captionOf(screen.bound(Extra::Rn))});
}

// Written out to 15 digits, not computed, so every build divides alike.
constexpr double kTwoPi = 6.28318530717958;

// The core volume (cm3) in which the primary reaches inductance L without
// the flux density exceeding Bm at the lowest frequency.
float requiredCoreVolume(const DesignState& s)
{
    const double ratio
        = Steps::divide(10000.0 * double(s.Um), double(s.Bm) * double(s.FnM), &S::Vc);
    return Steps::store(ratio * ratio * Steps::divide(10.0, double(s.L), &S::Vc), &S::Vc);
}

} // namespace

void calculateTransformer(Steps& steps)
{
    DesignState& s = steps.state();

    // A hand-off writes these with the user's decimal separator, the user
    // may type either: one separator on the screen and in the report.
    for (const ControlDeclaration& c : steps.declaration().controls)
        if (c.handOff != HandOff::None)
            steps.replaceSeparatorsIn(c.quantity.member());

    steps.read(&S::Pout);
    steps.read(&S::EtaT);
    steps.read(&S::Ra);
    steps.read(&S::Ri);
    // The load resistance belongs to this one calculation only.
    const double rn = steps.readDouble(Extra::Rn);
    steps.read(&S::Fn);
    steps.read(&S::GainDropDb);
    steps.read(&S::Um);
    steps.read(&S::Ia0);

    // n = sqrt(Rn / (Ra * etaT)): the load reflected into the primary, less
    // the losses, must equal the anode load.
    const float raEtaT = Steps::store(double(s.Ra) * double(s.EtaT), &S::TurnsRatio);
    const double ratioSquared = Steps::advised("TransformerDesign", kZeroRaEtaT,
        [&] { return Steps::divide(rn, double(raEtaT), &S::TurnsRatio); });
    const double ratio = ratioSquared < 0.0
        ? Steps::advised(nullptr, negativeRatioAdvice(steps, rn).c_str(),
            [&] { return Steps::squareRoot(ratioSquared, &S::TurnsRatio); })
        : Steps::squareRoot(ratioSquared, &S::TurnsRatio);
    s.TurnsRatio = Steps::store(ratio, &S::TurnsRatio);
    steps.show(&S::TurnsRatio);

    // The copper losses, (1 - etaT) of the power, split evenly between the
    // two windings.
    s.WindingR1 = Steps::store((1.0 - double(s.EtaT)) * (double(s.Ra) * 0.5), &S::WindingR1);
    const float lossShare = Steps::store(
        Steps::divide(1.0 - double(s.EtaT), 2.0 * double(s.EtaT), &S::WindingR2), &S::WindingR2);
    s.WindingR2 = Steps::store(rn * double(lossShare), &S::WindingR2);
    steps.show(&S::WindingR1);
    steps.show(&S::WindingR2);

    // The primary inductance is driven by Ri + r1 in parallel with the
    // reflected load Ra - r1.
    s.Reg = Steps::store(
        Steps::divide((double(s.Ra) - double(s.WindingR1)) * (double(s.WindingR1) + double(s.Ri)),
            double(s.Ri) + double(s.Ra), &S::Reg),
        &S::Reg);
    steps.show(&S::Reg);

    // Gain at Fn falls by M = sqrt(1 + (Reg / (2 pi Fn L))^2), hence
    // L = Reg / (2 pi Fn sqrt(M^2 - 1)).
    s.M2 = Steps::store(std::pow(10.0, double(s.GainDropDb) / 20.0), &S::M2);
    s.M2 = Steps::store(double(s.M2) * double(s.M2), &S::M2);
    s.FnM = Steps::store(double(s.Fn) * Steps::squareRoot(double(s.M2) - 1.0, &S::FnM), &S::FnM);
    const float l
        = Steps::store(Steps::divide(double(s.Reg), double(s.FnM) * kTwoPi, &S::L), &S::L);
    Steps::advised("TransformerDesign", kTinyInductance, [&] { steps.showPositive(&S::L, l); });

    // The power after the transformer's losses chooses the flux density.
    PickFluxDensity(s, s.Pout);
    steps.show(&S::Bm);

    const float vc = requiredCoreVolume(s);
    Steps::advised("TransformerDesign", kTinyCore, [&] { steps.showPositive(&S::Vc, vc); });

    // The Bm field goes through the same replacement as the handed-over ones.
    steps.replaceSeparatorsIn(&S::Bm);
}

void recalculateCoreVolume(Steps& steps)
{
    DesignState& s = steps.state();
    steps.read(&S::Bm);
    s.Vc = requiredCoreVolume(s);
    steps.show(&S::Vc);
}

void leaveTransformer(Steps& steps)
{
    DesignState& s = steps.state();
    steps.read(&S::KSteel);
    steps.read(&S::KCopper);
    s.ScEff = Steps::store(double(s.Sc) * double(s.KSteel), &S::ScEff);
}
