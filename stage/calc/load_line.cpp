// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/load_line.h"

#include "core/design_state.h"

#include <cmath>

// The five-ordinate (five-point) method of Espley (Proc. IRE, 1933), as in
// Langford-Smith, Radiotron Designer's Handbook: the anode currents at full
// positive, half positive, zero, half negative and full negative grid drive
// give the mean current and the first four harmonics.

void calculateLoadLine(Steps& steps)
{
    DesignState& s = steps.state();

    // All nine readings are stored before anything is computed.
    s.IaMax = steps.readFloat("Text1", "IaMax");
    s.I1 = steps.readFloat("Text2", "I1");
    s.Ia0 = steps.readFloat("Text3", "Ia0");
    s.I2 = steps.readFloat("Text4", "I2");
    s.IaMin = steps.readFloat("Text5", "IaMin");
    s.UaMin = steps.readFloat("Text6", "UaMin");
    s.Ua0 = steps.readFloat("Text7", "Ua0");
    s.UaMax = steps.readFloat("Text8", "UaMax");
    s.PaMax = steps.readFloat("Text9", "PaMax");

    // Load resistance: V per mA first, stored, then scaled to Ohm.
    s.Ra = Steps::store(
        Steps::divide(double(s.UaMax) - double(s.UaMin), double(s.IaMax) - double(s.IaMin), "Ra"),
        "Ra");
    s.Ra = Steps::store(double(s.Ra) * 1000.0, "Ra");
    steps.show("Label11", s.Ra, Rounding::Tenths, "Ra");

    s.IaAvg = Steps::store(
        (2.0 * (double(s.I2) + double(s.I1)) + (double(s.IaMin) + double(s.IaMax))) / 6.0, "IaAvg");

    // Harmonic amplitudes are magnitudes; the signed sum is checked first.
    const double im1
        = Steps::check((double(s.IaMax) - double(s.IaMin)) + (double(s.I1) - double(s.I2)), "Im1");
    s.Im1 = Steps::store(std::fabs(im1) / 3.0, "Im1");

    const double im2
        = Steps::check((double(s.IaMin) + double(s.IaMax)) - 2.0 * double(s.Ia0), "Im2");
    s.Im2 = Steps::store(std::fabs(im2) / 4.0, "Im2");

    const double im3 = Steps::check(
        (double(s.IaMax) - double(s.IaMin)) - 2.0 * (double(s.I1) - double(s.I2)), "Im3");
    s.Im3 = Steps::store(std::fabs(im3) / 6.0, "Im3");

    const double im4 = Steps::check((double(s.IaMin) + double(s.IaMax))
            - 4.0 * (double(s.I2) + double(s.I1)) + 6.0 * double(s.Ia0),
        "Im4");
    s.Im4 = Steps::store(std::fabs(im4) / 12.0, "Im4");

    // Total distortion from the second to fourth harmonics, stored as a
    // fraction first, then as percent.
    double sumOfSquares = Steps::square(s.Im3, "Kg");
    sumOfSquares = Steps::check(sumOfSquares + Steps::square(s.Im2, "Kg"), "Kg");
    sumOfSquares = Steps::check(sumOfSquares + Steps::square(s.Im4, "Kg"), "Kg");
    s.Kg = Steps::store(
        Steps::divide(Steps::squareRoot(sumOfSquares, "Kg"), double(s.Im1), "Kg"), "Kg");
    s.Kg = Steps::store(double(s.Kg) * 100.0, "Kg");
    steps.show("Label13", s.Kg, Rounding::Tenths, "Kg");

    // All three coefficients are stored before any is shown.
    s.K2 = Steps::store(Steps::divide(double(s.Im2), double(s.Im1), "K2") * 100.0, "K2");
    s.K3 = Steps::store(Steps::divide(double(s.Im3), double(s.Im1), "K3") * 100.0, "K3");
    s.K4 = Steps::store(Steps::divide(double(s.Im4), double(s.Im1), "K4") * 100.0, "K4");
    steps.show("Label19", s.K2, Rounding::Tenths, "K2");
    steps.show("Label21", s.K3, Rounding::Tenths, "K3");
    steps.show("Label23", s.K4, Rounding::Tenths, "K4");

    // mA times Ohm to V; peak V times peak mA, halved, to W.
    s.Um = Steps::store(double(s.Im1) * double(s.Ra) / 1000.0, "Um");
    s.Pout = Steps::store(double(s.Um) * double(s.Im1) / 2000.0, "Pout");
    steps.show("Label15", s.Pout, Rounding::Tenths, "Pout");

    s.Psupply = Steps::store(double(s.IaAvg) * double(s.Ua0) / 1000.0, "Psupply");
    steps.show("Label17", s.Psupply, Rounding::Tenths, "Psupply");
    steps.warn("Label17", s.Psupply, s.PaMax);
}
