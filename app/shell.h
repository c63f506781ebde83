// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"

#include <QObject>
#include <QWidget>

#include <memory>

class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;

    DesignState& state() { return state_; }

private:
    DesignState state_;
    std::unique_ptr<QWidget> menu_;
};
