// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/design_file.h"
#include "transformer/ui/check_window.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;
class Screen;
class Shell;

// The open design of a run and its file: takes what the screens show into a
// DesignFile and puts one back, saves, opens, starts anew, keeps the list of
// recent files, and asks before unsaved work would be lost.
class DesignDocument : public QObject {
    Q_OBJECT
public:
    // A child of the shell; it becomes the shell's end guard.
    explicit DesignDocument(Shell& shell);

    // What the screens show now.
    DesignFile capture() const;
    // Replaces the open design with that one. Throws DesignFileError, before
    // anything changes, for a tube the library or a steel the table lacks.
    void restore(const DesignFile& design);

    // The file of the design, empty until saved or opened.
    const QString& path() const { return path_; }
    // The file name a user reads, «без названия» before the first save.
    QString displayName() const;
    bool modified() const;

    // Each reports a failure in one message over parent and returns false.
    bool open(QWidget* parent, const QString& path);
    bool saveTo(QWidget* parent, const QString& path);
    bool save(QWidget* parent);
    bool saveAs(QWidget* parent);
    void newDesign(QWidget* parent);
    // The report of what the screens show: as a PDF file chosen in a
    // dialog, or printed.
    void report(QWidget* parent);
    // The report written to that PDF file, then a notice of where it went
    // that offers to open its folder; false, after a message, if it could
    // not be written.
    bool writeReport(QWidget* parent, const QString& pdf);
    void print(QWidget* parent);
    // With unsaved work: save, don't save or cancel. True to go on.
    bool mayDiscard(QWidget* parent);

    // The «Файл» menu's actions of a screen, before «Выход».
    void addFileActions(Screen& screen);
    QStringList recentFiles() const;

protected:
    // A screen's LanguageChange: its file entries and title follow.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseAndOpen(QWidget* parent);
    void fillRecent(QMenu* menu, QAction* before);
    void remember(const QString& path);
    void forget(const QString& path);
    // The windows the menus open, made or not, shown or not, show the
    // design now in the run; the check's settings and the winding build
    // are the design's.
    // The open design's tube is a user's tube this user lacks: offers to
    // add it to their tubes.
    void offerCarriedTube(QWidget* parent);
    void showInWindows(
        const std::optional<CheckWindow::Settings>& check, const std::optional<SavedBuild>& build);
    void showName();
    void titleScreen(Screen& screen) const;

    Shell& shell_;
    QString path_;
    DesignFile saved_;
};

// Reads a design file from disk; throws DesignFileError naming what is
// wrong (unreadable, too large, anything readDesign finds, a tube the
// library lacks, a steel the table lacks).
DesignFile loadDesignFile(const QString& path);

// The tube a design names, nullptr for none: the library's, or for a tube
// the design carries, the user's same tube or else the design's copy, kept
// for the run. Throws DesignFileError for a tube the library lacks.
const Tube* designTube(const DesignFile& design);

// Throws DesignFileError for check settings naming a steel the table lacks.
void checkDesignSteel(const DesignFile& design);
