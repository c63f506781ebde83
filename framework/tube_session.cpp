// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/tube_session.h"

std::optional<TubeCurves> TubeSession::curves() const
{
    if (!tube_)
        return std::nullopt;
    return TubeCurves {tube_, connection_, ug2_};
}

void TubeSession::choose(const Tube* tube, Connection connection)
{
    tube_ = tube;
    // A triode has no pentode connection to offer.
    connection_ = tube && !tube->hasScreen() ? Connection::Triode : connection;
    Q_EMIT changed();
}

void TubeSession::setScreenVoltage(double ug2)
{
    ug2_ = ug2;
    Q_EMIT changed();
}

void TubeSession::setPoint(const OperatingPoint& point)
{
    point_ = point;
    Q_EMIT changed();
}
