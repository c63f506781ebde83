// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/ui/sweep_window.h"

#include "assets/sweep_chart.h"
#include "core/numbers.h"
#include "files/write_whole.h"
#include "framework/shell.h"
#include "framework/tube_session.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

const QString kName = QStringLiteral("SweepForm");

} // namespace

// One sweep drawn; on the load chart a click, or the arrow keys, pick a load.
class SweepChartView : public QWidget {
public:
    SweepChartView(QWidget* parent, const Sweep& sweep, char separator)
        : QWidget(parent)
        , sweep_(sweep)
        , separator_(separator)
    {
        setMinimumSize(560, 250);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMouseTracking(true);
    }

    // Where a load is picked; none on the drive's chart.
    std::function<void(double)> picked;

    void setPickable(std::function<void(double)> onPick)
    {
        picked = std::move(onPick);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
    }

    QSize sizeHint() const override { return {660, 290}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintSweepChart(p, sweep_, QRectF(rect()), separator_);
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1.0, Qt::DotLine));
            p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const SweepChartLayout l = sweepChartLayout(sweep_, QRectF(rect()));
        if (picked && event->button() == Qt::LeftButton && l.plot.contains(event->position()))
            picked(l.valueAt(event->position().x()));
    }

    // The figures of the point under the mouse.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const size_t i = nearest(event->position().x());
        if (i >= sweep_.points.size()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(event->globalPosition().toPoint(),
            QString::fromStdString(sweepPointText(sweep_, i, separator_)), this);
    }

    // Left and right step the load by one point of the sweep.
    void keyPressEvent(QKeyEvent* event) override
    {
        const auto& pts = sweep_.points;
        if (!picked || pts.size() < 2 || !sweep_.current
            || (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)) {
            QWidget::keyPressEvent(event);
            return;
        }
        const double step = pts[1].at / pts[0].at;
        const double ra = pts[*sweep_.current].at;
        picked(event->key() == Qt::Key_Right ? ra * step : ra / step);
    }

private:
    size_t nearest(double x) const
    {
        const SweepChartLayout l = sweepChartLayout(sweep_, QRectF(rect()));
        if (x < l.plot.left() || x > l.plot.right())
            return size_t(-1);
        size_t best = size_t(-1);
        double distance = 1e9;
        for (size_t i = 0; i < sweep_.points.size(); ++i) {
            const double d = std::fabs(l.x(sweep_.points[i].at) - x);
            if (d < distance) {
                distance = d;
                best = i;
            }
        }
        return best;
    }

    const Sweep& sweep_;
    char separator_;
};

SweepWindow::SweepWindow(Shell& shell)
    : shell_(shell)
    , session_(shell.tubeSession())
{
    setObjectName(kName);
    const char separator = shell_.decimalSeparator();

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("sweepHeading"));
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    const auto summary = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    loadChart_ = new SweepChartView(this, load_, separator);
    loadChart_->setObjectName(QStringLiteral("loadChart"));
    loadChart_->setPickable([this](double ohm) { pickLoad(ohm); });
    loadSummary_ = summary("loadSummary");
    driveChart_ = new SweepChartView(this, drive_, separator);
    driveChart_->setObjectName(QStringLiteral("driveChart"));
    driveSummary_ = summary("driveSummary");

    auto* copyAction = new QAction(this);
    copyAction_ = copyAction;
    copyAction->setObjectName(QStringLiteral("actionSweepCopy"));
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, &SweepWindow::copy);
    addAction(copyAction);
    auto* csvAction = new QAction(this);
    csvAction_ = csvAction;
    csvAction->setObjectName(QStringLiteral("actionSweepCsv"));
    // No Ctrl+S: on every other window it saves the design.
    connect(csvAction, &QAction::triggered, this, &SweepWindow::saveCsv);
    addAction(csvAction);

    auto* copyButton = new QPushButton(this);
    copyButton_ = copyButton;
    copyButton->setObjectName(QStringLiteral("copySweep"));
    connect(copyButton, &QPushButton::clicked, copyAction, &QAction::trigger);
    auto* csvButton = new QPushButton(this);
    csvButton_ = csvButton;
    csvButton->setObjectName(QStringLiteral("saveSweepCsv"));
    connect(csvButton, &QPushButton::clicked, csvAction, &QAction::trigger);
    for (QPushButton* b : {copyButton, csvButton})
        b->setAutoDefault(false);

    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this,
        [this] { shell_.showHelpPage(QStringLiteral("sweep.html")); });
    addAction(help);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(csvButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(loadChart_, 1);
    layout->addWidget(loadSummary_);
    layout->addWidget(driveChart_, 1);
    layout->addWidget(driveSummary_);
    layout->addLayout(buttons);

    connect(&session_, &TubeSession::changed, this, &SweepWindow::follow);
    retranslate();
}

void SweepWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SweepWindow::retranslate()
{
    setWindowTitle(tr("Развёртка"));
    loadChart_->setAccessibleName(tr("Pout и искажения от нагрузки"));
    driveChart_->setAccessibleName(tr("Pout и искажения от раскачки"));
    copyAction_->setText(tr("Копировать"));
    csvAction_->setText(tr("Сохранить CSV…"));
    copyButton_->setText(tr("Копировать"));
    copyButton_->setToolTip(tr("Таблица всех точек в буфер обмена (Ctrl+C)"));
    csvButton_->setText(tr("Сохранить CSV…"));
    csvButton_->setToolTip(tr("Таблица всех точек в файл CSV"));
    // The sweeps' words come with their figures (why a load gives no
    // readings): the same tube at the same point sweeps the same again. Not
    // swept yet, or behind the session: the next showing sweeps.
    if (headingText_ && !stale_)
        sweep();
}

void SweepWindow::open(Shell& shell)
{
    if (!shell.tubeSession().tube()) {
        shell.showMessage(nullptr,
            tr("Развёртка строится по модели лампы. Сначала выберите лампу: "
               "«Лампа» → «Выбрать лампу…» (Ctrl+L)."),
            Shell::MessageKind::Information);
        return;
    }
    auto& w = static_cast<SweepWindow&>(
        shell.window(kName, [&shell] { return new SweepWindow(shell); }));
    shell.present(w);
}

void SweepWindow::showEvent(QShowEvent* event)
{
    if (stale_)
        sweep();
    QWidget::showEvent(event);
}

void SweepWindow::follow()
{
    // Choosing a tube changes the session three times over; a drag, at
    // every step. One sweep when the changes are through.
    if (stale_)
        return;
    stale_ = true;
    QTimer::singleShot(0, this, [this] {
        if (stale_ && isVisible())
            sweep();
    });
}

void SweepWindow::sweep()
{
    stale_ = false;
    const char separator = shell_.decimalSeparator();
    const auto curves = session_.curves();
    const OperatingPoint& point = session_.point();
    if (!curves) {
        load_ = Sweep {};
        drive_ = Sweep {};
        drive_.axis = SweepAxis::Drive;
        headingText_ = [] { return tr("Лампа не выбрана."); };
    } else {
        load_ = sweepLoad(*curves, point, shell_.decimalSeparator());
        drive_ = sweepDrive(*curves, point, shell_.decimalSeparator());
        QStringList names;
        for (const std::string& n : curves->tube->names)
            names << QString::fromStdString(n);
        const auto volts
            = [separator](double v) { return QString::fromStdString(fixedText(v, 2, separator)); };
        const QString tube = names.join(QStringLiteral(" / "));
        const QString ug2 = volts(curves->ug2);
        const bool pentode = curves->pentodeConnected();
        const QString ua0 = volts(point.ua0);
        const QString ug0 = volts(point.ug0);
        const QString ra = QString::fromStdString(fixedText(point.ra, 0, separator));
        headingText_ = [pentode, tube, ug2, ua0, ug0, ra] {
            return (pentode ? tr("%1, пентодное включение, Uэ = %2 V").arg(tube, ug2)
                            : tr("%1, триодное включение").arg(tube))
                + tr("; Ua0 = %1 V, Uc0 = %2 V, Ra = %3 Ohm").arg(ua0, ug0, ra);
        };
    }
    showTexts();
}

void SweepWindow::showTexts()
{
    const char separator = shell_.decimalSeparator();
    heading_->setText(headingText_());
    heading_->setAccessibleName(heading_->text());
    loadSummary_->setText(QString::fromStdString(sweepSummary(load_, separator)));
    driveSummary_->setText(QString::fromStdString(sweepSummary(drive_, separator)));
    loadSummary_->setAccessibleName(loadSummary_->text());
    driveSummary_->setAccessibleName(driveSummary_->text());
    loadChart_->setAccessibleDescription(loadSummary_->text());
    driveChart_->setAccessibleDescription(driveSummary_->text());
    loadChart_->update();
    driveChart_->update();
}

QString SweepWindow::copyText() const
{
    return QString::fromStdString(sweepTable(load_, drive_, shell_.decimalSeparator(), '\t'));
}

void SweepWindow::copy()
{
    QGuiApplication::clipboard()->setText(copyText());
}

void SweepWindow::saveCsv()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Сохранить развёртку"),
        tr("развёртка.csv"), tr("Таблица CSV (*.csv);;Все файлы (*)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    writeCsv(path);
}

bool SweepWindow::writeCsv(const QString& path)
{
    const QByteArray bytes = QByteArray::fromStdString(sweepTable(load_, drive_, '.', ','));
    if (const QString failure = writeFileWhole(path, bytes, QDir::toNativeSeparators(path));
        !failure.isEmpty()) {
        shell_.showMessage(this, tr("Развёртка не сохранена. %1").arg(failure));
        return false;
    }
    return true;
}

void SweepWindow::pickLoad(double ohm)
{
    if (!session_.tube() || !(ohm > 0.0))
        return;
    OperatingPoint point = session_.point();
    // As the tube window's field holds it: whole Ohm.
    point.ra = std::round(ohm);
    session_.setPoint(point);
    session_.requestReadings();
}
