// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/ui/core_window.h"

#include "core/numbers.h"
#include "framework/language_follower.h"
#include "framework/placing.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "parts/parts_library.h"
#include "parts/user_cores.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// Object name the shell keeps the single core window under; open and every static method here find
// the window by it.
const QString kName = QStringLiteral("CoreForm");

using S = DesignState;

// Form7 gets the shell-type title; every other screen, Form5 included, gets the core-type one.
QString screenTitle(ScreenId id)
{
    return id == ScreenId::Form7 ? CoreWindow::tr("броневой") : CoreWindow::tr("стержневой");
}

// Shell cores belong to Form7 and every other kind to Form8; writeChosen and rewriteChosen choose
// their screen by it.
ScreenId screenOf(const StandardCore& core)
{
    return core.kind == CoreKind::Shell ? ScreenId::Form7 : ScreenId::Form8;
}

// The core table, or nothing after telling the user it is broken.
const CoreTable* cores(Shell& shell)
{
    // On a broken table the user is told here, and offer then returns an empty Say, which openFor
    // takes as already said.
    try {
        return &coreTable();
    } catch (const PartsDataError& error) {
        shell.showMessage(nullptr,
            CoreWindow::tr("Таблица сердечников повреждена: %1")
                .arg(QString::fromUtf8(error.what())));
        return nullptr;
    }
}

} // namespace

CoreWindow::CoreWindow(Shell& shell)
    : shell_(shell)
{
    setObjectName(kName);

    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("corePrompt"));
    prompt_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("coreList"));
    source_ = new QPlainTextEdit(this);
    source_->setObjectName(QStringLiteral("coreSource"));
    source_->setReadOnly(true);
    // The source box shows five lines and does not grow; the list takes the spare height.
    source_->setFixedHeight(source_->fontMetrics().lineSpacing() * 5);
    auto* write = new QPushButton(this);
    write_ = write;
    write->setObjectName(QStringLiteral("writeCore"));
    // Buttons never become default, so Enter in the list reaches itemActivated and writes the row
    // instead of pressing a button.
    write->setAutoDefault(false);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("coreStatus"));
    status_->setWordWrap(true);
    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("coreProblems"));
    problems_->setWordWrap(true);
    problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until list finds user core files that could not be read.
    problems_->hide();
    // Makes a button, stores it through the reference, names it and connects its click to the
    // given member function.
    const auto button = [this](QPushButton*& b, const char* name, void (CoreWindow::*act)()) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, act);
    };
    button(save_, "saveCore", &CoreWindow::saveFromScreen);
    button(rename_, "renameCore", &CoreWindow::renameChosen);
    button(rewrite_, "rewriteCore", &CoreWindow::rewriteChosen);
    button(delete_, "deleteCore", &CoreWindow::deleteChosen);
    auto* own = new QHBoxLayout;
    for (QPushButton* b : {save_, rename_, rewrite_, delete_})
        own->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(list_, 1);
    layout->addWidget(problems_);
    layout->addWidget(source_);
    layout->addWidget(write);
    layout->addLayout(own);
    layout->addWidget(status_);

    connect(write, &QPushButton::clicked, this, [this] { writeChosen(); });
    // Enter or a double click on a row writes it.
    connect(list_, &QListWidget::itemActivated, this, [this] { writeChosen(); });
    // A new row changes the source shown and whether rename, rewrite and delete apply.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        showSource();
        updateUserButtons();
    });

    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("cores.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    // At construction the list is empty and no prompt or status closure is set, so only the fixed
    // texts are filled.
    retranslate();
    resize(sizeHint().width(), 440);
}

void CoreWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CoreWindow::retranslate()
{
    setWindowTitle(tr("Сердечник из таблицы"));
    list_->setAccessibleName(tr("Сердечники"));
    source_->setAccessibleName(tr("Источник размеров"));
    write_->setText(tr("&Записать в экран сердечника"));
    save_->setText(tr("&Сохранить сердечник…"));
    save_->setToolTip(tr("Сохранить размеры, введённые на экране сердечника, в ваши сердечники"));
    rename_->setText(tr("П&ереименовать…"));
    rewrite_->setText(tr("Размеры из &экрана"));
    rewrite_->setToolTip(
        tr("Записать в выбранный ваш сердечник размеры, введённые на экране его вида"));
    delete_->setText(tr("&Удалить…"));
    // promptText_ is a closure with its figures captured, so calling it again gives the same
    // prompt in the new language.
    if (promptText_)
        prompt_->setText(promptText_());
    showSource();
    const UserCores& user = UserCores::instance();
    problems_->setText(user.problems().isEmpty()
            ? QString()
            : tr("Не прочитаны файлы ваших сердечников в %1:\n%2")
                  .arg(QDir::toNativeSeparators(user.folder()), user.problems().join(u'\n')));
    // Rows are renamed in place from shown_; bounding by both counts keeps each row paired with
    // its core.
    for (int row = 0; row < list_->count() && size_t(row) < shown_.size(); ++row)
        list_->item(row)->setText(rowText(*shown_[size_t(row)]));
    // Row texts change width with the language and separator, so the list is fitted again.
    if (list_->count() > 0)
        fitRows();
    if (statusText_)
        status_->setText(statusText_());
}

// The closure is kept so retranslate can give the same status in a new language; a null closure
// clears the status.
void CoreWindow::setStatus(Say say)
{
    statusText_ = std::move(say);
    status_->setText(statusText_ ? statusText_() : QString());
}

QString CoreWindow::rowText(const StandardCore& core) const
{
    const char sep = shell_.decimalSeparator();
    // Sizes are formatted with two digits and the effective volume with one, both with the run's
    // separator.
    const auto mm = [sep](double v) { return QString::fromStdString(fixedText(v, 2, sep)); };
    const CoreDimensions& d = core.size;
    QString name = QString::fromStdString(shownName(core));
    // Cores from the user's files are marked as the user's own in their row.
    if (UserCores::instance().entryOf(&core))
        name += tr(" (мой)");
    return tr("%1 — y1 %2, y2 %3, y3 %4, h %5, b %6 мм; Vc %7 cm3")
        .arg(name, mm(d.y1), mm(d.y2), mm(d.y3), mm(d.h), mm(d.b),
            QString::fromStdString(fixedText(effectiveVolume(core), 1, sep)));
}

CoreWindow* CoreWindow::open(Shell& shell)
{
    // Returns the window without presenting it; openFor fills it first.
    return static_cast<CoreWindow*>(
        &shell.window(kName, [&shell] { return new CoreWindow(shell); }));
}

std::variant<CoreWindow::Offer, CoreWindow::Say> CoreWindow::offer(Shell& shell, ScreenId screen)
{
    const CoreTable* table = cores(shell);
    if (!table)
        return Say();
    const char separator = shell.decimalSeparator();
    // The standard cores, then the user's, read here at the window's opening.
    std::vector<const StandardCore*> all;
    for (const StandardCore& c : table->cores)
        all.push_back(&c);
    for (const UserCore* u : UserCores::instance().cores())
        all.push_back(&u->core);
    // Form5 is offered cores by required volume; every other screen is offered by kind, Form7
    // shell cores and the rest core-type ones.
    if (screen != ScreenId::Form5) {
        const CoreKind kind = screen == ScreenId::Form7 ? CoreKind::Shell : CoreKind::CoreType;
        std::vector<const StandardCore*> fit;
        for (const StandardCore* c : all)
            if (c->kind == kind)
                fit.push_back(c);
        // No core of this kind: the prompt tells the user to type a core's sizes and save them.
        if (fit.empty())
            return Say([screen] {
                return tr("В таблице нет стандартных сердечников вида «%1». Введите "
                          "размеры имеющегося сердечника сами; «Сердечник» → «Сохранить в "
                          "мои…» сохранит их в ваши сердечники.")
                    .arg(screenTitle(screen));
            });
        return Offer {fit, [screen] {
                          return tr("Стандартные сердечники для экрана «%1». Выберите строку и "
                                    "нажмите «Записать» (или Enter): размеры y1, y2, y3, h и b "
                                    "встанут в его поля, толщина каркаса останется вашей.")
                              .arg(screenTitle(screen));
                      }};
    }
    const float vc = shell.state().Vc;
    // A negated comparison, so a NaN Vc is refused along with zero and negative ones.
    if (!(vc > 0.0f))
        return Say([] {
            return tr("Требуемый объём сердечника Vc ещё не рассчитан: сначала нажмите "
                      "«Рассчитать».");
        });
    const std::vector<const StandardCore*> fit = coresForVolume(all, vc);
    if (fit.empty()) {
        // When no core is big enough, the message names the core with the largest effective
        // volume, and that volume.
        const StandardCore* biggest = *std::max_element(
            all.begin(), all.end(), [](const StandardCore* a, const StandardCore* b) {
                return effectiveVolume(*a) < effectiveVolume(*b);
            });
        // Figures are formatted now and captured, so a later language change rewords the message
        // with the same numbers.
        const QString needed = QString::fromStdString(fixedText(vc, 1, separator));
        const QString name = QString::fromStdString(shownName(*biggest));
        const QString volume
            = QString::fromStdString(fixedText(effectiveVolume(*biggest), 1, separator));
        return Say([needed, name, volume] {
            return tr("В таблице нет сердечника объёмом от Vc = %1 cm3: самый большой, "
                      "%2, — %3 cm3. Уменьшите Vc (больше Bm или меньше L) или введите "
                      "размеры своего сердечника.")
                .arg(needed, name, volume);
        });
    }
    const QString needed = QString::fromStdString(fixedText(vc, 1, separator));
    return Offer {fit, [needed] {
                      return tr("Сердечники объёмом не меньше Vc = %1 cm3, от меньшего к большему. "
                                "Выбранный запишется в экран сердечника своего вида.")
                          .arg(needed);
                  }};
}

void CoreWindow::openFor(Shell& shell, ScreenId screen)
{
    const auto offered = offer(shell, screen);
    // An empty Say is a broken table already reported; any other is shown as information over the
    // screen's window.
    if (const auto* refusal = std::get_if<Say>(&offered)) {
        // A broken table has been told already.
        if (*refusal)
            shell.showMessage(shell.find(screen), (*refusal)(), Shell::MessageKind::Information);
        return;
    }
    CoreWindow* w = open(shell);
    // Remembered so refreshIfMade and relist offer again for the same screen.
    w->for_ = screen;
    // Filled first: the place is found for the width the rows need.
    w->list(std::get<Offer>(offered));
    shell.present(*w);
}

void CoreWindow::openSuggestion(Shell& shell)
{
    openFor(shell, ScreenId::Form5);
}

void CoreWindow::refreshIfMade(Shell& shell)
{
    auto* w = static_cast<CoreWindow*>(shell.findWindow(kName));
    if (!w)
        return;
    // The cores of a kind are every design's; those for Vc are this one's.
    const auto offered = offer(shell, w->for_);
    if (const auto* refusal = std::get_if<Say>(&offered))
        w->list(Offer {{}, *refusal});
    else
        w->list(std::get<Offer>(offered));
}

void CoreWindow::list(const Offer& offer)
{
    promptText_ = offer.prompt;
    prompt_->setText(promptText_ ? promptText_() : QString());
    shown_ = offer.cores;
    list_->clear();
    for (const StandardCore* c : offer.cores)
        list_->addItem(rowText(*c));
    fitRows();
    // The first row is chosen so showSource and writeChosen have a row to use; an empty list has
    // none.
    list_->setCurrentRow(0);
    list_->setFocus();
    // A new list drops any status left from the previous one.
    setStatus(nullptr);
    const UserCores& user = UserCores::instance();
    problems_->setVisible(!user.problems().isEmpty());
    showWarning(problems_, !user.problems().isEmpty());
    // retranslate also redoes the row texts and refits the width for the current language.
    retranslate();
    // Only a core screen's typed core can be saved.
    save_->setEnabled(for_ != ScreenId::Form5);
    updateUserButtons();
}

// Lists again for the same screen and chooses the user core with the given id when it is shown;
// otherwise the first row stays chosen.
void CoreWindow::relist(const std::string& chosenId)
{
    const auto offered = offer(shell_, for_);
    if (const auto* refusal = std::get_if<Say>(&offered))
        list(Offer {{}, *refusal});
    else
        list(std::get<Offer>(offered));
    if (const UserCore* u = UserCores::instance().find(chosenId)) {
        // shown_ holds pointers to the cores, so the user core is matched by address once found by
        // id.
        const auto at = std::find(shown_.begin(), shown_.end(), &u->core);
        if (at != shown_.end())
            list_->setCurrentRow(int(at - shown_.begin()));
    }
}

void CoreWindow::fitRows()
{
    // Every row readable whole: the list as wide as its longest row.
    int widest = 0;
    for (int i = 0; i < list_->count(); ++i)
        widest = std::max(widest, list_->fontMetrics().horizontalAdvance(list_->item(i)->text()));
    // Longest row plus both frames, item spacing on each side, a vertical scroll bar and one
    // average character of slack.
    list_->setMinimumWidth(widest + 2 * list_->frameWidth() + 2 * list_->spacing()
        + list_->verticalScrollBar()->sizeHint().width() + list_->fontMetrics().averageCharWidth());
    // The window only grows here: it keeps its width unless the new minimum is wider.
    resize(std::max(width(), minimumSizeHint().width()), height());
    // Widened on view, it stays on the screen.
    if (isVisible())
        placeWindow(*this, this, Opening::OwnPlace);
}

void CoreWindow::showSource()
{
    const int row = list_->currentRow();
    if (row < 0 || size_t(row) >= shown_.size()) {
        source_->setPlainText(QString());
        return;
    }
    const UserCores& user = UserCores::instance();
    // A user core shows its file as folder, id and .json; a standard one shows its recorded
    // source.
    if (const UserCore* u = user.entryOf(shown_[size_t(row)]))
        source_->setPlainText(
            tr("Ваш сердечник, файл %1/%2.json")
                .arg(QDir::toNativeSeparators(user.folder()), QString::fromStdString(u->id)));
    else
        source_->setPlainText(QString::fromStdString(shown_[size_t(row)]->source));
}

const UserCore* CoreWindow::chosenUserCore() const
{
    const int row = list_->currentRow();
    // Null when no row is chosen or the row holds a standard core.
    if (row < 0 || size_t(row) >= shown_.size())
        return nullptr;
    return UserCores::instance().entryOf(shown_[size_t(row)]);
}

void CoreWindow::updateUserButtons()
{
    // Rename, rewrite and delete apply only to the user's own cores.
    const bool own = chosenUserCore() != nullptr;
    rename_->setEnabled(own);
    rewrite_->setEnabled(own);
    delete_->setEnabled(own);
}

std::optional<CoreDimensions> CoreWindow::typedDimensions(
    Shell& shell, ScreenId screen, QWidget* parent)
{
    Screen& form = shell.screen(screen);
    const std::pair<Member, const char*> fields[]
        = {{&S::Y1, "y1"}, {&S::Y2, "y2"}, {&S::Y3, "y3"}, {&S::H, "h"}, {&S::B, "b"}};
    double value[5] {};
    for (size_t i = 0; i < 5; ++i) {
        const std::string typed = form.text(fields[i].first);
        // Text that does not read as a number counts as zero, so it gets the same message as a
        // zero or negative size.
        value[i] = readsAsNumber(typed) ? parseTyped(typed) : 0.0;
        // The first bad field stops the read: with y1 to h valid and b blank, the message names b
        // and nothing is returned.
        if (!std::isfinite(value[i]) || value[i] <= 0.0) {
            const QString name = QLatin1String(fields[i].second);
            shell.showMessage(parent,
                tr("Размер %1 на экране «%2» должен быть положительным числом: "
                   "сердечник не сохранён.")
                    .arg(name, screenTitle(screen)),
                Shell::MessageKind::Warning);
            return std::nullopt;
        }
    }
    return CoreDimensions {value[0], value[1], value[2], value[3], value[4]};
}

const UserCore* CoreWindow::askAndSave(Shell& shell, ScreenId screen, QWidget* parent)
{
    const std::optional<CoreDimensions> size = typedDimensions(shell, screen, parent);
    if (!size)
        return nullptr;
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveCoreDialog"));
    dialog.setWindowTitle(tr("Сохранить сердечник"));
    dialog.setLabelText(tr("Имя сердечника (экран «%1»):").arg(screenTitle(screen)));
    dialog.setOkButtonText(tr("Сохранить"));
    dialog.setCancelButtonText(tr("Отмена"));
    // Cancelling saves nothing.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The kind follows the screen: Form7 saves a shell core, any other screen a core-type one.
    const CoreKind kind = screen == ScreenId::Form7 ? CoreKind::Shell : CoreKind::CoreType;
    try {
        return &UserCores::instance().add(dialog.textValue().toStdString(), kind, *size);
    } catch (const UserCoreError& e) {
        // Any UserCoreError from add is shown as a warning, and nothing is returned.
        shell.showMessage(parent, QString::fromUtf8(e.what()), Shell::MessageKind::Warning);
        return nullptr;
    }
}

void CoreWindow::saveTyped(Shell& shell, ScreenId screen)
{
    // Messages and the name dialog open over the screen's own window.
    const UserCore* saved = askAndSave(shell, screen, shell.find(screen));
    if (!saved)
        return;
    // The id is kept so relist and setSavedStatus can find the saved core again once the offer is
    // rebuilt.
    const std::string id = saved->id;
    // Opens the window listed for this screen; the saved core is then chosen and the save
    // reported.
    openFor(shell, screen);
    if (auto* w = static_cast<CoreWindow*>(shell.findWindow(kName))) {
        w->relist(id);
        w->setSavedStatus(id);
    }
}

void CoreWindow::saveFromScreen()
{
    // The suggestion screen has no typed core to save; the button is disabled there too.
    if (for_ == ScreenId::Form5)
        return;
    const UserCore* saved = askAndSave(shell_, for_, this);
    if (!saved)
        return;
    const std::string id = saved->id;
    relist(id);
    setSavedStatus(id);
}

void CoreWindow::setSavedStatus(const std::string& id)
{
    const UserCore* u = UserCores::instance().find(id);
    if (!u)
        return;
    const QString name = QString::fromStdString(u->core.name);
    setStatus([name] { return tr("Сердечник «%1» сохранён в ваши.").arg(name); });
}

void CoreWindow::renameChosen()
{
    const UserCore* u = chosenUserCore();
    if (!u)
        return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("RenameCoreDialog"));
    dialog.setWindowTitle(tr("Переименовать сердечник"));
    dialog.setLabelText(tr("Новое имя сердечника:"));
    dialog.setTextValue(QString::fromStdString(u->core.name));
    dialog.setOkButtonText(tr("Переименовать"));
    dialog.setCancelButtonText(tr("Отмена"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept before renaming so the core is found again by id once UserCores has changed.
    const std::string id = u->id;
    try {
        UserCores::instance().rename(id, dialog.textValue().toStdString());
    } catch (const UserCoreError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()), Shell::MessageKind::Warning);
        return;
    }
    relist(id);
}

void CoreWindow::rewriteChosen()
{
    const UserCore* u = chosenUserCore();
    if (!u)
        return;
    const std::string id = u->id;
    // Sizes come from the screen of the core's own kind, whatever screen the window is listed for.
    const ScreenId from = screenOf(u->core);
    const std::optional<CoreDimensions> size = typedDimensions(shell_, from, this);
    if (!size)
        return;
    try {
        UserCores::instance().resize(id, *size);
    } catch (const UserCoreError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()), Shell::MessageKind::Warning);
        return;
    }
    relist(id);
    // Looked up again after resize instead of through the earlier pointer.
    const QString name = QString::fromStdString(UserCores::instance().find(id)->core.name);
    setStatus([name, from] {
        return tr("В сердечник «%1» записаны размеры с экрана «%2».").arg(name, screenTitle(from));
    });
}

void CoreWindow::deleteChosen()
{
    const UserCore* u = chosenUserCore();
    if (!u)
        return;
    // Nothing is removed unless the user confirms.
    if (!shell_.askToDelete(this,
            tr("Удалить сердечник «%1» из ваших? Файл %2.json будет удалён.")
                .arg(QString::fromStdString(u->core.name), QString::fromStdString(u->id)),
            QStringLiteral("DeleteCoreQuestion")))
        return;
    try {
        UserCores::instance().remove(u->id);
    } catch (const UserCoreError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()));
        return;
    }
    // The screens keep what was written from it.
    relist();
}

bool CoreWindow::writeChosen()
{
    const int row = list_->currentRow();
    // With no row chosen the status asks for one and nothing is written.
    if (row < 0 || size_t(row) >= shown_.size()) {
        setStatus([] { return tr("Сначала выберите сердечник в списке."); });
        return false;
    }
    const StandardCore& core = *shown_[size_t(row)];
    // The target follows the core's kind, so a core suggested on Form5 is written into the shell
    // or core-type screen.
    const ScreenId target = screenOf(core);
    Screen& screen = shell_.screen(target);
    const char sep = shell_.decimalSeparator();
    const CoreDimensions& d = core.size;
    const std::pair<Member, double> fields[]
        = {{&S::Y1, d.y1}, {&S::Y2, d.y2}, {&S::Y3, d.y3}, {&S::H, d.h}, {&S::B, d.b}};
    for (const auto& [member, value] : fields)
        screen.setText(member, formatNumber(float(value), sep));
    // The target screen is brought up so its calculation can be run there, as the status says.
    shell_.show(target);
    const QString name = QString::fromStdString(shownName(core));
    setStatus([name, target] {
        return tr("%1 записан в экран «%2»: нажмите там «Рассчитать».")
            .arg(name, screenTitle(target));
    });
    return true;
}

void addCoreMenu(Screen& screen, Shell& shell)
{
    QMenu* menu = screen.addMenu(QString(), QStringLiteral("menuCore"));
    QAction* choose = menu->addAction(QString());
    choose->setObjectName(QStringLiteral("actionCore"));
    QAction* save = menu->addAction(QString());
    save->setObjectName(QStringLiteral("actionSaveCore"));
    // Title and texts start empty and are filled by the lambda given to followLanguage.
    followLanguage(menu, [menu, choose, save] {
        menu->setTitle(CoreWindow::tr("Се&рдечник"));
        choose->setText(CoreWindow::tr("&Выбрать из таблицы…"));
        save->setText(CoreWindow::tr("&Сохранить в мои…"));
    });
    // The screen's id is captured by value, so each screen's menu chooses and saves for that
    // screen.
    const ScreenId id = screen.id();
    QObject::connect(
        choose, &QAction::triggered, &screen, [&shell, id] { CoreWindow::openFor(shell, id); });
    QObject::connect(
        save, &QAction::triggered, &screen, [&shell, id] { CoreWindow::saveTyped(shell, id); });
}

void addCoreSuggestMenu(Screen& screen, Shell& shell)
{
    // Same menu object name as addCoreMenu, holding only the suggestion action.
    QMenu* menu = screen.addMenu(QString(), QStringLiteral("menuCore"));
    QAction* suggest = menu->addAction(QString());
    suggest->setObjectName(QStringLiteral("actionCoreSuggest"));
    followLanguage(menu, [menu, suggest] {
        menu->setTitle(CoreWindow::tr("Се&рдечник"));
        suggest->setText(CoreWindow::tr("&Подобрать…"));
    });
    QObject::connect(
        suggest, &QAction::triggered, &screen, [&shell] { CoreWindow::openSuggestion(shell); });
}
