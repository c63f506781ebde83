// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/tube_session.h"

std::optional<TubeCurves> TubeSession::curves() const
{
    if (!tube_)
        return std::nullopt;
    return TubeCurves {tube_, connection_, ug2_};
}

namespace {

Connection offered(const Tube* tube, Connection connection)
{
    return tube ? usableConnection(*tube, connection) : connection;
}

} // namespace

void TubeSession::choose(const Tube* tube, Connection connection)
{
    tube_ = tube;
    connection_ = offered(tube, connection);
    Q_EMIT changed();
}

void TubeSession::replace(
    const Tube* tube, Connection connection, double ug2, const OperatingPoint& point)
{
    tube_ = tube;
    connection_ = offered(tube, connection);
    ug2_ = ug2;
    point_ = point;
    Q_EMIT replaced();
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
