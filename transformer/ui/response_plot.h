// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transformer/calc/winding_build.h"

#include <QWidget>

#include <optional>

// The transformer's response from 5 Hz to 200 kHz on log axes, the -3 dB
// line and points marked. Empty until it has a response.
class ResponsePlot : public QWidget {
    Q_OBJECT
public:
    explicit ResponsePlot(QWidget* parent = nullptr);

    void setResponse(const std::optional<Response>& response, char decimalSeparator);
    const std::optional<Response>& response() const { return response_; }

    QSize sizeHint() const override;

    static constexpr double kFrom = 5; // Hz
    static constexpr double kTo = 200e3;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<Response> response_;
    char separator_ = ',';
};
