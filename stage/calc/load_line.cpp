// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/load_line.h"

#include "core/design_state.h"
#include "core/translate.h"

#include <cmath>

// The five-ordinate (five-point) method of Espley (Proc. IRE, 1933), as in
// Langford-Smith, Radiotron Designer's Handbook: the anode currents at full
// positive, half positive, zero, half negative and full negative grid drive
// give the mean current and the first four harmonics.

namespace {
using S = DesignState;
constexpr const char* kSameCurrents = QT_TRANSLATE_NOOP(
    "LoadLine", "Проверьте показания: токи Iamax и Iamin, I1 и I2 не должны совпадать.");
} // namespace

void calculateLoadLine(Steps& steps)
{
    DesignState& s = steps.state();

    // All nine readings are stored before anything is computed.
    steps.read(&S::IaMax);
    steps.read(&S::I1);
    steps.read(&S::Ia0);
    steps.read(&S::I2);
    steps.read(&S::IaMin);
    steps.read(&S::UaMin);
    steps.read(&S::Ua0);
    steps.read(&S::UaMax);
    steps.read(&S::PaMax);

    // Load resistance: V per mA first, stored, then scaled to Ohm.
    s.Ra = Steps::store(Steps::advised("LoadLine", kSameCurrents,
                            [&] {
                                return Steps::divide(double(s.UaMax) - double(s.UaMin),
                                    double(s.IaMax) - double(s.IaMin), &S::Ra);
                            }),
        &S::Ra);
    s.Ra = Steps::store(double(s.Ra) * 1000.0, &S::Ra);
    steps.show(&S::Ra);

    s.IaAvg = Steps::store(
        (2.0 * (double(s.I2) + double(s.I1)) + (double(s.IaMin) + double(s.IaMax))) / 6.0,
        &S::IaAvg);

    // Harmonic amplitudes are magnitudes; the signed sum is checked first.
    const double im1 = Steps::check(
        (double(s.IaMax) - double(s.IaMin)) + (double(s.I1) - double(s.I2)), &S::Im1);
    s.Im1 = Steps::store(std::fabs(im1) / 3.0, &S::Im1);

    const double im2
        = Steps::check((double(s.IaMin) + double(s.IaMax)) - 2.0 * double(s.Ia0), &S::Im2);
    s.Im2 = Steps::store(std::fabs(im2) / 4.0, &S::Im2);

    const double im3 = Steps::check(
        (double(s.IaMax) - double(s.IaMin)) - 2.0 * (double(s.I1) - double(s.I2)), &S::Im3);
    s.Im3 = Steps::store(std::fabs(im3) / 6.0, &S::Im3);

    const double im4 = Steps::check((double(s.IaMin) + double(s.IaMax))
            - 4.0 * (double(s.I2) + double(s.I1)) + 6.0 * double(s.Ia0),
        &S::Im4);
    s.Im4 = Steps::store(std::fabs(im4) / 12.0, &S::Im4);

    // Total distortion from the second to fourth harmonics, stored as a
    // fraction first, then as percent.
    double sumOfSquares = Steps::square(s.Im3, &S::Kg);
    sumOfSquares = Steps::check(sumOfSquares + Steps::square(s.Im2, &S::Kg), &S::Kg);
    sumOfSquares = Steps::check(sumOfSquares + Steps::square(s.Im4, &S::Kg), &S::Kg);
    const double rootOfSum = Steps::squareRoot(sumOfSquares, &S::Kg);
    s.Kg = Steps::store(Steps::advised("LoadLine", kSameCurrents,
                            [&] { return Steps::divide(rootOfSum, double(s.Im1), &S::Kg); }),
        &S::Kg);
    s.Kg = Steps::store(double(s.Kg) * 100.0, &S::Kg);
    steps.show(&S::Kg);

    // All three coefficients are stored before any is shown.
    s.K2 = Steps::store(Steps::divide(double(s.Im2), double(s.Im1), &S::K2) * 100.0, &S::K2);
    s.K3 = Steps::store(Steps::divide(double(s.Im3), double(s.Im1), &S::K3) * 100.0, &S::K3);
    s.K4 = Steps::store(Steps::divide(double(s.Im4), double(s.Im1), &S::K4) * 100.0, &S::K4);
    steps.show(&S::K2);
    steps.show(&S::K3);
    steps.show(&S::K4);

    // mA times Ohm to V; peak V times peak mA, halved, to W.
    s.Um = Steps::store(double(s.Im1) * double(s.Ra) / 1000.0, &S::Um);
    s.Pout = Steps::store(double(s.Um) * double(s.Im1) / 2000.0, &S::Pout);
    steps.show(&S::Pout);

    s.Psupply = Steps::store(double(s.IaAvg) * double(s.Ua0) / 1000.0, &S::Psupply);
    steps.show(&S::Psupply);
    steps.warn(&S::Psupply, s.PaMax);
}
