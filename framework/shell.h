// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_state.h"
#include "core/screen_declaration.h"
#include "framework/language.h"
#include "framework/tube_session.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class Fault;
class Screen;
class QWidget;

// The user's decimal separator, ',' or '.', as the system's locale has it.
char systemDecimalSeparator();

// The screen registry of one run: it owns the design record and every screen,
// creates a screen at its first showing (or first write), hides and shows
// them, reports faults, and ends the run. Which screens exist is told to it:
// it knows none of them.
class Shell : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Screen>(Shell&, ScreenId)>;

    explicit Shell(Factory factory);
    ~Shell() override;

    DesignState& state() { return state_; }
    // The chosen tube and its point, shared by the tube window and the
    // curve pictures.
    TubeSession& tubeSession() { return tubeSession_; }
    // The user's decimal separator, which the display rule writes.
    char decimalSeparator() const { return separator_; }

    // The screen if it exists, else nullptr.
    Screen* find(ScreenId id) const;
    // The screen, created hidden if it does not exist yet (hand-offs write
    // into a screen before it is shown).
    Screen& screen(ScreenId id);
    // Creates the screen if needed and runs its load step; a fault in the
    // load step discards the half-made screen and propagates. Then shows it
    // modeless, in front, with the focus.
    void show(ScreenId id);
    void hide(ScreenId id);
    // Closes every screen, hidden ones too, and quits at once, unless the
    // end guard keeps the run; then a screen stays on view.
    void endRun();
    // Asked before the run ends, by the user's wish or by the last screen
    // closing; false keeps the run going.
    void setEndGuard(std::function<bool()> guard) { endGuard_ = std::move(guard); }
    // Destroys that screen, or every screen; the run goes on (a new design,
    // another one opened) and the windows beside them stay, to show the next
    // design. The caller shows a screen next.
    void discard(ScreenId id);
    void discardAll();
    // The screen the user works in: the active one, else the last shown
    // that is still visible; nullptr if none is visible.
    Screen* front() const;
    bool ended() const { return ended_; }

    // Runs a handler; a fault it raises stops it and is reported in one
    // modal message, after which the run goes on. A handler that leaves no
    // screen visible ends the run.
    void guarded(Screen* screen, const std::function<void()>& handler);
    int faultsReported() const { return faultsReported_; }
    // What a message is: a fault or a failure (the default), a request the
    // input cannot meet, or a plain notice of what to do first.
    enum class MessageKind { Information, Warning, Critical };
    // One modal message in the program's usual box, over parent if shown.
    void showMessage(
        QWidget* parent, const QString& message, MessageKind kind = MessageKind::Critical);
    // Asks before one of the user's own files is deleted; «Отмена» is the
    // default. True when the user chose to delete.
    bool askToDelete(QWidget* parent, const QString& question, const QString& objectName);

    // A window of the run beside the screens, one of its name: made by
    // create at the first call, closed and destroyed with the run.
    QWidget& window(const QString& name, const std::function<QWidget*()>& create);
    // That window if it has been made and not yet closed for good, else
    // nullptr.
    QWidget* findWindow(const QString& name) const;
    // Shows a window beside the screens in front, with the focus; one not on
    // view opens beside the window the user works in, on its screen.
    void present(QWidget& window);

    // The close box destroys that screen only; with nothing visible left the
    // run could not be reached any more, so it ends.
    void closedByUser(ScreenId id);
    // A screen went out of sight, by a move or any other way: once the work
    // in hand is done, nothing visible ends the run as above.
    void screenHidden();

    // The help window at the page of that screen; the about box.
    void showHelp(ScreenId id);
    // The help window at a page of its own (a file name among the pages).
    void showHelpPage(const QString& page);
    void showAbout(QWidget* parent);
    // The language chosen from a menu: remembered, and every window takes
    // it at once.
    void chooseLanguage(Language language);

Q_SIGNALS:
    void runEnded();
    void faultReported(const QString& message);

private:
    QPointer<Screen>& slot(ScreenId id) { return screens_[size_t(int(id) - 1)]; }
    void endIfNothingVisible();
    // The end guard's answer; true without a guard or while it is asking.
    bool mayEnd();
    void finishRun();
    // After the guard kept the run: the screen closed last, or any other.
    void keepOnView(Screen* closed);
    void checkAfterHide();
    // Another X client may destroy a window of ours outright; Qt reports
    // nothing and goes on taking it for visible, so it is closed here.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void closeLost();

    Factory factory_;
    DesignState state_;
    TubeSession tubeSession_;
    char separator_;
    std::array<QPointer<Screen>, kScreenCount> screens_;
    QPointer<QWidget> help_;
    QHash<QString, QPointer<QWidget>> windows_;
    QList<QPointer<QWidget>> lost_; // windows destroyed by another client
    std::function<bool()> endGuard_;
    QPointer<Screen> lastShown_;
    bool asking_ = false;
    bool ending_ = false;
    bool ended_ = false;
    bool checkPending_ = false;
    int faultsReported_ = 0;
};

// The fault message, in Russian: the fault, the quantity by the caption the
// user reads on that screen (or by its description), and advice where the
// usual cause is known.
QString faultMessage(const Fault& fault, const ScreenDeclaration* screen);
