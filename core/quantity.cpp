// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/quantity.h"

#include "core/translate.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using S = DesignState;

// Descriptions read after «Не удалось вычислить» ("Could not calculate"),
// so they are in the accusative.
constexpr std::array<QuantityInfo, kDesignStateFieldCount + 2> kQuantities {{
    {&S::IaMax, "IaMax", QT_TRANSLATE_NOOP("Quantity", "наибольший ток анода"), "mA"},
    {&S::I1, "I1", QT_TRANSLATE_NOOP("Quantity", "ток анода при половинном положительном сигнале"),
        "mA"},
    {&S::Ia0, "Ia0", QT_TRANSLATE_NOOP("Quantity", "ток анода покоя"), "mA"},
    {&S::I2, "I2", QT_TRANSLATE_NOOP("Quantity", "ток анода при половинном отрицательном сигнале"),
        "mA"},
    {&S::IaMin, "IaMin", QT_TRANSLATE_NOOP("Quantity", "наименьший ток анода"), "mA"},
    {&S::UaMin, "UaMin", QT_TRANSLATE_NOOP("Quantity", "наименьшее напряжение анода"), "V"},
    {&S::Ua0, "Ua0", QT_TRANSLATE_NOOP("Quantity", "напряжение анода покоя"), "V"},
    {&S::UaMax, "UaMax", QT_TRANSLATE_NOOP("Quantity", "наибольшее напряжение анода"), "V"},
    {&S::PaMax, "PaMax", QT_TRANSLATE_NOOP("Quantity", "допустимую мощность рассеяния анода"), "W"},
    {&S::Ra, "Ra", QT_TRANSLATE_NOOP("Quantity", "сопротивление нагрузки анода"), "Ohm"},
    {&S::DisplayValue, "DisplayValue", QT_TRANSLATE_NOOP("Quantity", "показываемое значение"), ""},
    {&S::IeMax, "IeMax", QT_TRANSLATE_NOOP("Quantity", "наибольший ток экранной сетки"), "mA"},
    {&S::Ie0, "Ie0", QT_TRANSLATE_NOOP("Quantity", "ток экранной сетки покоя"), "mA"},
    {&S::IeMin, "IeMin", QT_TRANSLATE_NOOP("Quantity", "наименьший ток экранной сетки"), "mA"},
    {&S::Ue, "Ue", QT_TRANSLATE_NOOP("Quantity", "напряжение экранной сетки"), "V"},
    {&S::PeMax, "PeMax",
        QT_TRANSLATE_NOOP("Quantity", "допустимую мощность рассеяния экранной сетки"), "W"},
    {&S::Uc0, "Uc0", QT_TRANSLATE_NOOP("Quantity", "напряжение смещения"), "V"},
    {&S::RiU1, "RiU1", QT_TRANSLATE_NOOP("Quantity", "напряжение U1"), "V"},
    {&S::RiU2, "RiU2", QT_TRANSLATE_NOOP("Quantity", "напряжение U2"), "V"},
    {&S::RiI1, "RiI1", QT_TRANSLATE_NOOP("Quantity", "ток I1"), "mA"},
    {&S::RiI2, "RiI2", QT_TRANSLATE_NOOP("Quantity", "ток I2"), "mA"},
    {&S::GainDropDb, "GainDropDb",
        QT_TRANSLATE_NOOP("Quantity", "снижение усиления на нижней частоте"), "dB"},
    {&S::Fn, "Fn", QT_TRANSLATE_NOOP("Quantity", "нижнюю частоту"), "Hz"},
    {&S::Y1, "Y1", QT_TRANSLATE_NOOP("Quantity", "размер y1 сердечника"), "mm"},
    {&S::Y2, "Y2", QT_TRANSLATE_NOOP("Quantity", "размер y2 сердечника"), "mm"},
    {&S::Y3, "Y3", QT_TRANSLATE_NOOP("Quantity", "размер y3 сердечника"), "mm"},
    {&S::H, "H", QT_TRANSLATE_NOOP("Quantity", "высоту окна сердечника"), "mm"},
    {&S::B, "B", QT_TRANSLATE_NOOP("Quantity", "ширину окна сердечника"), "mm"},
    {&S::BobbinThickness, "BobbinThickness", QT_TRANSLATE_NOOP("Quantity", "толщину каркаса"),
        "mm"},
    {&S::KSteel, "KSteel",
        QT_TRANSLATE_NOOP("Quantity", "коэффициент заполнения сердечника сталью"), ""},
    {&S::KCopper, "KCopper", QT_TRANSLATE_NOOP("Quantity", "коэффициент заполнения окна медью"),
        ""},
    {&S::IaAvg, "IaAvg", QT_TRANSLATE_NOOP("Quantity", "средний ток анода"), "mA"},
    {&S::Im1, "Im1", QT_TRANSLATE_NOOP("Quantity", "амплитуду первой гармоники тока анода"), "mA"},
    {&S::Im2, "Im2", QT_TRANSLATE_NOOP("Quantity", "амплитуду второй гармоники тока анода"), "mA"},
    {&S::Im3, "Im3", QT_TRANSLATE_NOOP("Quantity", "амплитуду третьей гармоники тока анода"), "mA"},
    {&S::Im4, "Im4", QT_TRANSLATE_NOOP("Quantity", "амплитуду четвёртой гармоники тока анода"),
        "mA"},
    {&S::Kg, "Kg", QT_TRANSLATE_NOOP("Quantity", "коэффициент гармоник"), "%"},
    {&S::Um, "Um", QT_TRANSLATE_NOOP("Quantity", "амплитуду напряжения на аноде"), "V"},
    {&S::Pout, "Pout", QT_TRANSLATE_NOOP("Quantity", "выходную мощность"), "W"},
    {&S::Psupply, "Psupply", QT_TRANSLATE_NOOP("Quantity", "мощность, потребляемую анодом"), "W"},
    {&S::IeAvg, "IeAvg", QT_TRANSLATE_NOOP("Quantity", "средний ток экранной сетки"), "mA"},
    {&S::Pe, "Pe", QT_TRANSLATE_NOOP("Quantity", "мощность рассеяния экранной сетки"), "W"},
    {&S::Rk, "Rk", QT_TRANSLATE_NOOP("Quantity", "сопротивление в цепи катода"), "Ohm"},
    {&S::PRk, "PRk", QT_TRANSLATE_NOOP("Quantity", "мощность на сопротивлении в цепи катода"), "W"},
    {&S::StageEfficiency, "StageEfficiency", QT_TRANSLATE_NOOP("Quantity", "КПД каскада"), ""},
    {&S::K2, "K2", QT_TRANSLATE_NOOP("Quantity", "коэффициент второй гармоники"), "%"},
    {&S::K3, "K3", QT_TRANSLATE_NOOP("Quantity", "коэффициент третьей гармоники"), "%"},
    {&S::K4, "K4", QT_TRANSLATE_NOOP("Quantity", "коэффициент четвёртой гармоники"), "%"},
    {&S::EtaT, "EtaT", QT_TRANSLATE_NOOP("Quantity", "КПД трансформатора"), ""},
    {&S::WindingR1, "WindingR1", QT_TRANSLATE_NOOP("Quantity", "сопротивление первичной обмотки"),
        "Ohm"},
    {&S::WindingR2, "WindingR2", QT_TRANSLATE_NOOP("Quantity", "сопротивление вторичной обмотки"),
        "Ohm"},
    {&S::Ri, "Ri", QT_TRANSLATE_NOOP("Quantity", "внутреннее сопротивление лампы"), "Ohm"},
    {&S::Reg, "Reg", QT_TRANSLATE_NOOP("Quantity", "эквивалентное сопротивление генератора"),
        "Ohm"},
    {&S::TurnsRatio, "TurnsRatio", QT_TRANSLATE_NOOP("Quantity", "коэффициент трансформации"), ""},
    {&S::FnM, "FnM", QT_TRANSLATE_NOOP("Quantity", "нижнюю частоту с учётом снижения усиления"),
        "Hz"},
    {&S::M2, "M2", QT_TRANSLATE_NOOP("Quantity", "квадрат допустимого снижения усиления"), ""},
    {&S::L, "L", QT_TRANSLATE_NOOP("Quantity", "индуктивность первичной обмотки"), "H"},
    {&S::Bm, "Bm", QT_TRANSLATE_NOOP("Quantity", "индукцию в сердечнике"), "Gs"},
    {&S::Vc, "Vc", QT_TRANSLATE_NOOP("Quantity", "необходимый объём сердечника"), "cm3"},
    {&S::Sc, "Sc", QT_TRANSLATE_NOOP("Quantity", "сечение сердечника"), "cm2"},
    {&S::Lc, "Lc", QT_TRANSLATE_NOOP("Quantity", "длину средней магнитной линии"), "cm"},
    {&S::So, "So", QT_TRANSLATE_NOOP("Quantity", "площадь окна"), "cm2"},
    {&S::ScEff, "ScEff", QT_TRANSLATE_NOOP("Quantity", "сечение стали сердечника"), "cm2"},
    {&S::Lo, "Lo", QT_TRANSLATE_NOOP("Quantity", "длину среднего витка"), "cm"},
    {&S::W1, "W1", QT_TRANSLATE_NOOP("Quantity", "число витков первичной обмотки"),
        QT_TRANSLATE_NOOP("Quantity", "вит")},
    {&S::W2, "W2", QT_TRANSLATE_NOOP("Quantity", "число витков вторичной обмотки"),
        QT_TRANSLATE_NOOP("Quantity", "вит")},
    {&S::D1, "D1", QT_TRANSLATE_NOOP("Quantity", "диаметр провода первичной обмотки"), "mm"},
    {&S::D2, "D2", QT_TRANSLATE_NOOP("Quantity", "диаметр провода вторичной обмотки"), "mm"},
    {&S::Gap, "Gap", QT_TRANSLATE_NOOP("Quantity", "немагнитный зазор"), "mm"},
    {&S::BmCheck, "BmCheck", QT_TRANSLATE_NOOP("Quantity", "индукцию при выбранном числе витков"),
        "Gs"},
    {Extra::Rn, "Rn", QT_TRANSLATE_NOOP("Quantity", "сопротивление нагрузки (громкоговорителя)"),
        "Ohm"},
    {Extra::CoreVolume, "CoreVolume", QT_TRANSLATE_NOOP("Quantity", "объём сердечника"), "cm3"},
}};

} // namespace

const QuantityInfo& describe(Quantity quantity)
{
    for (const QuantityInfo& info : kQuantities)
        if (info.quantity == quantity)
            return info;
    // Only a quantity that is none gets here: a programming error.
    std::fputs("odnotakt: a quantity without a description\n", stderr);
    std::abort();
}

std::span<const QuantityInfo> allQuantities()
{
    return kQuantities;
}

std::string quantityDescription(Quantity quantity)
{
    return lang::translate("Quantity", describe(quantity).description);
}

std::string quantityUnit(Quantity quantity)
{
    const char* unit = describe(quantity).unit;
    return *unit ? lang::translate("Quantity", unit) : std::string();
}
