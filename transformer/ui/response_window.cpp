// SPDX-License-Identifier: GPL-3.0-or-later
#include "transformer/ui/response_window.h"

#include "core/numbers.h"
#include "framework/language_follower.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "parts/parts_library.h"
#include "transformer/ui/check_window.h"
#include "transformer/ui/response_plot.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// The object name the shell keeps this window under; open, refreshIfMade, savedBuild and
// applyBuild all find it by this name.
const QString kName = QStringLiteral("ResponseForm");

// Insulation beyond these is a typing slip; the design file keeps less.
constexpr double kMostThicknessMm = 100;
constexpr double kMostPermittivity = 100;
// The bound for every target field in typedTargets, the damping factor included.
constexpr double kMostTargetHz = 1e6;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The inputs go in a grid on the left and the figures in a grid on the right, with the notes,
// status, suggestion and plot below. The fields are filled from a default SavedBuild before
// retranslate, because retranslate ends in refresh, which reads them.
ResponseWindow::ResponseWindow(Shell& shell)
    : shell_(shell)
{
    setObjectName(kName);
    auto* inputs = new QGridLayout;
    int row = 0;
    // Each field's caption is its buddy and is kept by name in captions_, so retranslate can set
    // the caption and give the field the same text, without the '&', as its accessible name; the
    // fault messages quote that name.
    const auto addInput = [&](QWidget* field, const char* name) {
        field->setObjectName(QLatin1String(name));
        auto* caption = new QLabel(this);
        caption->setBuddy(field);
        captions_.insert(QLatin1String(name), caption);
        inputs->addWidget(caption, row, 0);
        inputs->addWidget(field, row, 1);
        ++row;
    };
    // textEdited fires only on the user's typing, not on setText, so showBuild's filling never
    // reaches edited or refresh. Fields built with true store the build through edited; those with
    // false only refresh. Every call here passes true.
    const auto edit = [&](const char* name, bool build) {
        auto* e = new QLineEdit(this);
        addInput(e, name);
        if (build)
            connect(e, &QLineEdit::textEdited, this, &ResponseWindow::edited);
        else
            connect(e, &QLineEdit::textEdited, this, &ResponseWindow::refresh);
        return e;
    };
    order_ = edit("order", true);
    layers_ = edit("layers", true);
    // The computed layer counts get a row in the field column with no caption.
    layersShown_ = new QLabel(this);
    layersShown_->setObjectName(QStringLiteral("layersComputed"));
    inputs->addWidget(layersShown_, row++, 1);
    parallel_ = new QCheckBox(this);
    parallel_->setObjectName(QStringLiteral("secondaryParallel"));
    inputs->addWidget(parallel_, row++, 1);
    // clicked, unlike toggled, is not emitted by setChecked, so showBuild does not trigger edited.
    connect(parallel_, &QCheckBox::clicked, this, &ResponseWindow::edited);
    layerThickness_ = edit("layerThickness", true);
    layerPermittivity_ = edit("layerPermittivity", true);
    interfaceThickness_ = edit("interfaceThickness", true);
    interfacePermittivity_ = edit("interfacePermittivity", true);
    // The bobbin is shown, not typed; refresh fills it from the design basis.
    bobbin_ = new QLabel(this);
    addInput(bobbin_, "bobbin");
    lowTarget_ = edit("lowTarget", true);
    highTarget_ = edit("highTarget", true);
    dampingTarget_ = edit("dampingTarget", true);
    defaults_ = new QLabel(this);
    defaults_->setWordWrap(true);
    inputs->setRowStretch(row, 1);

    auto* figures = new QGridLayout;
    row = 0;
    // responseLines is called with empty figures only to get each line's name; that name keys the
    // caption, value and unit labels in three maps, which retranslate and showFigures look up.
    for (const CheckLine& line : responseLines({}, {}, shell_.decimalSeparator())) {
        const QString name = QLatin1String(line.name);
        auto* caption = new QLabel(this);
        caption->setObjectName(name + QStringLiteral("Caption"));
        auto* value = new QLabel(this);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* unit = new QLabel(this);
        unit->setObjectName(name + QStringLiteral("Unit"));
        figures->addWidget(caption, row, 0);
        figures->addWidget(value, row, 1);
        figures->addWidget(unit, row, 2);
        figureCaptions_.insert(name, caption);
        values_.insert(name, value);
        units_.insert(name, unit);
        ++row;
    }
    resistanceNote_ = new QLabel(this);
    resistanceNote_->setWordWrap(true);
    figures->setRowStretch(row, 1);
    figures->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(inputs, 1);
    top->addSpacing(12);
    top->addLayout(figures, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("responseStatus"));
    status_->setWordWrap(true);
    suggestion_ = new QLabel(this);
    suggestion_->setObjectName(QStringLiteral("suggestion"));
    suggestion_->setWordWrap(true);
    plot_ = new ResponsePlot(this);
    plot_->setObjectName(QStringLiteral("responsePlot"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The notes run the window's width: a wrapped label inside a grid beside
    // another is given a line's height and cut off.
    layout->addWidget(defaults_);
    layout->addWidget(resistanceNote_);
    layout->addWidget(status_);
    layout->addWidget(suggestion_);
    layout->addWidget(plot_, 1);

    // F1 opens the help page for this window and Escape closes it, both as actions of the window
    // itself.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("response.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    showBuild(SavedBuild {});
    retranslate();
}

void ResponseWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ResponseWindow::showEvent(QShowEvent* event)
{
    // The core and the windings may have changed while it was hidden.
    refresh();
    QWidget::showEvent(event);
}

void ResponseWindow::retranslate()
{
    setWindowTitle(tr("Частотная характеристика трансформатора"));
    // The '&' marks a shortcut letter for the buddy field; it is removed for the accessible name.
    const std::pair<const char*, QString> captions[] = {
        {"order", tr("&Порядок секций (от каркаса)")},
        {"layers", tr("&Слоёв в секциях (0 — сколько нужно)")},
        {"layerThickness", tr("Изоляция между слоями, мм")},
        {"layerPermittivity", tr("εr изоляции между слоями")},
        {"interfaceThickness", tr("Изоляция между обмотками, мм")},
        {"interfacePermittivity", tr("εr изоляции между обмотками")},
        {"bobbin", tr("Каркас (с экрана сердечника), мм")},
        {"lowTarget", tr("Цель: &нижняя частота не выше, Гц")},
        {"highTarget", tr("Цель: &верхняя частота не ниже, Гц")},
        {"dampingTarget", tr("Цель: &демпфирование не меньше")},
    };
    for (const auto& [name, text] : captions) {
        QLabel* caption = captions_.value(QLatin1String(name));
        caption->setText(text);
        if (QWidget* field = caption->buddy())
            field->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    }
    order_->setPlaceholderText(tr("например П–В–П"));
    layers_->setPlaceholderText(tr("пусто — сколько нужно"));
    parallel_->setText(tr("Секции вторичной параллельно"));
    const char sep = shell_.decimalSeparator();
    defaults_->setText(
        tr("По умолчанию — обычная практика: между слоями одна полиэфирная плёнка %1 мм "
           "(εr %2), между обмотками четыре (%3 мм). Пустая цель не проверяется. F1 — откуда "
           "формулы.")
            .arg(qs(fixedText(kDefaultLayerInsulation.thickness * 1000, 3, sep)),
                qs(fixedText(kDefaultLayerInsulation.permittivity, 1, sep)),
                qs(fixedText(kDefaultInterfaceInsulation.thickness * 1000, 3, sep))));
    resistanceNote_->setText(qs(resistanceNote()));
    for (const CheckLine& line : responseLines({}, {}, sep)) {
        const QString name = QLatin1String(line.name);
        figureCaptions_.value(name)->setText(qs(line.caption));
        units_.value(name)->setText(qs(line.unit));
        // The bare caption is kept as a property so fail can restore the value's accessible name
        // after clearing it.
        values_.value(name)->setProperty("caption", qs(line.caption));
    }
    // The order in the new language's letters: the same build.
    const auto parsed = parseOrder(order_->text().toStdString());
    // An order that does not parse, or parses as empty, is left as typed.
    if (const auto* order = std::get_if<std::vector<Winding>>(&parsed); order && !order->empty())
        order_->setText(qs(orderText(*order)));
    // Figures kept through a fault are shown again in the new language, and
    // the fault said again.
    showFigures();
    refresh();
}

// Fills the fields from a saved build. Because setText fires no textEdited, build_ is left
// unchanged here.
void ResponseWindow::showBuild(const SavedBuild& b)
{
    const char sep = shell_.decimalSeparator();
    // A build with no sections is shown as primary then secondary.
    order_->setText(qs(orderText(b.build.sections.empty()
            ? std::vector<Winding> {Winding::Primary, Winding::Secondary}
            : b.build.sections)));
    QStringList layers;
    bool any = false;
    // The layers field stays empty unless some count is above 0: {0, 3} shows "0 3", while {0, 0}
    // shows nothing, meaning as many as needed.
    for (int n : b.build.layers) {
        layers << QString::number(n);
        any = any || n > 0;
    }
    layers_->setText(any ? layers.join(QLatin1Char(' ')) : QString());
    parallel_->setChecked(b.build.secondaryParallel);
    // Thicknesses are kept in metres and shown in millimetres, hence × 1000 here and / 1000 in
    // typedBuild.
    layerThickness_->setText(qs(fixedText(b.build.layerInsulation.thickness * 1000, 4, sep)));
    layerPermittivity_->setText(qs(fixedText(b.build.layerInsulation.permittivity, 2, sep)));
    interfaceThickness_->setText(
        qs(fixedText(b.build.interfaceInsulation.thickness * 1000, 4, sep)));
    interfacePermittivity_->setText(
        qs(fixedText(b.build.interfaceInsulation.permittivity, 2, sep)));
    // The high target is always written out, even when it is 0; the low and damping targets are
    // blank when 0 or below.
    highTarget_->setText(qs(fixedText(b.highTarget, 0, sep)));
    // Unset, the low target is the design's lowest frequency; 0 is none.
    const auto target = [sep](double value) {
        return value > 0 ? qs(formatNumber(float(value), sep)) : QString();
    };
    lowTarget_->setText(target(b.lowTarget.value_or(shell_.state().Fn)));
    dampingTarget_->setText(target(b.dampingTarget.value_or(kDefaultDampingTarget)));
}

// Fields are read in order: section order, layers (parsed against the number of sections), the
// parallel box, then the four insulation figures. The first fault is returned and the rest are not
// read.
std::variant<WindingBuild, BuildFault> ResponseWindow::typedBuild() const
{
    WindingBuild b;
    auto order = parseOrder(order_->text().toStdString());
    if (auto* f = std::get_if<BuildFault>(&order))
        return *f;
    b.sections = std::get<std::vector<Winding>>(order);
    auto layers = parseLayers(layers_->text().toStdString(), b.sections.size());
    if (auto* f = std::get_if<BuildFault>(&layers))
        return *f;
    b.layers = std::get<std::vector<int>>(layers);
    b.secondaryParallel = parallel_->isChecked();
    const auto number
        = [this](QLineEdit* field, double most, double& into) -> std::optional<BuildFault> {
        const std::string text = field->text().toStdString();
        const double value = parseTyped(text);
        // Written as !(value <= most) so that a NaN value fails too.
        if (!readsAsNumber(text) || !(value <= most))
            return BuildFault {tr("«%1»: нужно число не больше %2.")
                                   .arg(field->accessibleName(),
                                       qs(formatNumber(float(most), shell_.decimalSeparator())))
                                   .toStdString()};
        into = value;
        return std::nullopt;
    };
    // Thicknesses are read in millimetres and converted to metres once all four figures pass: 0.05
    // mm becomes 0.00005 m.
    double mm[2] = {0, 0};
    if (auto f = number(layerThickness_, kMostThicknessMm, mm[0]))
        return *f;
    if (auto f = number(layerPermittivity_, kMostPermittivity, b.layerInsulation.permittivity))
        return *f;
    if (auto f = number(interfaceThickness_, kMostThicknessMm, mm[1]))
        return *f;
    if (auto f
        = number(interfacePermittivity_, kMostPermittivity, b.interfaceInsulation.permittivity))
        return *f;
    b.layerInsulation.thickness = mm[0] / 1000;
    b.interfaceInsulation.thickness = mm[1] / 1000;
    return b;
}

// Reads the low, high and damping targets. An empty low or damping field means no target and is
// stored as 0; the high field must hold a number. A value of 0 or less, or above 1e6, fails with
// the same message. why is set only when the result is empty.
std::optional<ResponseTargets> ResponseWindow::typedTargets(QString& why) const
{
    ResponseTargets t;
    const std::pair<QLineEdit*, double*> fields[]
        = {{lowTarget_, &t.lowHz}, {highTarget_, &t.highHz}, {dampingTarget_, &t.dampingFactor}};
    for (const auto& [field, into] : fields) {
        const std::string text = field->text().toStdString();
        if (field != highTarget_ && field->text().trimmed().isEmpty()) {
            *into = 0; // no target
            continue;
        }
        const double value = parseTyped(text);
        if (!readsAsNumber(text) || !(value > 0) || !(value <= kMostTargetHz)) {
            why = tr("«%1»: нужно число больше нуля.").arg(field->accessibleName());
            return std::nullopt;
        }
        *into = value;
    }
    return t;
}

// A build with a fault leaves build_ as it was, and refresh still runs so the fault is shown.
// build_ is what savedBuild hands out.
void ResponseWindow::edited()
{
    const auto typed = typedBuild();
    if (const auto* b = std::get_if<WindingBuild>(&typed)) {
        // Targets that cannot be read keep the ones last read.
        SavedBuild saved = build_.value_or(SavedBuild {});
        saved.build = *b;
        QString why;
        if (const auto t = typedTargets(why)) {
            saved.highTarget = t->highHz;
            saved.lowTarget = t->lowHz;
            saved.dampingTarget = t->dampingFactor;
        }
        build_ = saved;
    }
    refresh();
}

// With clear false, as for faults in typed input, the last figures, suggestion and plot stay and
// only the status turns to a warning. With clear true, as for table or design faults, shown_ is
// dropped and every figure is blanked, so showFigures then has nothing to show.
void ResponseWindow::fail(const QString& message, bool clear)
{
    status_->setText(message);
    showWarning(status_, true);
    if (!clear)
        return;
    shown_.reset();
    for (QLabel* value : std::as_const(values_)) {
        value->clear();
        value->setAccessibleName(value->property("caption").toString());
        showWarning(value, false);
    }
    layersShown_->clear();
    suggestion_->clear();
    plot_->setResponse(std::nullopt, shell_.decimalSeparator());
}

// Recomputes everything in a chain: the typed build and targets, then the wire and steel tables,
// checkWindings on the design state, the basis, this build's figures, the stage from Ri, the load
// and the windings' inductance, and finally the response and an interleaving suggestion. All of
// these go into shown_ before showFigures displays them.
void ResponseWindow::refresh()
{
    const char sep = shell_.decimalSeparator();
    const auto typed = typedBuild();
    if (const auto* f = std::get_if<BuildFault>(&typed))
        return fail(qs(f->message), false);
    const WindingBuild& build = std::get<WindingBuild>(typed);
    QString why;
    const std::optional<ResponseTargets> targets = typedTargets(why);
    if (!targets)
        return fail(why, false);

    const WireTable* wires = nullptr;
    SteelSettings steel;
    try {
        wires = &wireTable();
        // Steel grade and saturation come from the check window's changed settings when it returns
        // any, otherwise from the defaults for the separator.
        const auto check = CheckWindow::changedSettings(shell_);
        const SteelTexts texts = check
            ? SteelTexts {check->steel.toStdString(), check->saturation.toStdString()}
            : defaultSteelTexts(sep);
        steel = steelSettings(texts.grade, texts.saturation);
    } catch (const PartsDataError& error) {
        return fail(
            tr("Таблица проводов или сталей повреждена: %1").arg(QString::fromUtf8(error.what())),
            true);
    }
    const DesignState& state = shell_.state();
    const auto check = checkWindings(state, wires->wires, steel, sep);
    if (const auto* refusal = std::get_if<CheckRefusal>(&check))
        return fail(tr("Расчёт невозможен. %1").arg(qs(refusal->message)), true);
    DesignResponse d;
    d.basis = buildBasis(state, std::get<WindingCheck>(check));
    bobbin_->setText(qs(fixedText(d.basis.bobbin * 1000, 2, sep)));
    auto figures = buildFigures(build, d.basis, sep);
    if (const auto* f = std::get_if<BuildFault>(&figures))
        return fail(qs(f->message), false);
    // The load stays 0 when no transformer screen (Form5) is found.
    double load = 0;
    if (const Screen* transformer = shell_.find(ScreenId::Form5))
        load = parseNumber(transformer->text(Quantity(Extra::Rn)));
    d.stage = {state.Ri, load, std::get<WindingCheck>(check).inductance};
    if (const auto f = sourceFault(d.stage))
        return fail(tr("Расчёт невозможен. %1").arg(qs(f->message)), true);
    d.figures = std::get<BuildFigures>(std::move(figures));
    d.response = response(d.figures, d.basis, d.stage);

    // The interleaving suggestion is judged against the high target.
    shown_ = Shown {d, *targets, suggestInterleaving(build, d.basis, d.stage, targets->highHz)};
    showFigures();
}

void ResponseWindow::showFigures()
{
    // Nothing is shown before the first complete calculation, or after a fail that cleared shown_.
    if (!shown_)
        return;
    const char sep = shell_.decimalSeparator();
    const DesignResponse& d = shown_->design;
    bool short_ = false;
    for (const CheckLine& line : responseLines(d, shown_->targets, sep)) {
        QLabel* value = values_.value(QLatin1String(line.name));
        value->setText(qs(line.value));
        value->setAccessibleName(qs(line.caption + ": " + line.value + " " + line.unit));
        showWarning(value, line.warning);
        // short_ is set if any line misses its target, and chooses which status text follows.
        short_ = short_ || line.warning;
    }
    QStringList layers;
    for (const SectionFigures& s : d.figures.sections)
        layers << QString::number(s.layers);
    layersShown_->setText(tr("Слоёв: %1").arg(layers.join(QStringLiteral(", "))));
    suggestion_->setText(
        qs(suggestionText(shown_->suggestion, d.figures, shown_->targets.highHz, sep)));
    plot_->setResponse(d.response, sep);
    status_->setText(
        short_ ? tr("Красным — то, что не достигает целей.") : tr("Все цели достигнуты."));
    // The warning style is turned off because the figures are now current.
    showWarning(status_, false);
}

// The window is made through the shell's factory on first opening and reused after that; it is
// refreshed before being presented so it shows the current design.
void ResponseWindow::open(Shell& shell)
{
    auto* w = static_cast<ResponseWindow*>(
        &shell.window(kName, [&shell] { return new ResponseWindow(shell); }));
    w->refresh();
    shell.present(*w);
}

void ResponseWindow::refreshIfMade(Shell& shell)
{
    // Never makes the window; if it has not been made, nothing happens.
    if (auto* w = static_cast<ResponseWindow*>(shell.findWindow(kName)))
        w->refresh();
}

std::optional<SavedBuild> ResponseWindow::savedBuild(Shell& shell)
{
    const auto* w = static_cast<ResponseWindow*>(shell.findWindow(kName));
    // Empty both when the window has not been made and when it has no build stored yet.
    return w ? w->build_ : std::nullopt;
}

// Stores the given build, nullopt included, and fills the fields from it. The window is made only
// when there is a build to show; given nullopt, a window that exists gets the default fields.
void ResponseWindow::applyBuild(Shell& shell, const std::optional<SavedBuild>& build)
{
    auto* w = static_cast<ResponseWindow*>(shell.findWindow(kName));
    if (!w && !build)
        return;
    if (!w)
        w = static_cast<ResponseWindow*>(
            &shell.window(kName, [&shell] { return new ResponseWindow(shell); }));
    w->build_ = build;
    w->showBuild(build.value_or(SavedBuild {}));
    w->refresh();
}

void addResponseAction(Screen& screen, Shell& shell)
{
    QMenu* menu = screen.findChild<QMenu*>(QStringLiteral("menuTransformer"));
    // Only screens that have a menu named menuTransformer get the action; the others are left as
    // they are.
    if (!menu)
        return;
    QAction* action = menu->addAction(QString());
    action->setObjectName(QStringLiteral("actionResponse"));
    followLanguage(
        menu, [action] { action->setText(ResponseWindow::tr("&Частотная характеристика…")); });
    // With the screen as the context object, the connection ends when the screen is destroyed.
    QObject::connect(
        action, &QAction::triggered, &screen, [&shell] { ResponseWindow::open(shell); });
}
