// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include "core/translate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

namespace {

constexpr std::array<double, 23> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The number as the screens nearly always hold it, read in one pass: at most
// 15 significant digits and a power of ten within 1e-22 ... 1e22. Then the
// digits and the power are exact doubles and one division or multiplication
// rounds correctly (Clinger's fast path), giving what the general reading
// gives. False for anything else, which the general reading takes.
bool parseShortDecimal(std::string_view text, double& result)
{
    size_t i = 0;
    const auto next = [&]() -> char {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        return i < text.size() ? text[i] : '\0';
    };
    char c = next();
    if (c == '&' || c == '\0')
        return false;
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        ++i;
        c = next();
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int fraction = 0;
    bool point = false;
    while (true) {
        if (isDigit(c)) {
            if (digits != 0 || c != '0') {
                if (++significant > 15)
                    return false;
                digits = digits * 10 + std::uint64_t(c - '0');
            }
            if (point)
                ++fraction;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
        c = next();
    }
    int exponent = 0;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        ++i;
        c = next();
        bool exponentNegative = false;
        if (c == '+' || c == '-') {
            exponentNegative = c == '-';
            ++i;
            c = next();
        }
        while (isDigit(c)) {
            if (exponent > 1000)
                return false;
            exponent = exponent * 10 + (c - '0');
            ++i;
            c = next();
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (digits == 0) {
        result = 0.0;
        return true;
    }
    const int power = exponent - fraction;
    if (power < -22 || power > 22)
        return false;
    const double value = power < 0 ? double(digits) / kPowersOfTen[size_t(-power)]
                                   : double(digits) * kPowersOfTen[size_t(power)];
    result = negative ? -value : value;
    return true;
}

// The general reading: any length, any exponent, hexadecimal and octal.
double parseGeneral(std::string_view text)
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

} // namespace

bool readsAsNumber(std::string_view text)
{
    size_t i = 0;
    const auto next = [&]() -> char {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        return i < text.size() ? text[i] : '\0';
    };
    char c = next();
    if (c == '&') {
        ++i;
        c = next();
        const int base = (c == 'H' || c == 'h') ? 16 : (c == 'O' || c == 'o') ? 8 : 0;
        if (base == 0)
            return false;
        ++i;
        return hexDigit(next(), base) >= 0;
    }
    if (c == '+' || c == '-') {
        ++i;
        c = next();
    }
    if (c == '.' || c == ',') {
        ++i;
        c = next();
    }
    return isDigit(c);
}

double parseTyped(std::string_view text)
{
    if (text.find(',') == std::string_view::npos)
        return parseNumber(text);
    return parseNumber(replaceCommas(text));
}

double parseNumber(std::string_view text)
{
    double value = 0.0;
    return parseShortDecimal(text, value) ? value : parseGeneral(text);
}

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::array<Wide, 31> kPowersOfFive = [] {
    std::array<Wide, 31> powers {};
    Wide p = 1;
    for (Wide& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

// |value| rounded to seven significant digits, ties to even: an integer in
// [1e6, 1e7) and the decimal exponent of its first digit. Exact: the float is
// m * 2^e, and m * 2^e * 10^q is divided out as a fraction of 128-bit
// integers. False outside about 1e-24 ... 1e32, where 128 bits would not do.
bool roundToSevenDigits(float value, std::uint32_t& digits, int& exponent)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    if (biased == 0)
        return false; // subnormal, below 1.2e-38
    const std::uint32_t mantissa = (bits & 0x7fffff) | 0x800000;
    const int e = biased - 150; // |value| = mantissa * 2^e
    // 2^(biased - 127) <= |value| < 2^(biased - 126), so the decimal exponent
    // is floor((biased - 127) * log10(2)) or one more; 78913 / 2^18 is
    // log10(2) closely enough for every float exponent.
    int k = ((biased - 127) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt, ++k) {
        const int q = 6 - k;
        if (q < -25 || q > 30)
            return false;
        Wide numerator = mantissa;
        Wide denominator = 1;
        const int twos = e + q;
        if (twos >= 0)
            numerator <<= twos;
        else
            denominator <<= -twos;
        if (q >= 0)
            numerator *= kPowersOfFive[size_t(q)];
        else
            denominator *= kPowersOfFive[size_t(-q)];
        const Wide whole = numerator / denominator;
        if (whole >= 10000000)
            continue;
        if (whole < 1000000)
            return false;
        const Wide twiceRest = 2 * (numerator - whole * denominator);
        auto n = static_cast<std::uint32_t>(whole);
        if (twiceRest > denominator || (twiceRest == denominator && (n & 1) != 0))
            ++n;
        if (n == 10000000) {
            n = 1000000;
            ++k;
        }
        digits = n;
        exponent = k;
        return true;
    }
    return false;
}

// The same seven digits from the library's correctly rounded conversion,
// for the values beyond the reach of the 128-bit fractions.
void sevenDigitsByCharconv(float value, char (&digits)[8], int& exponent)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)),
        std::chars_format::scientific, 6);
    const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    // d.dddddde±x
    digits[0] = sci[0];
    for (size_t i = 0; i < 6; ++i)
        digits[i + 1] = sci[i + 2];
    std::string_view expText = sci.substr(sci.find('e') + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
}

} // namespace

std::string formatNumber(float value, char decimalSeparator)
{
    if (value == 0.0f)
        return "0";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";

    // Seven significant digits, correctly rounded; the decimal exponent of
    // the first.
    char digits[8];
    int exponent = 0;
    std::uint32_t rounded = 0;
    if (roundToSevenDigits(value, rounded, exponent)) {
        for (int i = 6; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        }
    } else {
        sevenDigitsByCharconv(value, digits, exponent);
    }
    size_t count = 7;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char out[32];
    size_t n = 0;
    if (value < 0)
        out[n++] = '-';
    if (exponent < -4 || exponent >= 7) {
        out[n++] = digits[0];
        if (count > 1) {
            out[n++] = decimalSeparator;
            for (size_t i = 1; i < count; ++i)
                out[n++] = digits[i];
        }
        out[n++] = 'E';
        out[n++] = exponent < 0 ? '-' : '+';
        const int mag = exponent < 0 ? -exponent : exponent;
        out[n++] = static_cast<char>('0' + mag / 10);
        out[n++] = static_cast<char>('0' + mag % 10);
    } else if (exponent >= 0) {
        const size_t intCount = static_cast<size_t>(exponent) + 1;
        for (size_t i = 0; i < intCount; ++i)
            out[n++] = i < count ? digits[i] : '0';
        if (count > intCount) {
            out[n++] = decimalSeparator;
            for (size_t i = intCount; i < count; ++i)
                out[n++] = digits[i];
        }
    } else {
        out[n++] = '0';
        out[n++] = decimalSeparator;
        for (int i = 0; i < -exponent - 1; ++i)
            out[n++] = '0';
        for (size_t i = 0; i < count; ++i)
            out[n++] = digits[i];
    }
    return std::string(out, n);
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

std::string replaceSeparators(std::string_view text, char separator)
{
    std::string out(text);
    for (char& c : out)
        if (c == ',' || c == '.')
            c = separator;
    return out;
}

std::string fixedText(double value, int decimals, char decimalSeparator)
{
    // to_chars, not printf: Qt sets the C locale to the user's.
    char buffer[64];
    const auto [end, error]
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = decimalSeparator;
    }
    if (text == "-0")
        text = "0";
    return text;
}

std::string fittedText(double value, int maxDecimals, int room, char decimalSeparator)
{
    // Four figures keep a load worked out from the readings within a few
    // hundredths of a per cent of the one they were taken at.
    constexpr int kFigures = 4;
    int least = maxDecimals;
    if (std::isfinite(value) && value != 0.0) {
        const int whole = int(std::floor(std::log10(std::fabs(value)))) + 1;
        least = std::clamp(kFigures - whole, 0, maxDecimals);
    }
    for (int decimals = maxDecimals; decimals > least; --decimals) {
        std::string text = fixedText(value, decimals, decimalSeparator);
        if (int(text.size()) <= room)
            return text;
    }
    return fixedText(value, least, decimalSeparator);
}

namespace {
constexpr const char* kNoData = QT_TRANSLATE_NOOP("Numbers", "нет данных");
} // namespace

std::string noDataText()
{
    return lang::translate("Numbers", kNoData);
}

bool isNoData(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // The English one is listed too: the Russian interface has no translator
    // to ask for it.
    return !text.empty() && (text == kNoData || text == "no data" || text == noDataText());
}
