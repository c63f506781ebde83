// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/quantity.h"
#include "core/readings.h"
#include "core/screen_declaration.h"

#include <string>
#include <vector>

// Readings taken off a tube model, as the texts a user would have typed:
// which screen, which quantity, what text.
struct ReadingText {
    ScreenId screen;
    Quantity quantity;
    std::string text;
};

// Decimals of the written readings. The fields' default, volts to 0.01 and
// milliamperes to 0.001, gives back the chosen load to well within a tenth
// of a per cent; written into the screens, fewer where a field would not
// show them whole, but never fewer than four significant figures.
struct ReadingDigits {
    int volts = 2;
    int milliamperes = 3;
    int watts = 2;
    bool fitFields = true;
};

// The texts for the pentode road (Form2, Form3, Form4) or the triode road
// (Form10, Form11); the screen currents «нет данных» where unknown.
std::vector<ReadingText> readingTexts(
    const Readings& readings, bool pentodeConnected, char decimalSeparator);

// The nine texts of the load-line screen alone (Form2 or Form10).
std::vector<ReadingText> loadLineTexts(const Readings& readings, bool pentodeConnected,
    char decimalSeparator, const ReadingDigits& digits = {});
