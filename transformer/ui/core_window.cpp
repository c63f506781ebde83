// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/ui/core_window.h"

#include "core/numbers.h"
#include "framework/placing.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "parts/parts_library.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace {

const QString kName = QStringLiteral("CoreForm");

using S = DesignState;

QString screenTitle(ScreenId id)
{
    return id == ScreenId::Form7 ? QStringLiteral("броневой") : QStringLiteral("стержневой");
}

ScreenId screenOf(const StandardCore& core)
{
    return core.kind == CoreKind::Shell ? ScreenId::Form7 : ScreenId::Form8;
}

// The core table, or nothing after telling the user it is broken.
const CoreTable* cores(Shell& shell)
{
    try {
        return &coreTable();
    } catch (const PartsDataError& error) {
        shell.showMessage(nullptr,
            QStringLiteral("Таблица сердечников повреждена: %1")
                .arg(QString::fromUtf8(error.what())));
        return nullptr;
    }
}

} // namespace

CoreWindow::CoreWindow(Shell& shell)
    : shell_(shell)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Сердечник из таблицы"));

    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("corePrompt"));
    prompt_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("coreList"));
    list_->setAccessibleName(QStringLiteral("Сердечники"));
    source_ = new QPlainTextEdit(this);
    source_->setObjectName(QStringLiteral("coreSource"));
    source_->setReadOnly(true);
    source_->setFixedHeight(source_->fontMetrics().lineSpacing() * 5);
    source_->setAccessibleName(QStringLiteral("Источник размеров"));
    auto* write = new QPushButton(QStringLiteral("&Записать в экран сердечника"), this);
    write->setObjectName(QStringLiteral("writeCore"));
    write->setAutoDefault(false);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("coreStatus"));
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(list_, 1);
    layout->addWidget(source_);
    layout->addWidget(write);
    layout->addWidget(status_);

    connect(write, &QPushButton::clicked, this, [this] { writeChosen(); });
    // Enter or a double click on a row writes it.
    connect(list_, &QListWidget::itemActivated, this, [this] { writeChosen(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { showSource(); });

    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("cores.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    resize(sizeHint().width(), 440);
}

CoreWindow* CoreWindow::open(Shell& shell)
{
    return static_cast<CoreWindow*>(
        &shell.window(kName, [&shell] { return new CoreWindow(shell); }));
}

std::variant<CoreWindow::Offer, QString> CoreWindow::offer(Shell& shell, ScreenId screen)
{
    const CoreTable* table = cores(shell);
    if (!table)
        return QString();
    const char separator = shell.decimalSeparator();
    if (screen != ScreenId::Form5) {
        const CoreKind kind = screen == ScreenId::Form7 ? CoreKind::Shell : CoreKind::CoreType;
        std::vector<const StandardCore*> fit;
        for (const StandardCore& c : table->cores)
            if (c.kind == kind)
                fit.push_back(&c);
        if (fit.empty())
            return QStringLiteral("В таблице нет стандартных сердечников вида «%1». Введите "
                                  "размеры имеющегося сердечника сами.")
                .arg(screenTitle(screen));
        return Offer {fit,
            QStringLiteral("Стандартные сердечники для экрана «%1». Выберите строку и нажмите "
                           "«Записать» (или Enter): размеры y1, y2, y3, h и b встанут в его поля, "
                           "толщина каркаса останется вашей.")
                .arg(screenTitle(screen))};
    }
    const float vc = shell.state().Vc;
    if (!(vc > 0.0f))
        return QStringLiteral("Требуемый объём сердечника Vc ещё не рассчитан: сначала нажмите "
                              "«Рассчитать».");
    const std::vector<const StandardCore*> fit = coresForVolume(table->cores, vc);
    if (fit.empty()) {
        const auto biggest = std::max_element(table->cores.begin(), table->cores.end(),
            [](const StandardCore& a, const StandardCore& b) {
                return effectiveVolume(a) < effectiveVolume(b);
            });
        return QStringLiteral("В таблице нет сердечника объёмом от Vc = %1 cm3: самый большой, "
                              "%2, — %3 cm3. Уменьшите Vc (больше Bm или меньше L) или введите "
                              "размеры своего сердечника.")
            .arg(QString::fromStdString(fixedText(vc, 1, separator)),
                QString::fromStdString(biggest->name),
                QString::fromStdString(fixedText(effectiveVolume(*biggest), 1, separator)));
    }
    return Offer {fit,
        QStringLiteral("Сердечники объёмом не меньше Vc = %1 cm3, от меньшего к большему. "
                       "Выбранный запишется в экран сердечника своего вида.")
            .arg(QString::fromStdString(fixedText(vc, 1, separator)))};
}

void CoreWindow::openFor(Shell& shell, ScreenId screen)
{
    const auto offered = offer(shell, screen);
    if (const auto* refusal = std::get_if<QString>(&offered)) {
        // A broken table has been told already.
        if (!refusal->isEmpty())
            shell.showMessage(shell.find(screen), *refusal, Shell::MessageKind::Information);
        return;
    }
    CoreWindow* w = open(shell);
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
    if (const auto* refusal = std::get_if<QString>(&offered))
        w->list(Offer {{}, *refusal});
    else
        w->list(std::get<Offer>(offered));
}

void CoreWindow::list(const Offer& offer)
{
    const char sep = shell_.decimalSeparator();
    const auto mm = [sep](double v) { return QString::fromStdString(fixedText(v, 2, sep)); };
    prompt_->setText(offer.prompt);
    shown_ = offer.cores;
    list_->clear();
    for (const StandardCore* c : offer.cores) {
        const CoreDimensions& d = c->size;
        list_->addItem(
            QStringLiteral("%1 — y1 %2, y2 %3, y3 %4, h %5, b %6 мм; Vc %7 cm3")
                .arg(QString::fromStdString(c->name), mm(d.y1), mm(d.y2), mm(d.y3), mm(d.h),
                    mm(d.b), QString::fromStdString(fixedText(effectiveVolume(*c), 1, sep))));
    }
    // Every row readable whole: the list as wide as its longest row.
    int widest = 0;
    for (int i = 0; i < list_->count(); ++i)
        widest = std::max(widest, list_->fontMetrics().horizontalAdvance(list_->item(i)->text()));
    list_->setMinimumWidth(widest + 2 * list_->frameWidth() + 2 * list_->spacing()
        + list_->verticalScrollBar()->sizeHint().width() + list_->fontMetrics().averageCharWidth());
    resize(std::max(width(), minimumSizeHint().width()), height());
    // Widened on view, it stays on the screen.
    if (isVisible())
        placeWindow(*this, this, Opening::OwnPlace);
    list_->setCurrentRow(0);
    list_->setFocus();
    status_->clear();
}

void CoreWindow::showSource()
{
    const int row = list_->currentRow();
    source_->setPlainText(row >= 0 && size_t(row) < shown_.size()
            ? QString::fromStdString(shown_[size_t(row)]->source)
            : QString());
}

bool CoreWindow::writeChosen()
{
    const int row = list_->currentRow();
    if (row < 0 || size_t(row) >= shown_.size()) {
        status_->setText(QStringLiteral("Сначала выберите сердечник в списке."));
        return false;
    }
    const StandardCore& core = *shown_[size_t(row)];
    const ScreenId target = screenOf(core);
    Screen& screen = shell_.screen(target);
    const char sep = shell_.decimalSeparator();
    const CoreDimensions& d = core.size;
    const std::pair<Member, double> fields[]
        = {{&S::Y1, d.y1}, {&S::Y2, d.y2}, {&S::Y3, d.y3}, {&S::H, d.h}, {&S::B, d.b}};
    for (const auto& [member, value] : fields)
        screen.setText(member, formatNumber(float(value), sep));
    shell_.show(target);
    status_->setText(QStringLiteral("%1 записан в экран «%2»: нажмите там «Рассчитать».")
                         .arg(QString::fromStdString(core.name), screenTitle(target)));
    return true;
}

void addCoreMenu(Screen& screen, Shell& shell)
{
    QMenu* menu = screen.addMenu(QStringLiteral("Се&рдечник"), QStringLiteral("menuCore"));
    QAction* choose = menu->addAction(QStringLiteral("&Выбрать из таблицы…"));
    choose->setObjectName(QStringLiteral("actionCore"));
    const ScreenId id = screen.id();
    QObject::connect(
        choose, &QAction::triggered, &screen, [&shell, id] { CoreWindow::openFor(shell, id); });
}

void addCoreSuggestMenu(Screen& screen, Shell& shell)
{
    QMenu* menu = screen.addMenu(QStringLiteral("Се&рдечник"), QStringLiteral("menuCore"));
    QAction* suggest = menu->addAction(QStringLiteral("&Подобрать…"));
    suggest->setObjectName(QStringLiteral("actionCoreSuggest"));
    QObject::connect(
        suggest, &QAction::triggered, &screen, [&shell] { CoreWindow::openSuggestion(shell); });
}
