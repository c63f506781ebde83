// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c, int base)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

// Exponents are saturated while read, so no digit string can overflow an int.
constexpr long kExponentLimit = 100000;

} // namespace

double parseNumber(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isBlank(c))
            s.push_back(c);

    size_t i = 0;
    if (s.size() >= 2 && s[0] == '&') {
        const char tag = s[1];
        const int base = (tag == 'H' || tag == 'h') ? 16 : (tag == 'O' || tag == 'o') ? 8 : 0;
        if (base == 0)
            return 0.0;
        double value = 0.0;
        for (i = 2; i < s.size(); ++i) {
            const int d = hexDigit(s[i], base);
            if (d < 0)
                break;
            value = value * base + d;
        }
        return value;
    }

    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }

    std::string mantissa;
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            mantissa.push_back(c);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            mantissa.push_back(c);
        } else {
            break;
        }
    }
    // Decimal exponent of the first non-zero digit, to tell overflow and
    // underflow apart before any conversion.
    const size_t pointPos = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstNonZero = mantissa.find_first_not_of("0.");
    const bool anyNonZero = anyDigit && firstNonZero != std::string::npos;
    long firstSignificant = 0;
    if (anyNonZero)
        firstSignificant = firstNonZero < pointPos ? static_cast<long>(pointPos - firstNonZero) - 1
                                                   : -static_cast<long>(firstNonZero - pointPos);

    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < kExponentLimit)
                    exponent = exponent * 10 + (s[j] - '0');
            if (expNegative)
                exponent = -exponent;
        }
    }

    if (!anyNonZero)
        return 0.0;
    const long magnitude = firstSignificant + exponent;
    if (magnitude > 400)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (magnitude < -400)
        return 0.0;

    std::string number = mantissa;
    number += 'e';
    number += std::to_string(exponent);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

std::string formatNumber(float value, char decimalSeparator)
{
    if (value == 0.0f)
        return "0";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";

    // Seven significant digits, correctly rounded, in d.dddddde±x form.
    char buf[64];
    const auto res = std::to_chars(
        buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));

    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c))
            digits.push_back(c);
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    if (exponent < -4 || exponent >= 7) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(decimalSeparator);
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int mag = exponent < 0 ? -exponent : exponent;
        if (mag < 10)
            out.push_back('0');
        out += std::to_string(mag);
    } else if (exponent >= 0) {
        const size_t intCount = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intCount) {
            out += digits;
            out.append(intCount - digits.size(), '0');
        } else {
            out.append(digits, 0, intCount);
            out.push_back(decimalSeparator);
            out.append(digits, intCount);
        }
    } else {
        out.push_back('0');
        out.push_back(decimalSeparator);
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

// Every product and quotient below is rounded to float before the next
// operation: 2.26 -> 226 hundredths only comes out that way.
void RoundTenths(float& value)
{
    const float hundredfold = 100.0f * value;
    float v = std::floor(hundredfold);
    const float tens = v / 10.0f;
    const float t = 10.0f * std::floor(tens);
    v = v - t;
    float a = t / 10.0f;
    if (v > 5.0f)
        a = a + 1.0f;
    value = a / 10.0f;
}

void TruncThousandths(float& value)
{
    const float thousandfold = 1000.0f * value;
    const float v = std::floor(thousandfold);
    value = v / 1000.0f;
}

std::string replaceCommas(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c == ',')
            c = '.';
    return out;
}
