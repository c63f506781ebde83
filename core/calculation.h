// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"

#include <string>
#include <string_view>

// What a calculation sees of one screen: the texts of its controls, named by
// their design names (Text1, Label11), and the colour of its labels. The GUI
// implements it with widgets, the tests with a map.
class ScreenTexts {
public:
    enum class Colour { Black, Red };

    virtual ~ScreenTexts() = default;
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, const std::string& text) = 0;
    virtual void setColour(std::string_view control, Colour colour) = 0;
};

enum class Rounding { None, Tenths, Thousandths };

// The checked building blocks of every calculation step. Each formula is
// evaluated in double from stored floats, checked, and stored as a float;
// the first fault throws and so stops the calculation where it stands, with
// what earlier steps stored and showed kept.
class Steps {
public:
    Steps(DesignState& state, ScreenTexts& screen, char decimalSeparator)
        : state_(state)
        , screen_(screen)
        , separator_(decimalSeparator)
    {
    }

    DesignState& state() { return state_; }
    ScreenTexts& screen() { return screen_; }
    char decimalSeparator() const { return separator_; }

    // The number-entry rule on one field; beyond the float range is an
    // overflow of that quantity.
    float readFloat(std::string_view control, const char* quantity) const;
    // Same, for a value that lives in double only (beyond double: overflow).
    double readDouble(std::string_view control, const char* quantity) const;

    // Rounds a double result to float; non-finite or beyond range faults.
    static float store(double value, const char* quantity);
    static double divide(double numerator, double denominator, const char* quantity);
    static double squareRoot(double radicand, const char* quantity);
    // x squared; a power beyond the float range is a fault of its own, even
    // though the double holding it is finite.
    static double square(double x, const char* quantity);
    // An intermediate result that must be finite (an overflowed partial sum).
    static double check(double value, const char* quantity);

    // Copies value into DisplayValue, rounds the copy, shows it in control.
    void show(std::string_view control, float value, Rounding rounding, const char* quantity);
    // Same display text, for a text field of another screen (hand-offs).
    static void showIn(DesignState& state, ScreenTexts& screen, char separator,
        std::string_view control, float value, Rounding rounding, const char* quantity);

    // Black first, then red when value is strictly above limit.
    void warn(std::string_view control, float value, float limit);

    // The decimal-comma replacement of one field, written back in any case.
    void replaceCommasIn(std::string_view control);

private:
    DesignState& state_;
    ScreenTexts& screen_;
    char separator_;
};
