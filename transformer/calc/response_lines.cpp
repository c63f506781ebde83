// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/response_lines.h"

#include "core/numbers.h"
#include "core/translate.h"

#include <cmath>

namespace {

BuildFault fault(std::string message)
{
    return BuildFault {std::move(message)};
}

// The next character of UTF-8 text as its code point and bytes; a broken
// byte stands for itself.
std::pair<char32_t, size_t> nextChar(std::string_view text, size_t at)
{
    const auto b = static_cast<unsigned char>(text[at]);
    const size_t length = b < 0x80 ? 1
        : (b >> 5) == 0x6          ? 2
        : (b >> 4) == 0xE          ? 3
        : (b >> 3) == 0x1E         ? 4
                                   : 1;
    if (length == 1 || at + length > text.size())
        return {b, 1};
    char32_t c = b & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {c, length};
}

bool separatorChar(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'-' || c == U'\u2013' || c == U'\u2014' || c == U','
        || c == U';' || c == U'/' || c == U'\u00A0';
}

std::string mm(double metres, int decimals, char sep)
{
    return fixedText(metres * 1000.0, decimals, sep);
}

// Four significant figures at most, and no more decimals than given.
std::string shown(double value, int maxDecimals, char sep)
{
    return fittedText(value, maxDecimals, 1, sep);
}

std::string hz(double value, char sep)
{
    return value >= 1000.0
        ? lang::format(lang::translate("ResponseWindow", "%1 кГц"), {shown(value / 1000.0, 2, sep)})
        : lang::format(lang::translate("ResponseWindow", "%1 Гц"), {shown(value, 1, sep)});
}

} // namespace

std::variant<std::vector<Winding>, BuildFault> parseOrder(std::string_view text)
{
    std::vector<Winding> sections;
    for (size_t at = 0; at < text.size();) {
        const auto [c, length] = nextChar(text, at);
        if (c == U'P' || c == U'p' || c == U'\u041F' || c == U'\u043F')
            sections.push_back(Winding::Primary);
        else if (c == U'S' || c == U's' || c == U'\u0412' || c == U'\u0432')
            sections.push_back(Winding::Secondary);
        else if (!separatorChar(c))
            return fault(
                lang::format(lang::translate("ResponseWindow",
                                 "В порядке секций знак «%1» непонятен: пишите П для "
                                 "первичной и В для вторичной (или P и S), например П–В–П."),
                    {std::string(text.substr(at, length))}));
        at += length;
    }
    if (sections.size() > size_t(kMostSections) * 4)
        return fault(lang::translate("ResponseWindow", "Слишком много секций."));
    return sections;
}

std::variant<std::vector<int>, BuildFault> parseLayers(std::string_view text, size_t sections)
{
    std::vector<int> layers;
    std::string token;
    const auto flush = [&]() -> std::optional<BuildFault> {
        if (token.empty())
            return std::nullopt;
        if (token.size() > 5 || token.find_first_not_of("0123456789") != std::string::npos)
            return fault(lang::format(lang::translate("ResponseWindow",
                                          "Число слоёв «%1» — не целое число: пишите слои секций "
                                          "через пробел, 0 — сколько нужно."),
                {token}));
        layers.push_back(std::stoi(token));
        token.clear();
        return std::nullopt;
    };
    for (size_t at = 0; at < text.size();) {
        const auto [c, length] = nextChar(text, at);
        if (c == U' ' || c == U',' || c == U';' || c == U'\t' || c == U'\u00A0') {
            if (auto f = flush())
                return *f;
        } else {
            token += text.substr(at, length);
        }
        at += length;
    }
    if (auto f = flush())
        return *f;
    if (layers.size() > sections)
        return fault(lang::format(
            lang::translate("ResponseWindow", "Слои заданы для %1 секций, а секций в порядке %2."),
            {std::to_string(layers.size()), std::to_string(sections)}));
    return layers;
}

std::vector<CheckLine> responseLines(const DesignResponse& d, const ResponseTargets& t, char sep)
{
    const BuildFigures& f = d.figures;
    const Response& r = d.response;
    const std::string mmUnit = lang::translate("ResponseWindow", "мм"),
                      ohm = lang::translate("ResponseWindow", "Ом");
    std::vector<CheckLine> lines {
        {"meanTurn1", lang::translate("ResponseWindow", "Средняя длина витка первичной"),
            mm(f.meanTurn1, 1, sep), mmUnit},
        {"meanTurn2", lang::translate("ResponseWindow", "Средняя длина витка вторичной"),
            mm(f.meanTurn2, 1, sep), mmUnit},
        {"buildHeight", lang::translate("ResponseWindow", "Высота намотки / место в окне"),
            lang::format(lang::translate("ResponseWindow", "%1 из %2 (%3 %)"),
                {mm(f.buildHeight, 2, sep), mm(f.room, 2, sep), fixedText(f.fill * 100.0, 0, sep)}),
            mmUnit, !f.fits()},
        {"r1Winding", lang::translate("ResponseWindow", "Сопротивление первичной"),
            shown(f.r1, 2, sep), ohm},
        {"r2Winding", lang::translate("ResponseWindow", "Сопротивление вторичной"),
            shown(f.r2, 3, sep), ohm},
        {"leakage", lang::translate("ResponseWindow", "Индуктивность рассеяния (к первичной)"),
            shown(r.leakage * 1e3, 2, sep), lang::translate("ResponseWindow", "мГн")},
        {"capacitance", lang::translate("ResponseWindow", "Ёмкость обмоток (к первичной)"),
            shown(r.capacitance * 1e12, 0, sep), lang::translate("ResponseWindow", "пФ")},
        {"source", lang::translate("ResponseWindow", "R1 = Ri + r1"), shown(r.source, 0, sep), ohm},
        {"load", lang::translate("ResponseWindow", "R2 = n²(Rн + r2)"), shown(r.load, 0, sep), ohm},
        {"primaryInductance",
            lang::translate("ResponseWindow", "Индуктивность первичной с подмагничиванием"),
            shown(r.primaryInductance, 2, sep), lang::translate("ResponseWindow", "Гн")},
        {"lowHz", lang::translate("ResponseWindow", "Нижняя частота −3 дБ"), hz(r.lowHz, sep), {},
            t.lowHz > 0.0 && r.lowHz > t.lowHz},
        {"highHz", lang::translate("ResponseWindow", "Верхняя частота −3 дБ"), hz(r.highHz, sep),
            {}, t.highHz > 0.0 && r.highHz < t.highHz},
        {"resonance", lang::translate("ResponseWindow", "Резонанс рассеяния и ёмкости"),
            hz(r.resonanceHz, sep), {}},
        {"q", lang::translate("ResponseWindow", "Добротность Q"), shown(r.q, 2, sep), {}},
        {"outputImpedance",
            lang::translate("ResponseWindow", "Выходное сопротивление на вторичной"),
            shown(r.outputImpedance, 3, sep), ohm},
        {"dampingFactor", lang::translate("ResponseWindow", "Коэффициент демпфирования"),
            shown(r.dampingFactor, 2, sep), {},
            t.dampingFactor > 0.0 && r.dampingFactor < t.dampingFactor},
    };
    return lines;
}

std::string buildText(const WindingBuild& build, const DesignResponse& d, char sep)
{
    std::string layers;
    for (const SectionFigures& s : d.figures.sections)
        layers += (layers.empty() ? "" : ", ") + std::to_string(s.layers);
    const std::string secondaries = build.secondaryParallel
        ? lang::translate("ResponseWindow", "секции вторичной параллельно")
        : lang::translate("ResponseWindow", "секции вторичной последовательно");
    return lang::format(lang::translate("ResponseWindow",
                            "%1; слоёв %2; %3; изоляция между слоями %4 мм (εr %5), между "
                            "обмотками %6 мм (εr %7); каркас %8 мм."),
        {orderText(build.sections), layers, secondaries,
            mm(build.layerInsulation.thickness, 3, sep),
            fixedText(build.layerInsulation.permittivity, 2, sep),
            mm(build.interfaceInsulation.thickness, 3, sep),
            fixedText(build.interfaceInsulation.permittivity, 2, sep), mm(d.basis.bobbin, 2, sep)});
}

std::string resistanceNote()
{
    return lang::translate("ResponseWindow",
        "Сопротивления обмоток — по средней длине витка каждой секции на её месте в намотке "
        "(медь при 20 °C), а не по одной средней длине витка всей катушки, как у проверки.");
}

std::string suggestionText(
    const std::optional<Suggestion>& s, const BuildFigures& current, double targetHz, char sep)
{
    if (!s)
        return lang::format(lang::translate("ResponseWindow",
                                "Ни одна намотка до %1 секций не даёт верхней частоты %2."),
            {std::to_string(kMostSections), hz(targetHz, sep)});
    const std::string fill = fixedText(s->figures.fill * 100.0, 0, sep);
    const std::string now = fixedText(current.fill * 100.0, 0, sep);
    return s->figures.fits()
        ? lang::format(lang::translate("ResponseWindow",
                           "Наименьшее чередование для верхней частоты %1: %2 (секций: %3), "
                           "верхняя частота %4; заполнение окна %5 % (сейчас %6 %)."),
            {hz(targetHz, sep), orderText(s->build.sections),
                std::to_string(s->build.sections.size()), hz(s->highHz, sep), fill, now})
        : lang::format(lang::translate("ResponseWindow",
                           "Верхнюю частоту %1 даёт только %2 (секций: %3, верхняя частота %4), "
                           "но она не помещается в окно: заполнение %5 % (сейчас %6 %)."),
            {hz(targetHz, sep), orderText(s->build.sections),
                std::to_string(s->build.sections.size()), hz(s->highHz, sep), fill, now});
}
