// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The number rules every screen shares. None of them looks at the C locale:
// Qt switches it to the user's, and a Russian one would turn "2.5" into 2.

// The number-entry rule: the leading number of a field's text. Blanks are
// ignored anywhere, the point is the only decimal separator (a comma always
// stops), E or D introduces an exponent, &H / &O an integer in hex / octal.
// No digit gives 0. A number beyond the double range gives an infinity,
// which storing it turns into an overflow fault.
double parseNumber(std::string_view text);

// Whether the entry rule reads any digit of text: false for an empty
// field, letters, a lone sign or point, "&H" without a digit. Those read as
// 0 although the user wrote no number; a number with a tail ("12V") reads
// as that number and is one. A comma counts as the point, as in parseTyped.
bool readsAsNumber(std::string_view text);

// What a field or a result shows where the data give no figure (a tube's
// unknown screen current): «нет данных», in the interface's language.
std::string noDataText();
// Whether a text is that mark, in either language: a field keeps its text
// when the language changes. Such a field is no number typed wrong.
bool isNoData(std::string_view text);

// What a typed field holds: a comma reads as the point, by the rule that
// rewrites the fields a hand-off fills ("1,2,3" is 1.2); the text itself
// stays as typed.
double parseTyped(std::string_view text);

// The display rule: at most seven significant digits, trailing zeros
// dropped, exponent form (1,2E+07, 1E-05) outside 1e-4 ... below 1e7.
// A zero shows as "0", never "-0".
std::string formatNumber(float value, char decimalSeparator);

// A value fixed to that many decimals, trailing zeros dropped, never "-0",
// with the given separator; the number-entry rule reads it back exactly.
std::string fixedText(double value, int decimals, char decimalSeparator);

// A value written into a field that shows `room` characters whole: the most
// decimals up to maxDecimals that fit, but never fewer than keep four
// significant figures (nor more than maxDecimals); a text that cannot fit
// with those runs past the field.
std::string fittedText(double value, int maxDecimals, int room, char decimalSeparator);

// Rounds to tenths in place in float arithmetic; a hundredths digit of 5
// does not round up (2.25 -> 2.2, 2.26 -> 2.3). Overflow leaves an infinity.
void RoundTenths(float& value);

// Floors to thousandths in place in float arithmetic (0.9999 -> 0.999).
void TruncThousandths(float& value);

// Every comma becomes a point; nothing else changes, nor the length.
std::string replaceCommas(std::string_view text);

// Every comma and point becomes separator: one separator in a field,
// whichever the user typed; parseTyped reads the same number after.
std::string replaceSeparators(std::string_view text, char separator);

// The warning colour is red only when the result is strictly above its limit.
inline bool exceedsLimit(float value, float limit)
{
    return value > limit;
}
