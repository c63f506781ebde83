// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readings.h"

#include "core/numbers.h"
#include "core/translate.h"

#include <cmath>
#include <utility>

namespace {

// A voltage, current or power in a message, as the screens write it.
ReadingFailure failure(std::string text)
{
    return ReadingFailure {std::move(text)};
}

} // namespace

bool beyondLimit(double value, double limit)
{
    return value > limit * 1.005;
}

Quiescent quiescentAt(const TubeCurves& curves, const OperatingPoint& point)
{
    Quiescent q;
    q.ia = curves.anode(point.ua0, point.ug0);
    q.ig2 = curves.screen(point.ua0, point.ug0);
    q.pa = point.ua0 * q.ia / 1000.0;
    return q;
}

double loadLineCrossing(
    const TubeCurves& curves, const OperatingPoint& point, double ia0, double ug1)
{
    const auto line = [&](double ua) { return ia0 + (point.ua0 - ua) * 1000.0 / point.ra; };
    const auto f = [&](double ua) { return curves.anode(ua, ug1) - line(ua); };
    const double end = point.ua0 + ia0 * point.ra / 1000.0;
    if (ug1 == point.ug0)
        return point.ua0;
    if (ug1 > point.ug0) {
        const double fhi = f(point.ua0);
        const double flo = f(0.0);
        if (!(flo < 0.0 && fhi > 0.0))
            return -1.0;
        return rootBetween(f, 0.0, point.ua0, flo, fhi);
    }
    const double flo = f(point.ua0);
    const double fhi = f(end);
    if (!(flo < 0.0 && fhi > 0.0))
        return -1.0;
    return rootBetween(f, point.ua0, end, flo, fhi);
}

std::array<double, 5> ordinateGrids(double ug0, double drive)
{
    const double swing = drive * std::fabs(ug0);
    return {ug0 + swing, ug0 + swing / 2.0, ug0, ug0 - swing / 2.0, ug0 - swing};
}

namespace {

// Beyond this many times Ua max the curves are the model's guess.
constexpr double kLineReach = 2.5;

} // namespace

std::optional<std::string> pointBeyondReach(const Tube& tube, double ua0, char separator)
{
    if (!(tube.limits.uaMax > 0.0) || !(ua0 > kLineReach * tube.limits.uaMax))
        return std::nullopt;
    return lang::format(lang::translate("Readings",
                            "Ua0 выше Ua max %1 V больше чем в %2 раза: там характеристики "
                            "лампы — догадка модели. Уменьшите Ua0."),
        {fixedText(tube.limits.uaMax, 1, separator), fixedText(kLineReach, 1, separator)});
}

std::variant<Readings, ReadingFailure> takeReadings(
    const TubeCurves& curves, const OperatingPoint& point, double drive, char separator)
{
    const auto volts = [separator](double v) { return fixedText(v, 1, separator); };
    const Tube& tube = *curves.tube;
    if (!std::isfinite(point.ua0) || !std::isfinite(point.ug0) || !std::isfinite(point.ra))
        return failure(lang::translate("Readings", "Рабочая точка задана не числами."));
    if (point.ua0 <= 0.0)
        return failure(lang::translate(
            "Readings", "Напряжение анода в рабочей точке Ua0 должно быть больше нуля."));
    if (point.ug0 >= 0.0)
        return failure(lang::translate("Readings",
            "Смещение Uc0 должно быть отрицательным: при Uc0 = 0 и выше "
            "сетка берёт ток, и отсчёты с 0 до 2·Uc0 не снять."));
    if (point.ra <= 0.0)
        return failure(
            lang::translate("Readings", "Сопротивление нагрузки Ra должно быть больше нуля."));
    if (!(drive > 0.0 && drive <= 1.0))
        return failure(
            lang::translate("Readings", "Раскачка должна быть больше нуля и не больше |Uc0|."));
    if (curves.connection == Connection::Triode
        && usableConnection(tube, Connection::Triode) != Connection::Triode)
        return failure(lang::translate("Readings",
            "Ток экранной сетки этой лампы неизвестен (она подогнана без точек Iэ), а в "
            "триодном включении он входит в ток нагрузки: отсчёты не снять. Задайте отношение "
            "Iэ/Ia по справочнику при сохранении лампы или возьмите пентодное включение."));
    if (curves.pentodeConnected() && !(curves.ug2 > 0.0))
        return failure(
            lang::translate("Readings", "Напряжение экранной сетки Uэ должно быть больше нуля."));
    if (const auto beyond = pointBeyondReach(tube, point.ua0, separator))
        return failure(*beyond);

    const Quiescent q = quiescentAt(curves, point);
    if (!(q.ia > 1e-3))
        return failure(lang::format(
            lang::translate("Readings",
                "Лампа заперта в рабочей точке: при Uc0 = %1 V и Ua0 = %2 V ток анода равен нулю."),
            {volts(point.ug0), volts(point.ua0)}));

    Readings r;
    if (tube.limits.uaMax > 0.0 && beyondLimit(point.ua0, tube.limits.uaMax))
        r.overLimits.push_back(
            lang::format(lang::translate("Readings", "Ua0 = %1 V выше допустимого для лампы %2 V."),
                {volts(point.ua0), volts(tube.limits.uaMax)}));
    if (beyondLimit(q.pa, curves.dissipationLimit()))
        r.overLimits.push_back(lang::format(
            lang::translate("Readings", "Мощность на аноде %1 W больше допустимой %2 W."),
            {volts(q.pa), volts(curves.dissipationLimit())}));
    if (curves.pentodeConnected() && tube.limits.pg2Max > 0.0 && q.ig2
        && beyondLimit(curves.ug2 * *q.ig2 / 1000.0, tube.limits.pg2Max))
        r.overLimits.push_back(lang::format(
            lang::translate("Readings", "Мощность на экранной сетке %1 W больше допустимой %2 W."),
            {volts(curves.ug2 * *q.ig2 / 1000.0), volts(tube.limits.pg2Max)}));
    // Without the screen's share the anode's alone still bounds the cathode
    // current from below: above Ik max by itself, it is a fault whatever the
    // screen takes.
    if (tube.limits.ikMax > 0.0 && beyondLimit(q.ia + q.ig2.value_or(0.0), tube.limits.ikMax))
        r.overLimits.push_back(q.ig2
                ? lang::format(
                    lang::translate("Readings", "Ток катода %1 mA больше допустимого %2 mA."),
                    {volts(q.ia + *q.ig2), volts(tube.limits.ikMax)})
                : lang::format(lang::translate("Readings",
                                   "Уже ток анода %1 mA больше допустимого тока катода %2 mA."),
                    {volts(q.ia), volts(tube.limits.ikMax)}));
    const std::array<double, 5> grids = ordinateGrids(point.ug0, drive);
    for (size_t k = 0; k < grids.size(); ++k) {
        const double ua = loadLineCrossing(curves, point, q.ia, grids[k]);
        if (ua < 0.0)
            return failure(
                lang::format(lang::translate("Readings",
                                 "Линия нагрузки не пересекает характеристику Uc = %1 V: "
                                 "отсчёт не снять. Уменьшите Ra или смещение."),
                    {volts(grids[k])}));
        const double ia = q.ia + (point.ua0 - ua) * 1000.0 / point.ra;
        r.line[k] = {ua, ia};
    }
    if (beyondLimit(r.uaMax(), kLineReach * tube.limits.uaMax))
        return failure(lang::format(lang::translate("Readings",
                                        "Линия нагрузки уходит за пределы характеристик: "
                                        "Uamax = %1 V, больше %2·Ua max. Уменьшите Ra."),
            {volts(r.uaMax()), volts(kLineReach)}));
    if (!(r.line[0].ua > 0.0))
        return failure(lang::translate(
            "Readings", "Линия нагрузки уходит за ноль напряжения анода: Uamin ниже нуля."));
    if (!(r.iaMin() > 1e-3 * q.ia))
        return failure(
            lang::format(lang::translate("Readings",
                             "При Uc = %1 V ток анода отсекается: отсчёт Iamin не снять. "
                             "Уменьшите смещение или Ra."),
                {volts(grids[4])}));

    r.paMax = curves.dissipationLimit();
    r.uc0 = -point.ug0;
    if (curves.pentodeConnected()) {
        r.ug2 = curves.ug2;
        r.pg2Max = tube.limits.pg2Max;
        const auto a = curves.screen(r.line[0].ua, grids[0]);
        const auto c = curves.screen(r.line[4].ua, grids[4]);
        if (a && q.ig2 && c)
            r.screen = std::array<double, 3> {*a, *q.ig2, *c};
        r.riU1 = (r.uaMin() + r.ua0()) / 2.0;
        r.riU2 = (r.ua0() + r.uaMax()) / 2.0;
        r.riI1 = curves.anode(r.riU1, point.ug0);
        r.riI2 = curves.anode(r.riU2, point.ug0);
    } else {
        // The triangle through B between the curves Uc0 + d and Uc0 - d:
        // their currents at Ua0 and their voltages at Ia0. Centred on B, it
        // gives mu / S there to second order.
        const double d = -point.ug0 / 8.0;
        const double upper = point.ug0 + d;
        const double lower = point.ug0 - d;
        const auto voltageAtIa0 = [&](double ug1, double lo, double hi) {
            const auto f = [&](double ua) { return curves.anode(ua, ug1) - q.ia; };
            double fhi = f(hi);
            for (int i = 0; i < 40 && fhi <= 0.0; ++i) {
                hi *= 1.25;
                fhi = f(hi);
            }
            const double flo = f(lo);
            if (!(fhi > 0.0) || !(flo < 0.0))
                return -1.0;
            return rootBetween(f, lo, hi, flo, fhi);
        };
        r.riU1 = voltageAtIa0(upper, 0.0, point.ua0);
        r.riU2 = voltageAtIa0(lower, point.ua0, point.ua0);
        if (r.riU1 < 0.0 || r.riU2 < 0.0)
            return failure(lang::translate(
                "Readings", "Внутреннее сопротивление в рабочей точке не определить."));
        r.riI1 = curves.anode(point.ua0, lower);
        r.riI2 = curves.anode(point.ua0, upper);
    }
    return r;
}
