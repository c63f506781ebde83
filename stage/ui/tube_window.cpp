// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/ui/tube_window.h"

#include "core/point_drag.h"

#include "core/numbers.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "stage/calc/tube_readings.h"
#include "stage/ui/chart_window.h"
#include "stage/ui/sweep_window.h"
#include "tubes/tube_library.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kName = QStringLiteral("TubeForm");

// What the number-entry rule reads in a field, a comma as the point.
double valueOf(const QLineEdit* edit)
{
    return parseNumber(replaceCommas(edit->text().toStdString()));
}

QString names(const Tube& tube)
{
    QStringList all;
    for (const std::string& n : tube.names)
        all << QString::fromStdString(n);
    return all.join(QStringLiteral(" / "));
}

const TypicalPoint* typicalPoint(const Tube& tube, Connection connection)
{
    for (const TypicalPoint& p : tube.points)
        if (p.connection == connection)
            return &p;
    return nullptr;
}

} // namespace

TubeWindow::TubeWindow(Shell& shell)
    : shell_(shell)
    , session_(shell.tubeSession())
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Лампа"));
    buildFields();

    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("tube.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    // Another design: nothing of the last one's point and readings stays;
    // changed() writes the new point after.
    connect(&session_, &TubeSession::replaced, this, [this] {
        status_->clear();
        showWarning(status_, false);
        for (QLineEdit* e : {ug2_, ua0_, ug0_, ra_})
            e->clear();
        // A filter half typed goes too.
        tubeList_->setEditText(tubeList_->itemText(tubeList_->currentIndex()));
    });
    connect(&session_, &TubeSession::changed, this, &TubeWindow::follow);
    // A drag on a picture moves the point and wants the fields to follow it.
    connect(&session_, &TubeSession::readingsWanted, this, [this] { writeReadings(false); });
    follow();
}

void TubeWindow::buildFields()
{
    auto* form = new QFormLayout;
    const auto add = [&](const QString& caption, QWidget* field, const char* name) {
        field->setObjectName(QLatin1String(name));
        field->setAccessibleName(caption);
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };

    tubeList_ = new QComboBox(this);
    tubeList_->setEditable(true);
    tubeList_->setInsertPolicy(QComboBox::NoInsert);
    tubeList_->setMinimumContentsLength(28);
    {
        const QScopedValueRollback<bool> quiet(following_, true);
        const std::vector<Tube>& tubes = tubeLibrary().tubes();
        for (size_t i = 0; i < tubes.size(); ++i)
            tubeList_->addItem(names(tubes[i]), qulonglong(i));
        tubeList_->setCurrentIndex(-1);
    }
    // Typing filters the list by any part of any name, any case.
    QCompleter* completer = tubeList_->completer();
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    tubeList_->lineEdit()->setPlaceholderText(QStringLiteral("название, например 6П14П или EL84"));
    add(QStringLiteral("&Лампа"), tubeList_, "tubeList");
    tubeList_->setAccessibleName(QStringLiteral("Лампа"));

    limits_ = new QLabel(this);
    limits_->setObjectName(QStringLiteral("limits"));
    limits_->setWordWrap(false);
    form->addRow(QStringLiteral("Пределы"), limits_);

    connection_ = new QComboBox(this);
    add(QStringLiteral("Включение"), connection_, "connection");

    ug2_ = new QLineEdit(this);
    add(QStringLiteral("Uэ (V)"), ug2_, "ug2");
    ua0_ = new QLineEdit(this);
    add(QStringLiteral("Ua0 (V)"), ua0_, "ua0");
    ug0_ = new QLineEdit(this);
    add(QStringLiteral("Uc0 (V)"), ug0_, "ug0");
    ra_ = new QLineEdit(this);
    add(QStringLiteral("Ra (Ohm)"), ra_, "ra");
    ug0_->setPlaceholderText(QStringLiteral("отрицательное, например -7,3"));

    quiescent_ = new QLabel(this);
    quiescent_->setObjectName(QStringLiteral("quiescent"));
    form->addRow(QStringLiteral("В точке покоя"), quiescent_);

    auto* take = new QPushButton(QStringLiteral("Снять отсчёты"), this);
    take->setObjectName(QStringLiteral("takeReadings"));
    take->setAutoDefault(false);
    connect(take, &QPushButton::clicked, this, [this] { writeReadings(true); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("readingStatus"));
    status_->setWordWrap(true);
    status_->setAccessibleName(QStringLiteral("Отсчёты"));
    // The sources run long; a box of fixed height that scrolls keeps the
    // window the same size whichever tube is chosen.
    source_ = new QPlainTextEdit(this);
    source_->setObjectName(QStringLiteral("source"));
    source_->setReadOnly(true);
    source_->setFixedHeight(source_->fontMetrics().lineSpacing() * 7);
    source_->setAccessibleName(QStringLiteral("Источники данных"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(take);
    layout->addWidget(status_);
    layout->addWidget(source_);
    layout->addStretch();

    connect(tubeList_, &QComboBox::currentIndexChanged, this, &TubeWindow::chooseTube);
    connect(tubeList_->lineEdit(), &QLineEdit::returnPressed, this, &TubeWindow::chooseFiltered);
    connect(connection_, &QComboBox::currentIndexChanged, this, &TubeWindow::chooseConnection);
    for (QLineEdit* e : {ug2_, ua0_, ug0_, ra_})
        connect(e, &QLineEdit::textEdited, this, [this, e] { fieldEdited(e); });
    // Enter in a field of the point takes the readings, as in the screens.
    for (QLineEdit* e : {ug2_, ua0_, ug0_, ra_})
        connect(e, &QLineEdit::returnPressed, take, &QPushButton::click);
    setTabOrder(tubeList_, connection_);
    setTabOrder(connection_, ug2_);
    setTabOrder(ug2_, ua0_);
    setTabOrder(ua0_, ug0_);
    setTabOrder(ug0_, ra_);
    setTabOrder(ra_, take);
}

void TubeWindow::open(Shell& shell, Connection road)
{
    TubeWindow* w = nullptr;
    try {
        w = static_cast<TubeWindow*>(
            &shell.window(kName, [&shell] { return new TubeWindow(shell); }));
    } catch (const TubeDataError& error) {
        shell.showMessage(nullptr,
            QStringLiteral("Библиотека ламп повреждена: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    w->takeRoad(road);
    shell.present(*w);
}

const Tube* TubeWindow::tubeAt(int index) const
{
    if (index < 0)
        return nullptr;
    const std::vector<Tube>& tubes = tubeLibrary().tubes();
    const auto i = size_t(tubeList_->itemData(index).toULongLong());
    return i < tubes.size() ? &tubes[i] : nullptr;
}

void TubeWindow::chooseTube(int index)
{
    if (following_)
        return;
    const Tube* tube = tubeAt(index);
    if (!tube || tube == session_.tube())
        return;
    session_.choose(tube, road_);
    fillTypicalPoint();
}

void TubeWindow::chooseFiltered()
{
    const QString typed = tubeList_->lineEdit()->text().trimmed();
    if (typed.isEmpty())
        return;
    // A name picked whole from the list, else the first the filter offers.
    int row = tubeList_->findText(typed, Qt::MatchFixedString);
    if (row < 0) {
        QCompleter* completer = tubeList_->completer();
        completer->setCompletionPrefix(typed);
        const auto* filtered = qobject_cast<QAbstractProxyModel*>(completer->completionModel());
        if (!filtered || completer->completionCount() == 0)
            return;
        row = filtered->mapToSource(filtered->index(0, 0)).row();
    }
    tubeList_->completer()->popup()->hide();
    tubeList_->setCurrentIndex(row);
    // On to the point, at its first field the connection leaves open.
    QLineEdit* first = ug2_->isEnabled() ? ug2_ : ua0_;
    first->setFocus(Qt::TabFocusReason);
    first->selectAll();
}

void TubeWindow::takeRoad(Connection road)
{
    road_ = road;
    const Tube* tube = session_.tube();
    if (!tube || session_.connection() == road
        || (road == Connection::Pentode && !tube->hasScreen()))
        return;
    session_.choose(tube, road);
    fillTypicalPoint();
}

void TubeWindow::chooseConnection(int index)
{
    if (following_ || index < 0 || !session_.tube())
        return;
    const auto connection = Connection(connection_->itemData(index).toInt());
    if (connection == session_.connection())
        return;
    session_.choose(session_.tube(), connection);
    fillTypicalPoint();
}

// Some sheets give their characteristics at a point above the tube's own
// dissipation (6N13S: 135 V, 125 mA, 16.9 W against 13 W), which no stage
// may use: the bias is then moved to 80 % of the limit at the same Ua0.
OperatingPoint TubeWindow::withinDissipation(OperatingPoint point) const
{
    const TubeCurves curves = *session_.curves();
    if (!beyondLimit(quiescentAt(curves, point).pa, curves.dissipationLimit()))
        return point;
    const double ia = 0.8 * curves.dissipationLimit() * 1000.0 / point.ua0;
    if (const std::optional<double> bias = biasThrough(curves, point.ua0, ia)) {
        point.ug0 = *bias;
        point.ra = point.ua0 / ia * 1000.0;
    }
    return point;
}

void TubeWindow::fillTypicalPoint()
{
    const Tube* tube = session_.tube();
    if (!tube || tube->points.empty())
        return;
    const TypicalPoint* p = typicalPoint(*tube, session_.connection());
    if (p) {
        if (session_.connection() == Connection::Pentode)
            session_.setScreenVoltage(p->ug2);
        // Where the data sheet gives no load, Ua/Ia is the usual first guess.
        const double load = p->load > 0.0 ? p->load : p->ua / p->ia * 1000.0;
        session_.setPoint(withinDissipation(OperatingPoint {p->ua, p->ug1, load}));
        return;
    }
    // No point of the sheet for this connection (most pentodes triode-
    // connected): the pentode's voltages, the load from the current the
    // model gives there.
    const TypicalPoint& other = tube->points.front();
    OperatingPoint point {other.ua, other.ug1, 0.0};
    const double ia = session_.curves()->anode(point.ua0, point.ug0);
    point.ra = ia > 0.0 ? point.ua0 / ia * 1000.0 : other.load;
    session_.setPoint(withinDissipation(point));
}

void TubeWindow::fieldEdited(QLineEdit* edit)
{
    const double value = valueOf(edit);
    if (edit == ug2_) {
        session_.setScreenVoltage(value);
        return;
    }
    OperatingPoint point = session_.point();
    if (edit == ua0_)
        point.ua0 = value;
    else if (edit == ug0_)
        point.ug0 = value;
    else
        point.ra = value;
    session_.setPoint(point);
}

void TubeWindow::fillConnections(const Tube* tube)
{
    connection_->clear();
    if (!tube)
        return;
    if (tube->hasScreen())
        connection_->addItem(QStringLiteral("пентодное включение"), int(Connection::Pentode));
    connection_->addItem(QStringLiteral("триодное включение"), int(Connection::Triode));
}

void TubeWindow::follow()
{
    const QScopedValueRollback<bool> quiet(following_, true);
    const char separator = shell_.decimalSeparator();
    const Tube* tube = session_.tube();

    // The last reading's message is of the curves it was taken off.
    if (tube != shownTube_ || session_.connection() != shownConnection_) {
        status_->clear();
        showWarning(status_, false);
    }
    shownConnection_ = session_.connection();
    if (tube != shownTube_) {
        shownTube_ = tube;
        const int index = tube ? int(tube - tubeLibrary().tubes().data()) : -1;
        const int row = tubeList_->findData(qulonglong(index));
        if (tubeList_->currentIndex() != row)
            tubeList_->setCurrentIndex(row);
        fillConnections(tube);
        QStringList limits;
        QStringList sources;
        if (tube) {
            const TubeLimits& l = tube->limits;
            limits << QStringLiteral("Pa max %1 W").arg(fixedText(l.paMax, 2, separator).c_str());
            if (l.pg2Max > 0)
                limits
                    << QStringLiteral("Pэ max %1 W").arg(fixedText(l.pg2Max, 2, separator).c_str());
            limits << QStringLiteral("Ua max %1 V").arg(fixedText(l.uaMax, 1, separator).c_str());
            if (l.ikMax > 0)
                limits
                    << QStringLiteral("Ik max %1 mA").arg(fixedText(l.ikMax, 1, separator).c_str());
            sources
                << QStringLiteral("Модель: %1").arg(QString::fromStdString(tube->modelSource))
                << QStringLiteral("Пределы: %1").arg(QString::fromStdString(tube->limitsSource));
            for (const TypicalPoint& p : tube->points)
                sources
                    << QStringLiteral("Типовой режим: %1").arg(QString::fromStdString(p.source));
        }
        limits_->setText(limits.join(QStringLiteral(", ")));
        limits_->setAccessibleName(QStringLiteral("Пределы: ") + limits_->text());
        source_->setPlainText(sources.join(QLatin1Char('\n')));
    }
    const int connection = connection_->findData(int(session_.connection()));
    if (connection >= 0 && connection_->currentIndex() != connection)
        connection_->setCurrentIndex(connection);
    ug2_->setEnabled(!tube || session_.connection() == Connection::Pentode);

    const auto show = [separator](QLineEdit* edit, double value, int decimals) {
        if (valueOf(edit) == value)
            return;
        edit->setText(QString::fromStdString(fixedText(value, decimals, separator)));
        edit->setCursorPosition(0);
    };
    const OperatingPoint& point = session_.point();
    show(ug2_, session_.screenVoltage(), 2);
    show(ua0_, point.ua0, 2);
    show(ug0_, point.ug0, 2);
    show(ra_, point.ra, 0);
    showQuiescent();
}

void TubeWindow::showQuiescent()
{
    const auto curves = session_.curves();
    const OperatingPoint& point = session_.point();
    QString text;
    bool over = false;
    if (curves && std::isfinite(point.ua0) && std::isfinite(point.ug0) && point.ua0 > 0.0) {
        const char separator = shell_.decimalSeparator();
        const Quiescent q = quiescentAt(*curves, point);
        text = QStringLiteral("Ia0 = %1 mA, Pa = %2 W")
                   .arg(fixedText(q.ia, 1, separator).c_str(),
                       fixedText(q.pa, 2, separator).c_str());
        if (curves->pentodeConnected())
            text += QStringLiteral(", Iэ0 = %1 mA").arg(fixedText(q.ig2, 1, separator).c_str());
        over = beyondLimit(q.pa, curves->dissipationLimit());
    }
    quiescent_->setText(text);
    showWarning(quiescent_, over);
    quiescent_->setAccessibleName(QStringLiteral("В точке покоя: ") + text);
}

bool TubeWindow::writeReadings(bool interactive)
{
    const auto curves = session_.curves();
    if (!curves) {
        if (interactive)
            shell_.showMessage(
                this, QStringLiteral("Сначала выберите лампу."), Shell::MessageKind::Information);
        return false;
    }
    const auto taken = takeReadings(*curves, session_.point());
    if (const auto* failure = std::get_if<ReadingFailure>(&taken)) {
        const QString message = QString::fromStdString(failure->message);
        status_->setText(message);
        showWarning(status_, false);
        if (interactive)
            shell_.showMessage(
                this, QStringLiteral("Отсчёты не сняты.\n") + message, Shell::MessageKind::Warning);
        return false;
    }
    const bool pentode = curves->pentodeConnected();
    const Readings& readings = std::get<Readings>(taken);
    for (const ReadingText& r : readingTexts(readings, pentode, shell_.decimalSeparator()))
        shell_.screen(r.screen).setText(r.quantity, r.text);
    QString text = pentode
        ? QStringLiteral("Отсчёты записаны в окна пентодного каскада: линия нагрузки, "
                         "экранная сетка, Ri.")
        : QStringLiteral("Отсчёты записаны в окна триодного каскада: линия нагрузки, Ri.");
    // Written all the same: the red says the point is the designer's risk.
    if (!readings.overLimits.empty())
        text += QStringLiteral(" Рабочая точка за пределом лампы.");
    for (const std::string& reason : readings.overLimits)
        text += QLatin1Char(' ') + QString::fromStdString(reason);
    status_->setText(text);
    showWarning(status_, !readings.overLimits.empty());
    // The load line's results follow its new readings, as after «Рассчитать»;
    // the later screens are the user's next steps and wait for their own.
    Screen& line = shell_.screen(pentode ? ScreenId::Form2 : ScreenId::Form10);
    if (interactive) {
        shell_.guarded(&line, [&line] { line.calculate(); });
        return true;
    }
    // A drag writes at every step: its fault is said here, not in a box a
    // step.
    try {
        line.calculate();
    } catch (const Fault& fault) {
        status_->setText(text + QStringLiteral(" Но расчёт линии нагрузки остановлен: ")
            + faultMessage(fault, &line.declaration()));
    }
    return true;
}

void addTubeMenu(Screen& screen, Shell& shell)
{
    QMenu* menu = screen.addMenu(QStringLiteral("&Лампа"), QStringLiteral("menuTube"));
    QAction* choose = menu->addAction(QStringLiteral("&Выбрать лампу…"));
    choose->setObjectName(QStringLiteral("actionTube"));
    choose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    const Connection road = screen.id() == ScreenId::Form10 || screen.id() == ScreenId::Form11
        ? Connection::Triode
        : Connection::Pentode;
    QObject::connect(
        choose, &QAction::triggered, &screen, [&shell, road] { TubeWindow::open(shell, road); });
    // The sweeps vary the load line's load and drive: offered where the line is.
    if (screen.id() == ScreenId::Form2 || screen.id() == ScreenId::Form10) {
        QAction* sweep = menu->addAction(QStringLiteral("&Развёртка…"));
        sweep->setObjectName(QStringLiteral("actionSweep"));
        QObject::connect(
            sweep, &QAction::triggered, &screen, [&shell] { SweepWindow::open(shell); });
    }
    QAction* chart = menu->addAction(QStringLiteral("Снять характеристики с &графика…"));
    chart->setObjectName(QStringLiteral("actionChartDigitiser"));
    QObject::connect(chart, &QAction::triggered, &screen, [&shell] { ChartWindow::open(shell); });
}
