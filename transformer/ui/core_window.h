// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/screen_declaration.h"
#include "transformer/calc/core_geometry.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class Screen;
class Shell;
struct StandardCore;
struct UserCore;

// «Сердечник из таблицы»: standard cores and the user's own, one chosen and
// its five dimensions written into the core screen of its kind; the user's
// saved from a core screen, renamed, rewritten from it and deleted here.
// One per run, made at its first opening, when the tables are read.
class CoreWindow : public QWidget {
    Q_OBJECT
public:
    explicit CoreWindow(Shell& shell);

    // The cores of that core screen's kind (Form7 or Form8).
    static void openFor(Shell& shell, ScreenId screen);
    // The cores whose effective volume reaches the Vc of the transformer
    // screen's last calculation, smallest first.
    static void openSuggestion(Shell& shell);

    // Lists again what it was opened for, as the run's design now has it,
    // if the window has been made.
    static void refreshIfMade(Shell& shell);

    // Writes the chosen core into its screen and shows that screen; false,
    // with nothing written, if no core is chosen.
    bool writeChosen();

    // The core typed on a core screen (Form7 or Form8), saved under a name
    // asked for, then shown chosen in the window; nothing saved, and the
    // user told why, when a dimension is not a positive number.
    static void saveTyped(Shell& shell, ScreenId screen);

protected:
    void changeEvent(QEvent* event) override;

private:
    // A text said in the language of the moment, from figures kept.
    using Say = std::function<QString()>;
    struct Offer {
        std::vector<const StandardCore*> cores;
        Say prompt;
    };
    // The cores for that core screen's kind, or for the Vc of the
    // transformer screen (Form5); else why there are none, empty where the
    // table is broken and the user has been told.
    static std::variant<Offer, Say> offer(Shell& shell, ScreenId screen);
    static CoreWindow* open(Shell& shell);
    void list(const Offer& offer);
    // Lists again what it was opened for, the core of that id chosen.
    void relist(const std::string& chosenId = {});
    void showSource();
    // The chosen row's core if it is the user's.
    const UserCore* chosenUserCore() const;
    void updateUserButtons();
    void saveFromScreen();
    void setSavedStatus(const std::string& id);
    void renameChosen();
    void rewriteChosen();
    void deleteChosen();
    // The five dimensions typed on a core screen; nothing, with the user
    // told which, where one is not a positive number.
    static std::optional<CoreDimensions> typedDimensions(
        Shell& shell, ScreenId screen, QWidget* parent);
    // Asks a name and saves; the saved core or nothing.
    static const UserCore* askAndSave(Shell& shell, ScreenId screen, QWidget* parent);
    // Every text in the interface's language; the rows, the chosen one and
    // the scroll stay.
    void retranslate();
    QString rowText(const StandardCore& core) const;
    // The list as wide as its longest row.
    void fitRows();
    void setStatus(Say say);

    Shell& shell_;
    QLabel* prompt_ = nullptr;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* rewrite_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* problems_ = nullptr;
    Say promptText_;
    Say statusText_;
    std::vector<const StandardCore*> shown_;
    ScreenId for_ = ScreenId::Form7;
};

// «Сердечник» → «Выбрать из таблицы…» and «Сохранить в мои…» of a core
// screen; «Сердечник» →
// «Подобрать…» of the transformer screen.
void addCoreMenu(Screen& screen, Shell& shell);
void addCoreSuggestMenu(Screen& screen, Shell& shell);
