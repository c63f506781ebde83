// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screen_declaration.h"
#include "core/calculation.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class Shell;
class QPushButton;

// One screen: a top-level window built from its declaration. It is also what
// a calculation sees of it: the texts of its controls by design name.
class Screen : public QWidget, public ScreenTexts {
    Q_OBJECT
public:
    Screen(Shell& shell, const ScreenDeclaration& declaration);

    ScreenId id() const { return id_; }

    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void setColour(std::string_view control, Colour colour) override;

    QWidget* control(std::string_view name) const;

    // The load step, run once when the screen is created by a showing.
    virtual void load() { }

protected:
    Shell& shell() const { return shell_; }
    // The checked steps of a calculation on this screen.
    Steps steps();
    // Connects a button to a handler; a fault it raises is reported once.
    void onClick(const char* button, std::function<void()> handler);

    void closeEvent(QCloseEvent* event) override;

private:
    void build(const ScreenDeclaration& declaration);
    void place(const ScreenDeclaration& declaration);

    Shell& shell_;
    ScreenId id_;
    QHash<QString, QWidget*> controls_;
    // The caption of each result label: the quantity it shows.
    QHash<const QWidget*, QString> resultQuantities_;
};
