// SPDX-License-Identifier: GPL-3.0-or-later
#include "tubes/ui/chart_window.h"

#include "core/numbers.h"
#include "files/write_whole.h"
#include "framework/background_work.h"
#include "framework/shell.h"
#include "pdf/pdf_page.h"
#include "tubes/ui/chart_files.h"
#include "tubes/ui/save_tube_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QString kName = QStringLiteral("ChartForm");

// How near, in screen pixels, a click must be to a point to take it, and
// to a line to land on it.
constexpr double kGrabReach = 6.0;
// Screen reach becomes image reach by dividing by the zoom: at zoom 2 the 8 screen pixels are 4
// image pixels. snapped() never goes below 2 image pixels and tracing never below 3.
constexpr double kSnapReach = 8.0;

const QColor kFitColour(235, 0, 150); // magenta: apart from any grey chart
// The current curve is drawn in this colour and its marks are filled; every other curve uses
// kOtherColour with open marks.
const QColor kCurrentColour(0, 90, 255);
const QColor kOtherColour(0, 150, 60);
const QColor kAxisColour(220, 0, 0);
// Ig2 curves as data sheets draw them: dashed, beside the solid Ia ones.
constexpr Qt::PenStyle kScreenStyle = Qt::DashLine;

// Indexed by the pick number 0 to 3 used throughout: 0 and 1 are the two Ua points, 2 and 3 the
// two Ia points. which % 2 picks the first or second point within its axis.
const char* const kAxisPointNames[4] {"Ua 1", "Ua 2", "Ia 1", "Ia 2"};

// Pick numbers 0 and 1 belong to the Ua axis; 2 and 3 belong to Ia.
Axis axisOf(int which)
{
    return which < 2 ? Axis::Ua : Axis::Ia;
}

// The mutable form lets a copy of the state have one axis value cleared before it is handed to
// doc_.change.
AxisMarks& marksOf(ChartState& s, int which)
{
    return which < 2 ? s.ua : s.ia;
}

const AxisMarks& marksOf(const ChartState& s, int which)
{
    return which < 2 ? s.ua : s.ia;
}

// Maps the kind combo's row to a model, in the row order retranslate gives the items. Any other
// index, including -1 from an empty combo, falls back to Pentode. indexOf is its inverse.
FitModel modelAt(int index)
{
    return index == 1 ? FitModel::Triode
        : index == 2  ? FitModel::TriodeConnectedPentode
                      : FitModel::Pentode;
}

// A minus as the drawings write it (U+2212) reads as the number rule's.
std::string replaceMinus(const std::string& s)
{
    const std::string minus = "\u2212";
    std::string out;
    for (size_t k = 0; k < s.size(); ++k) {
        if (s.compare(k, minus.size(), minus) == 0) {
            out += '-';
            k += minus.size() - 1;
        } else {
            out += s[k];
        }
    }
    return out;
}

int indexOf(FitModel m)
{
    // This is the inverse of modelAt, so that showState can put the combo on the row that matches
    // the state's model.
    return m == FitModel::Triode ? 1 : m == FitModel::TriodeConnectedPentode ? 2 : 0;
}

} // namespace

ChartView::ChartView(ChartWindow& window)
    : QWidget(&window)
    , window_(window)
{
    setObjectName(QStringLiteral("chartView"));
    // Strong focus lets the view receive the +, -, 0 and space keys that zoom and pan it.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(300, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::fitToView()
{
    const QImage& img = window_.image();
    // fitted_ is set even when there is no image or no size yet, so a later resize still fits the
    // picture once it can.
    fitted_ = true;
    if (img.isNull() || width() <= 0 || height() <= 0)
        return;
    // Takes the smaller ratio so the whole picture fits, then centres it. For example, a 1000×500
    // image in a 500×400 view gets scale min(0.5, 0.8) = 0.5 and offset ((500-500)/2, (400-250)/2)
    // = (0, 75).
    scale_ = std::min(double(width()) / img.width(), double(height()) / img.height());
    offset_
        = QPointF((width() - img.width() * scale_) / 2.0, (height() - img.height() * scale_) / 2.0);
    update();
}

void ChartView::zoomBy(double factor, QPointF around)
{
    // The image point under `around` is read at the old scale. The offset is then solved so that
    // toWidget of that point lands on `around` again, keeping the spot under the cursor fixed
    // while zooming. The scale stays between 0.05 and 32.
    const double next = std::clamp(scale_ * factor, 0.05, 32.0);
    const PixelPoint at = toImage(around);
    scale_ = next;
    offset_ = around - QPointF(at.x * scale_, at.y * scale_);
    // After a manual zoom, resizes no longer refit the picture.
    fitted_ = false;
    update();
}

QPointF ChartView::toWidget(PixelPoint p) const
{
    // Widget = offset + image × scale. toImage below is its exact inverse, and both must change
    // together.
    return offset_ + QPointF(p.x * scale_, p.y * scale_);
}

PixelPoint ChartView::toImage(QPointF w) const
{
    return {(w.x() - offset_.x()) / scale_, (w.y() - offset_.y()) / scale_};
}

void ChartView::resizeEvent(QResizeEvent*)
{
    // The view follows the window size only while the picture is still in its fitted state; a zoom
    // or pan stops that.
    if (fitted_)
        fitToView();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const QImage& img = window_.image();
    if (img.isNull()) {
        p.setPen(palette().color(QPalette::BrightText));
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
            ChartWindow::tr("Откройте картинку графика (PNG, JPEG) или страницу PDF: «Открыть…»"));
        return;
    }
    p.save();
    // Smoothing applies only when the picture is shrunk. When magnified, pixels stay blocky so a
    // line's position can be read exactly.
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 1.0);
    p.translate(offset_);
    p.scale(scale_, scale_);
    p.drawImage(0, 0, img);
    p.restore();
    // The overlay is painted after restore, in widget coordinates, so marks keep their screen size
    // at any zoom.
    paintOverlay(p);
}

void ChartView::paintOverlay(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Paints in three layers: the model's curves, then the clicked curve points, then the four
    // axis marks on top.
    const ChartState& s = window_.document().state();

    // The fitted model's curves, where the axes say where they go.
    const auto ua = axisMap(s.ua, Axis::Ua);
    const auto ia = axisMap(s.ia, Axis::Ia);
    const auto& fit = window_.fit();
    const auto& frame = window_.frame();
    // Model curves need a fit, a detected chart frame, and both axes mapping without error.
    if (fit && frame && std::holds_alternative<AxisMap>(ua)
        && std::holds_alternative<AxisMap>(ia)) {
        const AxisMap& x = std::get<AxisMap>(ua);
        const AxisMap& y = std::get<AxisMap>(ia);
        // Inside the chart's frame only, over neither its labels nor the page.
        const double left = std::max(0.0, std::min(x.value(frame->left), x.value(frame->right)));
        const double right = std::max(x.value(frame->left), x.value(frame->right));
        const double iTop = std::max(y.value(frame->top), y.value(frame->bottom));
        p.save();
        p.setClipRect(
            QRectF(toWidget({frame->left, frame->top}), toWidget({frame->right, frame->bottom})));
        for (const ChartCurve& c : s.curves) {
            // A model's Ig2 only where it has a screen of its own.
            if (c.points.empty() || (c.screen && fit->model != FitModel::Pentode))
                continue;
            p.setPen(QPen(kFitColour, 2.0, c.screen ? kScreenStyle : Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
            QPainterPath path;
            bool first = true;
            // Each curve is sampled at 301 evenly spaced voltages, from left to right inclusive.
            const int steps = 300;
            for (int k = 0; k <= steps; ++k) {
                const double u = left + (right - left) * k / steps;
                const double i = c.screen ? fittedScreenCurrent(*fit, u, c.ug1, s.ug2)
                                          : fittedCurrent(*fit, u, c.ug1, s.ug2);
                // A non-finite current, or one more than 5% above the frame's top current, breaks
                // the path. The next good sample then starts a new subpath instead of drawing a
                // line across the gap.
                if (!std::isfinite(i) || i > iTop * 1.05) {
                    first = true;
                    continue;
                }
                // Values go to image pixels through the axis maps, then to the screen through
                // toWidget.
                const QPointF w = toWidget({x.pixel(u), y.pixel(i)});
                if (first)
                    path.moveTo(w);
                else
                    path.lineTo(w);
                first = false;
            }
            p.drawPath(path);
        }
        p.restore();
    }

    // The clicked curves; an Ig2 curve's by dots and squares.
    for (size_t c = 0; c < s.curves.size(); ++c) {
        const bool current = int(c) == s.current;
        const bool screen = s.curves[c].screen;
        const QColor colour = current ? kCurrentColour : kOtherColour;
        // A sorted copy is used, so the connecting lines run left to right whatever order the
        // points were clicked in. The stored order is left alone.
        std::vector<PixelPoint> pts = s.curves[c].points;
        std::sort(pts.begin(), pts.end(), [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
        p.setPen(QPen(colour, 1.0, screen ? Qt::DotLine : Qt::DashLine));
        for (size_t k = 1; k < pts.size(); ++k)
            p.drawLine(toWidget(pts[k - 1]), toWidget(pts[k]));
        p.setPen(QPen(colour, 1.5));
        p.setBrush(current ? QBrush(colour) : Qt::NoBrush);
        for (const PixelPoint& pt : pts) {
            if (screen)
                p.drawRect(QRectF(toWidget(pt) - QPointF(3.5, 3.5), QSizeF(7, 7)));
            else
                p.drawEllipse(toWidget(pt), 3.5, 3.5);
        }
        p.setBrush(Qt::NoBrush);
    }

    // The axis points, named.
    p.setFont(font());
    for (int k = 0; k < 4; ++k) {
        const AxisMarks& m = k < 2 ? s.ua : s.ia;
        // Each mark is a cross 16 pixels wide. Its label adds " = value" once a value has been
        // entered for it.
        const auto& at = m.at[size_t(k % 2)];
        if (!at)
            continue;
        const QPointF w = toWidget(*at);
        p.setPen(QPen(kAxisColour, 1.5));
        p.drawLine(w - QPointF(8, 0), w + QPointF(8, 0));
        p.drawLine(w - QPointF(0, 8), w + QPointF(0, 8));
        const auto& v = m.value[size_t(k % 2)];
        p.drawText(w + QPointF(6, -6),
            QLatin1String(kAxisPointNames[k])
                + (v ? QStringLiteral(" = ") + QString::number(*v) : QString()));
    }
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (window_.image().isNull())
        return;
    const QPointF w = event->position();
    // Panning comes first: a middle press, or a left press while space is held, only records where
    // the pan starts.
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && space_)) {
        panFrom_ = w;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    const PixelPoint at = toImage(w);
    // Existing points cannot be grabbed while an axis point is being picked, so that click always
    // places the axis point. kGrabReach / scale_ turns screen pixels into image pixels: at scale
    // 0.5, the reach is 12.
    const auto near = window_.picking() < 0
        ? pointNear(window_.document().state(), at, kGrabReach / scale_)
        : std::nullopt;
    if (event->button() == Qt::RightButton) {
        // A right click removes the nearest point if one is in reach; otherwise it does nothing.
        if (near)
            window_.removePoint(near->first, near->second);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Shift+click on an existing point traces its line from there. Shift+click on empty chart is
    // passed to clicked() as a trace request instead.
    if (near && (event->modifiers() & Qt::ShiftModifier)) {
        window_.traceFromPoint(near->first, near->second);
        return;
    }
    if (near) {
        dragging_ = near;
        // Dragging starts the move in the document; movePoint then follows the mouse until
        // release.
        window_.beginMove(near->first, near->second);
        return;
    }
    window_.clicked(at, event->modifiers() & Qt::ShiftModifier);
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (panFrom_) {
        // The pan moves the offset by the mouse's step since the last event and stops the view
        // from refitting on resize.
        offset_ += event->position() - *panFrom_;
        panFrom_ = event->position();
        fitted_ = false;
        update();
    } else if (dragging_) {
        // Intermediate drag positions are passed unsnapped (last = false); only the release snaps
        // and saves.
        window_.movePoint(dragging_->first, dragging_->second, toImage(event->position()), false);
    }
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (panFrom_) {
        panFrom_.reset();
        setCursor(Qt::CrossCursor);
    } else if (dragging_) {
        // The release sends the final position with last = true, which snaps it to a line and
        // keeps the points on disk.
        window_.movePoint(dragging_->first, dragging_->second, toImage(event->position()), true);
        dragging_.reset();
    }
}

void ChartView::wheelEvent(QWheelEvent* event)
{
    // A standard wheel notch is 120 units, so one notch zooms by 1.25 and one notch back by 0.8.
    // Smaller touchpad deltas give fractional powers.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0.0 && !window_.image().isNull())
        zoomBy(std::pow(1.25, steps), event->position());
}

void ChartView::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(1.25, centre);
        return;
    case Qt::Key_Minus:
        zoomBy(0.8, centre);
        return;
    case Qt::Key_0:
        fitToView();
        return;
    case Qt::Key_Space:
        // Auto-repeats of a held space do not re-arm space_. The pan itself happens through
        // mousePressEvent while space_ is set.
        if (!event->isAutoRepeat())
            space_ = true;
        setCursor(Qt::OpenHandCursor);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ChartView::keyReleaseEvent(QKeyEvent* event)
{
    // Only the real release of space ends pan mode; auto-repeat releases fall through to the base
    // class.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        space_ = false;
        setCursor(Qt::CrossCursor);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

ChartWindow::ChartWindow(Shell& shell)
    : shell_(shell)
{
    // Widgets are created with empty texts. retranslate at the end of the constructor fills them
    // in, and the same call runs again on each language change.
    setObjectName(kName);

    view_ = new ChartView(*this);

    auto* openButton = openButton_ = new QPushButton(this);
    openButton->setObjectName(QStringLiteral("openImage"));
    imageName_ = new QLabel(this);
    imageName_->setObjectName(QStringLiteral("imageName"));
    imageName_->setWordWrap(true);
    pageSpin_ = new QSpinBox(this);
    pageSpin_->setObjectName(QStringLiteral("pdfPage"));
    pageSpin_->setRange(1, 1);
    pageSpin_->setEnabled(false);
    pageSpin_->setKeyboardTracking(false);

    auto* axes = axesBox_ = new QGroupBox(this);
    auto* axisGrid = new QGridLayout(axes);
    // These names are indexed by the same pick number as kAxisPointNames: Ua1, Ua2, Ia1, Ia2.
    const char* pickNames[4] {"pickUa1", "pickUa2", "pickIa1", "pickIa2"};
    const char* valueNames[4] {"ua1Value", "ua2Value", "ia1Value", "ia2Value"};
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(axes);
        b->setObjectName(QLatin1String(pickNames[k]));
        b->setCheckable(true);
        b->setAutoDefault(false);
        // Each pick button passes its own index k to pick(), so checking button k starts picking
        // axis point k.
        connect(b, &QPushButton::toggled, this, [this, k](bool on) { pick(k, on); });
        auto* e = new QLineEdit(axes);
        e->setObjectName(QLatin1String(valueNames[k]));
        connect(e, &QLineEdit::editingFinished, this, [this, k] { axisValueEdited(k); });
        axisGrid->addWidget(b, k, 0);
        axisGrid->addWidget(e, k, 1);
        axisGrid->addWidget(
            new QLabel(k < 2 ? QStringLiteral("V") : QStringLiteral("mA"), axes), k, 2);
        pickButtons_[size_t(k)] = b;
        axisValues_[size_t(k)] = e;
    }
    calibration_ = new QLabel(axes);
    calibration_->setObjectName(QStringLiteral("calibrationStatus"));
    calibration_->setWordWrap(true);
    axisGrid->addWidget(calibration_, 4, 0, 1, 3);

    auto* family = familyBox_ = new QGroupBox(this);
    kind_ = new QComboBox(family);
    kind_->setObjectName(QStringLiteral("tubeKind"));
    // Three empty rows are added here; retranslate names them in the order that modelAt and
    // indexOf expect.
    for (int k = 0; k < 3; ++k)
        kind_->addItem(QString());
    ug2_ = new QLineEdit(family);
    ug2_->setObjectName(QStringLiteral("ug2Edit"));
    curves_ = new QListWidget(family);
    curves_->setObjectName(QStringLiteral("curveList"));
    ug1_ = new QLineEdit(family);
    ug1_->setObjectName(QStringLiteral("ug1Edit"));
    screenCurve_ = new QCheckBox(family);
    screenCurve_->setObjectName(QStringLiteral("screenCurve"));
    // A curve's kind and Ug1 are changed from its menu in the list.
    curves_->setContextMenuPolicy(Qt::ActionsContextMenu);
    editUg1Action_ = new QAction(curves_);
    editUg1Action_->setObjectName(QStringLiteral("actionCurveUg1"));
    curves_->addAction(editUg1Action_);
    screenAction_ = new QAction(curves_);
    screenAction_->setObjectName(QStringLiteral("actionCurveScreen"));
    screenAction_->setCheckable(true);
    curves_->addAction(screenAction_);
    auto* addCurveButton = addCurveButton_ = new QPushButton(family);
    addCurveButton->setObjectName(QStringLiteral("addCurve"));
    auto* removeCurveButton = removeCurveButton_ = new QPushButton(family);
    removeCurveButton->setObjectName(QStringLiteral("removeCurve"));
    snap_ = new QCheckBox(family);
    snap_->setObjectName(QStringLiteral("snapToLine"));
    // Snapping to the nearest dark line is on by default; snapped() checks this box on every
    // placement.
    snap_->setChecked(true);
    kindLabel_ = new QLabel(family);
    ug1Label_ = new QLabel(family);
    auto* familyForm = new QFormLayout;
    familyForm->addRow(kindLabel_, kind_);
    familyForm->addRow(QStringLiteral("Ug2, V"), ug2_);
    auto* curveButtons = new QHBoxLayout;
    curveButtons->addWidget(addCurveButton);
    curveButtons->addWidget(removeCurveButton);
    auto* ug1Row = new QFormLayout;
    auto* ug1Fields = new QHBoxLayout;
    ug1Fields->addWidget(ug1_, 1);
    ug1Fields->addWidget(screenCurve_);
    ug1Row->addRow(ug1Label_, ug1Fields);
    auto* familyLayout = new QVBoxLayout(family);
    familyLayout->addLayout(familyForm);
    familyLayout->addWidget(curves_, 1);
    familyLayout->addLayout(ug1Row);
    familyLayout->addLayout(curveButtons);
    familyLayout->addWidget(snap_);

    fitButton_ = new QPushButton(this);
    fitButton_->setObjectName(QStringLiteral("fitModel"));
    saveButton_ = new QPushButton(this);
    saveButton_->setObjectName(QStringLiteral("saveTube"));
    saveButton_->setEnabled(false);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("fitReport"));
    report_->setReadOnly(true);
    report_->setMinimumHeight(110);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("chartStatus"));
    status_->setWordWrap(true);
    for (QPushButton* b : {openButton, addCurveButton, removeCurveButton, fitButton_, saveButton_})
        b->setAutoDefault(false);

    auto* side = new QVBoxLayout;
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(openButton);
    pageLabel_ = new QLabel(this);
    openRow->addWidget(pageLabel_);
    openRow->addWidget(pageSpin_);
    side->addLayout(openRow);
    side->addWidget(imageName_);
    side->addWidget(axes);
    side->addWidget(family, 1);
    auto* fitRow = new QHBoxLayout;
    fitRow->addWidget(fitButton_);
    fitRow->addWidget(saveButton_);
    side->addLayout(fitRow);
    // The same background worker reads large pictures and runs the fit, and the busy line below
    // shows its progress.
    work_ = new BackgroundWork(this);
    // Under the chart, full width: in the side panel it would squeeze the
    // axes' notes while it shows.
    busy_ = new BusyLine(this, *work_, QStringLiteral("fit"));
    // Cancelling only drops the result: results touch the window only in the callbacks run after
    // the work completes.
    connect(work_, &BackgroundWork::cancelled, this,
        [this] { say([] { return tr("Отменено; график, точки и модель остались как были."); }); });
    side->addWidget(report_);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    // The fixed width keeps the chart view as the part that grows with the window.
    sideWidget->setFixedWidth(330);

    auto* top = new QHBoxLayout;
    top->addWidget(view_, 1);
    top->addWidget(sideWidget);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(busy_->widget());
    layout->addWidget(status_);

    auto* undoAction = undoAction_ = new QAction(this);
    undoAction->setObjectName(QStringLiteral("actionChartUndo"));
    // Ctrl+Z anywhere in the window undoes the last change to the points, axes or curves.
    undoAction->setShortcut(QKeySequence::Undo);
    connect(undoAction, &QAction::triggered, this, &ChartWindow::undo);
    addAction(undoAction);
    auto* openAction = new QAction(this);
    openAction->setShortcut(QKeySequence::Open);
    addAction(openAction);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    const auto chooseFile = [this] {
        // The dialog opens in the current picture's folder, or in the home folder when nothing is
        // open yet. A new file always opens at its first page (index 0).
        const QString path = QFileDialog::getOpenFileName(this, tr("График лампы"),
            path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).path(),
            tr("Графики (*.png *.jpg *.jpeg *.pdf);;Все файлы (*)"));
        if (!path.isEmpty())
            openFile(path, 0);
    };
    connect(openButton, &QPushButton::clicked, this, chooseFile);
    connect(openAction, &QAction::triggered, this, chooseFile);
    // The spin box counts pages from 1; the window stores them from 0.
    connect(pageSpin_, &QSpinBox::valueChanged, this, [this](int v) { choosePage(v - 1); });
    connect(kind_, &QComboBox::currentIndexChanged, this, &ChartWindow::kindChosen);
    connect(ug2_, &QLineEdit::editingFinished, this, &ChartWindow::ug2Edited);
    connect(curves_, &QListWidget::currentRowChanged, this, &ChartWindow::curveChosen);
    // Pressing Enter in the Ug1 field adds the curve, the same as the Add button.
    connect(ug1_, &QLineEdit::returnPressed, this, &ChartWindow::addCurve);
    connect(curves_, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem* item) { editUg1(curves_->row(item)); });
    // The context-menu entry edits the current curve's Ug1, while a double click edits the Ug1 of
    // the row that was clicked.
    connect(editUg1Action_, &QAction::triggered, this, [this] { editUg1(doc_.state().current); });
    connect(screenAction_, &QAction::triggered, this, &ChartWindow::markScreen);
    connect(addCurveButton, &QPushButton::clicked, this, &ChartWindow::addCurve);
    connect(removeCurveButton, &QPushButton::clicked, this, &ChartWindow::removeCurve);
    connect(fitButton_, &QPushButton::clicked, this, &ChartWindow::fitModel);
    connect(saveButton_, &QPushButton::clicked, this, &ChartWindow::saveTube);

    say([] {
        return tr("Откройте график, отметьте по две точки на каждой оси и введите их "
                  "значения, затем добавьте кривые и щёлкайте точки вдоль них. Колесо или "
                  "+ − — масштаб, средняя кнопка или пробел с мышью — сдвиг, правый щелчок "
                  "удаляет точку, Ctrl+Z — отмена.");
    });
    retranslate();
}

void ChartWindow::changeEvent(QEvent* event)
{
    // On a language change every text is rebuilt, including the state-dependent ones.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Sets the fixed texts first, then rebuilds everything that depends on the state in the new
// language: the image name, the panels, the fit report and the status. The status can be rebuilt
// because say() stores a function rather than a finished string.
void ChartWindow::retranslate()
{
    setWindowTitle(tr("Характеристики с графика"));
    busy_->retranslate();
    view_->setAccessibleName(tr("График"));
    view_->update();
    openButton_->setText(tr("Открыть…"));
    openButton_->setToolTip(tr("Картинка графика (PNG, JPEG) или PDF (Ctrl+O)"));
    pageLabel_->setText(tr("Стр."));
    pageSpin_->setAccessibleName(tr("Страница PDF"));
    axesBox_->setTitle(tr("Оси (линейные)"));
    for (int k = 0; k < 4; ++k) {
        pickButtons_[size_t(k)]->setToolTip(tr("Щёлкните затем точку шкалы на графике"));
        axisValues_[size_t(k)]->setAccessibleName(
            tr("Значение точки %1 %2")
                .arg(k % 2 + 1)
                .arg(k < 2 ? QStringLiteral("Ua, V") : QStringLiteral("Ia, mA")));
    }
    familyBox_->setTitle(tr("Кривые"));
    kind_->setItemText(0, tr("Пентод, тетрод"));
    kind_->setItemText(1, tr("Триод"));
    kind_->setItemText(2, tr("Пентод в триодном включении"));
    kindLabel_->setText(tr("Лампа"));
    ug2_->setAccessibleName(tr("Ug2 семейства, V"));
    curves_->setAccessibleName(tr("Кривые"));
    ug1_->setAccessibleName(tr("Ug1 новой кривой, V"));
    ug1_->setPlaceholderText(tr("напр. −5"));
    ug1Label_->setText(tr("Ug1 новой, V"));
    screenCurve_->setText(tr("Iэ"));
    screenCurve_->setAccessibleName(tr("Новая кривая — ток экранной сетки Iэ"));
    screenCurve_->setToolTip(tr("Новая кривая — ток экранной сетки Iэ (на графиках обычно "
                                "штриховая) по той же оси тока; только для пентода. Iэ "
                                "берётся в точках кривой Ia с тем же Ug1"));
    editUg1Action_->setText(tr("Изменить Ug1…"));
    screenAction_->setText(tr("Кривая Iэ (ток экранной сетки)"));
    addCurveButton_->setText(tr("Добавить кривую"));
    addCurveButton_->setToolTip(tr("Новая кривая с Ug1 из поля (Enter в поле); "
                                   "Ug1 готовой кривой — двойной щелчок в списке"));
    removeCurveButton_->setText(tr("Удалить кривую"));
    snap_->setText(tr("Притягивать к линии"));
    snap_->setToolTip(tr("Точка встаёт на середину тёмной линии рядом со щелчком; "
                         "Shift+щелчок ведёт линию в обе стороны до рамки графика"));
    fitButton_->setText(tr("Подобрать модель"));
    saveButton_->setText(tr("Сохранить в мои лампы…"));
    report_->setAccessibleName(tr("Отчёт подбора"));
    undoAction_->setText(tr("Отменить"));
    showImageName();
    // The curve list, the pick buttons, the calibration; made from the state.
    showState();
    if (fit_)
        report_->setPlainText(reportText());
    if (statusText_)
        status_->setText(statusText());
}

void ChartWindow::showImageName()
{
    if (path_.isEmpty()) {
        imageName_->setText(tr("нет картинки"));
        return;
    }
    // For a PDF the label shows the page as 1-based "page of pages"; for a picture it shows only
    // the file name.
    const bool pdf = path_.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    imageName_->setText(pdf ? tr("%1, страница %2 из %3")
                                  .arg(QFileInfo(path_).fileName())
                                  .arg(page_ + 1)
                                  .arg(pages_)
                            : QFileInfo(path_).fileName());
}

void ChartWindow::open(Shell& shell)
{
    // kName is the key the window is looked up by in the shell; the factory is passed for when no
    // window of that name exists yet.
    auto& w = shell.window(kName, [&shell] { return new ChartWindow(shell); });
    shell.present(w);
}

namespace {

// A picture larger than this takes a good part of a second or more to
// decode (a 60-megapixel PNG about two): it is read beside the window.
constexpr qint64 kReadBesidePixels = 4'000'000;

} // namespace

bool ChartWindow::openFile(const QString& path, int page)
{
    // QImageReader reads only the header to get the size. PDFs and unreadable files give an
    // invalid size, which counts as 0 pixels and takes the direct path below.
    const QSize size = QImageReader(path).size();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    // One too large is refused at once, unread.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && pixels > kReadBesidePixels
        && pixels <= kMaxChartPixels) {
        work_->start([name = QFileInfo(path).fileName()] { return tr("Читаю «%1»…").arg(name); },
            [this, path, page](const std::atomic<bool>&) {
                auto read = readChartImage(path, page);
                QImage grey;
                if (const auto* chart = std::get_if<ChartImage>(&read))
                    grey = chart->image.convertToFormat(QImage::Format_Grayscale8);
                return std::function<void()>(
                    [this, path, page, read = std::move(read), grey = std::move(grey)] {
                        showFile(path, page, read, grey);
                    });
            });
        return true;
    }
    // Small pictures, PDFs and oversized files are read here, on the spot. A failed read reaches
    // showFile with no greyscale image and is reported there.
    const auto read = readChartImage(path, page);
    const auto* chart = std::get_if<ChartImage>(&read);
    return showFile(path, page, read,
        chart ? chart->image.convertToFormat(QImage::Format_Grayscale8) : QImage());
}

bool ChartWindow::showFile(const QString& path, int page,
    const std::variant<ChartImage, QString>& read, const QImage& grey)
{
    // A failed read shows its reason and returns false, leaving the previous picture, points and
    // fit untouched.
    if (const QString* why = std::get_if<QString>(&read)) {
        shell_.showMessage(this, *why);
        return false;
    }
    const ChartImage& chart = std::get<ChartImage>(read);
    image_ = chart.image;
    grey_ = grey;
    path_ = path;
    page_ = page;
    pages_ = chart.pages;
    // A new picture makes any fit, its input and its report stale, and ends any axis pick in
    // progress.
    fit_.reset();
    fitInput_.reset();
    report_->clear();
    picking_ = -1;

    ChartState state;
    std::function<QString()> note;
    // Points kept for this file and page are restored when present. When no file exists, the state
    // starts empty. When the file cannot be opened or parsed, the state also starts empty and a
    // note says why. Notes are functions so they can be re-translated later.
    QFile kept(keptPointsFile(path, page));
    if (kept.exists()) {
        if (!kept.open(QIODevice::ReadOnly)) {
            note = [why = kept.errorString()] {
                return tr("Сохранённые точки не прочитаны: %1").arg(why);
            };
        } else {
            const auto parsed = parseKeptPoints(kept.readAll());
            if (const auto* s = std::get_if<ChartState>(&parsed)) {
                state = *s;
                note = [] { return tr("Точки этого графика восстановлены."); };
            } else {
                note = [file = QDir::toNativeSeparators(kept.fileName()),
                           why = std::get<QString>(parsed)] {
                    return tr("Сохранённые точки «%1» не прочитаны: %2").arg(file, why);
                };
            }
        }
    }
    doc_.reset(state);

    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    {
        // The signal is blocked so that setting the page here does not call choosePage and open
        // the file again.
        const QSignalBlocker block(pageSpin_);
        pageSpin_->setRange(1, std::max(1, chart.pages));
        pageSpin_->setValue(page + 1);
        // The spinner is enabled only for a PDF with more than one page, and saveTube reads that
        // to decide whether to name the page.
        pageSpin_->setEnabled(pdf && chart.pages > 1);
    }
    showImageName();
    imageName_->setToolTip(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    view_->fitToView();
    showState();
    if (note)
        say(note);
    else
        say([] {
            return tr("Нажмите «Точка 1 Ua» и щёлкните на графике точку шкалы Ua, "
                      "введите её значение; так же для остальных трёх точек.");
        });
    return true;
}

void ChartWindow::choosePage(int page)
{
    // With no file open, or the same page chosen again, nothing is reopened.
    if (path_.isEmpty() || page == page_)
        return;
    // If the new page cannot be shown, the spinner is put back on the page still displayed,
    // without triggering another open.
    if (!openFile(path_, page)) {
        const QSignalBlocker block(pageSpin_);
        pageSpin_->setValue(page_ + 1);
    }
}

PixelPoint ChartWindow::snapped(PixelPoint at) const
{
    // With snapping off, or before a greyscale image exists, the click is used exactly where it
    // landed.
    if (!snap_->isChecked() || grey_.isNull())
        return at;
    // The reach is kSnapReach converted to image pixels, but at least 2: at zoom 0.5 it is 16, at
    // zoom 8 it is 1, raised to 2.
    return snapToLine(grey(), at, std::max(2, int(std::lround(kSnapReach / view_->zoom()))));
}

GreyImage ChartWindow::grey() const
{
    // The GreyImage points at grey_'s own pixel rows, so it is valid only while grey_ stays
    // unchanged.
    return {grey_.width(), grey_.height(), grey_.constBits(), int(grey_.bytesPerLine())};
}

// A click does one of four things, in this order: place the axis point being picked, ask for a
// curve when none is current, trace a line (shift), or add one snapped point to the current curve.
void ChartWindow::clicked(PixelPoint at, bool trace)
{
    if (image_.isNull())
        return;
    if (picking_ >= 0) {
        const int which = picking_;
        // Axis points are stored where the click landed, unsnapped. A point refusedPoint rejects
        // leaves the state and the checked pick button as they were.
        if (const auto why
            = refusedPoint(marksOf(doc_.state(), which), axisOf(which), which % 2, at)) {
            shell_.showMessage(this, QString::fromStdString(*why), Shell::MessageKind::Warning);
            return;
        }
        doc_.setAxisPoint(axisOf(which), which % 2, at);
        // Unchecking the button runs pick(which, false), which ends the picking mode.
        pickButtons_[size_t(which)]->setChecked(false);
        changed();
        // Its value is typed next.
        axisValues_[size_t(which)]->setFocus();
        axisValues_[size_t(which)]->selectAll();
        say([which] {
            return tr("Введите значение точки %1 и нажмите Enter.")
                .arg(QLatin1String(kAxisPointNames[which]));
        });
        return;
    }
    if (doc_.state().current < 0) {
        say([] {
            return tr("Сначала добавьте кривую: введите её Ug1 и нажмите «Добавить кривую».");
        });
        return;
    }
    if (trace && !grey_.isNull()) {
        // The trace step is 1/60 of the image width but at least 4 pixels (a picture 1200 wide
        // gives 20). The reach is the screen snap reach in image pixels, but at least 3.
        const int step = std::max(4, image_.width() / 60);
        const int reach = std::max(3, int(std::lround(kSnapReach / view_->zoom())));
        const auto traced = traceFrom(grey(), at, step, reach, 200, frame_,
            doc_.state().curves[size_t(doc_.state().current)].points);
        if (const auto* why = std::get_if<TraceRefusal>(&traced)) {
            if (*why == TraceRefusal::OutsideFrame)
                say([] {
                    return tr("Точка вне рамки графика: линия ведётся только внутри "
                              "откалиброванных осей.");
                });
            else
                say([] { return tr("Под точкой нет тёмной линии, которую можно провести."); });
            return;
        }
        const auto& pts = std::get<std::vector<PixelPoint>>(traced);
        if (pts.empty()) {
            say([] { return tr("Новых точек нет: эта линия уже отмечена."); });
            return;
        }
        // All traced points are added in one call.
        doc_.addPoints(pts);
        // Without a calibrated frame the trace runs to the picture's edges, and the message says
        // so.
        if (frame_)
            say([n = pts.size()] { return tr("Проведено точек: %1. Ctrl+Z — убрать их.").arg(n); });
        else
            say([n = pts.size()] {
                return tr("Проведено точек: %1, до краёв картинки: откалибруйте оси, и линия "
                          "остановится у рамки графика. Ctrl+Z — убрать их.")
                    .arg(n);
            });
        changed();
        return;
    }
    doc_.addPoint(snapped(at));
    changed();
}

void ChartWindow::traceFromPoint(int curve, int index)
{
    // An out-of-range curve or point index does nothing.
    const ChartState& s = doc_.state();
    if (curve < 0 || curve >= int(s.curves.size()) || index < 0
        || index >= int(s.curves[size_t(curve)].points.size()))
        return;
    const PixelPoint at = s.curves[size_t(curve)].points[size_t(index)];
    // The clicked point's curve becomes current first, so the traced points join that curve and
    // not the previously current one.
    if (curve != s.current) {
        doc_.setCurrent(curve);
        showState();
    }
    // This is only reached when no axis point is being picked: mousePressEvent finds no nearby
    // point in that mode.
    clicked(at, true);
}

void ChartWindow::beginMove(int, int)
{
    // Called once when a drag starts, before the movePoint calls that follow it; the indices are
    // not used here.
    doc_.beginMove();
}

void ChartWindow::movePoint(int curve, int index, PixelPoint at, bool last)
{
    // Only the final position is snapped. While dragging, only the view repaints; on release the
    // panels are refreshed and the points written to disk.
    doc_.movePoint(curve, index, last ? snapped(at) : at);
    if (last)
        changed();
    else
        view_->update();
}

void ChartWindow::removePoint(int curve, int index)
{
    doc_.removePoint(curve, index);
    changed();
}

void ChartWindow::undo()
{
    // When there is nothing to undo, a note says so and nothing is saved.
    if (!doc_.undo()) {
        say([] { return tr("Отменять нечего."); });
        return;
    }
    changed();
}

void ChartWindow::pick(int which, bool on)
{
    if (on) {
        // Without a picture the button springs back at once. Its toggled(false) reaches the else
        // branch, where picking_ does not match, so nothing else changes.
        if (image_.isNull()) {
            pickButtons_[size_t(which)]->setChecked(false);
            say([] { return tr("Сначала откройте картинку графика."); });
            return;
        }
        picking_ = which;
        // Only one pick button stays checked. Blocking their signals keeps these unchecks from
        // re-entering pick().
        for (int k = 0; k < 4; ++k)
            if (k != which) {
                const QSignalBlocker block(pickButtons_[size_t(k)]);
                pickButtons_[size_t(k)]->setChecked(false);
            }
        say([which] {
            return tr("Щёлкните на графике точку шкалы %1 с известным значением.")
                .arg(QLatin1String(kAxisPointNames[which]));
        });
        // Focus goes to the chart so the zoom and pan keys work straight away for the click.
        view_->setFocus();
    } else if (picking_ == which) {
        picking_ = -1;
    }
}

void ChartWindow::axisValueEdited(int which)
{
    // Ignored while showState is rewriting the fields.
    if (showing_)
        return;
    QLineEdit* e = axisValues_[size_t(which)];
    const std::string text = replaceMinus(e->text().toStdString());
    const auto& stored = marksOf(doc_.state(), which).value[size_t(which % 2)];
    // A blank field clears the stored value. When nothing was stored, nothing changes and nothing
    // is saved.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        if (stored) {
            ChartState next = doc_.state();
            marksOf(next, which).value[size_t(which % 2)].reset();
            doc_.change(next);
            changed();
        }
        return;
    }
    // Text that is not a number is left in the field for correction, and the state keeps its old
    // value.
    if (!readsAsNumber(text)) {
        shell_.showMessage(this,
            tr("«%1» не число: введите значение точки %2.")
                .arg(e->text(), QLatin1String(kAxisPointNames[which])),
            Shell::MessageKind::Warning);
        return;
    }
    const double v = parseTyped(text);
    // An unchanged value, for example on leaving a field untouched, is not recorded again.
    if (stored && *stored == v)
        return;
    // refusedValue can reject a value given this axis's other marks; the field then keeps the
    // rejected text.
    if (const auto why = refusedValue(marksOf(doc_.state(), which), axisOf(which), which % 2, v)) {
        shell_.showMessage(this, QString::fromStdString(*why), Shell::MessageKind::Warning);
        return;
    }
    doc_.setAxisValue(axisOf(which), which % 2, v);
    changed();
}

void ChartWindow::addCurve()
{
    const std::string text = replaceMinus(ug1_->text().toStdString());
    if (!readsAsNumber(text)) {
        shell_.showMessage(this,
            tr("Введите в поле Ug1 напряжение первой сетки новой кривой, например −5."),
            Shell::MessageKind::Information);
        ug1_->setFocus();
        return;
    }
    const double ug1 = parseTyped(text);
    // Ug1 must be finite and at most 0 V. Written with `!`, the test also rejects NaN, which fails
    // every comparison.
    if (!(ug1 <= 0.0) || !std::isfinite(ug1)) {
        shell_.showMessage(this,
            tr("Ug1 = %1 V: напряжение первой сетки должно быть не больше нуля.").arg(ug1_->text()),
            Shell::MessageKind::Warning);
        return;
    }
    // The Iэ box counts only for families that take screen curves; otherwise an ordinary Ia curve
    // is added.
    const bool screen = screenCurve_->isChecked() && takesScreenCurves(doc_.state().model);
    doc_.addCurve(ug1, screen);
    changed();
    view_->setFocus();
    if (screen)
        say([typed = ug1_->text()] {
            return tr("Щёлкайте точки вдоль кривой тока экранной сетки Iэ при Ug1 = %1 V "
                      "(Shift+щелчок ведёт линию в обе стороны).")
                .arg(typed);
        });
    else
        say([typed = ug1_->text()] {
            return tr("Щёлкайте точки вдоль кривой Ug1 = %1 V (Shift+щелчок ведёт линию в обе "
                      "стороны).")
                .arg(typed);
        });
    // The field is cleared only after success, so an invalid entry stays there to be corrected.
    ug1_->clear();
}

void ChartWindow::removeCurve()
{
    // With no current curve, nothing is removed.
    if (doc_.state().current < 0)
        return;
    doc_.removeCurve(doc_.state().current);
    changed();
}

void ChartWindow::curveChosen(int row)
{
    // showState's clear and refill of the list emit row changes, including -1 from clear(), so
    // those are ignored.
    if (showing_ || row < 0)
        return;
    doc_.setCurrent(row);
    showState();
    // The current curve is part of the kept points, so choosing one is written to disk without
    // adding to the panels' changes.
    keep();
}

void ChartWindow::editUg1(int row)
{
    // A row outside the curve list is ignored.
    if (row < 0 || row >= int(doc_.state().curves.size()))
        return;
    const char sep = shell_.decimalSeparator();
    bool ok = false;
    const QString typed = QInputDialog::getText(this, tr("Ug1 кривой"),
        tr("Напряжение первой сетки этой кривой, V:"), QLineEdit::Normal,
        QString::fromStdString(fixedText(doc_.state().curves[size_t(row)].ug1, 6, sep)), &ok);
    const std::string text = replaceMinus(typed.toStdString());
    // Cancelling, or entering text that is not a number, leaves the curve as it was, without a
    // message.
    if (!ok || !readsAsNumber(text))
        return;
    const double v = parseTyped(text);
    if (!(v <= 0.0) || !std::isfinite(v)) {
        shell_.showMessage(this,
            tr("Ug1 = %1 V: напряжение первой сетки должно быть не больше нуля.").arg(typed),
            Shell::MessageKind::Warning);
        return;
    }
    doc_.setCurveUg1(row, v);
    changed();
}

void ChartWindow::markScreen(bool screen)
{
    const ChartState& s = doc_.state();
    if (s.current < 0)
        return;
    // A family that takes no screen curves cannot gain one here; showState puts the menu check
    // back. Unmarking is always allowed.
    if (screen && !takesScreenCurves(s.model)) {
        // The check mark back as it was.
        showState();
        return;
    }
    doc_.setCurveScreen(s.current, screen);
    changed();
}

void ChartWindow::ug2Edited()
{
    if (showing_)
        return;
    const std::string text = ug2_->text().toStdString();
    // Text that is not a number is ignored without a message; showState later writes the stored
    // Ug2 back into the field.
    if (!readsAsNumber(text))
        return;
    const double v = parseTyped(text);
    // Ug2 must be finite and above zero; the negated test also rejects NaN.
    if (!(v > 0.0) || !std::isfinite(v)) {
        shell_.showMessage(this,
            tr("Ug2 = %1 V: напряжение второй сетки должно быть больше нуля.").arg(ug2_->text()),
            Shell::MessageKind::Warning);
        return;
    }
    ChartState next = doc_.state();
    next.ug2 = v;
    doc_.change(next);
    changed();
}

void ChartWindow::kindChosen(int index)
{
    // Ignored while showState sets the combo to match the state.
    if (showing_)
        return;
    ChartState next = doc_.state();
    next.model = modelAt(index);
    doc_.change(next);
    changed();
}

void ChartWindow::fitModel()
{
    // The state is turned into fit input and checked twice before any background work starts;
    // either failure only shows a message.
    const auto made = fitInputOf(doc_.state());
    if (const auto* why = std::get_if<std::string>(&made)) {
        shell_.showMessage(this, QString::fromStdString(*why), Shell::MessageKind::Warning);
        return;
    }
    const FitInput& in = std::get<FitInput>(made);
    if (const auto fault = fitInputFault(in)) {
        shell_.showMessage(this, tr("Модель не подобрана: %1").arg(QString::fromStdString(*fault)));
        return;
    }
    work_->start([n = in.points.size()] { return tr("Подбираю модель по %1 точкам…").arg(n); },
        [this, in, asked = doc_.state()](const std::atomic<bool>& stop) {
            FitInput mine = in;
            mine.cancel = &stop;
            FitResult result = fitTube(mine);
            return std::function<void()>(
                [this, result = std::move(result), in, asked] { fitArrived(result, in, asked); });
        });
}

bool ChartWindow::fitting() const
{
    // True while a background read or fit is under way, since both share work_.
    return work_->busy();
}

namespace {

// What the fit depends on: the state but for the curve clicks go to.
ChartState fitted(ChartState s)
{
    s.current = -1;
    return s;
}

} // namespace

void ChartWindow::fitArrived(const FitResult& result, const FitInput& in, const ChartState& asked)
{
    // A result is dropped if the points, axes, family or Ug2 changed while it ran. Only a change
    // of current curve is allowed, because fitted() blanks it on both sides.
    if (fitted(asked) != fitted(doc_.state())) {
        say([] {
            return tr("Точки менялись, пока модель подбиралась: её подбор отброшен. Нажмите "
                      "«Подобрать модель» ещё раз.");
        });
        return;
    }
    // A failed fit shows its message and leaves any earlier fit, report and save button in place.
    if (const auto* failure = std::get_if<FitFailure>(&result)) {
        shell_.showMessage(
            this, tr("Модель не подобрана: %1").arg(QString::fromStdString(failure->message)));
        return;
    }
    fit_ = std::get<TubeFit>(result);
    fitInput_ = in;
    // The input is stored beside the fit because saveTube needs both.
    report_->setPlainText(reportText());
    if (fit_->report.screenFitted)
        say([] {
            return tr("Модель подобрана; её кривые — малиновые линии поверх графика, кривые "
                      "Iэ — штриховые.");
        });
    else
        say([] { return tr("Модель подобрана; её кривые — малиновые линии поверх графика."); });
    // showState refreshes the save button and repaints the view with the model curves.
    showState();
}

QString ChartWindow::reportText() const
{
    const char sep = shell_.decimalSeparator();
    // Expects fit_ to be set. pc turns a fraction into a percentage with one decimal (0.034 gives
    // 3.4), and volts gives two decimals, both with the user's decimal separator.
    const auto pc
        = [sep](double v) { return QString::fromStdString(fixedText(v * 100.0, 1, sep)); };
    const auto volts = [sep](double v) { return QString::fromStdString(fixedText(v, 2, sep)); };
    const FitReport& r = fit_->report;
    QStringList lines;
    lines << tr("Ошибка Ia: медиана %1 %, 90 % точек в пределах %2 % (%3 точек)")
                 .arg(pc(r.ia.median), pc(r.ia.p90))
                 .arg(r.ia.count);
    if (const std::string note = thinnedNote(r); !note.empty())
        lines << QString::fromStdString(note);
    // The Iэ error line appears only when screen points were fitted; otherwise screenCurrentNote
    // may explain why there is none.
    if (r.ig2.count > 0)
        lines << tr("Ошибка Iэ: медиана %1 %, 90 % точек в пределах %2 % (%3 точек)")
                     .arg(pc(r.ig2.median), pc(r.ig2.p90))
                     .arg(r.ig2.count);
    else if (const std::string note = screenCurrentNote(r, fit_->model, sep); !note.empty())
        lines << QString::fromStdString(note);
    for (const CurveReport& c : r.curves) {
        QString name = QStringLiteral("Ug1 %1 V").arg(volts(c.ug1));
        // Ug2 is named only for a pentode fit, the only family whose Ug2 field is editable.
        if (fit_->model == FitModel::Pentode)
            name += QStringLiteral(", Ug2 %1 V").arg(volts(c.ug2));
        lines << tr("  %1: медиана %2 %, 90 %: %3 % (%4)")
                     .arg(name, pc(c.ia.median), pc(c.ia.p90))
                     .arg(c.ia.count);
        if (c.ig2.count > 0)
            lines << tr("  %1, Iэ: медиана %2 %, 90 %: %3 % (%4)")
                         .arg(name, pc(c.ig2.median), pc(c.ig2.p90))
                         .arg(c.ig2.count);
    }
    if (!r.missed.empty()) {
        lines << tr("Точки, за которыми модель не идёт:");
        // Named here, in symbols and units every language reads.
        for (const MissedPoint& m : r.missed) {
            QString name = QStringLiteral("Ua %1 V, Ug1 %2 V").arg(volts(m.ua), volts(m.ug1));
            if (fit_->model == FitModel::Pentode)
                name += QStringLiteral(", Ug2 %1 V").arg(volts(m.ug2));
            lines << QStringLiteral("  %1: %2 %").arg(name, pc(m.iaError));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void ChartWindow::saveTube()
{
    // Saving needs both a fit and the input it was made from; without them the button does
    // nothing.
    if (!fit_ || !fitInput_)
        return;
    // The origin names the page only when the page spinner is enabled, that is, for a PDF with
    // more than one page.
    const QString origin = pageSpin_->isEnabled()
        ? tr("график %1, стр. %2").arg(QFileInfo(path_).fileName()).arg(page_ + 1)
        : tr("график %1").arg(QFileInfo(path_).fileName());
    saveFittedTube(this, shell_, *fit_, {*fitInput_, origin.toStdString()});
}

void ChartWindow::changed()
{
    // Every edit refreshes the panels and is then written to disk at once.
    showState();
    keep();
}

void ChartWindow::keep()
{
    // Nothing is written until a picture is open, since the kept file is named after the picture
    // and page.
    if (path_.isEmpty())
        return;
    const QString file = keptPointsFile(path_, page_);
    // The folder for kept points is created as needed before writing.
    QDir().mkpath(QFileInfo(file).path());
    const QByteArray bytes = keptPointsJson(doc_.state(), path_, page_);
    if (const QString failure = writeFileWhole(file, bytes, QDir::toNativeSeparators(file));
        !failure.isEmpty()) {
        // Said until the points are kept again, whatever is said after it.
        keepFailure_ = failure;
        // The status is replaced with an empty message, so statusText shows only the failure line
        // until something new is said.
        say([] { return QString(); });
    } else if (!keepFailure_.isEmpty()) {
        keepFailure_.clear();
        // Once a write succeeds again, the failure line and the message it accompanied are both
        // cleared.
        say([] { return QString(); });
    }
}

void ChartWindow::showState()
{
    // showing_ makes the slots fired by these programmatic updates (combo, list, line edits)
    // return early. It is cleared again at the end.
    showing_ = true;
    const ChartState& s = doc_.state();
    const char sep = shell_.decimalSeparator();
    const auto text = [sep](double v) { return QString::fromStdString(fixedText(v, 6, sep)); };
    for (int k = 0; k < 4; ++k) {
        QLineEdit* e = axisValues_[size_t(k)];
        const auto& v = marksOf(s, k).value[size_t(k % 2)];
        // A field that reads as the value keeps its text, typed as the user typed it.
        const std::string typed = replaceMinus(e->text().toStdString());
        const bool same = v ? readsAsNumber(typed) && parseTyped(typed) == *v : typed.empty();
        if (!same)
            e->setText(v ? text(*v) : QString());
        const bool placed = marksOf(s, k).at[size_t(k % 2)].has_value();
        pickButtons_[size_t(k)]->setText((placed ? QStringLiteral("✓ %1 %2") : tr("Точка %1 %2"))
                                             .arg(k % 2 + 1)
                                             .arg(k < 2 ? u"Ua" : u"Ia"));
    }
    QStringList problems;
    for (Axis a : {Axis::Ua, Axis::Ia}) {
        // Each axis that cannot yet be mapped adds its reason to the calibration note; when
        // neither fails, the axes count as calibrated.
        const auto m = axisMap(a == Axis::Ua ? s.ua : s.ia, a);
        if (const auto* why = std::get_if<std::string>(&m))
            problems << QString::fromStdString(*why);
    }
    // The chart frame is found again on every refresh. Without a greyscale picture there is none,
    // which stops tracing at the picture's edges and hides the model's curves.
    frame_ = grey_.isNull() ? std::nullopt : chartFrame(grey(), s);
    calibration_->setText(
        problems.isEmpty() ? tr("Оси откалиброваны.") : problems.join(QLatin1Char('\n')));

    kind_->setCurrentIndex(indexOf(s.model));
    const std::string ug2Typed = ug2_->text().toStdString();
    // Ug2 is rewritten only when the field does not already read as the stored value, just as for
    // the axis fields.
    if (!(readsAsNumber(ug2Typed) && parseTyped(ug2Typed) == s.ug2))
        ug2_->setText(text(s.ug2));
    // Ug2 is editable only for a pentode; the other families keep the stored value without using
    // it in the report.
    ug2_->setEnabled(s.model == FitModel::Pentode);
    // An Ig2 curve on another family stays; the fit says why it cannot take it.
    screenCurve_->setEnabled(takesScreenCurves(s.model));

    curves_->clear();
    for (const ChartCurve& c : s.curves)
        curves_->addItem((c.screen ? tr("Iэ, Ug1 = %1 V — %2 точ.") : tr("Ug1 = %1 V — %2 точ."))
                             .arg(text(c.ug1))
                             .arg(c.points.size()));
    // With no current curve this selects row -1, which clears the list's selection.
    curves_->setCurrentRow(s.current);
    const bool chosen = s.current >= 0 && s.current < int(s.curves.size());
    const bool screen = chosen && s.curves[size_t(s.current)].screen;
    screenAction_->setChecked(screen);
    // The Iэ menu entry stays enabled on a screen curve so it can be unmarked, even after the
    // family stops taking screen curves.
    screenAction_->setEnabled(chosen && (screen || takesScreenCurves(s.model)));
    editUg1Action_->setEnabled(chosen);
    saveButton_->setEnabled(fit_.has_value());
    saveButton_->setToolTip(
        fit_ ? tr("Подобранная модель — в ваши лампы") : tr("Сначала подберите модель"));
    showing_ = false;
    view_->update();
}

void ChartWindow::say(std::function<QString()> text)
{
    // The message is kept as a function, so retranslate and the save-failure line can rebuild it
    // later in the current language.
    statusText_ = std::move(text);
    status_->setText(statusText());
}

QString ChartWindow::statusText() const
{
    const QString text = statusText_ ? statusText_() : QString();
    // While points cannot be saved, the failure line comes first, followed by the current message
    // when there is one.
    if (keepFailure_.isEmpty())
        return text;
    const QString failure = tr("Точки не сохраняются. %1").arg(keepFailure_);
    return text.isEmpty() ? failure : failure + QLatin1Char('\n') + text;
}
