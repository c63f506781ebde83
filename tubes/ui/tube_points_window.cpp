// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/ui/tube_points_window.h"

#include "assets/chart.h"
#include "core/numbers.h"
#include "fit/tracer_file.h"
#include "fit/tracer_samples.h"
#include "framework/background_work.h"
#include "framework/language.h"
#include "framework/shell.h"
#include "tubes/ui/save_tube_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QString kName = QStringLiteral("TubePointsForm");
// The screens' frame colour for a field that is no number, and a pale
// one for a point the fit could not follow.
const QColor kNotANumberColour(255, 204, 153);
const QColor kMissedColour(255, 240, 170);

QString percent(double fraction, char separator)
{
    return QString::fromStdString(fixedText(100.0 * fraction, 1, separator)) + QStringLiteral(" %");
}

QString signedPercent(double fraction, char separator)
{
    return (fraction > 0 ? QStringLiteral("+") : QString()) + percent(fraction, separator);
}

QString number(double value, char separator)
{
    return QString::fromStdString(formatNumber(float(value), separator));
}

QString kindName(FitModel model)
{
    switch (model) {
    case FitModel::Triode:
        return QCoreApplication::translate("TubePointsWindow", "триод");
    case FitModel::Pentode:
        return QCoreApplication::translate("TubePointsWindow", "пентод");
    case FitModel::TriodeConnectedPentode:
        return QCoreApplication::translate("TubePointsWindow", "пентод в триодном включении");
    }
    return {};
}

// A step of 1, 2, 2.5 or 5 times a power of ten near span / lines.
double niceStep(double span, int lines)
{
    const double raw = span / lines;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * decade >= raw)
            return m * decade;
    return 10.0 * decade;
}

} // namespace

// The points (red) and the fitted curves, Ia against Ua, one curve per Ug1
// (and Ug2) of the points.
class FitPlotView : public QWidget {
public:
    explicit FitPlotView(QWidget* parent)
        : QWidget(parent)
    {
        setMinimumSize(360, 288);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void show(const FitInput& input, const std::optional<TubeFit>& fit)
    {
        input_ = input;
        fit_ = fit;
        update();
    }

    QSize sizeHint() const override { return {450, 360}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        // The chart's own 540 x 432 picture, scaled to the widget.
        p.scale(width() / curvePictureArea.width(), height() / curvePictureArea.height());
        double uaMax = 0;
        double iMax = 0;
        for (const FitPoint& pt : input_.points) {
            uaMax = std::max(uaMax, pt.ua);
            iMax = std::max(iMax, pt.ia);
        }
        Chart chart(p, curveChartArea, uaMax * 1.05, iMax * 1.1);
        if (!chart.drawable()) {
            chart.drawEmpty(QCoreApplication::translate("TubePointsWindow", "нет точек"));
            return;
        }
        const double uaStep = niceStep(uaMax * 1.05, 6);
        const double iStep = niceStep(iMax * 1.1, 6);
        chart.drawGrid(uaStep / 2, iStep / 2, uaStep, iStep);
        chart.drawAxes(QStringLiteral("Ua (V)"),
            input_.model == FitModel::TriodeConnectedPentode ? QStringLiteral("Ia + Ig2 (mA)")
                                                             : QStringLiteral("Ia (mA)"));
        if (fit_) {
            // A tracer's set grid voltage names the curve its drifting
            // measured ones belong to; the model is drawn at their median.
            std::map<std::pair<double, double>, std::vector<double>> curves;
            for (const FitPoint& pt : input_.points)
                curves[{pt.curve.value_or(pt.ug1),
                           input_.model == FitModel::Pentode ? pt.ug2 : 0.0}]
                    .push_back(pt.ug1);
            for (const auto& [key, measured] : curves) {
                const auto [named, ug2] = key;
                const double ug1 = quantileOf(measured, 0.5);
                const TubeFit& f = *fit_;
                const Chart::Curve curve
                    = [&f, ug1, ug2](double ua) { return fittedCurrent(f, ua, ug1, ug2); };
                chart.drawCurve(curve);
                chart.labelCurve(curve, voltsText(named));
            }
            chart.finishLabels();
        }
        for (const FitPoint& pt : input_.points)
            chart.markPoint(pt.ua, pt.ia);
    }

private:
    FitInput input_;
    std::optional<TubeFit> fit_;
};

namespace {

bool dataLine(const QString& line)
{
    const QString t = line.trimmed();
    return !t.isEmpty()
        && (t.front().isDigit() || t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+')
            || t.front() == QLatin1Char('.'));
}

// What the user sees of a file to choose its columns: the lines just before
// its points (a header, the tracer's column notes) and its first points,
// however long its preamble.
struct Preview {
    QString text;
    // Files of the same layout share it: the last title line before the
    // points, or the number of fields of the first point.
    QString layout;
};

Preview previewOf(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype first = 0;
    while (first < lines.size() && !dataLine(lines[first]))
        ++first;
    QStringList shown;
    QString layout;
    // A tracer's notes name its columns one a line: a dozen of them.
    for (qsizetype i = first - 1; i >= 0 && shown.size() < 12; --i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        if (layout.isEmpty())
            layout = line;
        shown.prepend(line);
    }
    for (qsizetype i = first; i < lines.size() && i < first + 6; ++i)
        shown << lines[i].trimmed();
    if (layout.isEmpty() && first < lines.size())
        layout = QStringLiteral("fields %1")
                     .arg(lines[first]
                              .simplified()
                              .split(QRegularExpression(QStringLiteral("[ ,;\t]+")))
                              .size());
    return {shown.join(QLatin1Char('\n')), layout};
}

QString settingsKeyOf(const QString& layout)
{
    return QStringLiteral("tracerColumns/")
        + QString::fromLatin1(
            QCryptographicHash::hash(layout.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The columns of a tracer file with no header to name them: the user
// chooses them, and the currents' unit, seeing the file's first lines. The
// last choice for a file of the same layout is offered again.
std::optional<TracerOptions> askColumns(
    QWidget* parent, const QString& fileName, const QString& text, const QString& reason)
{
    const Preview seen = previewOf(text);
    QSettings settings(QStringLiteral("odnotakt"), QStringLiteral("odnotakt"));
    const QStringList last
        = settings.value(settingsKeyOf(seen.layout)).toString().split(QLatin1Char(','));
    const auto remembered = [&](int at, int fallback) {
        bool ok = false;
        const int v = at < last.size() ? last[at].toInt(&ok) : 0;
        // Seven before the set voltages and limiter flags were offered.
        return ok && (last.size() == 7 || last.size() == 10) ? v : fallback;
    };
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TracerColumnsDialog"));
    dialog.setWindowTitle(TubePointsWindow::tr("Столбцы файла трассографа"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* why = new QLabel(
        TubePointsWindow::tr("«%1»: %2.\nСтолбцы считаются с 1; 0 — нет такого столбца.")
            .arg(fileName, reason),
        &dialog);
    why->setWordWrap(true);
    layout->addWidget(why);
    auto* preview = new QPlainTextEdit(&dialog);
    preview->setObjectName(QStringLiteral("tracerPreview"));
    preview->setReadOnly(true);
    preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview->setPlainText(seen.text);
    preview->setFixedHeight(preview->fontMetrics().lineSpacing() * 19);
    // Wide enough to read a line whole, within the screen.
    int widest = 0;
    for (const QString& line : seen.text.split(QLatin1Char('\n')))
        widest = std::max(widest, preview->fontMetrics().horizontalAdvance(line));
    const QRect screen = parent && parent->screen() ? parent->screen()->availableGeometry()
                                                    : QRect(0, 0, 1280, 800);
    preview->setMinimumWidth(std::min(widest + 40, screen.width() * 9 / 10));
    preview->setAccessibleName(TubePointsWindow::tr("Начало файла"));
    layout->addWidget(preview);

    auto* form = new QFormLayout;
    const auto column = [&](const char* name, const QString& caption, int value, int least) {
        auto* box = new QSpinBox(&dialog);
        box->setObjectName(QLatin1String(name));
        box->setRange(least, 99);
        box->setValue(value);
        box->setAccessibleName(caption);
        form->addRow(caption, box);
        return box;
    };
    QSpinBox* ua
        = column("columnUa", TubePointsWindow::tr("Ua, напряжение анода"), remembered(0, 1), 1);
    QSpinBox* ia = column("columnIa", TubePointsWindow::tr("Ia, ток анода"), remembered(1, 2), 1);
    QSpinBox* ug1
        = column("columnUg1", TubePointsWindow::tr("Ug1, напряжение сетки"), remembered(2, 3), 1);
    QSpinBox* ug2 = column(
        "columnUg2", TubePointsWindow::tr("Ug2, напряжение экранной сетки"), remembered(3, 0), 0);
    QSpinBox* ig2
        = column("columnIg2", TubePointsWindow::tr("Ig2, ток экранной сетки"), remembered(4, 0), 0);
    QSpinBox* curve = column("columnCurve",
        TubePointsWindow::tr("Ug1 уст., установленное напряжение сетки"), remembered(5, 0), 0);
    QSpinBox* uaSet = column("columnUaSet",
        TubePointsWindow::tr("Ua уст., установленное напряжение анода"), remembered(7, 0), 0);
    QSpinBox* limit = column("columnLimit",
        TubePointsWindow::tr("Флаг ограничения источника анода"), remembered(8, 0), 0);
    QSpinBox* gridLimit = column("columnGridLimit",
        TubePointsWindow::tr("Флаг ограничения источника сетки"), remembered(9, 0), 0);
    auto* unit = new QComboBox(&dialog);
    unit->setObjectName(QStringLiteral("currentUnit"));
    unit->addItem(QStringLiteral("mA"));
    unit->addItem(QStringLiteral("A"));
    unit->setAccessibleName(TubePointsWindow::tr("Единица токов"));
    unit->setCurrentIndex(remembered(6, 0) == 1 ? 1 : 0);
    form->addRow(TubePointsWindow::tr("Токи в"), unit);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(TubePointsWindow::tr("Прочитать"));
    buttons->button(QDialogButtonBox::Cancel)->setText(TubePointsWindow::tr("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    TracerOptions options;
    options.columns = TracerColumns {ua->value(), ia->value(), ug1->value(), ug2->value(),
        ig2->value(), curve->value(), uaSet->value(), limit->value(), gridLimit->value()};
    options.currentUnit
        = unit->currentIndex() == 1 ? CurrentUnit::Ampere : CurrentUnit::Milliampere;
    // A settings file that cannot be written costs only the next offer.
    settings.setValue(settingsKeyOf(seen.layout),
        QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
            .arg(ua->value())
            .arg(ia->value())
            .arg(ug1->value())
            .arg(ug2->value())
            .arg(ig2->value())
            .arg(curve->value())
            .arg(unit->currentIndex())
            .arg(uaSet->value())
            .arg(limit->value())
            .arg(gridLimit->value()));
    return options;
}

} // namespace

TubePointsWindow::TubePointsWindow(Shell& shell)
    : shell_(shell)
{
    setObjectName(kName);

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("tubeKind"));
    for (FitModel m : {FitModel::Triode, FitModel::Pentode, FitModel::TriodeConnectedPentode})
        kind_->addItem(kindName(m), int(m));
    kind_->setCurrentIndex(1);
    auto* kindLabel = kindLabel_ = new QLabel(this);
    kindLabel->setBuddy(kind_);

    auto* hint = hint_ = new QLabel(this);
    hint->setWordWrap(true);

    buildTable();

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    auto* add = addButton_ = button("addPointRow");
    auto* remove = removeButton_ = button("removePointRows");
    auto* pasteButton = pasteButton_ = button("pastePoints");
    auto* load = loadButton_ = button("loadTracer");
    auto* fitButton = fitButton_ = button("fitModel");
    save_ = button("saveTube");
    save_->setEnabled(false);
    connect(add, &QPushButton::clicked, this, [this] { addRows(1); });
    connect(remove, &QPushButton::clicked, this, &TubePointsWindow::removeSelectedRows);
    connect(pasteButton, &QPushButton::clicked, this, &TubePointsWindow::paste);
    connect(load, &QPushButton::clicked, this, &TubePointsWindow::loadTracer);
    connect(fitButton, &QPushButton::clicked, this, &TubePointsWindow::fit);
    connect(save_, &QPushButton::clicked, this, &TubePointsWindow::save);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("pointsStatus"));
    status_->setWordWrap(true);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("fitReport"));
    report_->setReadOnly(true);
    plot_ = new FitPlotView(this);
    plot_->setObjectName(QStringLiteral("fitPlot"));

    auto* top = new QHBoxLayout;
    top->addWidget(kindLabel);
    top->addWidget(kind_);
    top->addWidget(hint, 1);
    auto* tableButtons = new QHBoxLayout;
    for (QPushButton* b : {add, remove, pasteButton, load})
        tableButtons->addWidget(b);
    tableButtons->addStretch();
    auto* fitButtons = new QHBoxLayout;
    fitButtons->addWidget(fitButton);
    fitButtons->addWidget(save_);
    fitButtons->addStretch();
    auto* results = new QHBoxLayout;
    results->addWidget(report_, 1);
    results->addWidget(plot_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addLayout(tableButtons);
    layout->addLayout(fitButtons);
    work_ = new BackgroundWork(this);
    busy_ = new BusyLine(this, *work_, QStringLiteral("fit"));
    layout->addWidget(busy_->widget());
    connect(work_, &BackgroundWork::cancelled, this,
        [this] { say([] { return tr("Подбор модели отменён; всё осталось как было."); }); });
    layout->addWidget(status_);
    layout->addLayout(results, 1);

    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("tube_points.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        showColumns();
        forgetFit();
    });
    showColumns();
    retranslate();
}

void TubePointsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TubePointsWindow::retranslate()
{
    busy_->retranslate();
    setWindowTitle(tr("Новая лампа по точкам"));
    kind_->setAccessibleName(tr("Тип лампы"));
    for (int i = 0; i < kind_->count(); ++i)
        kind_->setItemText(i, kindName(FitModel(kind_->itemData(i).toInt())));
    kindLabel_->setText(tr("&Тип"));
    hint_->setText(tr("Точки с листа данных или трассографа: V и mA. "
                      "S, Ri, µ — в строке их точки, можно без Ia. "
                      "Пустой вес — 1. Справка — F1."));
    table_->setAccessibleName(tr("Точки лампы"));
    table_->horizontalHeaderItem(int(PointColumn::Weight))->setText(tr("Вес"));
    table_->horizontalHeaderItem(int(PointColumn::Curve))
        ->setText(QString::fromStdString(pointColumnTitle(PointColumn::Curve)));
    pasteAction_->setText(tr("Вставить"));
    clearAction_->setText(tr("Очистить"));
    addButton_->setText(tr("Добавить строку"));
    addButton_->setToolTip(tr("Пустая строка в конец"));
    removeButton_->setText(tr("Удалить строки"));
    removeButton_->setToolTip(tr("Удалить выделенные строки"));
    pasteButton_->setText(tr("Вставить"));
    pasteButton_->setToolTip(
        tr("Строки из буфера обмена, столбцы через табуляцию или «;» (Ctrl+V)"));
    loadButton_->setText(tr("Загрузить файл трассографа…"));
    loadButton_->setToolTip(tr("Точки из файла CSV, TSV или текста со столбцами"));
    fitButton_->setText(tr("Подобрать модель"));
    fitButton_->setToolTip(tr("Подобрать параметры модели по точкам таблицы"));
    save_->setText(tr("Сохранить в мои лампы…"));
    save_->setToolTip(tr("Сохранить подобранную лампу в свою библиотеку"));
    report_->setAccessibleName(tr("Отчёт о подборе"));
    report_->setPlaceholderText(tr("Здесь будет отчёт о подборе модели."));
    plot_->setAccessibleName(tr("Точки и кривые модели"));
    plot_->update();
    if (statusText_)
        status_->setText(statusText_());
    // The report and the marks stay those of the fit they were made from.
    if (reported_)
        report_->setPlainText(reportText(*reported_));
    {
        const QScopedValueRollback<bool> quiet(filling_, true);
        for (int r = 0; r < table_->rowCount(); ++r)
            for (int c = 0; c < pointColumnCount; ++c) {
                QTableWidgetItem* item = table_->item(r, c);
                if (item && item->background().color() == kNotANumberColour
                    && !readsAsNumber(item->text().trimmed().toStdString()))
                    markCell(r, c, tr("не число"));
            }
    }
    if (fit_ && reported_) {
        missedRows_.clear();
        markMissed(reported_->typed, *fit_);
    }
}

void TubePointsWindow::say(std::function<QString()> text)
{
    statusText_ = std::move(text);
    status_->setText(statusText_());
}

void TubePointsWindow::buildTable()
{
    table_ = new QTableWidget(0, pointColumnCount, this);
    table_->setObjectName(QStringLiteral("pointsTable"));
    QStringList titles;
    for (int c = 0; c < pointColumnCount; ++c)
        titles << QString::fromUtf8(pointColumnTitle(PointColumn(c)));
    table_->setHorizontalHeaderLabels(titles);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setMinimumWidth(620);
    addRows(10);

    // On the table, so that Ctrl+V and Delete in a field being typed stay
    // the field's.
    auto* pasteAction = pasteAction_ = new QAction(table_);
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setShortcutContext(Qt::WidgetShortcut);
    connect(pasteAction, &QAction::triggered, this, &TubePointsWindow::paste);
    table_->addAction(pasteAction);
    auto* clearAction = clearAction_ = new QAction(table_);
    clearAction->setShortcut(QKeySequence::Delete);
    clearAction->setShortcutContext(Qt::WidgetShortcut);
    connect(clearAction, &QAction::triggered, this, &TubePointsWindow::clearSelectedCells);
    table_->addAction(clearAction);
    connect(table_, &QTableWidget::cellChanged, this, &TubePointsWindow::cellChanged);
}

FitModel TubePointsWindow::model() const
{
    return FitModel(kind_->currentData().toInt());
}

void TubePointsWindow::setModel(FitModel model)
{
    kind_->setCurrentIndex(kind_->findData(int(model)));
}

void TubePointsWindow::showColumns()
{
    // A column the kind does not read is hidden, not cleared: back to a
    // pentode, its screen figures are there again.
    for (int c = 0; c < pointColumnCount; ++c)
        table_->setColumnHidden(c, !pointColumnUsed(model(), PointColumn(c)));
    table_->horizontalHeaderItem(int(PointColumn::Ia))
        ->setText(model() == FitModel::TriodeConnectedPentode ? QStringLiteral("Ia + Ig2 (mA)")
                                                              : QStringLiteral("Ia (mA)"));
}

void TubePointsWindow::open(Shell& shell)
{
    auto& w = static_cast<TubePointsWindow&>(
        shell.window(kName, [&shell] { return new TubePointsWindow(shell); }));
    shell.present(w);
}

std::vector<std::vector<std::string>> TubePointsWindow::cells() const
{
    std::vector<std::vector<std::string>> rows(size_t(table_->rowCount()));
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < pointColumnCount; ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            rows[size_t(r)].push_back(item ? item->text().toStdString() : std::string());
        }
    return rows;
}

void TubePointsWindow::addRows(int count)
{
    for (int i = 0; i < count; ++i)
        table_->insertRow(table_->rowCount());
}

void TubePointsWindow::removeSelectedRows()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : table_->selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            rows << r;
    if (rows.isEmpty() && table_->currentRow() >= 0)
        rows << table_->currentRow();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        table_->removeRow(*it);
    if (!rows.isEmpty())
        forgetFit();
}

void TubePointsWindow::clearSelectedCells()
{
    for (QTableWidgetItem* item : table_->selectedItems())
        item->setText(QString());
}

void TubePointsWindow::cellChanged(int row, int column)
{
    if (filling_)
        return;
    const QTableWidgetItem* item = table_->item(row, column);
    const QString text = item ? item->text().trimmed() : QString();
    // Marked as a screen marks its field: at once, by the entry rule.
    markCell(row, column,
        !text.isEmpty() && !readsAsNumber(text.toStdString()) ? tr("не число") : QString());
    forgetFit();
}

void TubePointsWindow::markCell(int row, int column, const QString& reason)
{
    const QScopedValueRollback<bool> quiet(filling_, true);
    if (!table_->item(row, column))
        table_->setItem(row, column, new QTableWidgetItem);
    QTableWidgetItem* item = table_->item(row, column);
    item->setBackground(reason.isEmpty() ? QBrush() : QBrush(kNotANumberColour));
    item->setToolTip(reason);
    item->setData(Qt::AccessibleDescriptionRole, reason);
}

void TubePointsWindow::clearFitMarks()
{
    if (missedRows_.isEmpty())
        return;
    // Rows removed since have moved the marked ones: every row is looked at.
    const QScopedValueRollback<bool> quiet(filling_, true);
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < pointColumnCount; ++c)
            if (QTableWidgetItem* item = table_->item(r, c);
                item && item->background().color() == kMissedColour) {
                item->setBackground(QBrush());
                item->setToolTip(QString());
            }
    missedRows_.clear();
}

void TubePointsWindow::forgetFit()
{
    if (filling_)
        return;
    if (fit_) {
        say([] {
            return tr("Точки изменены после подбора: подберите модель заново, чтобы сохранить.");
        });
    }
    fit_.reset();
    save_->setEnabled(false);
    // The marks of the last fit's missed points say nothing of new points.
    clearFitMarks();
}

void TubePointsWindow::pasteText(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return;
    // The columns on view from the current one on: a hidden column takes
    // nothing, as a spreadsheet's pasted row never holds it.
    QList<int> columns;
    for (int c = std::max(table_->currentColumn(), 0); c < pointColumnCount; ++c)
        if (!table_->isColumnHidden(c))
            columns << c;
    const int first = std::max(table_->currentRow(), 0);
    if (first + lines.size() > table_->rowCount())
        addRows(first + int(lines.size()) - table_->rowCount());
    for (int i = 0; i < lines.size(); ++i) {
        const QChar separator
            = lines[i].contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
        const QStringList fields = lines[i].split(separator);
        for (int f = 0; f < fields.size() && f < columns.size(); ++f) {
            const int r = first + i;
            const int c = columns[f];
            if (!table_->item(r, c))
                table_->setItem(r, c, new QTableWidgetItem);
            table_->item(r, c)->setText(fields[f].trimmed());
        }
    }
}

void TubePointsWindow::paste()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void TubePointsWindow::loadTracer()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Файлы трассографа"),
        QString(), tr("Таблицы точек (*.csv *.tsv *.txt *.dat);;Все файлы (*)"));
    if (!paths.isEmpty())
        loadTracerFiles(paths);
}

bool TubePointsWindow::loadTracerFile(const QString& path)
{
    return loadTracerFiles({path});
}

bool TubePointsWindow::loadTracerFiles(const QStringList& paths)
{
    // The runs of one type share their columns: they are chosen once, for
    // the first file whose header does not name them, and read the rest.
    std::optional<TracerOptions> chosen;
    std::vector<TracerSample> runs;
    QStringList names;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            shell_.showMessage(
                this, tr("Файл «%1» не прочитан: %2.").arg(name, file.errorString()));
            return false;
        }
        if (const auto large = tracerFileTooLarge(file.size())) {
            shell_.showMessage(
                this, tr("Файл «%1» не прочитан: %2.").arg(name, QString::fromStdString(*large)));
            return false;
        }
        const QByteArray bytes = file.readAll();
        const std::string_view text(bytes.constData(), size_t(bytes.size()));
        TracerResult result = readTracerFile(text, chosen.value_or(TracerOptions {}));
        if (const auto* f = std::get_if<TracerFailure>(&result); f && f->columnsWanted && !chosen) {
            chosen = askColumns(
                this, name, QString::fromUtf8(bytes), QString::fromStdString(f->message));
            if (!chosen)
                return false;
            result = readTracerFile(text, *chosen);
        }
        if (const auto* f = std::get_if<TracerFailure>(&result)) {
            shell_.showMessage(this,
                tr("Файл «%1» не прочитан: %2.").arg(name, QString::fromStdString(f->message)));
            return false;
        }
        runs.push_back({name.toStdString(), std::get<TracerPoints>(std::move(result))});
        names << name;
    }
    if (runs.empty())
        return false;

    std::optional<MedianTube> median;
    std::vector<FitPoint> points = runs.front().points.points;
    bool screenVoltage = runs.front().points.hasScreenVoltage;
    bool screenCurrent = runs.front().points.hasScreenCurrent;
    if (runs.size() > 1) {
        // A pentode's median mixes nothing but runs at one screen voltage.
        if (model() == FitModel::Pentode) {
            std::vector<double> ug2;
            for (const TracerSample& run : runs)
                for (const FitPoint& p : run.points.points)
                    ug2.push_back(p.ug2);
            const double typical = quantileOf(ug2, 0.5);
            for (size_t i = 0; i < runs.size(); ++i)
                for (const FitPoint& p : runs[i].points.points)
                    if (std::fabs(p.ug2 - typical) > std::max(2.0, 0.02 * typical)) {
                        const char separator = shell_.decimalSeparator();
                        shell_.showMessage(this,
                            tr("В «%1» напряжение экранной сетки %2 V, а в прогонах обычно %3 V: "
                               "медиана пентода строится по прогонам при одном Ug2.")
                                .arg(names[qsizetype(i)], number(p.ug2, separator),
                                    number(typical, separator)));
                        return false;
                    }
        }
        median = medianTube(runs, MedianOptions {});
        if (int(median->points.size()) < minimumTracerPoints) {
            shell_.showMessage(this,
                tr("У прогонов %1 общих точек %2, а для подбора нужно не меньше %3: медиана "
                   "берётся там, где одну и ту же точку кривой сняла хотя бы половина прогонов.")
                    .arg(names.join(QStringLiteral(", ")))
                    .arg(median->points.size())
                    .arg(minimumTracerPoints));
            return false;
        }
        points = median->points;
        for (const TracerSample& run : runs) {
            screenVoltage = screenVoltage && run.points.hasScreenVoltage;
            screenCurrent = screenCurrent || run.points.hasScreenCurrent;
        }
    }

    bool typed = false;
    for (const auto& row : cells())
        for (const std::string& cell : row)
            typed = typed || cell.find_first_not_of(" \t") != std::string::npos;
    if (typed) {
        QMessageBox box(QMessageBox::Question, tr("Однотакт"),
            names.size() == 1
                ? tr("Точки из «%1» заменят строки таблицы. Заменить?").arg(names.front())
                : tr("Медиана прогонов %1 заменит строки таблицы. Заменить?")
                      .arg(names.join(QStringLiteral(", "))),
            QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("ReplacePointsQuestion"));
        box.button(QMessageBox::Yes)->setText(tr("Заменить"));
        box.button(QMessageBox::No)->setText(tr("Отмена"));
        // Reading a file is what the user just asked for: Return replaces.
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() != QMessageBox::Yes) {
            say([] { return tr("Файл не прочитан: строки таблицы остались как были."); });
            return false;
        }
    }

    const char separator = shell_.decimalSeparator();
    {
        const QScopedValueRollback<bool> quiet(filling_, true);
        missedRows_.clear();
        table_->setRowCount(0);
        addRows(int(points.size()));
        for (int r = 0; r < int(points.size()); ++r) {
            const FitPoint& p = points[size_t(r)];
            const auto put = [&](PointColumn c, double v) {
                table_->setItem(r, int(c), new QTableWidgetItem(number(v, separator)));
            };
            put(PointColumn::Ua, p.ua);
            put(PointColumn::Ug1, p.ug1);
            put(PointColumn::Ia, p.ia);
            if (screenVoltage)
                put(PointColumn::Ug2, p.ug2);
            if (p.ig2)
                put(PointColumn::Ig2, *p.ig2);
            if (p.curve)
                put(PointColumn::Curve, *p.curve);
        }
    }
    forgetFit();
    runs_ = median;
    const bool screenNote = screenCurrent && model() != FitModel::Pentode;
    if (runs.size() == 1) {
        const QString name = names.front();
        origin_ = tr("файл трассографа %1").arg(name);
        say([name, count = points.size(), screenNote, grouped = runs.front().points.gridGrouped] {
            QString text = screenNote
                ? tr("Из «%1» прочитано точек: %2. В файле есть ток экранной сетки: "
                     "для пентода выберите тип «пентод».")
                      .arg(name)
                      .arg(count)
                : tr("Из «%1» прочитано точек: %2.").arg(name).arg(count);
            if (grouped)
                text += QLatin1Char(' ')
                    + tr("Напряжение сетки в файле плавает: точки собраны в кривые по "
                         "ступеням, «Ug1 уст.» — медиана каждой.");
            return text;
        });
    } else {
        origin_ = tr("медиана %1 прогонов трассографа: %2")
                      .arg(runs.size())
                      .arg(names.join(QStringLiteral(", ")));
        say([runs = runs.size(), count = points.size(), screenNote] {
            const QString read = tr("Прочитано прогонов: %1; в таблице их медиана, точек %2.")
                                     .arg(runs)
                                     .arg(count);
            return screenNote ? read + QLatin1Char(' ')
                    + tr("В файлах есть ток экранной сетки: для пентода выберите тип «пентод».")
                              : read;
        });
    }
    return true;
}

bool TubePointsWindow::fit()
{
    const TypedPointsResult typed = readTypedPoints(cells(), model());
    if (const auto* f = std::get_if<TypedPointsFailure>(&typed)) {
        if (f->row >= 0) {
            const QString message = QString::fromStdString(f->message);
            if (f->column >= 0)
                markCell(f->row, f->column, message.section(QStringLiteral(": "), 1));
            table_->setCurrentCell(f->row, std::max(f->column, int(PointColumn::Ua)));
        }
        shell_.showMessage(this, QString::fromStdString(f->message), Shell::MessageKind::Warning);
        return false;
    }
    const TypedPoints& points = std::get<TypedPoints>(typed);
    if (const auto fault = fitInputFault(points.input)) {
        shell_.showMessage(this, QString::fromStdString(*fault), Shell::MessageKind::Warning);
        return false;
    }
    work_->start(
        [n = points.input.points.size()] { return tr("Подбираю модель по %1 точкам…").arg(n); },
        [this, points, asked = cells(), askedModel = model()](const std::atomic<bool>& stop) {
            FitInput mine = points.input;
            mine.cancel = &stop;
            FitResult result = fitTube(mine);
            return std::function<void()>(
                [this, result = std::move(result), points, asked, askedModel] {
                    fitArrived(result, points, asked, askedModel);
                });
        });
    return true;
}

bool TubePointsWindow::fitting() const
{
    return work_->busy();
}

void TubePointsWindow::fitArrived(const FitResult& result, const TypedPoints& points,
    const std::vector<std::vector<std::string>>& asked, FitModel askedModel)
{
    if (asked != cells() || askedModel != model()) {
        say([] {
            return tr("Таблица менялась, пока модель подбиралась: её подбор отброшен. Нажмите "
                      "«Подобрать модель» ещё раз.");
        });
        return;
    }
    if (const auto* f = std::get_if<FitFailure>(&result)) {
        shell_.showMessage(this, QString::fromStdString(f->message), Shell::MessageKind::Warning);
        return;
    }
    clearFitMarks();
    fit_ = std::get<TubeFit>(result);
    fitted_ = points.input;
    if (origin_.isEmpty())
        origin_ = tr("введённые точки");
    markMissed(points, *fit_);
    Reported shown {points, *fit_, runs_, std::nullopt};
    if (runs_) {
        const TubeFit& f = *fit_;
        shown.band = bandAroundModel(
            *runs_, [&f](const FitPoint& p) { return fittedCurrent(f, p.ua, p.ug1, p.ug2); },
            MedianOptions {});
    }
    reported_ = std::move(shown);
    report_->setPlainText(reportText(*reported_));
    plot_->show(points.input, fit_);
    say([] { return tr("Модель подобрана."); });
    save_->setEnabled(true);
}

void TubePointsWindow::markMissed(const TypedPoints& typed, const TubeFit& fit)
{
    const QScopedValueRollback<bool> quiet(filling_, true);
    const char separator = shell_.decimalSeparator();
    for (const MissedPoint& m : fit.report.missed)
        for (size_t i = 0; i < typed.input.points.size(); ++i) {
            const FitPoint& p = typed.input.points[i];
            if (p.ua != m.ua || p.ug1 != m.ug1
                || (fit.model == FitModel::Pentode && p.ug2 != m.ug2))
                continue;
            const int r = typed.pointRows[i];
            if (missedRows_.contains(r))
                continue;
            missedRows_ << r;
            const QString tip = tr("Модель не описывает эту точку: Ia %1")
                                    .arg(signedPercent(m.iaError, separator));
            for (int c = 0; c < pointColumnCount; ++c) {
                if (!table_->item(r, c))
                    table_->setItem(r, c, new QTableWidgetItem);
                table_->item(r, c)->setBackground(kMissedColour);
                table_->item(r, c)->setToolTip(tip);
            }
        }
}

QString TubePointsWindow::reportText(const Reported& shown) const
{
    const TypedPoints& typed = shown.typed;
    const TubeFit& fit = shown.fit;
    const char s = shell_.decimalSeparator();
    const FitReport& r = fit.report;
    const auto spread = [s](const ErrorSpread& e) {
        return tr("медиана %1, 90-й процентиль %2").arg(percent(e.median, s), percent(e.p90, s));
    };
    const auto volts = [s](double v) { return number(v, s) + QStringLiteral(" V"); };
    QStringList out;
    out << tr("Модель: %1; точек %2, малосигнальных параметров %3; "
              "начальных приближений %4, шагов %5.")
               .arg(kindName(fit.model))
               .arg(typed.input.points.size())
               .arg(typed.input.figures.size())
               .arg(fit.starts)
               .arg(fit.iterations);
    if (shown.runs) {
        out << tr("Подобрано по медиане %1 прогонов; ток каждого относительно медианы:")
                   .arg(shown.runs->samples.size());
        for (const SampleRatio& run : shown.runs->samples) {
            const QString name = QString::fromStdString(run.name);
            if (run.points == 0) {
                out << tr("  %1: нет точек в рабочей области").arg(name);
                continue;
            }
            QString line = tr("  %1: %2 (точек %3)")
                               .arg(name, signedPercent(run.ratio - 1.0, s))
                               .arg(run.points);
            if (run.outlier)
                line += tr(" — выброс, в разброс не входит");
            out << line;
        }
        if (shown.band)
            out << tr("Разброс экземпляров относительно модели (10-й и 90-й процентили): "
                      "от %1 до %2.")
                       .arg(signedPercent(shown.band->low, s), signedPercent(shown.band->high, s));
    }
    out << QString();
    out << tr("Ошибка Ia: %1 (точек %2).").arg(spread(r.ia)).arg(r.ia.count);
    if (const std::string note = thinnedNote(r); !note.empty())
        out << QString::fromStdString(note);
    if (r.ig2.count > 0)
        out << tr("Ошибка Ig2: %1 (точек %2).").arg(spread(r.ig2)).arg(r.ig2.count);
    else if (const std::string note = screenCurrentNote(r, fit.model, s); !note.empty())
        out << QString::fromStdString(note);
    out << QString() << tr("По кривым:");
    for (const CurveReport& c : r.curves) {
        QString line = QStringLiteral("  Ug1 %1").arg(volts(c.ug1));
        if (fit.model == FitModel::Pentode)
            line += QStringLiteral(", Ug2 %1").arg(volts(c.ug2));
        line += QStringLiteral(": Ia %1").arg(spread(c.ia));
        if (c.ig2.count > 0)
            line += QStringLiteral("; Ig2 %1").arg(spread(c.ig2));
        out << line;
    }
    out << QString();
    if (r.missed.empty()) {
        out << tr("Модель описывает все точки.");
    } else {
        out << tr("Модель не описывает точки (отмечены в таблице):");
        for (const MissedPoint& m : r.missed) {
            int row = -1;
            for (size_t i = 0; i < typed.input.points.size(); ++i) {
                const FitPoint& p = typed.input.points[i];
                if (p.ua == m.ua && p.ug1 == m.ug1
                    && (fit.model != FitModel::Pentode || p.ug2 == m.ug2)) {
                    row = typed.pointRows[i];
                    break;
                }
            }
            QString line
                = tr("  строка %1: Ua %2, Ug1 %3").arg(row + 1).arg(volts(m.ua), volts(m.ug1));
            if (fit.model == FitModel::Pentode)
                line += QStringLiteral(", Ug2 %1").arg(volts(m.ug2));
            line += QStringLiteral(" — Ia %1").arg(signedPercent(m.iaError, s));
            if (m.ig2Error != 0)
                line += QStringLiteral(", Ig2 %1").arg(signedPercent(m.ig2Error, s));
            out << line;
        }
    }
    if (!typed.input.figures.empty()) {
        out << QString() << tr("Малосигнальные параметры (задано — модель):");
        for (size_t i = 0; i < typed.input.figures.size(); ++i) {
            const FitFigure& f = typed.input.figures[i];
            const char* name = f.kind == FigureKind::Slope ? "S, mA/V"
                : f.kind == FigureKind::InternalResistance ? "Ri, Ohm"
                                                           : "µ";
            out << tr("  строка %1: %2 %3 — %4")
                       .arg(typed.figureRows[i] + 1)
                       .arg(QString::fromUtf8(name), number(f.value, s),
                           number(fittedFigure(fit, f), s));
        }
    }
    out << QString() << tr("Параметры модели:");
    QStringList values;
    const auto add = [&](const char* name, double v) {
        values << QStringLiteral("%1 %2").arg(QLatin1String(name), number(v, s));
    };
    if (fit.triode) {
        const TriodeParameters& t = *fit.triode;
        add("mu", t.mu);
        add("ex", t.ex);
        add("kg1", t.kg1);
        add("kp", t.kp);
        add("kvb", t.kvb);
        if (t.richer()) {
            add("vct", t.vct);
            add("kvb1", t.kvb1);
        }
    } else if (fit.pentode) {
        const ReefmanPentode& p = *fit.pentode;
        add("mu", p.mu);
        add("ex", p.ex);
        add("kg1", p.kg1);
        add("kg2", p.kg2);
        add("kp", p.kp);
        add("kvb", p.kvb);
        add("a", p.a);
        add("alphaS", p.alphaS);
        add("beta", p.beta);
    }
    out << QStringLiteral("  ") + values.join(QStringLiteral("; "));
    return out.join(QLatin1Char('\n'));
}

void TubePointsWindow::save()
{
    if (!fit_)
        return;
    // The fit of a median keeps how the runs lay around it, as the
    // library's measured types do.
    std::optional<TubeSpread> spread;
    if (reported_ && reported_->runs && reported_->band) {
        const MedianTube& runs = *reported_->runs;
        TubeSpread band;
        band.connection
            = fit_->model == FitModel::Pentode ? Connection::Pentode : Connection::Triode;
        band.low = reported_->band->low;
        band.high = reported_->band->high;
        band.samples = int(runs.samples.size());
        QStringList names;
        for (const SampleRatio& run : runs.samples)
            names << QString::fromStdString(run.name);
        const char* const note = QT_TRANSLATE_NOOP("TubePointsWindow",
            "10-й и 90-й процентили тока %1 экземпляров, снятых трассографом (%2), относительно "
            "модели в рабочей области.");
        const auto noteIn = [&](const QString& pattern) {
            return pattern.arg(band.samples).arg(names.join(QStringLiteral(", "))).toStdString();
        };
        band.source = Note(noteIn(russianText("TubePointsWindow", note)),
            noteIn(englishText("TubePointsWindow", note)));
        spread = band;
    }
    saveFittedTube(this, shell_, *fit_, TubeFitSource {fitted_, origin_.toStdString()}, spread);
}
