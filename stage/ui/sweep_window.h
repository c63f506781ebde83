// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/calc/sweep.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class Shell;
class TubeSession;
class SweepChartView;

// «Развёртка»: Pout and the distortion of the chosen tube at its point
// against the load and against the drive. It follows the tube window; a
// click on the load chart sets that load there, and the load axis centres
// on it again. One per run, made at its first opening.
class SweepWindow : public QWidget {
    Q_OBJECT
public:
    explicit SweepWindow(Shell& shell);

    // Opens the run's sweep window; without a chosen tube it says so.
    static void open(Shell& shell);

    const Sweep& loadSweep() const { return load_; }
    const Sweep& driveSweep() const { return drive_; }
    // The table of both sweeps, with the user's decimal separator and tabs.
    QString copyText() const;
    void copy();
    // Asks for a file and writes the table there, with points and commas.
    void saveCsv();
    // Writes the CSV table to path; false and a message when it cannot.
    bool writeCsv(const QString& path);
    // The load a click there sets, as the tube window's field holds it.
    void pickLoad(double ohm);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text in the interface's language, the sweeps' own words too.
    void retranslate();
    // The heading and the summaries of the sweeps in hand.
    void showTexts();
    // Sweeps again from the session once the changes in hand are through,
    // if shown; else when next shown.
    void follow();
    void sweep();

    Shell& shell_;
    TubeSession& session_;
    QLabel* heading_ = nullptr;
    QLabel* loadSummary_ = nullptr;
    QLabel* driveSummary_ = nullptr;
    SweepChartView* loadChart_ = nullptr;
    SweepChartView* driveChart_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* csvAction_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* csvButton_ = nullptr;
    // The heading of the sweeps in hand, said in the language of the moment.
    std::function<QString()> headingText_;
    Sweep load_;
    Sweep drive_;
    bool stale_ = true;
};
