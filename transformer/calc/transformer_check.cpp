// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/calc/transformer_check.h"

#include "core/numbers.h"
#include "core/translate.h"
#include "transformer/calc/windings.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi; // H/m
constexpr double kGaussPerTesla = 1e4;

// A monotonic increasing f: the x in [lo, hi] where f(x) = target.
template <class F> double solveIncreasing(F f, double target, double lo, double hi)
{
    for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) < target ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// A figure of a screen as that screen rounds it, so that one figure reads
// the same here and there.
double screenTenths(double value)
{
    float shown = float(value);
    RoundTenths(shown);
    return shown;
}

std::string number(double value, int decimals, char separator)
{
    return fixedText(value, decimals, separator);
}

CheckRefusal refuse(std::string message)
{
    return CheckRefusal {std::move(message)};
}

// The resistance (Ohm) of w turns of wire of bare diameter d (mm) on a mean
// turn of lo (cm).
double windingResistance(double w, double lo, double d)
{
    const double area = std::numbers::pi * d * d / 4.0; // mm2
    return kCopperResistivity * (w * lo / 100.0) / area;
}

struct Magnetics {
    double bDc; // T
    double inductance; // H
};

// The standing current's flux and the primary's inductance for a total gap
// (m) in the magnetic path: W I0 = H(B) lc + B gap / mu0.
Magnetics magnetics(
    const SteelCurve& steel, double ampereTurns, double lc, double area, double turns, double gap)
{
    const auto mmf = [&](double b) { return steel.field(b) * lc + b * gap / kMu0; };
    double hi = 0.5;
    for (int i = 0; i < 64 && mmf(hi) < ampereTurns; ++i)
        hi *= 2.0;
    const double b = ampereTurns > 0.0 ? solveIncreasing(mmf, ampereTurns, 0.0, hi) : 0.0;
    const double mu = steel.incrementalPermeability(b);
    return {b, kMu0 * turns * turns * area / (gap + lc / mu)};
}

} // namespace

SteelCurve::SteelCurve(const SteelGrade& grade)
    : g_(grade)
{
}

double SteelCurve::relativePermeability(double b) const
{
    const double bn = std::fabs(b / g_.bMyMax);
    return 1.0 + (g_.muI - 1.0 + g_.ca * bn) / (1.0 + g_.cb * bn + std::pow(bn, g_.n));
}

double SteelCurve::field(double b) const
{
    return b / (kMu0 * relativePermeability(b));
}

double SteelCurve::incrementalPermeability(double b) const
{
    // H = B / (mu0 mur(B)), so dH/dB = (mur - B mur') / (mu0 mur^2).
    const double bn = std::fabs(b / g_.bMyMax);
    const double num = g_.muI - 1.0 + g_.ca * bn;
    const double den = 1.0 + g_.cb * bn + std::pow(bn, g_.n);
    const double dDen = g_.cb + (bn > 0.0 ? g_.n * std::pow(bn, g_.n - 1.0) : 0.0);
    const double dMur = (g_.ca * den - num * dDen) / (den * den) / g_.bMyMax;
    const double mur = 1.0 + num / den;
    return mur * mur / (mur - std::fabs(b) * dMur);
}

std::variant<WindingCheck, CheckRefusal> checkWindings(const DesignState& s,
    const std::vector<Wire>& wires, const SteelSettings& steel, char separator)
{
    const auto mm = [separator](double v) { return number(v, 3, separator); };

    if (!(steel.saturation > 0.0) || !std::isfinite(steel.saturation))
        return refuse(lang::translate(
            "TransformerCheck", "Насыщение стали должно быть положительным числом гауссов."));
    if (!(steel.grade.muI >= 1.0) || !(steel.grade.bMyMax > 0.0))
        return refuse(lang::translate("TransformerCheck", "Сталь не выбрана."));

    const std::pair<const char*, float> core[]
        = {{"y1", s.Y1}, {"y2", s.Y2}, {"y3", s.Y3}, {"h", s.H}, {"b", s.B},
            {QT_TRANSLATE_NOOP("TransformerCheck", "толщина каркаса"), s.BobbinThickness}};
    for (const auto& [name, value] : core)
        if (value < 0.0f)
            return refuse(lang::format(lang::translate("TransformerCheck",
                                           "Размер сердечника %1 = %2 мм отрицателен: исправьте "
                                           "его на экране сердечника."),
                {lang::translate("TransformerCheck", name), mm(value)}));
    if (s.Y1 == 0.0f && s.Y2 == 0.0f && s.Y3 == 0.0f && s.H == 0.0f && s.B == 0.0f)
        return refuse(lang::translate("TransformerCheck",
            "Сердечник не определён: на экране трансформатора откройте «Определить "
            "параметры имеющегося сердечника», введите его размеры "
            "и нажмите «Рассчитать»."));
    // A core may go without a bobbin.
    for (const auto& [name, value] : std::span(core).first(5))
        if (value == 0.0f)
            return refuse(lang::format(
                lang::translate("TransformerCheck",
                    "Размер сердечника %1 равен нулю: введите его на экране сердечника."),
                {name}));
    if (!(s.ScEff > 0.0f) || !(s.Lc > 0.0f) || !(s.Lo > 0.0f))
        return refuse(lang::translate("TransformerCheck",
            "Сердечник не рассчитан: нажмите «Рассчитать» на экране сердечника, "
            "затем «Дальше» на экране трансформатора с "
            "коэффициентом заполнения сталью."));
    // Without a signal there is no flux to swing and no power to lose.
    if (!(s.Ra > 0.0f) || !(s.Fn > 0.0f) || !(s.L > 0.0f) || !(s.Um > 0.0f) || s.Ia0 < 0.0f
        || !(s.EtaT > 0.0f))
        return refuse(lang::translate("TransformerCheck",
            "Сначала рассчитайте трансформатор: Ra, Fn, Um, К.П.Д. и L должны "
            "быть положительными, Ia0 не отрицательным."));
    if (!(s.W1 > 0.0f))
        return refuse(lang::translate("TransformerCheck",
            "Число витков w1 должно быть положительным: введите его на экране "
            "обмоток и нажмите «Пересчитать»."));
    if (!(s.W2 > 0.0f))
        return refuse(lang::translate("TransformerCheck",
            "Вторичной обмотки нет (w2 = 0): задайте Rн на экране трансформатора."));
    if (s.Gap < 0.0f)
        return refuse(lang::translate(
            "TransformerCheck", "Зазор отрицателен: ток покоя Ia0 не может быть отрицательным."));

    WindingCheck c;
    const std::pair<const char*, float> diameters[] = {{"d1", s.D1}, {"d2", s.D2}};
    Wire* chosen[] = {&c.wire1, &c.wire2};
    for (int i = 0; i < 2; ++i) {
        const auto [name, d] = diameters[i];
        const std::optional<Wire> w = wireAtLeast(wires, d);
        if (!w) {
            if (!(d > 0.0f))
                return refuse(lang::format(
                    lang::translate("TransformerCheck",
                        "Диаметр провода %1 = %2 мм не положителен: пересчитайте обмотки."),
                    {name, mm(d)}));
            if (wires.empty())
                return refuse(
                    lang::format(lang::translate("TransformerCheck",
                                     "Провода %1 = %2 мм нет: таблица стандартных проводов пуста."),
                        {name, mm(d)}));
            return refuse(lang::format(
                lang::translate("TransformerCheck",
                    "Провода %1 = %2 мм или толще нет в таблице стандартных проводов (самый "
                    "толстый — %3 мм): возьмите сердечник больше или больше "
                    "витков."),
                {name, mm(d), mm(wires.back().bare)}));
        }
        *chosen[i] = *w;
    }

    const double w1 = s.W1, w2 = s.W2, lo = s.Lo;
    c.r1 = windingResistance(w1, lo, c.wire1.bare);
    c.r2 = windingResistance(w2, lo, c.wire2.bare);

    // The bobbin takes its wall beside the tongue and its two cheeks off the
    // window.
    const double window = double(s.H) * double(s.B); // mm2
    const double t = s.BobbinThickness;
    const double free = std::max(0.0, double(s.H) - 2.0 * t) * std::max(0.0, double(s.B) - t);
    const double bare = std::numbers::pi / 4.0
        * (w1 * c.wire1.bare * c.wire1.bare + w2 * c.wire2.bare * c.wire2.bare);
    // Round wire in layers takes the square of its outer diameter.
    const double wound = w1 * c.wire1.outer * c.wire1.outer + w2 * c.wire2.outer * c.wire2.outer;
    c.copperFill = bare / window;
    c.copperFillLimit = std::max(0.0f, s.KCopper);
    c.windowFill = (wound + (window - free)) / window;

    // Full power: the first harmonic Um across Ra; the secondary carries the
    // primary's current times w1 / w2.
    const double i1 = double(s.Um) / (std::sqrt(2.0) * double(s.Ra)); // A rms
    const double i2 = i1 * w1 / w2;
    const double power = i1 * i1 * double(s.Ra);
    c.copperLoss = i1 * i1 * c.r1 + i2 * i2 * c.r2;
    c.efficiency = power > 0.0 ? 1.0 - c.copperLoss / power : 0.0;
    c.assumedEfficiency = s.EtaT;
    const double i0 = double(s.Ia0) / 1000.0; // A
    c.quiescentLoss = i0 * i0 * c.r1;

    // The flux: Faraday's law for the amplitude Um at Fn on the steel's own
    // section; the standing current's through the gap and the steel path.
    const double area = double(s.ScEff) * 1e-4; // m2
    const double lc = double(s.Lc) / 100.0; // m
    const double bAc = double(s.Um) / (2.0 * std::numbers::pi * double(s.Fn) * w1 * area); // T
    const SteelCurve curve(steel.grade);
    c.gap = s.Gap;
    const Magnetics now = magnetics(curve, w1 * i0, lc, area, w1, c.gap / 1000.0);
    c.bAc = bAc * kGaussPerTesla;
    c.bDc = now.bDc * kGaussPerTesla;
    c.bSum = c.bAc + c.bDc;
    c.saturation = steel.saturation;
    c.inductance = now.inductance;
    c.requiredInductance = s.L;

    // Of the gaps that keep the sum at or below saturation, the one that
    // keeps the most inductance: a wider gap costs inductance in the air, a
    // narrower one in the steel's permeability under the standing flux. Set
    // by the standing flux b it allows, the gap is mu0 W I0 / b - lc / mur(b).
    const double room = steel.saturation / kGaussPerTesla - bAc; // T
    if (room > 0.0) {
        const double ampereTurns = w1 * i0;
        const auto gapFor = [&](double b) {
            return std::max(0.0, kMu0 * ampereTurns / b - lc / curve.relativePermeability(b));
        };
        const auto inductanceAt = [&](double gap) {
            return magnetics(curve, ampereTurns, lc, area, w1, gap).inductance;
        };
        double best = ampereTurns > 0.0 ? gapFor(room) : 0.0;
        double most = inductanceAt(best);
        if (ampereTurns > 0.0) {
            constexpr int kSteps = 400;
            for (int k = 1; k < kSteps; ++k) {
                const double gap = gapFor(room * k / kSteps);
                const double l = inductanceAt(gap);
                if (l > most) {
                    most = l;
                    best = gap;
                }
            }
        }
        // Offered as shown, to the micrometre up: wider, so never over
        // saturation; its inductance is the one at that gap.
        c.bestGap = shownGap(best * 1000.0);
        c.inductanceAtBestGap = inductanceAt(*c.bestGap / 1000.0);
    }
    return c;
}

double shownGap(double mm)
{
    return std::ceil(mm * 1000.0 - 1e-6) / 1000.0;
}

GapFigures figuresAtGap(
    const DesignState& s, const WindingCheck& c, const SteelSettings& steel, double gapMm)
{
    const double w1 = s.W1;
    const double i0 = double(s.Ia0) / 1000.0;
    const Magnetics m = magnetics(SteelCurve(steel.grade), w1 * i0, double(s.Lc) / 100.0,
        double(s.ScEff) * 1e-4, w1, gapMm / 1000.0);
    const double bDc = m.bDc * kGaussPerTesla;
    return {bDc, c.bAc + bDc, m.inductance};
}

std::vector<CheckLine> checkLines(const WindingCheck& c, char sep)
{
    const auto n = [sep](double v, int decimals) { return fixedText(v, decimals, sep); };
    const auto percent = [&](double v) { return n(v * 100.0, 1); };
    const auto text
        = [](const char* source) { return lang::translate("TransformerCheck", source); };
    // The figure, then in brackets the one it is held against.
    const auto against
        = [](const char* pattern, const std::string& value, const std::string& other) {
              return lang::format(lang::translate("TransformerCheck", pattern), {value, other});
          };
    const std::string mm = text(QT_TRANSLATE_NOOP("TransformerCheck", "мм"));
    const std::string gauss = text(QT_TRANSLATE_NOOP("TransformerCheck", "Гс"));
    std::vector<CheckLine> lines {
        {"wire1", text(QT_TRANSLATE_NOOP("TransformerCheck", "Провод первичной обмотки")),
            n(c.wire1.bare, 3) + " / " + n(c.wire1.outer, 3), mm, false},
        {"wire2", text(QT_TRANSLATE_NOOP("TransformerCheck", "Провод вторичной обмотки")),
            n(c.wire2.bare, 3) + " / " + n(c.wire2.outer, 3), mm, false},
        {"r1", text(QT_TRANSLATE_NOOP("TransformerCheck", "r1 с этим проводом")), n(c.r1, 1), "Ohm",
            false},
        {"r2", text(QT_TRANSLATE_NOOP("TransformerCheck", "r2 с этим проводом")), n(c.r2, 3), "Ohm",
            false},
        {"copperFill", text(QT_TRANSLATE_NOOP("TransformerCheck", "Заполнение окна медью")),
            c.copperFillLimit > 0
                ? against(QT_TRANSLATE_NOOP("TransformerCheck", "%1 (допустимо %2)"),
                    percent(c.copperFill), percent(c.copperFillLimit))
                : percent(c.copperFill),
            "%", c.fillOver()},
        {"windowFill", text(QT_TRANSLATE_NOOP("TransformerCheck", "Окно с изоляцией и каркасом")),
            percent(c.windowFill), "%", c.windowOver()},
        {"copperLoss",
            text(QT_TRANSLATE_NOOP("TransformerCheck", "Потери в меди на полной мощности")),
            n(c.copperLoss, 2), "W", false},
        {"quiescentLoss", text(QT_TRANSLATE_NOOP("TransformerCheck", "Потери от тока покоя")),
            n(c.quiescentLoss, 2), "W", false},
        {"efficiency", text(QT_TRANSLATE_NOOP("TransformerCheck", "К.П.Д. трансформатора")),
            against(QT_TRANSLATE_NOOP("TransformerCheck", "%1 (принят %2)"), n(c.efficiency, 3),
                n(c.assumedEfficiency, 3)),
            "", c.efficiencyLow()},
        {"bAc", text(QT_TRANSLATE_NOOP("TransformerCheck", "Bm переменная на Fn")), n(c.bAc, 0),
            gauss, false},
        {"bDc", text(QT_TRANSLATE_NOOP("TransformerCheck", "B от тока покоя")), n(c.bDc, 0), gauss,
            false},
        {"bSum", text(QT_TRANSLATE_NOOP("TransformerCheck", "B сумма")),
            against(QT_TRANSLATE_NOOP("TransformerCheck", "%1 (насыщение %2)"), n(c.bSum, 0),
                n(c.saturation, 0)),
            gauss, c.saturated()},
        {"bestGap",
            text(QT_TRANSLATE_NOOP("TransformerCheck", "Зазор без насыщения с наибольшей L1")),
            c.bestGap
                ? n(*c.bestGap, 3)
                : text(QT_TRANSLATE_NOOP("TransformerCheck", "нет: насыщает одна переменная")),
            mm, !c.bestGap},
        {"inductance", text(QT_TRANSLATE_NOOP("TransformerCheck", "L1 с зазором обмоток")),
            against(QT_TRANSLATE_NOOP("TransformerCheck", "%1 (нужно %2)"), n(c.inductance, 1),
                n(screenTenths(c.requiredInductance), 1)),
            "H", c.inductanceLow()},
        {"inductanceAtBestGap", text(QT_TRANSLATE_NOOP("TransformerCheck", "L1 с этим зазором")),
            c.inductanceAtBestGap ? n(*c.inductanceAtBestGap, 1) : "—", "H",
            c.inductanceAtBestGap && *c.inductanceAtBestGap < c.requiredInductance},
    };
    return lines;
}
