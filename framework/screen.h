// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculation.h"
#include "core/screen_declaration.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class Shell;
class QMenu;
class QLabel;
class QMenuBar;
class QAction;
class QPushButton;

// Sets the application's style for screens; once, before the first screen.
void prepareScreenStyle();

// The warning colour: a value red, and said to be above its limit, or black.
void showWarning(QWidget* widget, bool above);

// One screen: a top-level window built from its declaration, with a menu
// bar above the declared client area. It is also what a calculation sees of
// it: the texts of the controls bound to quantities.
class Screen : public QWidget, public ScreenTexts {
    Q_OBJECT
public:
    Screen(Shell& shell, const ScreenDeclaration& declaration);

    ScreenId id() const { return declaration().id; }

    using ScreenTexts::setColour;
    using ScreenTexts::setText;
    using ScreenTexts::text;
    std::string text(const ControlDeclaration& control) const override;
    void setText(const ControlDeclaration& control, const std::string& value) override;
    void setColour(const ControlDeclaration& control, Colour colour) override;
    void readAsZero(const ControlDeclaration& control) override;

    // The widget of a declared control; an unknown name throws
    // DeclarationError.
    QWidget* control(std::string_view name) const;
    // The widget bound to a quantity; an unbound one throws DeclarationError.
    QWidget* control(Quantity quantity) const;
    // The area the declaration places the controls in, below the menu bar.
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* fileMenu() const { return fileMenu_; }
    // A menu of the screen's own, before Справка, which stays last.
    QMenu* addMenu(const QString& title, const QString& objectName);

    // Whether a result shows red, above its limit.
    bool warned(const ControlDeclaration& control) const;
    // Whether a field is marked as holding no number, read as 0.
    static bool markedNotANumber(const QWidget* field);
    // The line below the client area naming the fields the last calculation
    // read as 0 for want of a number; empty when there were none.
    QString readAsZeroNote() const;
    // Shown again after a close was refused, in a new native window: another
    // client may have destroyed the old one.
    void showAgain();

    // At the first showing: the declared place on the screen the owner (the
    // screen it is opened from, or nullptr) is on, moved as little as keeps
    // it on that screen whole; the window system's default place becomes a
    // step down and right over the owner.
    void placeAtFirstShowing(const QWidget* owner);

    // The load step, run once when the screen is created by a showing.
    virtual void load() { }

    // Whether the screen has a calculation, its «Рассчитать».
    bool calculates() const { return bool(calculation_); }
    // Runs that calculation as its button does, but a fault is thrown to
    // the caller, who says it where it fits: a drag cannot stop on a
    // message box for every step.
    void calculate();

protected:
    Shell& shell() const { return shell_; }
    // The checked steps of a calculation on this screen.
    Steps steps();
    // Connects a button to a handler; a fault it raises is reported once.
    void onClick(const char* button, std::function<void()> handler);
    // The same for the screen's calculation, which calculate() also runs.
    void onCalculate(const char* button, std::function<void()> handler);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    void buildMenus();
    // Every text from the declaration and the menus, in the interface's
    // language; typed texts, results and marks stay.
    void retranslate();
    void place();
    // A text wider than its control shows in full in a tooltip and in what
    // a screen reader says; a field's text that is no number is marked.
    void describeValue(QWidget* widget, const QString& text);
    // The note below the client area, made at its first use; the window
    // grows by it while it has something to say.
    void showReadAsZeroNote();

    Shell& shell_;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QWidget* client_ = nullptr;
    bool placed_ = false;
    QHash<QString, QWidget*> controls_;
    // The caption a user reads beside each field and result label.
    QHash<const QWidget*, QString> captions_;
    // The fields the running or last calculation read as 0.
    QList<const ControlDeclaration*> readAsZero_;
    // Whether the last calculation read this field as 0.
    bool readAsZeroField(const QWidget* field) const;
    QLabel* readAsZeroNote_ = nullptr;
    std::function<void()> calculation_;
};
