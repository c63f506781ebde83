// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/ui/tube_window.h"

#include "stage/calc/spread_readings.h"
#include "stage/ui/tube_family_view.h"

#include "core/point_drag.h"

#include "core/numbers.h"
#include "core/offered_point.h"
#include "framework/background_work.h"
#include "framework/language_follower.h"
#include "framework/screen.h"
#include "framework/shell.h"
#include "stage/calc/tube_readings.h"
#include "stage/ui/sweep_window.h"
#include "tubes/spice_file.h"
#include "tubes/tube_library.h"
#include "tubes/ui/chart_window.h"
#include "tubes/ui/tube_points_window.h"
#include "tubes/user_tubes.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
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

QVariant tubeData(const Tube* tube)
{
    return QVariant::fromValue(quintptr(tube));
}

// Whose a row of the list is: its mark and tooltip say it.
enum class Whose { Library, User, Design };
constexpr int kWhoseRole = Qt::UserRole + 1;

// What the readings at that point say, in the interface's language: the
// same figures give the same words.
QString readingText(const std::variant<Readings, ReadingFailure>& taken, bool pentode)
{
    if (const auto* failure = std::get_if<ReadingFailure>(&taken))
        return QString::fromStdString(failure->message);
    const Readings& readings = std::get<Readings>(taken);
    QString text = pentode
        ? TubeWindow::tr(
            "Отсчёты записаны в окна пентодного каскада: линия нагрузки, экранная сетка, Ri.")
        : TubeWindow::tr("Отсчёты записаны в окна триодного каскада: линия нагрузки, Ri.");
    // Written all the same: the red says the point is the designer's risk.
    if (!readings.overLimits.empty())
        text += TubeWindow::tr(" Рабочая точка за пределом лампы.");
    for (const std::string& reason : readings.overLimits)
        text += QLatin1Char(' ') + QString::fromStdString(reason);
    return text;
}

} // namespace

TubeWindow::TubeWindow(Shell& shell)
    : shell_(shell)
    , session_(shell.tubeSession())
{
    setObjectName(kName);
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
        clearStatus();
        for (QLineEdit* e : {ug2_, ua0_, ug0_, ra_})
            e->clear();
        // A filter half typed goes too.
        tubeList_->setEditText(tubeList_->itemText(tubeList_->currentIndex()));
    });
    connect(&session_, &TubeSession::changed, this, &TubeWindow::follow);
    // A drag on a picture moves the point and wants the fields to follow it.
    connect(&session_, &TubeSession::readingsWanted, this, [this] { writeReadings(false); });
    follow();
    retranslate();
}

void TubeWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TubeWindow::retranslate()
{
    busy_->retranslate();
    setWindowTitle(tr("Лампа"));
    // A field's name for a screen reader is its caption.
    const auto caption = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->buddy()->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    };
    caption(tubeLabel_, tr("&Лампа"));
    tubeList_->lineEdit()->setPlaceholderText(tr("название, например 6П14П или EL84"));
    rename_->setText(tr("Переименовать…"));
    refit_->setText(tr("Подогнать заново"));
    delete_->setText(tr("Удалить…"));
    rename_->setToolTip(tr("Только для ваших ламп"));
    limitsLabel_->setText(tr("Пределы"));
    caption(connectionLabel_, tr("Включение"));
    caption(ug2Label_, tr("Uэ (V)"));
    caption(ug0Label_, QStringLiteral("Uc0 (V)"));
    caption(raLabel_, tr("Ra (Ohm)"));
    ug0_->setPlaceholderText(
        tr("отрицательное, например %1")
            .arg(QString::fromStdString(fixedText(-7.3, 1, shell_.decimalSeparator()))));
    quiescentLabel_->setText(tr("В точке покоя"));
    take_->setText(tr("Снять отсчёты"));
    spice_->setText(tr("Экспорт в SPICE…"));
    status_->setAccessibleName(tr("Отсчёты"));
    source_->setAccessibleName(tr("Источники данных"));

    listTexts();
    for (int i = 0; i < connection_->count(); ++i)
        connection_->setItemText(i,
            Connection(connection_->itemData(i).toInt()) == Connection::Pentode
                ? tr("пентодное включение")
                : tr("триодное включение"));
    showTubeTexts(shownTube_);
    showQuiescent();
    if (statusSay_)
        status_->setText(statusSay_());
    makeRoom();
}

void TubeWindow::makeRoom()
{
    // A window does not follow a wrapped label's height by itself: a long
    // message would squeeze the point's fields and cut the sources off.
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void TubeWindow::setStatus(const QString& text, bool warning, std::function<QString()> say)
{
    status_->setText(text);
    showWarning(status_, warning);
    statusSay_ = std::move(say);
    makeRoom();
}

void TubeWindow::clearStatus()
{
    status_->clear();
    showWarning(status_, false);
    statusSay_ = nullptr;
}

void TubeWindow::buildFields()
{
    auto* form = new QFormLayout;
    // The texts are set by retranslate().
    const auto add = [&](QWidget* field, const char* name) {
        field->setObjectName(QLatin1String(name));
        auto* label = new QLabel(this);
        label->setBuddy(field);
        form->addRow(label, field);
        return label;
    };

    tubeList_ = new QComboBox(this);
    tubeList_->setEditable(true);
    tubeList_->setInsertPolicy(QComboBox::NoInsert);
    tubeList_->setMinimumContentsLength(28);
    // Typing filters the list by any part of any name, any case.
    QCompleter* completer = tubeList_->completer();
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    tubeLabel_ = add(tubeList_, "tubeList");

    // The user's own tubes: the library's cannot be renamed or deleted.
    auto* own = new QHBoxLayout;
    const auto button = [&](const char* name, void (TubeWindow::*act)()) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, act);
        own->addWidget(b);
        return b;
    };
    rename_ = button("renameTube", &TubeWindow::renameChosen);
    refit_ = button("refitTube", &TubeWindow::refitChosen);
    delete_ = button("deleteTube", &TubeWindow::deleteChosen);
    form->addRow(QString(), own);
    work_ = new BackgroundWork(this);
    busy_ = new BusyLine(this, *work_, QStringLiteral("refit"));
    form->addRow(busy_->widget());
    userProblems_ = new QLabel(this);
    userProblems_->setObjectName(QStringLiteral("userTubeProblems"));
    userProblems_->setWordWrap(true);
    form->addRow(userProblems_);

    limits_ = new QLabel(this);
    limits_->setObjectName(QStringLiteral("limits"));
    limits_->setWordWrap(false);
    limitsLabel_ = new QLabel(this);
    form->addRow(limitsLabel_, limits_);

    connection_ = new QComboBox(this);
    connectionLabel_ = add(connection_, "connection");

    ug2_ = new QLineEdit(this);
    ug2Label_ = add(ug2_, "ug2");
    ua0_ = new QLineEdit(this);
    add(ua0_, "ua0")->setText(QStringLiteral("Ua0 (V)"));
    ua0_->setAccessibleName(QStringLiteral("Ua0 (V)"));
    ug0_ = new QLineEdit(this);
    ug0Label_ = add(ug0_, "ug0");
    ra_ = new QLineEdit(this);
    raLabel_ = add(ra_, "ra");

    quiescent_ = new QLabel(this);
    quiescent_->setObjectName(QStringLiteral("quiescent"));
    quiescentLabel_ = new QLabel(this);
    form->addRow(quiescentLabel_, quiescent_);

    auto* take = new QPushButton(this);
    take_ = take;
    take->setObjectName(QStringLiteral("takeReadings"));
    take->setAutoDefault(false);
    connect(take, &QPushButton::clicked, this, [this] { writeReadings(true); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("readingStatus"));
    status_->setWordWrap(true);
    // The sources run long; a box of fixed height that scrolls keeps the
    // window the same size whichever tube is chosen.
    source_ = new QPlainTextEdit(this);
    source_->setObjectName(QStringLiteral("source"));
    source_->setReadOnly(true);
    source_->setFixedHeight(source_->fontMetrics().lineSpacing() * 7);

    family_ = new TubeFamilyView(this);
    spreadNote_ = new QLabel(this);
    spreadNote_->setObjectName(QStringLiteral("spreadNote"));
    spreadNote_->setWordWrap(true);
    spreadReadings_ = new QLabel(this);
    spreadReadings_->setObjectName(QStringLiteral("spreadReadings"));
    spreadReadings_->setTextFormat(Qt::RichText);
    spreadReadings_->setWordWrap(true);

    fillList();
    // The fields on the left, the tube's picture and its spread beside them.
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout, 0);
    auto* picture = new QVBoxLayout;
    picture->addWidget(family_, 1);
    picture->addWidget(spreadNote_);
    picture->addWidget(spreadReadings_);
    columns->addLayout(picture, 1);
    layout->addLayout(form);
    layout->addWidget(take);
    auto* spice = new QPushButton(this);
    spice_ = spice;
    spice->setObjectName(QStringLiteral("exportSpice"));
    spice->setAutoDefault(false);
    connect(spice, &QPushButton::clicked, this, &TubeWindow::exportSpice);
    layout->addWidget(spice);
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
        shell.showMessage(
            nullptr, tr("Библиотека ламп повреждена: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    w->takeRoad(road);
    shell.present(*w);
}

const Tube* TubeWindow::tubeAt(int index) const
{
    if (index < 0)
        return nullptr;
    return reinterpret_cast<const Tube*>(tubeList_->itemData(index).value<quintptr>());
}

void TubeWindow::fillList()
{
    const QScopedValueRollback<bool> quiet(following_, true);
    tubeList_->clear();
    const auto add = [this](const Tube& tube, Whose whose) {
        tubeList_->addItem(names(tube), tubeData(&tube));
        tubeList_->setItemData(tubeList_->count() - 1, int(whose), kWhoseRole);
    };
    for (const Tube& t : tubeLibrary().tubes())
        add(t, Whose::Library);
    UserTubes& user = UserTubes::instance();
    userRevision_ = user.revision();
    for (const UserTube* u : user.tubes())
        add(u->tube, Whose::User);
    const Tube* chosen = session_.tube();
    if (chosen && tubeList_->findData(tubeData(chosen)) < 0)
        add(*chosen, Whose::Design);
    listTexts();
    tubeList_->setCurrentIndex(chosen ? tubeList_->findData(tubeData(chosen)) : -1);
    userProblems_->setVisible(!user.problems().isEmpty());
    showWarning(userProblems_, !user.problems().isEmpty());
    // The names and sources are shown again.
    shownTube_ = nullptr;
}

void TubeWindow::listTexts()
{
    const QScopedValueRollback<bool> quiet(following_, true);
    // Renaming the current row rewrites the edit's text.
    const QString typed = tubeList_->currentText();
    const bool filtering = typed != tubeList_->itemText(tubeList_->currentIndex());
    UserTubes& user = UserTubes::instance();
    const QString folder = QDir::toNativeSeparators(user.folder());
    for (int row = 0; row < tubeList_->count(); ++row) {
        const Tube* tube = tubeAt(row);
        QString text = names(*tube);
        QString tip;
        switch (Whose(tubeList_->itemData(row, kWhoseRole).toInt())) {
        case Whose::Library:
            break;
        case Whose::User: {
            text += tr(" (моя)");
            tip = tr("Ваша лампа, файл %1/%2.json").arg(folder, QString::fromStdString(tube->id));
            const UserTube* u = user.entryOf(tube);
            if (u && u->fit && !u->fit->source.origin.empty())
                tip += tr("; подогнана: %1").arg(QString::fromStdString(u->fit->source.origin));
            break;
        }
        case Whose::Design:
            text += tr(" (из расчёта)");
            tip = tr("Лампа из открытого расчёта, её нет среди ваших ламп");
            break;
        }
        if (tubeList_->itemText(row) != text)
            tubeList_->setItemText(row, text);
        tubeList_->setItemData(row, tip.isEmpty() ? QVariant() : QVariant(tip), Qt::ToolTipRole);
    }
    if (filtering)
        tubeList_->setEditText(typed);
    userProblems_->setText(user.problems().isEmpty()
            ? QString()
            : tr("Не прочитаны файлы ваших ламп в %1:\n%2")
                  .arg(folder, user.problems().join(QLatin1Char('\n'))));
}

const UserTube* TubeWindow::chosenUserTube() const
{
    const UserTube* u = UserTubes::instance().entryOf(session_.tube());
    return u && u->listed ? u : nullptr;
}

void TubeWindow::updateUserButtons()
{
    const UserTube* u = chosenUserTube();
    rename_->setEnabled(u);
    delete_->setEnabled(u);
    refit_->setEnabled(u && u->fit);
}

void TubeWindow::renameChosen()
{
    const UserTube* u = chosenUserTube();
    if (!u)
        return;
    QStringList current;
    for (const std::string& n : u->tube.names)
        current << QString::fromStdString(n);
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("RenameTubeDialog"));
    dialog.setWindowTitle(tr("Переименовать лампу"));
    dialog.setLabelText(tr("Названия через запятую, первое главное:"));
    dialog.setTextValue(current.join(QStringLiteral(", ")));
    dialog.setOkButtonText(tr("Переименовать"));
    dialog.setCancelButtonText(tr("Отмена"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<std::string> names;
    for (const QString& n : dialog.textValue().split(QLatin1Char(','))) {
        const QString name = n.simplified();
        if (!name.isEmpty())
            names.push_back(name.toStdString());
    }
    if (names.empty()) {
        shell_.showMessage(
            this, tr("Введите название лампы; она не переименована."), Shell::MessageKind::Warning);
        return;
    }
    try {
        UserTubes::instance().rename(u->tube.id, names);
    } catch (const UserTubeError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()));
        return;
    }
    fillList();
    follow();
}

void TubeWindow::refitChosen()
{
    const UserTube* u = chosenUserTube();
    if (!u)
        return;
    std::optional<FitInput> input;
    try {
        input = UserTubes::instance().refitInput(u->tube.id);
    } catch (const UserTubeError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()));
        return;
    }
    const std::string id = u->tube.id;
    if (!input) {
        refitArrived(id, UserTubes::instance().revision(), FitFailure {});
        return;
    }
    work_->start(
        [name = QString::fromStdString(u->tube.names.front()), n = input->points.size()] {
            return tr("Подгоняю «%1» заново по %2 точкам…").arg(name).arg(n);
        },
        [this, id, input = *input, revision = UserTubes::instance().revision()](
            const std::atomic<bool>& stop) {
            FitInput mine = input;
            mine.cancel = &stop;
            FitResult result = fitTube(mine);
            return std::function<void()>([this, id, revision, result = std::move(result)] {
                refitArrived(id, revision, result);
            });
        });
}

void TubeWindow::refitArrived(const std::string& id, int revision, const FitResult& fitted)
{
    // The user's tubes or the choice changed meanwhile: this refit is of
    // what was, not of what is on show.
    const UserTube* chosen = chosenUserTube();
    if (revision != UserTubes::instance().revision() || !chosen || chosen->tube.id != id)
        return;
    std::variant<const UserTube*, FitFailure> result = FitFailure {};
    try {
        result = UserTubes::instance().applyRefit(id, fitted);
    } catch (const UserTubeError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const auto* failure = std::get_if<FitFailure>(&result)) {
        shell_.showMessage(this,
            tr("Лампа не подогнана заново: %1").arg(QString::fromStdString(failure->message)),
            Shell::MessageKind::Warning);
        return;
    }
    const UserTube* fresh = std::get<const UserTube*>(result);
    fillList();
    // The design goes on with the new model at the same point.
    session_.choose(&fresh->tube, session_.connection());
    const QString report = QString::fromStdString(fitReportText(
        fresh->fit->report, fresh->fit->source.input.model, shell_.decimalSeparator()));
    shell_.showMessage(
        this, tr("Лампа подогнана заново.\n%1").arg(report), Shell::MessageKind::Information);
}

void TubeWindow::deleteChosen()
{
    const UserTube* u = chosenUserTube();
    if (!u)
        return;
    if (!shell_.askToDelete(this,
            tr("Удалить лампу «%1» из ваших ламп? Файл %2.json будет удалён.")
                .arg(QString::fromStdString(u->tube.names.front()),
                    QString::fromStdString(u->tube.id)),
            QStringLiteral("DeleteTubeQuestion")))
        return;
    try {
        UserTubes::instance().remove(u->tube.id);
    } catch (const UserTubeError& e) {
        shell_.showMessage(this, QString::fromUtf8(e.what()));
        return;
    }
    // The design keeps its tube; the list says it is no longer the user's.
    fillList();
    follow();
}

void TubeWindow::showTube(Shell& shell, const Tube* tube)
{
    open(shell, tube && tube->hasScreen() ? Connection::Pentode : Connection::Triode);
    auto* w = static_cast<TubeWindow*>(shell.findWindow(kName));
    if (!w || !tube)
        return;
    w->fillList();
    if (w->session_.tube() != tube) {
        w->session_.choose(tube, w->road_);
        w->fillTypicalPoint();
    } else {
        w->follow();
    }
}

void TubeWindow::userTubesChanged(Shell& shell)
{
    if (auto* w = static_cast<TubeWindow*>(shell.findWindow(kName))) {
        w->fillList();
        w->follow();
    }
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
    if (!tube)
        return;
    const std::optional<OfferedPoint> offered = offeredPoint(*tube, session_.connection());
    if (!offered)
        return;
    if (session_.connection() == Connection::Pentode)
        session_.setScreenVoltage(offered->ug2);
    session_.setPoint(withinDissipation(offered->point));
    if (road_ == Connection::Triode && session_.connection() == Connection::Pentode) {
        const auto say = [] {
            return tr("Ток экранной сетки этой лампы неизвестен (она подогнана без точек Iэ): "
                      "в триодном включении он входит в ток нагрузки, и его не рассчитать. "
                      "Лампа взята в пентодном включении, отсчёты пойдут в окна пентодного "
                      "каскада.");
        };
        setStatus(say(), true, say);
        return;
    }
    if (offered->typical)
        return;
    // No published point for this connection, or one the readings cannot
    // take: the window says whose point it is.
    const TubeCurves curves = *session_.curves();
    const char separator = shell_.decimalSeparator();
    const QString share = QString::number(qRound(derivedPointShare * 100));
    const QString limit
        = QString::fromStdString(fixedText(curves.dissipationLimit(), 1, separator));
    const QString uaMax = QString::fromStdString(fixedText(tube->limits.uaMax, 0, separator));
    if (const TypicalPoint* aside = offered->setAside) {
        const QString ua = QString::fromStdString(fixedText(aside->ua, 1, separator));
        const QString ug = QString::fromStdString(fixedText(aside->ug1, 1, separator));
        const auto say = [share, limit, uaMax, ua, ug] {
            return tr("Режим из паспорта (Ua0 = %1 V, Uc0 = %2 V) раскачивает сетку не до 0 В, "
                      "а отсчёты снимаются при размахе до 0 В и там ток отсекается: точку "
                      "выбрала программа (в покое не более %3 % от Pa max = %4 W, Ua0 не выше "
                      "Ua max = %5 V).")
                .arg(ua, ug, share, limit, uaMax);
        };
        setStatus(say(), false, say);
        return;
    }
    const auto say = [share, limit, uaMax] {
        return tr("Справочного режима для триодного включения нет: точку выбрала программа "
                  "в пределах триода (в покое не более %1 % от Pa max + Pэ max = %2 W, "
                  "Ua0 не выше Ua max = %3 V).")
            .arg(share, limit, uaMax);
    };
    setStatus(say(), false, say);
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
        connection_->addItem(tr("пентодное включение"), int(Connection::Pentode));
    if (usableConnection(*tube, Connection::Triode) == Connection::Triode)
        connection_->addItem(tr("триодное включение"), int(Connection::Triode));
}

void TubeWindow::follow()
{
    const QScopedValueRollback<bool> quiet(following_, true);
    const char separator = shell_.decimalSeparator();
    const Tube* tube = session_.tube();

    // The last reading's message is of the curves it was taken off.
    if (tube != shownTube_ || session_.connection() != shownConnection_)
        clearStatus();
    shownConnection_ = session_.connection();
    if (userRevision_ != UserTubes::instance().revision()
        || (tube && tubeList_->findData(tubeData(tube)) < 0))
        fillList();
    if (tube != shownTube_) {
        shownTube_ = tube;
        const int row = tube ? tubeList_->findData(tubeData(tube)) : -1;
        if (tubeList_->currentIndex() != row)
            tubeList_->setCurrentIndex(row);
        fillConnections(tube);
        updateUserButtons();
        showTubeTexts(tube);
        source_->verticalScrollBar()->setValue(0);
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

void TubeWindow::showTubeTexts(const Tube* tube)
{
    const char separator = shell_.decimalSeparator();
    QStringList limits;
    QStringList sources;
    if (tube) {
        const TubeLimits& l = tube->limits;
        limits << QStringLiteral("Pa max %1 W").arg(fixedText(l.paMax, 2, separator).c_str());
        if (l.pg2Max > 0)
            limits << tr("Pэ max %1 W").arg(fixedText(l.pg2Max, 2, separator).c_str());
        limits << QStringLiteral("Ua max %1 V").arg(fixedText(l.uaMax, 1, separator).c_str());
        if (l.ikMax > 0)
            limits << QStringLiteral("Ik max %1 mA").arg(fixedText(l.ikMax, 1, separator).c_str());
        sources << tr("Модель: %1").arg(QString::fromStdString(tube->modelSource));
        // In triode connection a pentode with a triode model of its own is
        // read through that model: its source is as much the reading's.
        if (tube->triodeConnection)
            sources << tr("Модель в триодном включении: %1")
                           .arg(QString::fromStdString(tube->triodeConnectionSource));
        if (tube->spread)
            sources << tr("Разброс реальных ламп: %1")
                           .arg(QString::fromStdString(tube->spread->source));
        sources << tr("Пределы: %1").arg(QString::fromStdString(tube->limitsSource));
        for (const TypicalPoint& p : tube->points)
            sources << tr("Типовой режим: %1").arg(QString::fromStdString(p.source));
        if (const UserTube* u = UserTubes::instance().entryOf(tube); u && u->fit)
            sources << tr("Подгонка (%1):").arg(QString::fromStdString(u->fit->source.origin))
                    << QString::fromStdString(
                           fitReportText(u->fit->report, u->fit->source.input.model, separator))
                           .trimmed();
    }
    limits_->setText(limits.join(QStringLiteral(", ")));
    limits_->setAccessibleName(tr("Пределы: %1").arg(limits_->text()));
    // The same place in the notes, whatever their language.
    const int scrolled = source_->verticalScrollBar()->value();
    source_->setPlainText(sources.join(QLatin1Char('\n')));
    source_->verticalScrollBar()->setValue(scrolled);
}

void TubeWindow::showQuiescent()
{
    const auto curves = session_.curves();
    const OperatingPoint& point = session_.point();
    QString text;
    bool over = false;
    const char separator = shell_.decimalSeparator();
    const auto beyond
        = curves ? pointBeyondReach(*curves->tube, point.ua0, separator) : std::nullopt;
    // Far beyond Ua max, no numbers the model cannot give: the readings'
    // status says why.
    if (!beyond && curves && std::isfinite(point.ua0) && std::isfinite(point.ug0)
        && point.ua0 > 0.0) {
        const Quiescent q = quiescentAt(*curves, point);
        text = QStringLiteral("Ia0 = %1 mA, Pa = %2 W")
                   .arg(fixedText(q.ia, 1, separator).c_str(),
                       fixedText(q.pa, 2, separator).c_str());
        if (curves->pentodeConnected())
            text += q.ig2 ? tr(", Iэ0 = %1 mA").arg(fixedText(*q.ig2, 1, separator).c_str())
                          : tr(", Iэ0: %1").arg(QString::fromStdString(noDataText()));
        over = beyondLimit(q.pa, curves->dissipationLimit());
    }
    quiescent_->setText(text);
    showWarning(quiescent_, over);
    quiescent_->setAccessibleName(tr("В точке покоя: %1").arg(text));
    showSpread();
}

void TubeWindow::showSpread()
{
    const auto curves = session_.curves();
    const OperatingPoint& point = session_.point();
    family_->show(curves, point);
    const TubeSpread* spread = curves ? curves->spread() : nullptr;
    const char sep = shell_.decimalSeparator();
    const auto signedPercent = [sep](double share) {
        const std::string digits = fixedText(std::fabs(100.0 * share), 1, sep);
        return QString::fromStdString((share < 0 ? "\u2212" : "+") + digits);
    };
    if (!curves) {
        spreadNote_->clear();
        spreadReadings_->clear();
        showWarning(spreadReadings_, false);
        return;
    }
    if (!spread) {
        spreadNote_->setText(
            tr("Разброс реальных ламп этого типа не измерен: модель подобрана по паспорту."));
        spreadReadings_->clear();
        showWarning(spreadReadings_, false);
        return;
    }
    spreadNote_->setText(
        tr("Реальные лампы этого типа лежат в пределах %1 %…%2 % от этой модели (%3 экз., "
           "снятых характериографом; полоса на рисунке).")
            .arg(signedPercent(spread->low), signedPercent(spread->high))
            .arg(spread->samples));
    const auto r = spreadReadings(*curves, point, sep);
    if (!r) {
        spreadReadings_->clear();
        showWarning(spreadReadings_, false);
        return;
    }
    const auto cell = [sep](const SpreadCase& c, int which) -> QString {
        switch (which) {
        case 0:
            return QString::fromStdString(fixedText(c.quiescent.ia, 1, sep));
        case 1:
            return QString::fromStdString(fixedText(c.quiescent.pa, 2, sep));
        default:
            break;
        }
        if (!c.figures)
            return QStringLiteral("—");
        const double v = which == 2 ? c.figures->pout : which == 3 ? c.figures->k2 : c.figures->kg;
        return QString::fromStdString(fixedText(v, 2, sep));
    };
    const QString rows[] {
        tr("Ia0, мА"), tr("Pa в покое, Вт"), tr("Pвых, Вт"), tr("K2, %"), tr("Кг, %")};
    QString html
        = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr><th></th>"
                         "<th align=\"right\">%1</th><th align=\"right\">%2</th>"
                         "<th align=\"right\">%3</th></tr>")
              .arg(tr("слабая (%1 %)").arg(signedPercent(r->weak.scale - 1.0)), tr("средняя"),
                  tr("сильная (%1 %)").arg(signedPercent(r->strong.scale - 1.0)));
    for (int k = 0; k < 5; ++k)
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td "
                               "align=\"right\">%3</td><td align=\"right\">%4</td></tr>")
                    .arg(rows[k], cell(r->weak, k), cell(r->median, k), cell(r->strong, k));
    html += QStringLiteral("</table>");
    html += tr("Слабая и сильная лампа — токи модели, умноженные на концы разброса.");
    const bool over = r->strongOnlyOver();
    if (over)
        html += QStringLiteral("<br><b>%1</b>")
                    .arg(tr("Точка безопасна для средней лампы, но у сильной Pa в покое %1 Вт "
                            "выше допустимых %2 Вт.")
                             .arg(QString::fromStdString(fixedText(r->strong.quiescent.pa, 2, sep)),
                                 QString::fromStdString(
                                     fixedText(curves->dissipationLimit(), 1, sep))));
    spreadReadings_->setText(html);
    showWarning(spreadReadings_, over);
}

bool TubeWindow::writeReadings(bool interactive)
{
    const auto curves = session_.curves();
    if (!curves) {
        if (interactive)
            shell_.showMessage(
                this, tr("Сначала выберите лампу."), Shell::MessageKind::Information);
        return false;
    }
    const TubeCurves c = *curves;
    const OperatingPoint p = session_.point();
    const bool pentode = curves->pentodeConnected();
    const char sep = shell_.decimalSeparator();
    const auto taken = takeReadings(c, p, 1.0, sep);
    // In another language the same point is read again for its words.
    const auto say
        = [c, p, pentode, sep] { return readingText(takeReadings(c, p, 1.0, sep), pentode); };
    if (std::holds_alternative<ReadingFailure>(taken)) {
        const QString message = readingText(taken, pentode);
        setStatus(message, false, say);
        if (interactive)
            shell_.showMessage(
                this, tr("Отсчёты не сняты.\n%1").arg(message), Shell::MessageKind::Warning);
        return false;
    }
    const Readings& readings = std::get<Readings>(taken);
    for (const ReadingText& r : readingTexts(readings, pentode, shell_.decimalSeparator()))
        shell_.screen(r.screen).setText(r.quantity, r.text);
    setStatus(readingText(taken, pentode), !readings.overLimits.empty(), say);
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
        const auto stopped = [say, fault, &line] {
            return say()
                + tr(" Но расчёт линии нагрузки остановлен: %1")
                      .arg(faultMessage(fault, &line.declaration()));
        };
        setStatus(stopped(), !readings.overLimits.empty(), stopped);
    }
    return true;
}

void TubeWindow::exportSpice()
{
    const Tube* tube = session_.tube();
    if (!tube) {
        shell_.showMessage(this, tr("Сначала выберите лампу."), Shell::MessageKind::Information);
        return;
    }
    QString path = QFileDialog::getSaveFileName(this, tr("Экспорт в SPICE"),
        QString::fromStdString(tube->id) + QStringLiteral(".inc"),
        tr("Подсхема SPICE (*.inc *.lib *.cir);;Все файлы (*)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".inc");
    writeSpice(path);
}

bool TubeWindow::writeSpice(const QString& path)
{
    const Tube* tube = session_.tube();
    if (!tube)
        return false;
    const QString failure = writeSpiceFile(*tube, path);
    if (!failure.isEmpty()) {
        shell_.showMessage(this, tr("Модель лампы не экспортирована: %1").arg(failure));
        return false;
    }
    return true;
}

void listenToTubeTools(Shell& shell)
{
    TubeSession& session = shell.tubeSession();
    QObject::connect(&session, &TubeSession::userTubesChanged, &session,
        [&shell] { TubeWindow::userTubesChanged(shell); });
    QObject::connect(&session, &TubeSession::tubeWanted, &session,
        [&shell](const Tube* tube) { TubeWindow::showTube(shell, tube); });
}

void addTubeMenu(Screen& screen, Shell& shell)
{
    QMenu* menu = screen.addMenu(QString(), QStringLiteral("menuTube"));
    QAction* choose = menu->addAction(QString());
    choose->setObjectName(QStringLiteral("actionTube"));
    choose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    const Connection road = screen.id() == ScreenId::Form10 || screen.id() == ScreenId::Form11
        ? Connection::Triode
        : Connection::Pentode;
    QObject::connect(
        choose, &QAction::triggered, &screen, [&shell, road] { TubeWindow::open(shell, road); });
    // The sweeps vary the load line's load and drive: offered where the line is.
    if (screen.id() == ScreenId::Form2 || screen.id() == ScreenId::Form10) {
        QAction* sweep = menu->addAction(QString());
        sweep->setObjectName(QStringLiteral("actionSweep"));
        QObject::connect(
            sweep, &QAction::triggered, &screen, [&shell] { SweepWindow::open(shell); });
    }
    menu->addSeparator();
    QAction* points = menu->addAction(QString());
    points->setObjectName(QStringLiteral("actionTubePoints"));
    QObject::connect(
        points, &QAction::triggered, &screen, [&shell] { TubePointsWindow::open(shell); });
    QAction* chart = menu->addAction(QString());
    chart->setObjectName(QStringLiteral("actionChartDigitiser"));
    QObject::connect(chart, &QAction::triggered, &screen, [&shell] { ChartWindow::open(shell); });
    followLanguage(menu, [menu, choose, points, chart] {
        menu->setTitle(TubeWindow::tr("&Лампа"));
        choose->setText(TubeWindow::tr("&Выбрать лампу…"));
        if (QAction* sweep = menu->findChild<QAction*>(QStringLiteral("actionSweep")))
            sweep->setText(TubeWindow::tr("&Развёртка…"));
        points->setText(TubeWindow::tr("&Новая лампа по точкам…"));
        chart->setText(TubeWindow::tr("Снять характеристики с &графика…"));
    });
}
