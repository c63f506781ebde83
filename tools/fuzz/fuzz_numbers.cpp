// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number rules. Any text is read by the entry rule
// without a crash, a hang or a NaN, and agrees with the C library's strtod on
// the plain decimal grammar; any finite float's display text, read back by
// the entry rule, gives the float to seven significant digits.
#include "core/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* rule, const std::string& text, double expected, double got)
{
    std::fprintf(stderr, "%s: text \"%.200s\" (%zu chars): expected %.17g, got %.17g\n", rule,
        text.c_str(), text.size(), expected, got);
    std::abort();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What storing into a 32-bit field makes of a double: beyond the float range
// is an overflow, kept here as an infinity.
double asStored(double v)
{
    if (std::fabs(v) >= 0x1.ffffffp127)
        return v < 0 ? -HUGE_VAL : HUGE_VAL;
    return double(static_cast<float>(v));
}

// The leading decimal number of a text, blanks removed, as strtod reads it.
// Returns false for the &H / &O forms.
bool referenceDecimal(std::string_view text, double& value)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    if (!s.empty() && s[0] == '&')
        return false;
    size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) {
        number.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) {
            number.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits) {
        value = 0;
        return true;
    }
    if (i < s.size() && s[i] != '\0' && std::strchr("eEdD", s[i])) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                exponent.push_back(s[j++]);
            number += exponent;
        }
    }
    value = std::strtod(number.c_str(), nullptr);
    return true;
}

// &H and &O integers short enough to be exact in a double.
bool referenceInteger(std::string_view text, double& value)
{
    if (text.size() < 3 || text[0] != '&')
        return false;
    const char tag = text[1];
    const int base = (tag == 'H' || tag == 'h') ? 16 : (tag == 'O' || tag == 'o') ? 8 : 0;
    if (base == 0)
        return false;
    std::string digits;
    for (char c : text.substr(2)) {
        const bool ok
            = base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : (c >= '0' && c <= '7');
        if (!ok)
            break;
        digits.push_back(c);
    }
    if (digits.empty() || digits.size() > (base == 16 ? 13u : 17u))
        return false;
    value = double(std::strtoull(digits.c_str(), nullptr, base));
    return true;
}

void checkEntry(const std::string& text)
{
    const double value = parseNumber(text);
    if (std::isnan(value))
        fail("entry gives NaN", text, 0, value);
    double expected = 0;
    const bool blankFree = text.find_first_of(" \t\n") == std::string::npos;
    if (referenceDecimal(text, expected) || (blankFree && referenceInteger(text, expected))) {
        const double stored = asStored(value);
        const double want = asStored(expected);
        if (!(stored == want))
            fail("entry differs from strtod", text, want, stored);
    }
}

// The seventh significant digit of the display is rounded, so the text read
// back lies within half a unit of it.
void checkDisplay(float value)
{
    if (!std::isfinite(value)) {
        (void)formatNumber(value, '.');
        return;
    }
    const std::string point = formatNumber(value, '.');
    const std::string comma = formatNumber(value, ',');
    if (replaceCommas(comma) != point)
        fail("comma display differs from point display", comma + " / " + point, value, 0);
    if (point.find(',') != std::string::npos)
        fail("point display has a comma", point, value, 0);

    // The text's own shape: at most seven significant digits, no trailing
    // zero after the point, no trailing point.
    const size_t e = point.find('E');
    const std::string mantissa = point.substr(0, e);
    int significant = 0;
    bool leading = true;
    for (char c : mantissa) {
        if (!isDigit(c))
            continue;
        if (c != '0')
            leading = false;
        if (!leading)
            ++significant;
    }
    if (significant > 7)
        fail("more than seven significant digits", point, value, significant);
    if (mantissa.find('.') != std::string::npos
        && (mantissa.back() == '0' || mantissa.back() == '.'))
        fail("trailing zero or point", point, value, 0);

    const double back = parseNumber(point);
    if (value == 0) {
        if (point != "0" || back != 0)
            fail("zero", point, 0, back);
        return;
    }
    // The decimal exponent of the value, read from its exact digits.
    char buf[64];
    const auto res = std::to_chars(
        buf, buf + sizeof buf, std::fabs(double(value)), std::chars_format::scientific, 16);
    *res.ptr = '\0';
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    const double halfUnit = 0.5 * std::pow(10.0, exponent - 6);
    // A tie lies exactly half a unit away; the text read back carries the
    // double's own rounding on top.
    if (std::fabs(back - double(value)) > halfUnit + std::fabs(double(value)) * 1e-15)
        fail("display does not read back to seven digits", point, double(value), back);
}

} // namespace

// A text that is not a number reads as 0; one that is keeps its number
// through the separator replacement.
void checkNotANumber(const std::string& text)
{
    const double typed = parseTyped(text);
    if (!readsAsNumber(text) && typed != 0)
        fail("not a number, yet not read as 0", text, 0, typed);
    for (char separator : {',', '.'}) {
        const double replaced = parseTyped(replaceSeparators(text, separator));
        if (!(replaced == typed) && !(std::isnan(replaced) && std::isnan(typed)))
            fail("the separator replacement changes the number", text, typed, replaced);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkEntry(text);
    checkNotANumber(text);

    if (size >= sizeof(float)) {
        float bits;
        std::memcpy(&bits, data, sizeof bits);
        checkDisplay(bits);
    }
    const double read = parseNumber(text);
    if (std::fabs(read) < 0x1.ffffffp127)
        checkDisplay(static_cast<float>(read));
    return 0;
}
