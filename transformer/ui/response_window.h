// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/design_file.h"
#include "transformer/calc/response_lines.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class ResponsePlot;
class Screen;
class Shell;

// «Частотная характеристика»: the winding build of the output transformer
// and what follows from it, recomputed at every edit. The build is the
// design's: once typed (or opened with a design) it is saved with it. One
// per run, made at its first opening.
class ResponseWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResponseWindow(Shell& shell);

    static void open(Shell& shell);
    static void refreshIfMade(Shell& shell);

    // The design's build, if it has one.
    static std::optional<SavedBuild> savedBuild(Shell& shell);
    // Puts the design's build, or the defaults for none, into the window;
    // made, hidden, only to hold a build.
    static void applyBuild(Shell& shell, const std::optional<SavedBuild>& build);

    void refresh();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void showBuild(const SavedBuild& build);
    // The user changed the build: it becomes the design's.
    void edited();
    // The typed build, or why it cannot be read.
    std::variant<WindingBuild, BuildFault> typedBuild() const;
    std::optional<ResponseTargets> typedTargets(QString& why) const;
    void fail(const QString& message, bool clear);
    // The figures of the last build computed, in the interface's language.
    void showFigures();

    Shell& shell_;
    // The design's build: the last one typed that could be read.
    std::optional<SavedBuild> build_;
    // What the figures show: kept through bad input, shown again in a new
    // language.
    struct Shown {
        DesignResponse design;
        ResponseTargets targets;
        std::optional<Suggestion> suggestion;
    };
    std::optional<Shown> shown_;
    QLineEdit* order_ = nullptr;
    QLineEdit* layers_ = nullptr;
    QLabel* layersShown_ = nullptr;
    QCheckBox* parallel_ = nullptr;
    QLineEdit* layerThickness_ = nullptr;
    QLineEdit* layerPermittivity_ = nullptr;
    QLineEdit* interfaceThickness_ = nullptr;
    QLineEdit* interfacePermittivity_ = nullptr;
    QLabel* bobbin_ = nullptr;
    QLineEdit* lowTarget_ = nullptr;
    QLineEdit* highTarget_ = nullptr;
    QLineEdit* dampingTarget_ = nullptr;
    QHash<QString, QLabel*> captions_; // of the inputs, by their fields' names
    QHash<QString, QLabel*> values_;
    QHash<QString, QLabel*> figureCaptions_;
    QHash<QString, QLabel*> units_;
    QLabel* defaults_ = nullptr;
    QLabel* resistanceNote_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* suggestion_ = nullptr;
    ResponsePlot* plot_ = nullptr;
};

// «Частотная характеристика…» in the «Трансформатор» menu of that screen.
void addResponseAction(Screen& screen, Shell& shell);
