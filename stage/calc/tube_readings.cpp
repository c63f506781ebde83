// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/calc/tube_readings.h"

#include "core/numbers.h"
#include "stage/declarations.h"

#include <limits>

namespace {
using S = DesignState;
constexpr ReadingDigits kFields;
constexpr int kVolts = kFields.volts;
constexpr int kMilliamperes = kFields.milliamperes;
constexpr int kWatts = kFields.watts;

// The text of one reading for that screen's field.
ReadingText written(ScreenId screen, Member member, double value, int decimals,
    const ReadingDigits& digits, char decimalSeparator)
{
    const int room = digits.fitFields ? fieldCharacters(stageDeclaration(screen)->bound(member))
                                      : std::numeric_limits<int>::max();
    return {screen, member, fittedText(value, decimals, room, decimalSeparator)};
}
} // namespace

std::vector<ReadingText> loadLineTexts(
    const Readings& r, bool pentodeConnected, char decimalSeparator, const ReadingDigits& digits)
{
    std::vector<ReadingText> texts;
    texts.reserve(9);
    const auto add = [&](ScreenId screen, Member member, double value, int decimals) {
        texts.push_back(written(screen, member, value, decimals, digits, decimalSeparator));
    };
    const ScreenId loadLine = pentodeConnected ? ScreenId::Form2 : ScreenId::Form10;
    add(loadLine, &S::IaMax, r.iaMax(), digits.milliamperes);
    add(loadLine, &S::I1, r.line[1].ia, digits.milliamperes);
    add(loadLine, &S::Ia0, r.ia0(), digits.milliamperes);
    add(loadLine, &S::I2, r.line[3].ia, digits.milliamperes);
    add(loadLine, &S::IaMin, r.iaMin(), digits.milliamperes);
    add(loadLine, &S::UaMin, r.uaMin(), digits.volts);
    add(loadLine, &S::Ua0, r.ua0(), digits.volts);
    add(loadLine, &S::UaMax, r.uaMax(), digits.volts);
    add(loadLine, &S::PaMax, r.paMax, digits.watts);
    return texts;
}

std::vector<ReadingText> readingTexts(
    const Readings& r, bool pentodeConnected, char decimalSeparator)
{
    std::vector<ReadingText> texts = loadLineTexts(r, pentodeConnected, decimalSeparator);
    const auto add = [&](ScreenId screen, Member member, double value, int decimals) {
        texts.push_back(written(screen, member, value, decimals, kFields, decimalSeparator));
    };

    const ScreenId ri = pentodeConnected ? ScreenId::Form4 : ScreenId::Form11;
    add(ri, &S::RiI1, r.riI1, kMilliamperes);
    add(ri, &S::RiI2, r.riI2, kMilliamperes);
    add(ri, &S::RiU1, r.riU1, kVolts);
    add(ri, &S::RiU2, r.riU2, kVolts);

    if (pentodeConnected) {
        const Member screen[] = {&S::IeMax, &S::Ie0, &S::IeMin};
        for (size_t k = 0; k < 3; ++k)
            if (r.screen)
                add(ScreenId::Form3, screen[k], (*r.screen)[k], kMilliamperes);
            else
                texts.push_back({ScreenId::Form3, screen[k], noDataText()});
        add(ScreenId::Form3, &S::PeMax, r.pg2Max, kWatts);
        add(ScreenId::Form3, &S::Ue, r.ug2, kVolts);
        add(ScreenId::Form3, &S::Uc0, r.uc0, kVolts);
    } else {
        add(ScreenId::Form11, &S::Uc0, r.uc0, kVolts);
    }
    return texts;
}
