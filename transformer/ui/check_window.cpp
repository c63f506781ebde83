// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/ui/check_window.h"

#include "core/numbers.h"
#include "framework/language_follower.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "parts/parts_library.h"
#include "transformer/calc/gap_story.h"
#include "transformer/calc/transformer_check.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <variant>

namespace {

// Object name the shell keeps the single check window under; open, refreshIfMade, changedSettings
// and applySettings all find the window by it and cast what they find to CheckWindow.
const QString kName = QStringLiteral("CheckForm");

} // namespace

CheckWindow::CheckWindow(Shell& shell)
    : shell_(shell)
{
    setObjectName(kName);
    // Read before the widgets so the steel list and saturation field start at the table's
    // defaults; when the steel table cannot be read, both come back empty.
    const Settings start = defaults();

    auto* settings = new QFormLayout;
    steel_ = new QComboBox(this);
    steel_->setObjectName(QStringLiteral("steel"));
    // A broken steel table leaves the list empty; refresh later fails on the same table and
    // reports it there.
    try {
        const SteelTable& steels = steelTable();
        for (const SteelGrade& g : steels.grades)
            steel_->addItem(QString::fromStdString(g.name));
        // findText gives -1 when the default grade is not among the names, which leaves the list
        // with no current item.
        steel_->setCurrentIndex(steel_->findText(start.steel));
    } catch (const PartsDataError&) {
        // Said in the status line at every check.
    }
    steelLabel_ = new QLabel(this);
    steelLabel_->setBuddy(steel_);
    settings->addRow(steelLabel_, steel_);
    // Connected only after the list is filled and its default chosen, so those index changes do
    // not run refresh while the grid, status and story labels are still null.
    connect(steel_, &QComboBox::currentIndexChanged, this, &CheckWindow::refresh);

    saturation_ = new QLineEdit(start.saturation, this);
    saturation_->setObjectName(QStringLiteral("saturation"));
    saturationLabel_ = new QLabel(this);
    saturationLabel_->setBuddy(saturation_);
    settings->addRow(saturationLabel_, saturation_);
    // Every edit recomputes; a value that cannot be used says so below.
    connect(saturation_, &QLineEdit::textEdited, this, &CheckWindow::refresh);

    // The rows are the check's own figures; an empty check gives the captions.
    auto* grid = new QGridLayout;
    int row = 0;
    // Each line's name keys values_, captions_ and units_, and captionRows and refresh look labels
    // up by that name, so checkLines must give the same names for every check or value() would
    // return null there.
    for (const CheckLine& line : checkLines(WindingCheck {}, shell_.decimalSeparator())) {
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(line.name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* caption = new QLabel(this);
        // Caption and unit labels take their value label's name plus a suffix, so all three labels
        // of a row can be found by name.
        caption->setObjectName(QLatin1String(line.name) + QStringLiteral("Caption"));
        auto* unit = new QLabel(this);
        unit->setObjectName(QLatin1String(line.name) + QStringLiteral("Unit"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(unit, row, 2);
        values_.insert(QLatin1String(line.name), value);
        captions_.insert(QLatin1String(line.name), caption);
        units_.insert(QLatin1String(line.name), unit);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("checkStatus"));
    status_->setWordWrap(true);
    // Why the screens' flux densities and gaps differ from the check's.
    story_ = new QLabel(this);
    story_->setObjectName(QStringLiteral("gapStory"));
    story_->setWordWrap(true);
    story_->setFrameShape(QFrame::StyledPanel);
    story_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    story_->setMargin(4);
    // The story scrolls in a few lines' room: grown with it, the window would
    // squeeze the rows above into one another.
    storyArea_ = new QScrollArea(this);
    storyArea_->setWidget(story_);
    storyArea_->setWidgetResizable(true);
    storyArea_->setFrameShape(QFrame::NoFrame);
    // The story area holds between six and twelve lines of the window's font before it scrolls.
    storyArea_->setMinimumHeight(fontMetrics().lineSpacing() * 6);
    storyArea_->setMaximumHeight(fontMetrics().lineSpacing() * 12);
    sources_ = new QLabel(this);
    auto* sources = sources_;
    sources->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(grid);
    layout->addWidget(status_);
    layout->addWidget(storyArea_);
    layout->addWidget(sources);
    layout->addStretch();

    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("check.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    // Wide enough for about seventy average characters, so a row's caption, figure and unit fit
    // side by side.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    // Only captions and texts are set here; the figures wait for the refresh that open and
    // applySettings run after making the window.
    captionRows();
    retranslateTexts();
}

void CheckWindow::changeEvent(QEvent* event)
{
    // LanguageChange reaches the window when the application's translator changes; texts are
    // redone before the base handler sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CheckWindow::retranslate()
{
    captionRows();
    retranslateTexts();
    // The check's words come with its figures: the same design and settings
    // give the same figures.
    refresh();
}

void CheckWindow::retranslateTexts()
{
    setWindowTitle(tr("Проверка трансформатора"));
    steelLabel_->setText(tr("&Сталь"));
    steel_->setAccessibleName(tr("Сталь"));
    const QString saturation = tr("&Насыщение стали (Гс)");
    saturationLabel_->setText(saturation);
    // The accessible name is the label's text without its & shortcut marker.
    saturation_->setAccessibleName(QString(saturation).remove(QLatin1Char('&')));
    sources_->setText(tr("Провод: эмалированный медный, класс 1 по IEC 60317-0-1. Сталь: "
                         "проницаемость по аппроксимации Рошке с параметрами листов из "
                         "Modelica Standard Library (BSD). Зазор — суммарный немагнитный путь; "
                         "прокладка между Ш и I — его половина. F1 — что значит каждая строка."));
}

void CheckWindow::captionRows()
{
    // Captions come from an empty check again, since they depend on the language and the
    // separator, not on a design.
    for (const CheckLine& line : checkLines(WindingCheck {}, shell_.decimalSeparator())) {
        const QString name = QLatin1String(line.name);
        const QString caption = QString::fromStdString(line.caption);
        captions_.value(name)->setText(caption);
        units_.value(name)->setText(QString::fromStdString(line.unit));
        QLabel* value = values_.value(name);
        // Kept on the label so refresh's refusal path can restore the bare caption as the
        // accessible name after clearing the figure.
        value->setProperty("caption", caption);
        value->setAccessibleName(caption);
    }
}

void CheckWindow::open(Shell& shell)
{
    auto* w = static_cast<CheckWindow*>(
        &shell.window(kName, [&shell] { return new CheckWindow(shell); }));
    // Recomputed before it is shown, so a window opened again reflects the current design and
    // settings.
    w->refresh();
    shell.present(*w);
}

void CheckWindow::refreshIfMade(Shell& shell)
{
    // A window never made has nothing to recompute.
    if (auto* w = static_cast<CheckWindow*>(shell.findWindow(kName)))
        w->refresh();
}

CheckWindow::Settings CheckWindow::defaults() const
{
    try {
        // The default saturation is written with the run's decimal separator, because
        // changedSettings compares it with the field's text.
        const SteelTexts d = defaultSteelTexts(shell_.decimalSeparator());
        return {QString::fromStdString(d.grade), QString::fromStdString(d.saturation)};
    } catch (const PartsDataError&) {
        // Said in the status line at every check.
        return {};
    }
}

std::optional<CheckWindow::Settings> CheckWindow::changedSettings(Shell& shell)
{
    const auto* w = static_cast<CheckWindow*>(shell.findWindow(kName));
    if (!w)
        return std::nullopt;
    const Settings now {w->steel_->currentText(), w->saturation_->text()};
    const Settings d = w->defaults();
    // Compared as text: a saturation typed differently but with the same value, such as with an
    // added trailing zero, counts as changed.
    if (now.steel == d.steel && now.saturation == d.saturation)
        return std::nullopt;
    return now;
}

void CheckWindow::applySettings(Shell& shell, const std::optional<Settings>& settings)
{
    auto* w = static_cast<CheckWindow*>(shell.findWindow(kName));
    // No window and nothing to apply means the defaults already hold, so no hidden window is made.
    if (!w && !settings)
        return;
    if (!w)
        w = static_cast<CheckWindow*>(
            &shell.window(kName, [&shell] { return new CheckWindow(shell); }));
    // An empty argument resets both settings to the defaults.
    const Settings s = settings.value_or(w->defaults());
    {
        // Blocked so choosing the steel does not run refresh while the saturation field still
        // holds its old text; the single refresh below sees both new values, and setText does not
        // emit textEdited.
        const QSignalBlocker quiet(w->steel_);
        w->steel_->setCurrentIndex(w->steel_->findText(s.steel));
    }
    w->saturation_->setText(s.saturation);
    w->refresh();
}

bool CheckWindow::knowsSteel(const QString& name)
{
    try {
        // Called only to see whether it throws, with an empty saturation; an empty name is refused
        // even when the call succeeds.
        steelSettings(name.toStdString(), {});
        return !name.isEmpty();
    } catch (const PartsDataError&) {
        return false;
    }
}

void CheckWindow::refresh()
{
    const char sep = shell_.decimalSeparator();
    // refuse blanks every figure, restores each value's bare caption as its accessible name, drops
    // their warning look, shows the message as a warning and hides the story.
    const auto refuse = [this](const QString& message) {
        for (QLabel* value : std::as_const(values_)) {
            value->clear();
            value->setAccessibleName(value->property("caption").toString());
            showWarning(value, false);
        }
        status_->setText(message);
        showWarning(status_, true);
        story_->clear();
        storyArea_->hide();
    };

    const WireTable* wires = nullptr;
    SteelSettings steel;
    try {
        // Both tables are read in one try, so a fault in either gives the same message; an empty
        // steel list reaches steelSettings as an empty name.
        wires = &wireTable();
        steel
            = steelSettings(steel_->currentText().toStdString(), saturation_->text().toStdString());
    } catch (const PartsDataError& error) {
        refuse(
            tr("Таблица проводов или сталей повреждена: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // The result holds either a WindingCheck or a CheckRefusal whose message says why the design
    // cannot be checked.
    const auto result = checkWindings(shell_.state(), wires->wires, steel, sep);
    if (const auto* refusal = std::get_if<CheckRefusal>(&result)) {
        refuse(tr("Проверка невозможна. %1").arg(QString::fromStdString(refusal->message)));
        return;
    }
    const WindingCheck& check = std::get<WindingCheck>(result);
    bool anyWarning = false;
    for (const CheckLine& line : checkLines(check, sep)) {
        QLabel* value = values_.value(QLatin1String(line.name));
        value->setText(QString::fromStdString(line.value));
        // Screen readers get the caption, a colon, then value and unit separated by a space.
        value->setAccessibleName(
            QString::fromStdString(line.caption + ": " + line.value + " " + line.unit));
        showWarning(value, line.warning);
        anyWarning = anyWarning || line.warning;
    }
    status_->setText(anyWarning ? tr("Красным — то, что выходит за допустимое: см. F1.")
                                : tr("Всё в допустимых пределах."));
    // With figures shown the status never has the warning look; only refusals give it.
    showWarning(status_, false);

    QStringList story;
    for (const std::string& sentence : gapStory(shell_.state(), check, steel, sep).sentences)
        story << QString::fromStdString(sentence);
    // Sentences are separated by an empty line.
    story_->setText(story.join(QStringLiteral("\n\n")));
    story_->setAccessibleName(tr("Индукция и зазор"));
    storyArea_->show();
}

void addCheckMenu(Screen& screen, Shell& shell)
{
    // Title and action text start empty; the lambda given to followLanguage fills them, and
    // CheckWindow::tr keeps these strings in the window's translation context.
    QMenu* menu = screen.addMenu(QString(), QStringLiteral("menuTransformer"));
    QAction* check = menu->addAction(QString());
    check->setObjectName(QStringLiteral("actionCheck"));
    followLanguage(menu, [menu, check] {
        menu->setTitle(CheckWindow::tr("&Трансформатор"));
        check->setText(CheckWindow::tr("&Проверка"));
    });
    // The screen is the connection's context, so the action goes with the screen; the shell is
    // captured by reference and must outlive it.
    QObject::connect(check, &QAction::triggered, &screen, [&shell] { CheckWindow::open(shell); });
}
