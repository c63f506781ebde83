// SPDX-License-Identifier: GPL-3.0-or-later
// Every chart drawn with ranges of nothing, of no number, of everything: it
// must draw something in bounded time and never hang on a grid step of zero.
#include "assets/chart.h"
#include "assets/live_pictures.h"
#include "assets/sweep_chart.h"
#include "core/axis.h"
#include "support/hang_guard.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Every guarded block below is handed this ten-second bound together with a tag naming the row,
// and for the load-line pictures the picture number as well.
constexpr std::chrono::seconds kBound {10};

QImage canvas()
{
    // Each picture gets a fresh 540 by 432 canvas filled white, so chartOfNothing can tell a drawn
    // pixel from an untouched one by comparing against white.
    QImage image(540, 432, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TubeCurves pentodeCurves()
{
    return TubeCurves {&testPentode(), Connection::Pentode, 250.0};
}

// The triode passes 0.0 where the pentode passes 250.0, and pentodeCurves differs from it only in
// that value, the tube and the connection.
TubeCurves triodeCurves()
{
    return TubeCurves {&testTriode(), Connection::Triode, 0.0};
}

} // namespace

class TestDegeneratePictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void axisRules_data();
    void axisRules();
    void chartOfNothing_data();
    void chartOfNothing();
    void livePictures_data();
    void livePictures();
    void sweepChart_data();
    void sweepChart();
};

void TestDegeneratePictures::axisRules_data()
{
    // A row's want is the top value asked of axisFromZero, and drawable says whether a span should
    // come back at all; zero, negative, NaN, infinite, subnormal and the largest double all expect
    // none.
    QTest::addColumn<double>("want");
    QTest::addColumn<bool>("drawable");
    QTest::newRow("ordinary") << 437.0 << true;
    QTest::newRow("small") << 2.5e-6 << true;
    QTest::newRow("huge") << 1e300 << true;
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("negative") << -5.0 << false;
    QTest::newRow("NaN") << kNaN << false;
    QTest::newRow("infinite") << kInf << false;
    // 4e-320 lies below the smallest normal double of about 2.2e-308, so it is a subnormal; the
    // row expects it to be refused like zero.
    QTest::newRow("subnormal") << 4e-320 << false;
    QTest::newRow("largest") << std::numeric_limits<double>::max() << false;
}

// An axis from zero has a finite positive step and few steps, or is none.
void TestDegeneratePictures::axisRules()
{
    QFETCH(double, want);
    QFETCH(bool, drawable);
    // The span must pass drawableAxis with 20 below, and its grid must then hold between 2 and 21
    // values, that is up to 20 steps plus the origin.
    const std::optional<AxisSpan> axis = axisFromZero(want, 8);
    QCOMPARE(axis.has_value(), drawable);
    if (axis) {
        // The axis may fall short of want only by a relative 1e-9, for rounding: want 437 accepts
        // a maximum down to about 436.99999956.
        QVERIFY(axis->max >= want * (1.0 - 1e-9));
        QVERIFY(drawableAxis(axis->max, axis->step, 20));
        const std::vector<double> grid = gridValues(0.0, axis->max, axis->step);
        QVERIFY(grid.size() >= 2 && grid.size() <= 21);
        // The last grid value must be the axis maximum exactly, not a rounding error short of it
        // or past it.
        QCOMPARE(grid.back(), axis->max);
    }
    // A step of nothing, or one too small for its span, gives no grid.
    QVERIFY(gridValues(0.0, 1.0, 0.0).empty());
    QVERIFY(gridValues(0.0, 1.0, kNaN).empty());
    // 1e300 divided by a step of 1e-300 would be 1e600 steps, more than a double can count, so the
    // grid must come back empty rather than be built.
    QVERIFY(gridValues(0.0, 1e300, 1e-300).empty());
    // An even division: 1.0 / 0.25 gives 4 steps and therefore 5 values, both ends included.
    QCOMPARE(gridValues(0.0, 1.0, 0.25), (std::vector<double> {0.0, 0.25, 0.5, 0.75, 1.0}));
    // However wide the span, at most 2001 samples; the other three arguments are held the same in
    // both calls.
    QVERIFY(curveSamples(0.0, 1e300, 80.0, 0.5, 2.0).size() <= 2001);
    // A NaN end gives no samples at all, not a NaN-filled vector.
    QVERIFY(curveSamples(0.0, kNaN, 80.0, 0.5, 2.0).empty());
}

void TestDegeneratePictures::chartOfNothing_data()
{
    QTest::addColumn<double>("uaMax");
    QTest::addColumn<double>("iMax");
    QTest::addColumn<double>("step");
    // With iMax of 0 there is no current axis, and a step of 0 is the case a grid loop could never
    // leave.
    QTest::newRow("zero current") << 500.0 << 0.0 << 0.0;
    QTest::newRow("zero voltage") << 0.0 << 100.0 << 0.0;
    QTest::newRow("NaN") << kNaN << kNaN << kNaN;
    QTest::newRow("infinite") << kInf << kInf << 10.0;
    QTest::newRow("negative") << -500.0 << -100.0 << -10.0;
    // 1e-300 / 1e-301 is only 10 steps, so the ratio is sound even though the numbers sit near the
    // bottom of the double range.
    QTest::newRow("tiny current, tiny step") << 500.0 << 1e-300 << 1e-301;
    // 1e-6 / 4e-320 is about 2.5e313, past the largest double of about 1.8e308, so the step count
    // itself overflows to infinity.
    QTest::newRow("subnormal step") << 500.0 << 1e-6 << 4e-320;
    QTest::newRow("huge voltage") << 1e30 << 100.0 << 10.0;
}

// The chart's own furniture with axes no grid can be laid on.
void TestDegeneratePictures::chartOfNothing()
{
    QFETCH(double, uaMax);
    QFETCH(double, iMax);
    QFETCH(double, step);
    QImage image = canvas();
    // Read inside the block and compared only after the painter has ended at the closing brace.
    bool drawable = false;
    {
        // The guard, painter and chart all end at the brace below, so drawing is finished before
        // the image's pixels are read.
        const HangGuard guard(QTest::currentDataTag(), kBound);
        QPainter p(&image);
        Chart chart(p, curveChartArea, uaMax, iMax);
        drawable = chart.drawable();
        // The same step goes into all four grid arguments, so each bad step reaches every grid the
        // chart lays.
        chart.drawGrid(step, step, step, step);
        chart.drawAxes(QStringLiteral("Ua (V)"), QStringLiteral("Ia (mA)"));
        // A straight line through the origin: at 500 V it gives 50 on the current axis.
        const Chart::Curve curve = [](double ua) { return ua / 10.0; };
        chart.drawCurve(curve);
        chart.labelCurve(curve, QStringLiteral("0"));
        // The points given are half and a third of the maxima, so in the NaN, infinite and
        // negative rows they are NaN, infinite or negative too.
        chart.drawDissipation(12.0, QStringLiteral("Pamax"), {uaMax / 2, iMax / 2}, uaMax / 3);
        if (!drawable)
            chart.drawEmpty(QStringLiteral("nothing"));
        chart.finishLabels();
    }
    // Drawable exactly when both maxima are positive and finite; NaN already fails the > 0 test
    // and infinity fails isfinite.
    QCOMPARE(drawable, uaMax > 0.0 && iMax > 0.0 && std::isfinite(uaMax) && std::isfinite(iMax));
    // Drawable or not, the frame is there.
    const QPointF corner = curveChartArea.bottomLeft();
    // The bottom-left corner of curveChartArea must have been painted, so the frame is drawn even
    // when nothing else could be.
    QVERIFY(image.pixel(int(corner.x()), int(corner.y())) != QColor(Qt::white).rgb());
}

void TestDegeneratePictures::livePictures_data()
{
    QTest::addColumn<bool>("pentode");
    QTest::addColumn<double>("ua0");
    QTest::addColumn<double>("ug0");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("held");
    // The points that hung the program, and worse.
    QTest::newRow("cut off at -140 V") << true << 250.0 << -140.0 << 0.0 << 0.0;
    QTest::newRow("cut off at -113 V") << false << 250.0 << -113.0 << 0.0 << 0.0;
    QTest::newRow("Ua0 3 V") << false << 3.0 << -13.0 << 0.0 << 0.0;
    QTest::newRow("Ua0 25 V") << false << 25.0 << -13.0 << 0.0 << 0.0;
    QTest::newRow("Ua0 0") << true << 0.0 << -7.3 << 0.0 << 0.0;
    QTest::newRow("Ua0 negative") << true << -250.0 << -7.3 << 0.0 << 0.0;
    QTest::newRow("Ua0 huge") << false << 1e30 << -7.3 << 0.0 << 0.0;
    QTest::newRow("Ua0 NaN") << true << kNaN << -7.3 << kNaN << 0.0;
    // Minus infinity on the grid, plus infinity in every typed field.
    QTest::newRow("Uc0 infinite") << true << 250.0 << -kInf << kInf << 0.0;
    QTest::newRow("Uc0 positive") << false << 250.0 << 5.0 << 0.0 << 0.0;
    QTest::newRow("typed tiny") << true << 250.0 << -7.3 << 1e-300 << 0.0;
    QTest::newRow("typed huge") << false << 250.0 << -13.0 << 1e38 << 0.0;
    // Nonzero, so held axes are set, but all four are subnormal.
    QTest::newRow("held axes of nothing") << true << 250.0 << -7.3 << 0.0 << 1e-320;
    QTest::newRow("held axes NaN") << false << 250.0 << -13.0 << 0.0 << kNaN;
}

// Every curve picture, with its fields and held axes as given: drawn in
// bounded time, and either with drawable axes or as an empty plot.
void TestDegeneratePictures::livePictures()
{
    QFETCH(bool, pentode);
    QFETCH(double, ua0);
    QFETCH(double, ug0);
    QFETCH(double, typed);
    QFETCH(double, held);
    LiveInput in {pentode ? pentodeCurves() : triodeCurves(), {ua0, ug0, 5000.0}, {}, {}};
    in.typed.fill(typed);
    // A held value of 0 leaves in.axes as it was built, so only the last two rows give held axes.
    if (held != 0.0)
        in.axes = HeldAxes {held, held, held, held};
    // In every row the shown axes alternate zero and NaN.
    in.shown = HeldAxes {0.0, kNaN, 0.0, kNaN};
    // All five pictures are drawn for every row, whichever tube the row chose, so a pentode
    // picture also meets triode curves and the reverse.
    const PictureId ids[] = {PictureId::PentodeLoadLine, PictureId::ScreenCurrent,
        PictureId::PentodeRi, PictureId::TriodeLoadLine, PictureId::TriodeRi};
    for (PictureId id : ids) {
        QImage image = canvas();
        LiveLayout l;
        {
            // The tag carries the picture number, so a guard's tag tells which of the five
            // pictures was being drawn.
            const HangGuard guard(
                std::string(QTest::currentDataTag()) + " picture " + std::to_string(int(id)),
                kBound);
            QPainter p(&image);
            paintLivePicture(id, p, in);
            // The layout and description are worked out inside the guard too, as they run the same
            // axis rules as painting.
            l = liveLayout(id, in);
            (void)liveDescription(id, in);
        }
        // The layout either says empty or has both axes drawable within 40, looser than the 20
        // axisRules asks of axisFromZero.
        QVERIFY2(
            l.empty || (drawableAxis(l.uaMax, l.uaStep, 40) && drawableAxis(l.iMax, l.iStep, 40)),
            qPrintable(QStringLiteral("picture %1: %2 V / %3, %4 mA / %5")
                           .arg(int(id))
                           .arg(l.uaMax)
                           .arg(l.uaStep)
                           .arg(l.iMax)
                           .arg(l.iStep)));
    }
    // Eight values, all set to the row's typed value, for the typed load line.
    std::array<double, 8> line {};
    line.fill(typed);
    QImage image = canvas();
    // This guard and painter live until the function returns, so they cover paintTypedLoadLine.
    const HangGuard guard("typed load line", kBound);
    QPainter p(&image);
    (void)paintTypedLoadLine(p, line, 12.0);
}

void TestDegeneratePictures::sweepChart_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<float>("pout");
    // The columns are the load at each of two sweep points and the output power both share.
    QTest::newRow("no span") << 5000.0 << 5000.0 << 1.0f;
    QTest::newRow("zero load") << 0.0 << 0.0 << 0.0f;
    QTest::newRow("NaN") << kNaN << kNaN << 0.0f;
    // From 1e308 up to infinity, so the span itself is infinite.
    QTest::newRow("largest load") << 1e308 << kInf << 1.0f;
    QTest::newRow("tiny to huge") << 1e-300 << 1e300 << 1.0f;
    // 3e38 is close to the largest float of about 3.4e38.
    QTest::newRow("huge power") << 1000.0 << 20000.0 << 3e38f;
}

void TestDegeneratePictures::sweepChart()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(float, pout);
    Sweep sweep;
    LoadLineFigures f;
    f.pout = pout;
    f.kg = 5.0f;
    // Two points only, at from and at to, sharing the same figures with kg of 5.
    sweep.points = {SweepPoint {from, f, {}}, SweepPoint {to, f, {}}};
    sweep.current = 0;
    // Each row is painted once per sweep axis, the load and the drive, each on a fresh 760 by 420
    // image that the rectangle below covers exactly.
    for (const SweepAxis axis : {SweepAxis::Load, SweepAxis::Drive}) {
        sweep.axis = axis;
        QImage image(760, 420, QImage::Format_ARGB32_Premultiplied);
        const HangGuard guard(QTest::currentDataTag(), kBound);
        QPainter p(&image);
        paintSweepChart(p, sweep, QRectF(0, 0, 760, 420), ',');
    }
}

// ODNOTAKT_TEST registers the class under TestApp::Widgets; the moc include that follows is needed
// because Q_OBJECT is declared in this .cpp.
ODNOTAKT_TEST(TestDegeneratePictures, TestApp::Widgets)
#include "test_degenerate_pictures.moc"
