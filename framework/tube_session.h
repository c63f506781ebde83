// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/readings.h"

#include <QObject>

#include <optional>

// The tube the user chose in the tube window and the point set for it, one
// per run. The tube window edits it, the curve pictures draw from it, and a
// drag on a picture moves its point; whoever changes it says so by
// changed(), and asks for fresh readings by readingsWanted().
class TubeSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // nullptr until a tube is chosen: the pictures then stay the example's.
    const Tube* tube() const { return tube_; }
    Connection connection() const { return connection_; }
    // Uэ, used in pentode connection only.
    double screenVoltage() const { return ug2_; }
    const OperatingPoint& point() const { return point_; }

    // The curves of the chosen tube as connected, if one is chosen.
    std::optional<TubeCurves> curves() const;

    void choose(const Tube* tube, Connection connection);
    void setScreenVoltage(double ug2);
    void setPoint(const OperatingPoint& point);
    // All of it at once, for another design (a new one, one opened):
    // replaced() first, that what was shown of the last one may go, then
    // changed().
    void replace(const Tube* tube, Connection connection, double ug2, const OperatingPoint& point);
    // The readings at the current point should be taken and written into
    // the screens (a drag asks for it at every step).
    void requestReadings() { Q_EMIT readingsWanted(); }
    // The tube tools (the chart digitiser, the points window) saved a tube
    // into the user's tubes: the tube window lists it, and chooses it when
    // asked to. They know no tube window of their own.
    void announceUserTubes() { Q_EMIT userTubesChanged(); }
    void requestTube(const Tube* tube) { Q_EMIT tubeWanted(tube); }

Q_SIGNALS:
    void changed();
    void replaced();
    void readingsWanted();
    void userTubesChanged();
    void tubeWanted(const Tube* tube);

private:
    const Tube* tube_ = nullptr;
    Connection connection_ = Connection::Pentode;
    double ug2_ = 0;
    OperatingPoint point_;
};
