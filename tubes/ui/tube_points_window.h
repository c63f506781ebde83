// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/tracer_samples.h"
#include "fit/typed_points.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class Shell;
class FitPlotView;
class BackgroundWork;
class BusyLine;

// «Новая лампа по точкам»: a tube's points typed from its data sheet or read
// from a curve tracer's file, the model fitted to them, the fit's report,
// and the tube saved into the user's library. One per run, made at its
// first opening; closing it keeps what was typed.
class TubePointsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TubePointsWindow(Shell& shell);

    static void open(Shell& shell);

    FitModel model() const;
    void setModel(FitModel model);
    // The cells as typed, row by row, in the table's column order.
    std::vector<std::vector<std::string>> cells() const;

    // Tab- or semicolon-separated rows, as a spreadsheet copies them, into
    // the table from its current cell on; rows are added as needed.
    void pasteText(const QString& text);
    void paste();
    // Asks for a tracer file and reads it.
    void loadTracer();
    // Reads a tracer file into the table, asking for its columns where no
    // header names them; false when nothing was read (said in a message,
    // or cancelled).
    bool loadTracerFile(const QString& path);
    // Reads runs of several samples of one type, their columns chosen once,
    // and puts their median tube into the table; one file as
    // loadTracerFile. Nothing changes where a file does not read.
    bool loadTracerFiles(const QStringList& paths);
    // Starts fitting the model to the table beside the window; false, with
    // a message, where it cannot. The result is shown when it comes, unless
    // the table changed meanwhile.
    bool fit();
    bool fitting() const;
    BackgroundWork& work() const { return *work_; }
    void save();

    // The last fit, while the table still holds what it was fitted to.
    const std::optional<TubeFit>& currentFit() const { return fit_; }
    // The rows the last fit could not follow, counted from 0.
    const QList<int>& missedRows() const { return missedRows_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the interface's language; the table, the fit, its
    // report and marks are kept, the report made anew from the same fit.
    void retranslate();
    // The status line, kept as how to make it so that it follows the language.
    void say(std::function<QString()> text);
    void buildTable();
    void showColumns();
    void addRows(int count);
    void removeSelectedRows();
    void clearSelectedCells();
    void cellChanged(int row, int column);
    // Marks a cell as a screen marks a field, with the reason; an empty one unmarks.
    void markCell(int row, int column, const QString& reason);
    void clearFitMarks();
    void markMissed(const TypedPoints& typed, const TubeFit& fit);
    void forgetFit();
    // What a report is made from: the table as fitted, the fit, and where
    // the table holds the median of several runs, the runs and how they lie
    // around the model.
    struct Reported {
        TypedPoints typed;
        TubeFit fit;
        std::optional<MedianTube> runs;
        std::optional<SpreadBand> band;
    };
    QString reportText(const Reported& shown) const;
    void fitArrived(const FitResult& result, const TypedPoints& points,
        const std::vector<std::vector<std::string>>& asked, FitModel askedModel);

    Shell& shell_;
    QComboBox* kind_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    FitPlotView* plot_ = nullptr;
    QPushButton* save_ = nullptr;
    std::optional<TubeFit> fit_;
    FitInput fitted_; // what fit_ was fitted to
    QList<int> missedRows_;
    QString origin_;
    bool filling_ = false; // the program writes cells: no edit of the user's
    // What the report on show was made from; it outlives fit_ as the report does.
    std::optional<Reported> reported_;
    // The runs the table's points are the median of, till another file is
    // read.
    std::optional<MedianTube> runs_;
    std::function<QString()> statusText_;
    QLabel* kindLabel_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* pasteButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* clearAction_ = nullptr;
    BackgroundWork* work_ = nullptr;
    BusyLine* busy_ = nullptr;
};
