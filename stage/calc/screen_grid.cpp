// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/screen_grid.h"

#include "core/design_state.h"

#include <cmath>

void calculateScreenGrid(Steps& steps)
{
    DesignState& s = steps.state();

    s.IeMax = steps.readFloat("Text1", "IeMax");
    s.Ie0 = steps.readFloat("Text2", "Ie0");
    s.IeMin = steps.readFloat("Text3", "IeMin");
    s.PeMax = steps.readFloat("Text4", "PeMax");
    s.Ue = steps.readFloat("Text5", "Ue");
    s.Uc0 = steps.readFloat("Text6", "Uc0");

    // Three-ordinate mean: the quiescent reading counts twice.
    s.IeAvg
        = Steps::store((double(s.IeMax) + 2.0 * double(s.Ie0) + double(s.IeMin)) / 4.0, "IeAvg");
    steps.show("Label6", s.IeAvg, Rounding::Tenths, "IeAvg");

    s.Pe = Steps::store(double(s.IeAvg) * double(s.Ue) / 1000.0, "Pe");
    steps.show("Label8", s.Pe, Rounding::Tenths, "Pe");
    steps.warn("Label8", s.Pe, s.PeMax);

    // Both supplies count; the screen power is recomputed, not read from Pe.
    const double supplyPower
        = double(s.IaAvg) * double(s.Ua0) / 1000.0 + double(s.IeAvg) * double(s.Ue) / 1000.0;
    s.StageEfficiency = Steps::store(
        Steps::divide(double(s.Pout), supplyPower, "StageEfficiency"), "StageEfficiency");
    steps.show("Label11", s.StageEfficiency, Rounding::Thousandths, "StageEfficiency");

    // Self bias: the cathode carries anode and screen current.
    const double cathodeCurrent = double(s.IaAvg) + double(s.IeAvg);
    s.Rk = Steps::store(Steps::divide(double(s.Uc0) * 1000.0, cathodeCurrent, "Rk"), "Rk");
    steps.show("Label14", s.Rk, Rounding::Tenths, "Rk");

    s.PRk = Steps::store(Steps::square(cathodeCurrent / 1000.0, "PRk") * double(s.Rk), "PRk");
    steps.show("Label16", s.PRk, Rounding::Tenths, "PRk");
}
