// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one record of the design: every quantity one screen hands to the next.
// Seventy 32-bit floats in fixed units (mA, V, W, Ohm, Hz, dB, mm, cm, cm2,
// cm3, Gs); the order is the order of declaration and must not change.
struct DesignState {
    float IaMax = 0; // mA
    float I1 = 0; // mA
    float Ia0 = 0; // mA
    float I2 = 0; // mA
    float IaMin = 0; // mA
    float UaMin = 0; // V
    float Ua0 = 0; // V
    float UaMax = 0; // V
    float PaMax = 0; // W
    float Ra = 0; // Ohm
    float DisplayValue = 0; // scratch copy of the value about to be shown
    float IeMax = 0; // mA
    float Ie0 = 0; // mA
    float IeMin = 0; // mA
    float Ue = 0; // V
    float PeMax = 0; // W
    float Uc0 = 0; // V, magnitude of the grid bias
    float RiU1 = 0; // V
    float RiU2 = 0; // V
    float RiI1 = 0; // mA
    float RiI2 = 0; // mA
    float GainDropDb = 0; // dB
    float Fn = 0; // Hz
    float Y1 = 0; // mm
    float Y2 = 0; // mm
    float Y3 = 0; // mm
    float H = 0; // mm
    float B = 0; // mm
    float BobbinThickness = 0; // mm
    float KSteel = 0; // fraction
    float KCopper = 0; // fraction
    float IaAvg = 0; // mA
    float Im1 = 0; // mA
    float Im2 = 0; // mA
    float Im3 = 0; // mA
    float Im4 = 0; // mA
    float Kg = 0; // %
    float Um = 0; // V
    float Pout = 0; // W
    float Psupply = 0; // W
    float IeAvg = 0; // mA
    float Pe = 0; // W
    float Rk = 0; // Ohm
    float PRk = 0; // W
    float StageEfficiency = 0; // fraction
    float K2 = 0; // %
    float K3 = 0; // %
    float K4 = 0; // %
    float EtaT = 0; // fraction
    float WindingR1 = 0; // Ohm
    float WindingR2 = 0; // Ohm
    float Ri = 0; // Ohm
    float Reg = 0; // Ohm
    float TurnsRatio = 0; // fraction
    float FnM = 0; // Hz
    float M2 = 0; // fraction
    float L = 0; // H
    float Bm = 0; // Gs
    float Vc = 0; // cm3
    float Sc = 0; // cm2
    float Lc = 0; // cm
    float So = 0; // cm2
    float ScEff = 0; // cm2
    float Lo = 0; // cm
    float W1 = 0; // turns
    float W2 = 0; // turns
    float D1 = 0; // mm
    float D2 = 0; // mm
    float Gap = 0; // mm
    float BmCheck = 0; // Gs
};

inline constexpr int kDesignStateFieldCount = 70;
static_assert(sizeof(DesignState) == kDesignStateFieldCount * sizeof(float),
    "the design record is exactly seventy floats");
