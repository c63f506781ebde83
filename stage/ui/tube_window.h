// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/readings.h"
#include "fit/tube_fit.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class Screen;
class Shell;
class TubeSession;
class TubeFamilyView;
class BackgroundWork;
class BusyLine;
struct Tube;
struct UserTube;

// «Лампа»: the tube, its connection and operating point, and the readings
// taken off its model into the stage screens' fields. One per run, made at
// its first opening: the tube library is read then and not before.
class TubeWindow : public QWidget {
    Q_OBJECT
public:
    explicit TubeWindow(Shell& shell);

    // Opens the run's tube window, making it at the first call.
    // Opened from a screen of one road, the window offers that road's
    // connection: a triode road reads a pentode triode-connected.
    static void open(Shell& shell, Connection road);

    // Takes the readings at the session's point and writes them into the
    // fields of the road the connection belongs to. A reading that cannot be
    // taken writes nothing: the user is told in a message box, or, while a
    // picture is dragged, in the window's status line only.
    bool writeReadings(bool interactive);

    // The chosen tube's SPICE subcircuit, written to path; a failure is said
    // in a message box.
    bool writeSpice(const QString& path);
    // Opens the tube window with that tube chosen, on the road of its kind.
    static void showTube(Shell& shell, const Tube* tube);
    // The user's tubes changed elsewhere: the list of a window made shows it.
    static void userTubesChanged(Shell& shell);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildFields();
    // Every text in the interface's language; what the user typed or chose,
    // and what the window found, stay.
    void retranslate();
    // The list's rows named, with their marks and tooltips, as the user's
    // tubes are now; a filter half typed stays.
    void listTexts();
    // The status line says what the last reading or point did; say is kept
    // to say it again in another language from the same figures.
    void setStatus(const QString& text, bool warning, std::function<QString()> say);
    void clearStatus();
    // Grows the window to what its texts need at its width.
    void makeRoom();
    // Follows the session, whoever changed it; a field whose text already
    // reads as the session's value keeps it, half-typed or not.
    void follow();
    void showQuiescent();
    // The band of real tubes and the weak and strong tube's readings.
    void showSpread();
    void chooseTube(int index);
    // Enter in the list's filter: the tube it names or the first it
    // matches, then the point.
    void chooseFiltered();
    void chooseConnection(int index);
    // The tube's first typical point of the chosen connection, if it has one.
    void fillTypicalPoint();
    OperatingPoint withinDissipation(OperatingPoint point) const;
    void fieldEdited(QLineEdit* edit);
    void fillConnections(const Tube* tube);
    void takeRoad(Connection road);
    void exportSpice();
    const Tube* tubeAt(int index) const;
    // The library's tubes, then the user's, then the session's if neither
    // has it (a tube a design carried, or one deleted since).
    void fillList();
    void showTubeTexts(const Tube* tube);
    void updateUserButtons();
    const UserTube* chosenUserTube() const;
    void renameChosen();
    void refitChosen();
    void refitArrived(const std::string& id, int revision, const FitResult& fitted);
    void deleteChosen();

    Shell& shell_;
    TubeSession& session_;
    QComboBox* tubeList_ = nullptr;
    QComboBox* connection_ = nullptr;
    QLineEdit* ug2_ = nullptr;
    QLineEdit* ua0_ = nullptr;
    QLineEdit* ug0_ = nullptr;
    QLineEdit* ra_ = nullptr;
    QLabel* tubeLabel_ = nullptr;
    QLabel* limitsLabel_ = nullptr;
    QLabel* connectionLabel_ = nullptr;
    QLabel* ug2Label_ = nullptr;
    QLabel* ug0Label_ = nullptr;
    QLabel* raLabel_ = nullptr;
    QLabel* quiescentLabel_ = nullptr;
    QPushButton* take_ = nullptr;
    QPushButton* spice_ = nullptr;
    std::function<QString()> statusSay_;
    QLabel* limits_ = nullptr;
    QLabel* quiescent_ = nullptr;
    QLabel* status_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QLabel* userProblems_ = nullptr;
    TubeFamilyView* family_ = nullptr;
    QLabel* spreadNote_ = nullptr;
    QLabel* spreadReadings_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* refit_ = nullptr;
    // The refit runs beside the window.
    BackgroundWork* work_ = nullptr;
    BusyLine* busy_ = nullptr;
    QPushButton* delete_ = nullptr;
    int userRevision_ = -1;
    const Tube* shownTube_ = nullptr;
    Connection shownConnection_ = Connection::Pentode;
    bool following_ = false;
    Connection road_ = Connection::Pentode;
};

// The menu «Лампа» of a stage screen, which opens the tube window.
void addTubeMenu(Screen& screen, Shell& shell);

// The tube tools (tubes/ui) know no tube window: a tube they saved is listed
// in it, and chosen when they ask, through the shell's tube session. Once a
// run.
void listenToTubeTools(Shell& shell);
