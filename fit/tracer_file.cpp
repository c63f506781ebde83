// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/tracer_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "core/translate.h"

namespace {

// Blanks splits on runs of blanks and drops empty fields; the other three each split on one
// character and keep empty fields.
enum class Separator { Comma, Semicolon, Tab, Blanks };

// This order indexes columnNames, columnTitles, the slots in parseTracerColumns and the index list
// built from TracerColumns in readTracerFile, so a new column must go in the same place in all of
// them. ColumnCount sizes those arrays.
enum Column { Ua, Ia, Ug1, Ug2, Ig2, Curve, UaSet, Limit, GridLimit, ColumnCount };

constexpr std::array<const char*, ColumnCount> columnNames {
    "ua", "ia", "ug1", "ug2", "ig2", "curve", "uaset", "limit", "glimit"};
// Said as "no column of ...": the Russian titles are in the genitive.
constexpr std::array<const char*, ColumnCount> columnTitles {
    QT_TRANSLATE_NOOP("TracerFile", "напряжения анода"),
    QT_TRANSLATE_NOOP("TracerFile", "тока анода"),
    QT_TRANSLATE_NOOP("TracerFile", "напряжения сетки"),
    QT_TRANSLATE_NOOP("TracerFile", "напряжения экранной сетки"),
    QT_TRANSLATE_NOOP("TracerFile", "тока экранной сетки"),
    QT_TRANSLATE_NOOP("TracerFile", "установленного напряжения сетки"),
    QT_TRANSLATE_NOOP("TracerFile", "установленного напряжения анода"),
    QT_TRANSLATE_NOOP("TracerFile", "флага ограничения источника анода"),
    QT_TRANSLATE_NOOP("TracerFile", "флага ограничения источника сетки")};

// c must be a Column below ColumnCount. The title is translated at each call, so it follows the
// language in force at that time.
std::string columnTitle(int c)
{
    return lang::translate("TracerFile", columnTitles[size_t(c)]);
}

// Newline is not among these because lines are already cut at '\n'; '\r' is, so CRLF files read
// like LF ones.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Blanks are stripped first, then one pair of enclosing double quotes, so blanks inside the quotes
// stay: "\" 12 \"" becomes " 12 ", which numberOf trims again to "12".
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return s;
}

std::vector<std::string_view> split(std::string_view line, Separator separator)
{
    std::vector<std::string_view> fields;
    // Runs of blanks count as one separator, and leading or trailing blanks make no field, so "
    // 250   12.5 " gives two fields.
    if (separator == Separator::Blanks) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && isBlank(line[i]))
                ++i;
            const size_t start = i;
            while (i < line.size() && !isBlank(line[i]))
                ++i;
            if (i > start)
                fields.push_back(line.substr(start, i - start));
        }
        return fields;
    }
    const char c = separator == Separator::Comma ? ','
        : separator == Separator::Semicolon      ? ';'
                                                 : '\t';
    // Every separator makes a field, empty ones included: "1,,2," gives "1", "", "2" and "". An
    // empty line still gives one empty field.
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(c, start);
        fields.push_back(trimmed(line.substr(start, end == line.npos ? line.npos : end - start)));
        if (end == line.npos)
            break;
        start = end + 1;
    }
    return fields;
}

// A comma that splits a line into fields with blanks inside them is a
// decimal comma in a blank-separated line: "250 12,5 -2".
Separator separatorOf(std::string_view line)
{
    // Tab wins over semicolon, and semicolon over comma, because a comma may be a decimal point in
    // either of those files.
    if (line.find('\t') != line.npos)
        return Separator::Tab;
    if (line.find(';') != line.npos)
        return Separator::Semicolon;
    if (line.find(',') == line.npos)
        return Separator::Blanks;
    // Fields are trimmed, so "250, 12.5, -2" still reads as comma-separated. Only blanks inside a
    // field, as in "250 12,5 -2" giving "250 12" and "5 -2", make the line blank-separated.
    for (std::string_view f : split(line, Separator::Comma))
        for (char c : f)
            if (isBlank(c))
                return Separator::Blanks;
    return Separator::Comma;
}

// The whole field as a number; outside a comma-separated file a comma is
// the decimal point.
std::optional<double> numberOf(std::string_view field, Separator separator)
{
    // from_chars takes neither leading blanks nor a plus sign, hence the trim and the erase.
    std::string text(trimmed(field));
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    // In a semicolon file "12,5" reads as 12.5. In a comma file such a field cannot arise, since
    // the comma already split it.
    if (separator != Separator::Comma)
        for (char& c : text)
            if (c == ',')
                c = '.';
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal point is '.' whatever the system's settings;
    // an exponent such as "1e-3" is accepted.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A trailing unit or any leftover text, as in "12.5mA", fails the ptr check; infinities and
    // NaN spelled out in the file fail too.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Only the first character is tested. A header starting with a letter is not data, but a header
// line that begins with "-" or a digit is taken for the first point.
bool startsData(std::string_view line)
{
    const std::string_view t = trimmed(line);
    if (t.empty())
        return false;
    const char c = t.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

char lower(char c)
{
    // Only ASCII letters change; headingOf keeps only ASCII letters and digits anyway.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

enum class Unit { None, Volt, Millivolt, Ampere, Milliampere };

// The word must already be in lower case, as headingOf makes it.
Unit unitOf(std::string_view word)
{
    if (word == "v" || word == "volt" || word == "volts")
        return Unit::Volt;
    if (word == "mv")
        return Unit::Millivolt;
    if (word == "a" || word == "amp" || word == "amps")
        return Unit::Ampere;
    if (word == "ma")
        return Unit::Milliampere;
    return Unit::None;
}

struct Heading {
    int column = -1; // a Column, or -1 for a column the fit does not use
    Unit unit = Unit::None;
};

// The name is the heading's words joined in lower case with nothing between them, so "Anode
// Voltage" matches "anodevoltage"; any other name gives -1.
int columnNamed(std::string_view name)
{
    struct Name {
        const char* text;
        Column column;
    };
    static constexpr Name names[] {{"ua", Ua}, {"va", Ua}, {"vp", Ua}, {"up", Ua}, {"uak", Ua},
        {"vak", Ua}, {"anode", Ua}, {"plate", Ua}, {"anodevoltage", Ua}, {"platevoltage", Ua},
        {"ia", Ia}, {"ip", Ia}, {"anodecurrent", Ia}, {"platecurrent", Ia}, {"ug", Ug1},
        {"vg", Ug1}, {"ug1", Ug1}, {"vg1", Ug1}, {"ugk", Ug1}, {"vgk", Ug1}, {"grid", Ug1},
        {"gridvoltage", Ug1}, {"grid1voltage", Ug1}, {"us", Ug2}, {"vs", Ug2}, {"ug2", Ug2},
        {"vg2", Ug2}, {"screen", Ug2}, {"screenvoltage", Ug2}, {"grid2voltage", Ug2}, {"is", Ig2},
        {"ig2", Ig2}, {"screencurrent", Ig2}, {"grid2current", Ig2}, {"curve", Curve},
        {"ugset", Curve}, {"ug1set", Curve}, {"vgset", Curve}, {"ugnom", Curve}, {"ug1nom", Curve},
        {"vgnom", Curve}, {"uaset", UaSet}, {"vaset", UaSet}, {"uanom", UaSet}, {"vanom", UaSet},
        {"limit", Limit}, {"limiter", Limit}, {"glimit", GridLimit}, {"gridlimit", GridLimit}};
    for (const Name& n : names)
        if (name == n.text)
            return n.column;
    return -1;
}

// "Ia (mA)", "Ip [A]", "Vg1_V", "anode voltage, V": the name's words and a
// trailing unit word.
Heading headingOf(std::string_view field)
{
    // Building starts with one empty word. Each non-alphanumeric character ends the current word,
    // and runs of them make no empty words except a trailing one, which is dropped below. "Ia
    // (mA)" gives "ia" and "ma".
    std::vector<std::string> words(1);
    for (char c : trimmed(field)) {
        const char l = lower(c);
        const bool letter = (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9');
        if (letter)
            words.back() += l;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    Heading h;
    if (words.empty())
        return h;
    // A lone word is never read as a unit: a heading of just "V" is looked up as a name, and no
    // name matches it.
    if (words.size() > 1 && unitOf(words.back()) != Unit::None) {
        std::string name;
        for (size_t i = 0; i + 1 < words.size(); ++i)
            name += words[i];
        if (const int c = columnNamed(name); c >= 0) {
            h.column = c;
            h.unit = unitOf(words.back());
            return h;
        }
    }
    // Either there is no unit word or the name before it is unknown. The whole heading is then
    // looked up with its unit left as None, so "Vg 1" matches "vg1".
    std::string name;
    for (const std::string& w : words)
        name += w;
    h.column = columnNamed(name);
    return h;
}

// A blank-separated header may name a column in words, "anode voltage
// [V]": columns set apart by two or more blanks when that gives as many as
// the points have, else single words, a bracketed unit joined to its name.
std::vector<std::string_view> headerFields(
    std::string_view line, Separator separator, size_t dataFields)
{
    // Other separators split a header just as they split points, so only a blank-separated header
    // is tried three ways.
    std::vector<std::string_view> fields = split(line, separator);
    if (separator != Separator::Blanks || fields.size() == dataFields)
        return fields;
    std::vector<std::string_view> wide;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const size_t start = i;
        // A field runs until a tab or two blanks in a row; a single space stays inside, so "anode
        // voltage [V]  grid [V]" gives two fields.
        while (i < line.size()
            && !(isBlank(line[i])
                && (line[i] == '\t' || (i + 1 < line.size() && isBlank(line[i + 1])))))
            ++i;
        if (i > start)
            wide.push_back(trimmed(line.substr(start, i - start)));
    }
    if (wide.size() == dataFields)
        return wide;
    // As a last resort, single words are used, and a word beginning with "(" or "[" is joined to
    // the previous field, so "Ia (mA)" stays one field. Fields from a Blanks split are never
    // empty, so front() is valid.
    std::vector<std::string_view> joined;
    for (std::string_view f : fields) {
        if (!joined.empty() && (f.front() == '(' || f.front() == '['))
            joined.back() = std::string_view(
                joined.back().data(), size_t(f.data() + f.size() - joined.back().data()));
        else
            joined.push_back(f);
    }
    return joined;
}

std::string bound(long long n)
{
    // Thousands apart by a thin space, in both languages.
    std::string digits = std::to_string(n);
    // Groups are counted back from the end in threes: 50000 gives "50", a thin space, then "000";
    // a number of three digits or fewer gets no separator.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), "\u2009");
    return digits;
}

TracerFailure tooManyPoints()
{
    return {lang::format(lang::translate("TracerFile",
                             "в файле больше %1 точек: это не семейство кривых, а, похоже, "
                             "долгая запись; программа берёт не больше %1 точек"),
        {bound(maximumTracerPoints)})};
}

std::string lineText(int line, const std::string& what)
{
    return lang::format(
        lang::translate("TracerFile", "строка %1: %2"), {std::to_string(line), what});
}

} // namespace

// A size equal to the bound is accepted; the message states the bound in whole mebibytes, which is
// 16 for the 16 MiB limit.
std::optional<std::string> tracerFileTooLarge(long long bytes)
{
    if (bytes <= maximumTracerFileBytes)
        return std::nullopt;
    return lang::format(
        lang::translate("TracerFile",
            "файл больше %1 МиБ, а файлы трассографа программа читает не больше %1 МиБ"),
        {std::to_string(maximumTracerFileBytes / (1024 * 1024))});
}

std::optional<TracerColumns> parseTracerColumns(std::string_view text, std::string& message)
{
    TracerColumns columns;
    // The pointers are in the same order as Column, so a key's index in columnNames picks its
    // field.
    std::array<int*, ColumnCount> slots {&columns.ua, &columns.ia, &columns.ug1, &columns.ug2,
        &columns.ig2, &columns.curve, &columns.uaSet, &columns.limit, &columns.gridLimit};
    // Items are comma-separated key=value pairs and keys match columnNames exactly, so case
    // matters; an empty item, such as one left by a trailing comma, fails as an unknown column. A
    // repeated key keeps its last value.
    for (std::string_view item : split(text, Separator::Comma)) {
        const size_t eq = item.find('=');
        const std::string_view key = trimmed(item.substr(0, eq));
        int slot = -1;
        for (int c = 0; c < ColumnCount; ++c)
            if (key == columnNames[size_t(c)])
                slot = c;
        if (eq == item.npos || slot < 0) {
            message = lang::format(
                lang::translate("TracerFile",
                    "непонятный столбец «%1»: нужно "
                    "ua=N,ia=N,ug1=N[,ug2=N,ig2=N,curve=N,uaset=N,limit=N,glimit=N]"),
                {item});
            return std::nullopt;
        }
        const std::string_view value = trimmed(item.substr(eq + 1));
        int n = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // Rejected here: an empty value, trailing text such as "2x", values out of int range, and
        // zero or negatives. No upper bound is checked; readTracerFile compares each line's field
        // count with the highest column.
        if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || n < 1) {
            message = lang::format(
                lang::translate("TracerFile", "номер столбца «%1» должен быть целым от 1"), {item});
            return std::nullopt;
        }
        *slots[size_t(slot)] = n;
    }
    // This is checked after all items, since the required keys may come in any order.
    if (columns.ua == 0 || columns.ia == 0 || columns.ug1 == 0) {
        message = lang::translate("TracerFile", "нужны столбцы ua, ia и ug1");
        return std::nullopt;
    }
    return columns;
}

TracerResult readTracerFile(std::string_view text, const TracerOptions& options)
{
    // A three-byte mark at the start of the text is dropped so it does not become part of the
    // first line's first field.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    // The lines, numbered from 1, without comments and blank lines.
    struct Line {
        // The physical line number counts comment and blank lines too, so messages point where an
        // editor shows the line.
        int number;
        std::string_view text;
    };
    std::vector<Line> lines;
    int number = 0;
    // Past the bound the rest is not split: the header lines before the
    // points are few.
    constexpr size_t headerRoom = 1000;
    // The <= lets the text after the last newline be read as a line; a final '\n' yields an empty
    // line, which is dropped like any blank one.
    for (size_t start = 0; start <= text.size();) {
        // This is checked before each line is kept, so a huge file is refused as soon as the bound
        // is passed, without splitting the rest.
        if (lines.size() > size_t(maximumTracerPoints) + headerRoom)
            return tooManyPoints();
        size_t end = text.find('\n', start);
        if (end == text.npos)
            end = text.size();
        ++number;
        const std::string_view line = text.substr(start, end - start);
        const std::string_view t = trimmed(line);
        if (!t.empty() && t.front() != '#' && t.front() != '%')
            lines.push_back({number, line});
        start = end + 1;
    }

    size_t first = 0;
    // Every line before the first data-looking line is a header candidate; every kept line from it
    // on must be a point.
    while (first < lines.size() && !startsData(lines[first].text))
        ++first;
    if (lines.size() - first > size_t(maximumTracerPoints))
        return tooManyPoints();
    if (first == lines.size())
        return TracerFailure {lang::translate("TracerFile", "в файле нет точек")};
    // Only the first point decides the separator, and the header lines are split with it too.
    const Separator separator = separatorOf(lines[first].text);

    // The columns, 0-based, and their scales to V and mA.
    std::array<int, ColumnCount> index;
    // -1 marks an absent column; a chosen number of 0 also becomes -1 through the subtraction
    // below.
    index.fill(-1);
    // The units are value-initialised to Unit::None, the first enumerator.
    std::array<Unit, ColumnCount> units {};
    if (options.columns) {
        const TracerColumns& c = *options.columns;
        index = {c.ua - 1, c.ia - 1, c.ug1 - 1, c.ug2 - 1, c.ig2 - 1, c.curve - 1, c.uaSet - 1,
            c.limit - 1, c.gridLimit - 1};
    }
    // The header is the line before the points that names the most of the
    // required columns, the last of equals.
    const size_t dataFields = split(lines[first].text, separator).size();
    int bestNamed = 0;
    for (size_t i = 0; i < first; ++i) {
        std::array<int, ColumnCount> named;
        named.fill(-1);
        std::array<Unit, ColumnCount> namedUnits {};
        const std::vector<std::string_view> fields
            = headerFields(lines[i].text, separator, dataFields);
        for (size_t f = 0; f < fields.size(); ++f) {
            const Heading h = headingOf(fields[f]);
            // Within one line, the first field naming a column wins.
            if (h.column >= 0 && named[size_t(h.column)] < 0) {
                named[size_t(h.column)] = int(f);
                namedUnits[size_t(h.column)] = h.unit;
            }
        }
        if (options.columns) {
            // The chosen columns take the header's units where it names them.
            for (int c = 0; c < ColumnCount; ++c)
                if (named[size_t(c)] >= 0 && named[size_t(c)] == index[size_t(c)])
                    units[size_t(c)] = namedUnits[size_t(c)];
            continue;
        }
        // Only the three required columns score. Ties go to the later line through >=, and the
        // winning line brings its optional columns and units with it.
        const int count = int(named[Ua] >= 0) + int(named[Ia] >= 0) + int(named[Ug1] >= 0);
        if (count > 0 && count >= bestNamed) {
            bestNamed = count;
            index = named;
            units = namedUnits;
        }
    }
    if (!options.columns) {
        // Without chosen columns, a missing required heading fails with columnsWanted set, so the
        // caller may ask for the columns.
        for (int c : {Ua, Ia, Ug1})
            if (index[size_t(c)] < 0)
                return TracerFailure {
                    lang::format(lang::translate("TracerFile",
                                     "в заголовке файла нет столбца %1 (%2); укажите столбцы"),
                        {columnTitle(c), columnNames[size_t(c)]}),
                    true};
    }

    std::array<double, ColumnCount> scale {};
    for (int c = 0; c < ColumnCount; ++c) {
        // Flags are read as they stand: only zero against non-zero matters.
        if (c == Limit || c == GridLimit) {
            scale[size_t(c)] = 1.0;
            continue;
        }
        const bool current = c == Ia || c == Ig2;
        const Unit u = units[size_t(c)];
        if (current) {
            const bool explicitA = options.currentUnit == CurrentUnit::Ampere;
            const bool explicitMa = options.currentUnit == CurrentUnit::Milliampere;
            // An explicit option overrides the header; otherwise only a header in amperes scales.
            // "Ia [A]" with 0.0125 gives 12.5 mA, and a plain "Ia" reads as mA.
            scale[size_t(c)] = explicitA || (!explicitMa && u == Unit::Ampere) ? 1000.0 : 1.0;
            // A current column headed in volts fails, even when the option fixed the current's
            // unit.
            if (u == Unit::Volt || u == Unit::Millivolt)
                return TracerFailure {lang::format(
                    lang::translate("TracerFile", "столбец %1 в вольтах"), {columnTitle(c)})};
        } else {
            // Volts stay as they are; "Ug1 [mV]" with -1500 gives -1.5 V. A voltage column headed
            // in amperes fails below.
            scale[size_t(c)] = u == Unit::Millivolt ? 0.001 : 1.0;
            if (u == Unit::Ampere || u == Unit::Milliampere)
                return TracerFailure {lang::format(
                    lang::translate("TracerFile", "столбец %1 в амперах"), {columnTitle(c)})};
        }
    }

    // This is the highest 1-based column any used column sits at: with ua=1, ia=2 and ug1=5, every
    // point needs at least 5 fields.
    int needed = 0;
    for (int i : index)
        needed = std::max(needed, i + 1);

    TracerPoints out;
    out.hasScreenVoltage = index[Ug2] >= 0;
    out.hasScreenCurrent = index[Ig2] >= 0;
    for (size_t i = first; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::vector<std::string_view> fields = split(line.text, separator);
        if (int(fields.size()) < needed)
            return TracerFailure {lineText(line.number,
                lang::format(lang::translate("TracerFile", "полей %1, а нужно %2"),
                    {std::to_string(fields.size()), std::to_string(needed)}))};
        // Absent columns stay 0. With no flag columns no point is limited, and a missing Ig2 or
        // Ug2 reads as 0.
        std::array<double, ColumnCount> v {};
        for (int c = 0; c < ColumnCount; ++c) {
            if (index[size_t(c)] < 0)
                continue;
            const std::string_view field = fields[size_t(index[size_t(c)])];
            const std::optional<double> x = numberOf(field, separator);
            // The scaled value is checked again, because scaling by 1000 can overflow a finite
            // double to infinity.
            if (!x || !std::isfinite(*x * scale[size_t(c)]))
                return TracerFailure {lineText(line.number,
                    lang::format(lang::translate("TracerFile", "«%1» в столбце %2 не число"),
                        {field, std::to_string(index[size_t(c)] + 1)}))};
            v[size_t(c)] = *x * scale[size_t(c)];
        }
        FitPoint p;
        // A limited point's current is the supply's limit, not the tube's.
        if (v[Limit] != 0.0 || v[GridLimit] != 0.0) {
            // The set anode voltage is preferred where the file has one.
            p.ua = index[UaSet] >= 0 ? v[UaSet] : v[Ua];
            p.ug1 = v[Ug1];
            if (index[Curve] >= 0)
                p.curve = v[Curve];
            out.limited.push_back(p);
            continue;
        }
        if (v[Ia] < 0 || v[Ig2] < 0)
            return TracerFailure {lineText(line.number,
                v[Ia] < 0 ? lang::translate("TracerFile", "отрицательный ток анода")
                          : lang::translate("TracerFile", "отрицательный ток экранной сетки"))};
        // Only the anode voltage has a sign check; grid voltages are commonly negative.
        if (v[Ua] < 0)
            return TracerFailure {lineText(
                line.number, lang::translate("TracerFile", "отрицательное напряжение анода"))};
        p.ua = v[Ua];
        p.ia = v[Ia];
        p.ug1 = v[Ug1];
        p.ug2 = v[Ug2];
        if (out.hasScreenCurrent)
            p.ig2 = v[Ig2];
        // The set grid voltage names the curve; the measured one is the point's.
        if (index[Curve] >= 0)
            p.curve = v[Curve];
        if (index[UaSet] >= 0)
            out.uaSet.push_back(v[UaSet]);
        out.points.push_back(p);
    }
    // The count is taken after limited points are left out.
    if (int(out.points.size()) < minimumTracerPoints)
        return TracerFailure {lang::format(
            lang::translate("TracerFile", "точек в файле: %1, а для подбора нужно не меньше %2"),
            {std::to_string(out.points.size()), std::to_string(minimumTracerPoints)})};
    // A set-grid column already names the curves, so grouping is only tried without one.
    if (index[Curve] < 0)
        out.gridGrouped = groupDriftingGrid(out.points);
    return out;
}

bool groupDriftingGrid(std::vector<FitPoint>& points)
{
    // Each screen voltage's family apart.
    std::map<double, std::vector<FitPoint*>> families;
    // Points are grouped by exact screen voltage. The pointers stay valid because points is not
    // resized in this function.
    for (FitPoint& p : points)
        families[p.ug2].push_back(&p);
    bool grouped = false;
    for (auto& [ug2, family] : families) {
        // These are the distinct grid voltages in ascending order; fewer than twelve are too few
        // to tell drift from steps.
        std::vector<double> values;
        for (const FitPoint* p : family)
            values.push_back(p->ug1);
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        if (values.size() < 12)
            continue;
        std::vector<double> gaps;
        for (size_t i = 1; i < values.size(); ++i)
            gaps.push_back(values[i] - values[i - 1]);
        std::vector<double> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        // The steps between curves stand apart from the drift's small gaps:
        // the largest jump in the sorted gaps parts them.
        size_t cut = 0;
        double jump = 0;
        // The divisor is floored at 1e-6. cut is the index of the first large gap, so sorted[cut -
        // 1] is the largest drift gap. With at least twelve distinct values there are eleven
        // positive gaps, so cut ends at 1 or more.
        for (size_t i = 1; i < sorted.size(); ++i) {
            const double ratio = sorted[i] / std::max(sorted[i - 1], 1e-6);
            if (ratio > jump) {
                jump = ratio;
                cut = i;
            }
        }
        // No steps stand out (the grid was set exactly, or swept), or the
        // small gaps are no drift.
        if (jump < 4.0 || sorted[cut - 1] > 0.5)
            continue;
        // The tolerance lies midway between the largest drift gap and the smallest step: 0.95 in
        // the example.
        const double tolerance = 0.5 * (sorted[cut - 1] + sorted[cut]);
        // A drift gives each curve several values: fewer than three a curve
        // on average is a family of uneven steps, not a drifting one.
        const size_t curves = size_t(std::count_if(gaps.begin(), gaps.end(), [&](double g) {
            return g > tolerance;
        })) + 1;
        if (3 * curves > values.size())
            continue;
        // Clusters of nearby values; each named by its points' median, to
        // 0.01 V.
        std::vector<double> all;
        for (const FitPoint* p : family)
            all.push_back(p->ug1);
        std::sort(all.begin(), all.end());
        std::vector<std::pair<double, double>> ranges; // first, last value
        std::vector<double> names;
        size_t from = 0;
        // A cluster ends at the last value, or where the next gap exceeds the tolerance.
        for (size_t i = 1; i <= values.size(); ++i)
            if (i == values.size() || gaps[i - 1] > tolerance) {
                ranges.emplace_back(values[from], values[i - 1]);
                const auto lo = std::lower_bound(all.begin(), all.end(), values[from]);
                const auto hi = std::upper_bound(all.begin(), all.end(), values[i - 1]);
                // The name is the element at the middle of the cluster's points, the upper of two
                // middles for an even count. For -2.15, -2.10, -2.05 and -2.00, once each, it is
                // -2.05.
                names.push_back(std::round(*(lo + (hi - lo) / 2) * 100.0) / 100.0);
                from = i;
            }
        for (FitPoint* p : family) {
            // This finds the first range starting above the point's voltage; the range before it
            // holds the point. There is always one, since every voltage is among the values that
            // make up the ranges.
            const auto at = std::upper_bound(ranges.begin(), ranges.end(), p->ug1,
                [](double v, const std::pair<double, double>& r) { return v < r.first; });
            p->curve = names[size_t(at - ranges.begin()) - 1];
        }
        // Families skipped above keep their points' curve as it was.
        grouped = true;
    }
    return grouped;
}
