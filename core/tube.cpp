// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tube.h"

#include <algorithm>
#include <cmath>

namespace {

// Ipk = E1^EX, in A times KG1.
double reefmanSpace(const ReefmanPentode& p, double ug2, double ug1)
{
    if (ug2 <= 0.0)
        return 0.0;
    const double e1
        = ug2 / p.kp * softPlus(p.kp * (1.0 / p.mu + ug1 / std::sqrt(p.kvb + ug2 * ug2)));
    return e1 > 0.0 ? std::pow(e1, p.ex) : 0.0;
}

} // namespace

double reefmanAnodeCurrent(const ReefmanPentode& p, double ua, double ug2, double ug1)
{
    if (ua <= 0.0)
        return 0.0;
    const double alpha = 1.0 - p.kg1 * (1.0 + p.alphaS) / p.kg2;
    const double share = 1.0 / p.kg1 - 1.0 / p.kg2 + p.a * ua / p.kg1
        - (alpha / p.kg1 + p.alphaS / p.kg2) / (1.0 + p.beta * ua);
    return std::max(0.0, reefmanSpace(p, ug2, ug1) * share) * 1000.0;
}

double reefmanScreenCurrent(const ReefmanPentode& p, double ua, double ug2, double ug1)
{
    const double share = (1.0 + p.alphaS / (1.0 + p.beta * std::max(ua, 0.0))) / p.kg2;
    return reefmanSpace(p, ug2, ug1) * share * 1000.0;
}

double TubeCurves::anode(double ua, double ug1) const
{
    if (connection == Connection::Triode && tube->triodeConnection)
        return scale * triodeAnodeCurrent(*tube->triodeConnection, ua, ug1);
    if (tube->pentode) {
        if (connection == Connection::Triode)
            return scale
                * (reefmanAnodeCurrent(*tube->pentode, ua, ua, ug1)
                    + reefmanScreenCurrent(*tube->pentode, ua, ua, ug1));
        return scale * reefmanAnodeCurrent(*tube->pentode, ua, ug2, ug1);
    }
    return scale * triodeAnodeCurrent(*tube->triode, ua, ug1);
}

Connection usableConnection(const Tube& tube, Connection wanted)
{
    if (!tube.hasScreen())
        return Connection::Triode;
    return tube.screenCurrentKnown ? wanted : Connection::Pentode;
}

std::optional<double> TubeCurves::screen(double ua, double ug1) const
{
    if (!screenKnown())
        return std::nullopt;
    if (!pentodeConnected() || ua < 0.0)
        return 0.0;
    return scale * reefmanScreenCurrent(*tube->pentode, ua, ug2, ug1);
}

const TubeSpread* TubeCurves::spread() const
{
    const Connection used = tube->hasScreen() ? connection : Connection::Triode;
    return tube->spread && tube->spread->connection == used ? &*tube->spread : nullptr;
}

double TubeCurves::dissipationLimit() const
{
    if (tube->hasScreen() && connection == Connection::Triode)
        return tube->limits.paMax + tube->limits.pg2Max;
    return tube->limits.paMax;
}

namespace {

bool ascii(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return (unsigned char)c < 0x80; });
}

} // namespace

std::string tubeTitle(const Tube& tube, bool english)
{
    if (tube.names.empty())
        return tube.id;
    const std::string& main = tube.names.front();
    if (!english || ascii(main))
        return main;
    const auto latin = std::find_if(tube.names.begin(), tube.names.end(), ascii);
    return latin == tube.names.end() ? main : *latin + " (" + main + ")";
}
