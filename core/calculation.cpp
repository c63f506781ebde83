// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"

#include "core/fault.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

float Steps::readFloat(std::string_view control, const char* quantity) const
{
    return store(parseNumber(screen_.text(control)), quantity);
}

double Steps::readDouble(std::string_view control, const char* quantity) const
{
    return check(parseNumber(screen_.text(control)), quantity);
}

float Steps::store(double value, const char* quantity)
{
    if (std::isnan(value))
        throw Fault(FaultKind::InvalidArgument, quantity);
    // Halfway between FLT_MAX and 2^128 already rounds to infinity.
    constexpr double kFirstOverflow = 0x1.ffffffp127;
    if (std::fabs(value) >= kFirstOverflow)
        throw Fault(FaultKind::Overflow, quantity);
    return static_cast<float>(value);
}

double Steps::divide(double numerator, double denominator, const char* quantity)
{
    if (denominator == 0.0)
        throw Fault(numerator == 0.0 || std::isnan(numerator) ? FaultKind::InvalidArgument
                                                              : FaultKind::DivisionByZero,
            quantity);
    return check(numerator / denominator, quantity);
}

double Steps::squareRoot(double radicand, const char* quantity)
{
    if (radicand < 0.0 || std::isnan(radicand))
        throw Fault(FaultKind::InvalidArgument, quantity);
    return check(std::sqrt(radicand), quantity);
}

double Steps::square(double x, const char* quantity)
{
    const double result = std::pow(x, 2.0);
    store(result, quantity);
    return result;
}

double Steps::check(double value, const char* quantity)
{
    if (std::isnan(value))
        throw Fault(FaultKind::InvalidArgument, quantity);
    if (std::isinf(value))
        throw Fault(FaultKind::Overflow, quantity);
    return value;
}

void Steps::show(std::string_view control, float value, Rounding rounding, const char* quantity)
{
    showIn(state_, screen_, separator_, control, value, rounding, quantity);
}

void Steps::showIn(DesignState& state, ScreenTexts& screen, char separator,
    std::string_view control, float value, Rounding rounding, const char* quantity)
{
    state.DisplayValue = value;
    // A rounding that overflows faults before it stores, so the slot keeps
    // the finite copy.
    float rounded = value;
    if (rounding == Rounding::Tenths)
        RoundTenths(rounded);
    else if (rounding == Rounding::Thousandths)
        TruncThousandths(rounded);
    if (!std::isfinite(rounded))
        throw Fault(FaultKind::Overflow, quantity);
    state.DisplayValue = rounded;
    screen.setText(control, formatNumber(state.DisplayValue, separator));
}

void Steps::warn(std::string_view control, float value, float limit)
{
    screen_.setColour(control, ScreenTexts::Colour::Black);
    if (exceedsLimit(value, limit))
        screen_.setColour(control, ScreenTexts::Colour::Red);
}

void Steps::replaceCommasIn(std::string_view control)
{
    screen_.setText(control, replaceCommas(screen_.text(control)));
}
