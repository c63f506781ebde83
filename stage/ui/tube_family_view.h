// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/readings.h"

#include <QWidget>

#include <optional>

// The tube window's picture of the chosen tube: its curves as connected,
// the dissipation hyperbola, the load line through the point and, for a
// tube fitted to measured samples, the band real tubes of the type lie in.
class TubeFamilyView : public QWidget {
    Q_OBJECT

public:
    explicit TubeFamilyView(QWidget* parent = nullptr);

    void show(const std::optional<TubeCurves>& curves, const OperatingPoint& point);
    QSize sizeHint() const override { return {380, 330}; }
    QSize minimumSizeHint() const override { return {320, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TubeCurves> curves_;
    OperatingPoint point_;
};
