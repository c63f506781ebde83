// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation.h"

#include "core/fault.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace {

// Halfway between FLT_MAX and 2^128 already rounds to infinity.
constexpr double kFirstOverflow = 0x1.ffffffp127;

double readNumber(ScreenTexts& screen, Quantity quantity)
{
    const ControlDeclaration& control = screen.declaration().bound(quantity);
    const std::string text = screen.text(control);
    if (!readsAsNumber(text))
        screen.readAsZero(control);
    return parseTyped(text);
}

// Beyond double the typed number is an infinity: the field overflows.
double readField(ScreenTexts& screen, Quantity quantity)
{
    const double value = readNumber(screen, quantity);
    if (std::fabs(value) >= kFirstOverflow)
        throw Fault(FaultKind::Overflow, quantity, FaultOrigin::Reading);
    return value;
}

} // namespace

float Steps::read(Member member)
{
    state_.*member = static_cast<float>(readField(screen_, member));
    return state_.*member;
}

double Steps::readDouble(Quantity quantity) const
{
    const double value = readNumber(screen_, quantity);
    if (std::isinf(value))
        throw Fault(FaultKind::Overflow, quantity, FaultOrigin::Reading);
    return value;
}

float Steps::store(double value, Quantity quantity)
{
    if (std::isnan(value))
        throw Fault(FaultKind::InvalidArgument, quantity);
    if (std::fabs(value) >= kFirstOverflow)
        throw Fault(FaultKind::Overflow, quantity);
    return static_cast<float>(value);
}

double Steps::divide(double numerator, double denominator, Quantity quantity)
{
    if (denominator == 0.0)
        throw Fault(numerator == 0.0 || std::isnan(numerator) ? FaultKind::InvalidArgument
                                                              : FaultKind::DivisionByZero,
            quantity);
    return check(numerator / denominator, quantity);
}

double Steps::squareRoot(double radicand, Quantity quantity)
{
    if (radicand < 0.0 || std::isnan(radicand))
        throw Fault(FaultKind::InvalidArgument, quantity);
    return check(std::sqrt(radicand), quantity);
}

double Steps::square(double x, Quantity quantity)
{
    const double result = std::pow(x, 2.0);
    store(result, quantity);
    return result;
}

double Steps::check(double value, Quantity quantity)
{
    if (std::isnan(value))
        throw Fault(FaultKind::InvalidArgument, quantity);
    if (std::isinf(value))
        throw Fault(FaultKind::Overflow, quantity);
    return value;
}

void Steps::show(Quantity quantity, float value)
{
    const ControlDeclaration& control = screen_.declaration().bound(quantity);
    screen_.setText(control, displayText(state_, control, value, separator_));
}

void Steps::showPositive(Member member, float value)
{
    const ControlDeclaration& control = screen_.declaration().bound(member);
    const std::string text = displayText(state_, control, value, separator_);
    if (value > 0.0f && !(state_.DisplayValue > 0.0f))
        throw Fault(FaultKind::Underflow, control.quantity);
    screen_.setText(control, text);
    state_.*member = value;
}

std::string Steps::displayText(
    DesignState& state, const ControlDeclaration& control, float value, char separator)
{
    state.DisplayValue = value;
    // A rounding that overflows faults before it stores, so the slot keeps
    // the finite copy.
    float rounded = value;
    if (control.rounding == Rounding::Tenths)
        RoundTenths(rounded);
    else if (control.rounding == Rounding::Thousandths)
        TruncThousandths(rounded);
    if (!std::isfinite(rounded))
        throw Fault(FaultKind::Overflow, control.quantity);
    state.DisplayValue = rounded;
    return formatNumber(state.DisplayValue, separator);
}

void Steps::warn(Member member, float limit)
{
    screen_.setColour(member, ScreenTexts::Colour::Black);
    if (exceedsLimit(state_.*member, limit))
        screen_.setColour(member, ScreenTexts::Colour::Red);
}

bool Steps::holdsNoData(Member member) const
{
    return isNoData(screen_.text(member));
}

void Steps::showNoData(Member member)
{
    state_.*member = 0.0f;
    screen_.setText(member, noDataText());
    screen_.setColour(member, ScreenTexts::Colour::Black);
}

void Steps::replaceSeparatorsIn(Member member)
{
    screen_.setText(member, replaceSeparators(screen_.text(member), separator_));
}
