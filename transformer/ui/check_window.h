// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QLineEdit;
class Screen;
class Shell;

// «Проверка трансформатора»: the windings of the winding screen checked on
// the measured core with standard wire. It reads the design record and
// writes nothing into it; it follows every calculation of the winding
// screen. One per run, made at its first opening, when the wire and steel
// tables are read.
class CheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit CheckWindow(Shell& shell);

    static void open(Shell& shell);
    // Recomputes the run's check window if it is open or hidden.
    static void refreshIfMade(Shell& shell);

    // The check's settings as its window shows them: the steel's name in the
    // table and the saturation as typed.
    struct Settings {
        QString steel;
        QString saturation;
    };
    // The run's settings where they differ from the defaults, which a
    // design keeps no record of.
    static std::optional<Settings> changedSettings(Shell& shell);
    // Puts the settings, or the defaults, into the run's check window; the
    // window is made, hidden, only to hold settings that differ. The steel
    // must be one of the table's (see knowsSteel).
    static void applySettings(Shell& shell, const std::optional<Settings>& settings);
    static bool knowsSteel(const QString& name);

    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    Settings defaults() const;
    // Every text in the interface's language; the settings typed stay and
    // the check is shown again from the same design.
    void retranslate();
    // The rows' captions and units, as the check names them.
    void captionRows();
    void retranslateTexts();

    Shell& shell_;
    QLineEdit* saturation_ = nullptr;
    QComboBox* steel_ = nullptr;
    QHash<QString, QLabel*> values_;
    QHash<QString, QLabel*> captions_;
    QHash<QString, QLabel*> units_;
    QLabel* steelLabel_ = nullptr;
    QLabel* saturationLabel_ = nullptr;
    QLabel* sources_ = nullptr;
    QLabel* story_ = nullptr;
    QScrollArea* storyArea_ = nullptr;
    QLabel* status_ = nullptr;
};

// «Трансформатор» → «Проверка» of the winding screen.
void addCheckMenu(Screen& screen, Shell& shell);
