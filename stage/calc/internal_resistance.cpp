// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/internal_resistance.h"

#include "core/tables.h"

#include <cmath>

namespace {

void readPoints(Steps& steps)
{
    DesignState& s = steps.state();
    s.RiI1 = steps.readFloat("Text1", "RiI1");
    s.RiI2 = steps.readFloat("Text2", "RiI2");
    s.RiU1 = steps.readFloat("Text3", "RiU1");
    s.RiU2 = steps.readFloat("Text4", "RiU2");
}

// Ri = dUa / dIa along one anode characteristic; V per mA times 1000 is Ohm.
void computeRi(Steps& steps)
{
    DesignState& s = steps.state();
    s.Ri = Steps::store(Steps::divide((double(s.RiU2) - double(s.RiU1)) * 1000.0,
                            double(s.RiI2) - double(s.RiI1), "Ri"),
        "Ri");
    steps.show("Label6", s.Ri, Rounding::Tenths, "Ri");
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
    s.Uc0 = steps.readFloat("Text6", "Uc0");
    computeRi(steps);

    // Self bias from the anode current alone: a triode has no screen grid.
    s.Rk = Steps::store(Steps::divide(double(s.Uc0) * 1000.0, double(s.IaAvg), "Rk"), "Rk");
    steps.show("Label14", s.Rk, Rounding::Tenths, "Rk");

    s.PRk = Steps::store(Steps::square(double(s.IaAvg) / 1000.0, "PRk") * double(s.Rk), "PRk");
    steps.show("Label16", s.PRk, Rounding::Tenths, "PRk");

    s.StageEfficiency = Steps::store(
        Steps::divide(double(s.Pout), double(s.Ua0) * double(s.IaAvg) / 1000.0, "StageEfficiency"),
        "StageEfficiency");
    steps.show("Label11", s.StageEfficiency, Rounding::Thousandths, "StageEfficiency");
}

void handOffToTransformer(
    DesignState& state, ScreenTexts& form5, char decimalSeparator, HandOffPath path)
{
    const auto write
        = [&](const char* control, float value, Rounding rounding, const char* quantity) {
              Steps::showIn(state, form5, decimalSeparator, control, value, rounding, quantity);
          };

    // The band is chosen from the stage's own output power, before the
    // transformer losses are taken off.
    PickTransformerEfficiency(state, state.Pout);
    write("Text2", state.EtaT, Rounding::None, "EtaT");
    state.Pout = Steps::store(double(state.Pout) * double(state.EtaT), "Pout");
    write("Text1", state.Pout, Rounding::None, "Pout");
    write("Text3", state.Ra, Rounding::None, "Ra");
    write("Text4", state.Ri, Rounding::Tenths, "Ri");
    write("Text8", state.Um, Rounding::Tenths, "Um");
    // A triode's quiescent current is left for the user to type on Form5.
    if (path == HandOffPath::Pentode)
        write("Text12", state.Ia0, Rounding::None, "Ia0");
}
