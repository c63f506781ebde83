// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/screen_declaration.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class Screen;
class Shell;
struct StandardCore;

// «Сердечник из таблицы»: standard cores, one chosen and its five
// dimensions written into the core screen of its kind. One per run, made at
// its first opening, when the core table is read.
class CoreWindow : public QWidget {
    Q_OBJECT
public:
    explicit CoreWindow(Shell& shell);

    // The cores of that core screen's kind (Form7 or Form8).
    static void openFor(Shell& shell, ScreenId screen);
    // The cores whose effective volume reaches the Vc of the transformer
    // screen's last calculation, smallest first.
    static void openSuggestion(Shell& shell);

    // Writes the chosen core into its screen and shows that screen; false,
    // with nothing written, if no core is chosen.
    bool writeChosen();

private:
    static void open(
        Shell& shell, const std::vector<const StandardCore*>& cores, const QString& prompt);
    void list(const std::vector<const StandardCore*>& cores, const QString& prompt);
    void showSource();

    Shell& shell_;
    QLabel* prompt_ = nullptr;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<const StandardCore*> shown_;
};

// «Сердечник» → «Выбрать из таблицы…» of a core screen; «Сердечник» →
// «Подобрать…» of the transformer screen.
void addCoreMenu(Screen& screen, Shell& shell);
void addCoreSuggestMenu(Screen& screen, Shell& shell);
