// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fit/chart_digitiser.h"
#include "tubes/ui/chart_files.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <variant>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class BackgroundWork;
class BusyLine;
class Shell;
class ChartView;

// «Снять характеристики с графика»: a data sheet's chart (a picture or a
// PDF page), its axes calibrated by two clicked points each, curves clicked
// along, a model fitted to them and drawn over the chart, and the fitted
// tube saved among the user's tubes. One per run, made at its first
// opening. The points are kept under the image's name in the user's data
// folder and come back when the same image is opened again.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartWindow(Shell& shell);

    static void open(Shell& shell);

    // Opens an image, or that page (from 0) of a PDF, with its kept points;
    // an unreadable file is said in one message and changes nothing. A
    // large picture is read beside the window (true: reading began; the
    // window shows it when read, busy() till then).
    bool openFile(const QString& path, int page = 0);

    const ChartDocument& document() const { return doc_; }
    const std::optional<TubeFit>& fit() const { return fit_; }
    const QImage& image() const { return image_; }
    ChartView* view() const { return view_; }
    // The calibrated axes' frame on the chart; nullopt until calibrated.
    const std::optional<PixelRect>& frame() const { return frame_; }

    // What the view's clicks do, in the image's pixels.
    void clicked(PixelPoint at, bool trace);
    // Shift+click on a point: the line traced from it into its curve.
    void traceFromPoint(int curve, int index);
    void beginMove(int curve, int index);
    void movePoint(int curve, int index, PixelPoint at, bool last);
    void removePoint(int curve, int index);
    // The axis point the next click places: 0, 1 on Ua, 2, 3 on Ia; -1 none.
    int picking() const { return picking_; }

    void undo();
    // Starts the fit beside the window; its result is shown when it comes,
    // unless the points changed meanwhile.
    void fitModel();
    // A fit, or the reading of a large picture, runs beside the window.
    bool fitting() const;
    BackgroundWork& work() const { return *work_; }
    void saveTube();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text in the interface's language; what the user placed, typed
    // and got is kept, the fit's report and the status made anew from it.
    void retranslate();
    void showImageName();
    QString reportText() const;
    void fitArrived(const FitResult& result, const FitInput& input, const ChartState& asked);
    bool showFile(const QString& path, int page, const std::variant<ChartImage, QString>& read,
        const QImage& grey);
    void pick(int which, bool on);
    void axisValueEdited(int which);
    void addCurve();
    void removeCurve();
    void curveChosen(int row);
    // Asks the curve's Ug1 anew.
    void editUg1(int row);
    // The current curve made an Ig2 curve, or an Ia curve again.
    void markScreen(bool screen);
    void ug2Edited();
    void kindChosen(int index);
    void choosePage(int page);
    // Shows the document in every control and keeps it on disk.
    void changed();
    void keep();
    void showState();
    // The status line; kept as how to make it, so that it follows the language.
    void say(std::function<QString()> text);
    QString statusText() const;
    PixelPoint snapped(PixelPoint at) const;
    GreyImage grey() const;

    Shell& shell_;
    ChartDocument doc_;
    QImage image_;
    QImage grey_;
    std::optional<PixelRect> frame_;
    QString path_;
    int page_ = 0;
    int pages_ = 1;
    std::optional<TubeFit> fit_;
    std::optional<FitInput> fitInput_;
    int picking_ = -1;
    bool showing_ = false;

    ChartView* view_ = nullptr;
    QLabel* imageName_ = nullptr;
    QSpinBox* pageSpin_ = nullptr;
    std::array<QPushButton*, 4> pickButtons_ {};
    std::array<QLineEdit*, 4> axisValues_ {};
    QLabel* calibration_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLineEdit* ug2_ = nullptr;
    QListWidget* curves_ = nullptr;
    QLineEdit* ug1_ = nullptr;
    QCheckBox* screenCurve_ = nullptr; // the new curve is an Ig2 one
    QAction* screenAction_ = nullptr; // the current curve is an Ig2 one
    QAction* editUg1Action_ = nullptr;
    QCheckBox* snap_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QLabel* status_ = nullptr;
    std::function<QString()> statusText_;
    // Why the points could not be kept, in the language of the moment it
    // failed; empty once they are kept again.
    QString keepFailure_;
    QPushButton* openButton_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QGroupBox* axesBox_ = nullptr;
    QGroupBox* familyBox_ = nullptr;
    QLabel* kindLabel_ = nullptr;
    QLabel* ug1Label_ = nullptr;
    QPushButton* addCurveButton_ = nullptr;
    QPushButton* removeCurveButton_ = nullptr;
    QAction* undoAction_ = nullptr;
    BackgroundWork* work_ = nullptr;
    BusyLine* busy_ = nullptr;
};

// The chart with its marks: zoom with the wheel or + and -, pan with the
// middle button or space and drag; a left click places a point (an axis
// point while one is picked), a drag moves one, a right click removes one.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(ChartWindow& window);

    // The whole image in view.
    void fitToView();
    void zoomBy(double factor, QPointF around);
    double zoom() const { return scale_; }
    QPointF toWidget(PixelPoint p) const;
    PixelPoint toImage(QPointF w) const;

    QSize sizeHint() const override { return {760, 620}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintOverlay(QPainter& p);

    ChartWindow& window_;
    double scale_ = 1;
    QPointF offset_;
    bool fitted_ = true; // follows the window's size until zoomed or panned
    bool space_ = false;
    std::optional<QPointF> panFrom_;
    std::optional<std::pair<int, int>> dragging_;
};
