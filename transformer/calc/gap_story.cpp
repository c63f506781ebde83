// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/gap_story.h"

#include "core/numbers.h"
#include "core/translate.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kContext = "GapStory";

} // namespace

GapStory gapStory(const DesignState& s, const WindingCheck& c, const SteelSettings& steel, char sep)
{
    const auto n = [sep](double v, int decimals) { return fixedText(v, decimals, sep); };
    // A figure of a screen as that screen shows it.
    const auto tenths = [](float v) {
        RoundTenths(v);
        return double(v);
    };

    const auto thousandths = [](float v) {
        TruncThousandths(v);
        return double(v);
    };

    GapStory g;
    g.bm = tenths(s.Bm);
    g.power = s.Pout;
    g.fnM = s.FnM;
    g.fn = s.Fn;
    g.bmCheck = tenths(s.BmCheck);
    g.bAc = c.bAc;
    g.bDc = c.bDc;
    g.bSum = c.bSum;
    g.saturation = c.saturation;
    g.gap = c.gap;
    // The winding screen's gap puts all the standing ampere-turns across
    // the air: B = mu0 w1 Ia0 / gap.
    if (c.gap > 0.0)
        g.ruleFlux = 4e-7 * std::numbers::pi * double(s.W1) * (double(s.Ia0) / 1000.0)
            / (c.gap / 1000.0) * 1e4;
    g.inductance = c.inductance;
    g.requiredInductance = tenths(s.L);
    g.recommendedGap = c.bestGap;
    if (g.recommendedGap)
        g.atRecommended = figuresAtGap(s, c, steel, *g.recommendedGap);

    const auto say = [&g](const char* pattern, std::initializer_list<std::string_view> args) {
        g.sentences.push_back(lang::format(lang::translate(kContext, pattern), args));
    };
    const double r1Share = s.Ra > 0.0f ? double(s.Ra) / (double(s.Ra) - double(s.WindingR1)) : 1.0;

    say(QT_TRANSLATE_NOOP("GapStory",
            "Bm %1 Гс на экране трансформатора — индукция, выбранная по мощности %2 Вт. По ней "
            "экран обмоток рассчитал w1 = %3 для частоты FnM %4 Гц (на ней реактивное "
            "сопротивление L1 равно Rэкв) и для напряжения Um без падения на r1."),
        {n(g.bm, 0), n(g.power, 1), n(s.W1, 0), n(g.fnM, 1)});
    say(QT_TRANSLATE_NOOP("GapStory",
            "Проверка считает переменную индукцию по закону Фарадея для амплитуды Um %1 В на "
            "нижней частоте Fn %2 Гц: с теми же витками это %3 Гс, то есть Bm × FnM / Fn × "
            "Ra / (Ra − r1)."),
        {n(s.Um, 1), n(g.fn, 1), n(g.bAc, 0)});
    say(QT_TRANSLATE_NOOP("GapStory",
            "Bm %1 Гс на экране обмоток — контрольная величина этого экрана, а не индукция в "
            "стали: её коэффициент %4·10⁷ вместо %5·10⁷ формулы витков даёт Bm × %6 × "
            "Ra / (Ra − r1) = %2 × %6 × %3."),
        {n(g.bmCheck, 1), n(g.bm, 0), n(r1Share, 3), n(2.25, 2), n(1.59, 2), n(1.415, 3)});
    say(QT_TRANSLATE_NOOP("GapStory",
            "Зазор %1 мм на экране обмоток дан правилом зазор = 8·10⁻⁷ × Ia0 × w1 мм: при нём "
            "ток покоя один держал бы в воздухе около %2 Гс, а путь в стали правило не "
            "учитывает. Места для переменной индукции до насыщения %3 Гс оно не оставляет."),
        {n(thousandths(s.Gap), 3), n(g.ruleFlux, 0), n(g.saturation, 0)});
    if (c.saturated())
        say(QT_TRANSLATE_NOOP("GapStory",
                "Проверка решает ту же магнитную цепь по кривой намагничивания стали %1: при "
                "этом зазоре ток покоя даёт %2 Гс, вместе с переменной %3 Гс — выше насыщения. "
                "У насыщения сталь теряет проницаемость, и L1 падает до %4 Гн при нужных %5 Гн "
                "(L экрана трансформатора)."),
            {steel.grade.name, n(g.bDc, 0), n(g.bSum, 0), n(g.inductance, 1),
                n(g.requiredInductance, 1)});
    else
        say(QT_TRANSLATE_NOOP("GapStory",
                "Проверка решает ту же магнитную цепь по кривой намагничивания стали %1: при "
                "этом зазоре ток покоя даёт %2 Гс, вместе с переменной %3 Гс — не выше "
                "насыщения; L1 с ним %4 Гн при нужных %5 Гн (L экрана трансформатора)."),
            {steel.grade.name, n(g.bDc, 0), n(g.bSum, 0), n(g.inductance, 1),
                n(g.requiredInductance, 1)});
    if (!g.recommendedGap) {
        say(QT_TRANSLATE_NOOP("GapStory",
                "Зазора без насыщения нет: одна переменная индукция %1 Гс выше насыщения %2 Гс. "
                "Нужно больше витков или сердечник больше."),
            {n(g.bAc, 0), n(g.saturation, 0)});
        return g;
    }
    say(QT_TRANSLATE_NOOP("GapStory",
            "Проверка рекомендует зазор %1 мм (прокладка %2 мм — его половина): из зазоров, при "
            "которых сумма не выше насыщения, он даёт наибольшую L1 — %3 Гн при B сумма %4 Гс "
            "(от тока покоя %5 Гс). При более узком зазоре сталь теряет в проницаемости "
            "больше, чем выигрывает воздух."),
        {n(*g.recommendedGap, 3), n(*g.recommendedGap / 2.0, 3), n(g.atRecommended.inductance, 1),
            n(g.atRecommended.bSum, 0), n(g.atRecommended.bDc, 0)});
    if (g.atRecommended.inductance < s.L)
        say(QT_TRANSLATE_NOOP(
                "GapStory", "Этого меньше нужных %1 Гн: нужно больше витков или сердечник больше."),
            {n(g.requiredInductance, 1)});
    return g;
}
