// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/transformer_design.h"

#include "core/design_state.h"
#include "core/tables.h"

#include <cmath>

namespace {

// Written out to 15 digits, not computed, so every build divides alike.
constexpr double kTwoPi = 6.28318530717958;

// The core volume (cm3) in which the primary reaches inductance L without
// the flux density exceeding Bm at the lowest frequency.
float requiredCoreVolume(const DesignState& s)
{
    const double ratio = Steps::divide(10000.0 * double(s.Um), double(s.Bm) * double(s.FnM), "Vc");
    return Steps::store(ratio * ratio * Steps::divide(10.0, double(s.L), "Vc"), "Vc");
}

} // namespace

void calculateTransformer(Steps& steps)
{
    DesignState& s = steps.state();

    // A hand-off writes these with the user's decimal separator.
    for (const char* field : {"Text2", "Text1", "Text3", "Text4", "Text8", "Text12"})
        steps.replaceCommasIn(field);

    s.Pout = steps.readFloat("Text1", "Pout");
    s.EtaT = steps.readFloat("Text2", "EtaT");
    s.Ra = steps.readFloat("Text3", "Ra");
    s.Ri = steps.readFloat("Text4", "Ri");
    // The load resistance belongs to this one calculation only.
    const double rn = steps.readDouble("Text5", "Rn");
    s.Fn = steps.readFloat("Text6", "Fn");
    s.GainDropDb = steps.readFloat("Text7", "GainDropDb");
    s.Um = steps.readFloat("Text8", "Um");
    s.Ia0 = steps.readFloat("Text12", "Ia0");

    // n = sqrt(Rn / (Ra * etaT)): the load reflected into the primary, less
    // the losses, must equal the anode load.
    const float raEtaT = Steps::store(double(s.Ra) * double(s.EtaT), "TurnsRatio");
    s.TurnsRatio = Steps::store(
        Steps::squareRoot(Steps::divide(rn, double(raEtaT), "TurnsRatio"), "TurnsRatio"),
        "TurnsRatio");
    steps.show("Label8", s.TurnsRatio, Rounding::Thousandths, "TurnsRatio");

    // The copper losses, (1 - etaT) of the power, split evenly between the
    // two windings.
    s.WindingR1 = Steps::store((1.0 - double(s.EtaT)) * (double(s.Ra) * 0.5), "WindingR1");
    const float lossShare = Steps::store(
        Steps::divide(1.0 - double(s.EtaT), 2.0 * double(s.EtaT), "WindingR2"), "WindingR2");
    s.WindingR2 = Steps::store(rn * double(lossShare), "WindingR2");
    steps.show("Label10", s.WindingR1, Rounding::Tenths, "WindingR1");
    steps.show("Label12", s.WindingR2, Rounding::Thousandths, "WindingR2");

    // The primary inductance is driven by Ri + r1 in parallel with the
    // reflected load Ra - r1.
    s.Reg = Steps::store(
        Steps::divide((double(s.Ra) - double(s.WindingR1)) * (double(s.WindingR1) + double(s.Ri)),
            double(s.Ri) + double(s.Ra), "Reg"),
        "Reg");
    steps.show("Label15", s.Reg, Rounding::Tenths, "Reg");

    // Gain at Fn falls by M = sqrt(1 + (Reg / (2 pi Fn L))^2), hence
    // L = Reg / (2 pi Fn sqrt(M^2 - 1)).
    s.M2 = Steps::store(std::pow(10.0, double(s.GainDropDb) / 20.0), "M2");
    s.M2 = Steps::store(double(s.M2) * double(s.M2), "M2");
    s.FnM = Steps::store(double(s.Fn) * Steps::squareRoot(double(s.M2) - 1.0, "FnM"), "FnM");
    s.L = Steps::store(Steps::divide(double(s.Reg), double(s.FnM) * kTwoPi, "L"), "L");
    steps.show("Label17", s.L, Rounding::Tenths, "L");

    // The power after the transformer's losses chooses the flux density.
    PickFluxDensity(s, s.Pout);
    steps.show("Text9", s.Bm, Rounding::Tenths, "Bm");

    s.Vc = requiredCoreVolume(s);
    steps.show("Label20", s.Vc, Rounding::Tenths, "Vc");

    // Text9 now carries the display separator; make it readable again.
    steps.replaceCommasIn("Text9");
}

void recalculateCoreVolume(Steps& steps)
{
    DesignState& s = steps.state();
    s.Bm = steps.readFloat("Text9", "Bm");
    s.Vc = requiredCoreVolume(s);
    steps.show("Label20", s.Vc, Rounding::Tenths, "Vc");
}

void leaveTransformer(Steps& steps)
{
    DesignState& s = steps.state();
    s.KSteel = steps.readFloat("Text10", "KSteel");
    s.KCopper = steps.readFloat("Text11", "KCopper");
    s.ScEff = Steps::store(double(s.Sc) * double(s.KSteel), "ScEff");
}
