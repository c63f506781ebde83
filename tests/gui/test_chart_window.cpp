// SPDX-License-Identifier: GPL-3.0-or-later
// The chart digitiser: opened from the «Лампа» menu; the program's own chart
// painter draws a library tube's curves, and the window, calibrated and
// clicked along them as a user would, gives back their currents and a
// model that draws them again; refusals, undo and moves, the kept points,
// a PDF page; a pentode's Ig2 curves beside its Ia ones.
#include "assets/chart.h"
#include "framework/background_work.h"
#include "framework/language.h"
#include "framework/tube_session.h"
#include "support/cyrillic.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "tubes/tube_library.h"
#include "tubes/ui/chart_files.h"
#include "tubes/ui/chart_window.h"
#include "tubes/user_tubes.h"

#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

using S = ScreenId;

namespace {

// The family as drawn: the chart's plot and scale, the curves' grid voltages.
struct Drawn {
    TubeCurves curves;
    QRectF plot {100, 50, 1000, 800};
    double uaMax = 0;
    double iMax = 0;
    std::vector<double> grids;
    std::vector<double> screenGrids; // drawn Ig2 curves, a pentode's

    double current(double ua, double ug1) const { return curves.anode(ua, ug1); }
    double screen(double ua, double ug1) const
    {
        return curves.screen(ua, ug1).value_or(std::nan(""));
    }
};

Drawn family(const QString& id)
{
    Drawn d;
    const Tube* tube = tubeLibrary().find(id.toStdString());
    if (!tube)
        throw std::logic_error("no tube " + id.toStdString());
    d.curves.tube = tube;
    if (tube->hasScreen()) {
        d.curves.connection = Connection::Pentode;
        d.curves.ug2 = 250;
        d.uaMax = 400;
        d.iMax = 20.0 * std::ceil(1.15 * d.current(d.uaMax, 0.0) / 20.0);
        d.grids = {0, -2.5, -5, -7.5, -10, -12.5};
    } else {
        d.curves.connection = Connection::Triode;
        d.uaMax = 500;
        d.iMax = 200;
        d.grids = {0, -20, -40, -60, -80, -100};
    }
    return d;
}

// The chart the program draws, grid and axes and curves, as a picture.
QImage draw(const Drawn& d)
{
    QImage image(1200, 950, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Chart chart(p, d.plot, d.uaMax, d.iMax);
    chart.drawGrid(d.uaMax / 20, d.iMax / 20, d.uaMax / 10, d.iMax / 10);
    chart.drawAxes(QStringLiteral("Ua (V)"), QStringLiteral("Ia (mA)"));
    for (double g : d.grids)
        chart.drawCurve([&](double ua) { return d.current(ua, g); });
    for (double g : d.screenGrids)
        chart.drawCurve([&](double ua) { return d.screen(ua, g); });
    return image;
}

// 2 % of the current, or of a tenth of the scale below that: a pixel's
// worth on the drawn chart.
bool within2(double got, double want, double scale)
{
    return std::abs(got - want) <= 0.02 * std::max(std::abs(want), 0.1 * scale);
}

// Where the painter puts a value.
QPointF drawnAt(const Drawn& d, double ua, double i)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    return Chart(p, d.plot, d.uaMax, d.iMax).at(ua, i);
}

ChartWindow* openChart(Driver& d, S from = S::Form2)
{
    d.shell->screen(from).findChild<QAction*>(QStringLiteral("actionChartDigitiser"))->trigger();
    return qobject_cast<ChartWindow*>(shownWindow("ChartForm"));
}

void clickImage(ChartWindow* w, PixelPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(w->view(), button, {}, w->view()->toWidget(at).toPoint());
}

void type(ChartWindow* w, const char* field, const QString& text)
{
    auto* e = part<QLineEdit>(w, field);
    e->setText(text);
    Q_EMIT e->editingFinished();
}

// Both axes by their ends as the painter places them: two clicks and two
// values each.
void calibrate(ChartWindow* w, const Drawn& d)
{
    const QPointF origin = drawnAt(d, 0, 0);
    const QPointF right = drawnAt(d, d.uaMax, 0);
    const QPointF top = drawnAt(d, 0, d.iMax);
    const struct {
        const char* button;
        QPointF at;
        const char* field;
        double value;
    } marks[] {{"pickUa1", origin, "ua1Value", 0}, {"pickUa2", right, "ua2Value", d.uaMax},
        {"pickIa1", origin, "ia1Value", 0}, {"pickIa2", top, "ia2Value", d.iMax}};
    for (const auto& m : marks) {
        part<QPushButton>(w, m.button)->click();
        clickImage(w, {m.at.x(), m.at.y()});
        type(w, m.field, QString::number(m.value));
    }
}

void addCurve(ChartWindow* w, double ug1)
{
    part<QLineEdit>(w, "ug1Edit")->setText(QString::number(ug1));
    part<QPushButton>(w, "addCurve")->click();
}

// A curve of every grid voltage, clicked along every 20th of the axis.
void clickFamily(ChartWindow* w, const Drawn& drawn)
{
    for (double g : drawn.grids) {
        addCurve(w, g);
        for (int k = 1; k <= 20; ++k) {
            const double ua = drawn.uaMax * k / 20.0 - drawn.uaMax / 80.0;
            const double i = drawn.current(ua, g);
            if (i > 0.92 * drawn.iMax || i < 0.03 * drawn.iMax)
                continue;
            const QPointF on = drawnAt(drawn, ua, i);
            clickImage(w, {on.x(), on.y()});
        }
    }
}

} // namespace

class TestChartWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A data folder of this run's own: the tests of both locales run at
    // once, and a shared one had each wipe the other's kept points.
    void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
    void cleanup() { applyLanguage(Language::Russian); }
    void init()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(data + QStringLiteral("/charts")).removeRecursively();
        QDir(data + QStringLiteral("/tubes")).removeRecursively();
        UserTubes::instance().reload();
    }

    void openedFromTheMenu()
    {
        Driver d;
        ChartWindow* w = openChart(d, S::Form2);
        QVERIFY(w);
        w->close();
        QCOMPARE(openChart(d, S::Form10), w); // one per run
        QVERIFY(part<QPushButton>(w, "fitModel"));
        QVERIFY(!part<QPushButton>(w, "saveTube")->isEnabled());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("tube");
        QTest::newRow("EL84 at Ug2 250 V") << "el84";
        QTest::newRow("2A3") << "2a3";
    }

    void roundTrip()
    {
        QFETCH(QString, tube);
        const Drawn drawn = family(tube);
        QTemporaryDir dir;
        const QString file = dir.filePath(tube + QStringLiteral(" chart.png"));
        QVERIFY(draw(drawn).save(file));

        Driver d;
        ChartWindow* w = openChart(d);
        // Room for the chart at about its own size, as a user would zoom it.
        w->resize(1750, 1150);
        QVERIFY(w->openFile(file));
        calibrate(w, drawn);
        QVERIFY(d.messages.isEmpty());
        auto* kind = part<QComboBox>(w, "tubeKind");
        kind->setCurrentIndex(drawn.curves.tube->hasScreen() ? 0 : 1);
        if (drawn.curves.tube->hasScreen())
            type(w, "ug2Edit", QStringLiteral("250"));

        // Clicks a little beside each curve, every 20th of the axis, where
        // the curve is on the chart and above its floor.
        for (double g : drawn.grids) {
            addCurve(w, g);
            for (int k = 1; k <= 20; ++k) {
                const double ua = drawn.uaMax * k / 20.0 - drawn.uaMax / 80.0;
                const double i = drawn.current(ua, g);
                if (i > 0.92 * drawn.iMax || i < 0.03 * drawn.iMax)
                    continue;
                const QPointF on = drawnAt(drawn, ua, i);
                clickImage(w, {on.x(), on.y() + 2.0 / w->view()->zoom()});
            }
        }
        const ChartState& state = w->document().state();
        QCOMPARE(state.curves.size(), drawn.grids.size());
        const auto made = fitInputOf(state);
        QVERIFY2(std::holds_alternative<FitInput>(made),
            std::holds_alternative<std::string>(made) ? std::get<std::string>(made).c_str() : "");
        const FitInput& in = std::get<FitInput>(made);
        QVERIFY2(in.points.size() >= 24, qPrintable(QString::number(in.points.size())));
        for (const FitPoint& p : in.points) {
            const double want = drawn.current(p.ua, p.ug1);
            QVERIFY2(within2(p.ia, want, drawn.iMax),
                qPrintable(QStringLiteral("Ua %1 Ug1 %2: %3 mA, drawn %4 mA")
                               .arg(p.ua)
                               .arg(p.ug1)
                               .arg(p.ia)
                               .arg(want)));
        }

        part<QPushButton>(w, "fitModel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        QVERIFY(w->fit());
        QVERIFY(!part<QPlainTextEdit>(w, "fitReport")->toPlainText().isEmpty());
        for (double g : drawn.grids)
            for (double ua = drawn.uaMax * 0.05; ua <= drawn.uaMax; ua += drawn.uaMax / 40) {
                const double want = drawn.current(ua, g);
                if (want > drawn.iMax)
                    continue;
                const double got = fittedCurrent(*w->fit(), ua, g, drawn.curves.ug2);
                QVERIFY2(within2(got, want, drawn.iMax),
                    qPrintable(QStringLiteral("Ua %1 Ug1 %2: fitted %3 mA, drawn %4 mA")
                                   .arg(ua)
                                   .arg(g)
                                   .arg(got)
                                   .arg(want)));
            }

        // Saved among the user's tubes with where it came from.
        QTimer fill;
        QObject::connect(&fill, &QTimer::timeout, &fill, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("SaveTubeDialog"))
                return;
            part<QLineEdit>(dialog, "tubeName")->setText(tube + QStringLiteral(" с графика"));
            part<QLineEdit>(dialog, "paMax")->setText(QStringLiteral("25"));
            part<QLineEdit>(dialog, "uaMax")->setText(QStringLiteral("500"));
            if (auto* pg2 = dialog->findChild<QLineEdit*>(QStringLiteral("pg2Max")))
                pg2->setText(QStringLiteral("5"));
            part<QPushButton>(dialog, "saveTube")->click();
        });
        fill.start(5);
        part<QPushButton>(w, "saveTube")->click();
        fill.stop();
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        QCOMPARE(UserTubes::instance().tubes().size(), size_t(1));
        const UserTube& saved = *UserTubes::instance().tubes().front();
        QCOMPARE(
            QString::fromStdString(saved.tube.names.front()), tube + QStringLiteral(" с графика"));
        QVERIFY(saved.fit);
        QCOMPARE(QString::fromStdString(saved.fit->source.origin),
            QStringLiteral("график ") + QFileInfo(file).fileName());
        QCOMPARE(saved.fit->source.input.points.size(), in.points.size());

        // The points come back with the image, and only with it.
        const ChartState kept = w->document().state();
        QVERIFY(QFile::copy(file, dir.filePath(QStringLiteral("other.png"))));
        QVERIFY(w->openFile(dir.filePath(QStringLiteral("other.png"))));
        QVERIFY(w->document().state().curves.empty());
        QVERIFY(w->openFile(file));
        QCOMPARE(w->document().state(), kept);
        QVERIFY(!w->document().canUndo());
        QCOMPARE(part<QListWidget>(w, "curveList")->count(), int(drawn.grids.size()));
        QVERIFY(!w->fit());
    }

    // In English every text of the window is English, and switching the
    // language keeps the points, the zoom and the fit; the fit's report is
    // made anew from it, the same as before once back in Russian.
    void switchesLanguageLive()
    {
        const Drawn drawn = family(QStringLiteral("2a3"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("2a3.png"));
        QVERIFY(draw(drawn).save(file));
        Driver d;
        ChartWindow* w = openChart(d);
        w->resize(1750, 1150);
        QVERIFY(w->openFile(file));
        calibrate(w, drawn);
        part<QComboBox>(w, "tubeKind")->setCurrentIndex(1);
        clickFamily(w, drawn);
        part<QPushButton>(w, "fitModel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        QVERIFY(w->fit());
        w->view()->zoomBy(1.5, QPointF(200, 150));
        const ChartState state = w->document().state();
        const double zoom = w->view()->zoom();
        const auto* report = part<QPlainTextEdit>(w, "fitReport");
        const QString russian = report->toPlainText();

        applyLanguage(Language::English);
        QCoreApplication::processEvents(); // the windows retranslate on a posted event
        const QStringList left = cyrillicLeft(w);
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        QCOMPARE(w->document().state(), state);
        QCOMPARE(w->view()->zoom(), zoom);
        QVERIFY(w->fit());
        QVERIFY(!report->toPlainText().isEmpty());
        QVERIFY(report->toPlainText() != russian);
        QCOMPARE(part<QListWidget>(w, "curveList")->count(), int(drawn.grids.size()));
        QVERIFY(part<QPushButton>(w, "saveTube")->isEnabled());

        applyLanguage(Language::Russian);
        QCoreApplication::processEvents(); // the windows retranslate on a posted event
        QCOMPARE(report->toPlainText(), russian);
        QCOMPARE(w->document().state(), state);
    }

    // Ig2 curves clicked beside the Ia ones (one marked as it is added, one
    // made an Ig2 curve from the list's menu) give the fit the screen
    // current: the model's Ig2 follows the drawn one, and the tube saved
    // knows its screen current without the data sheet's Ig2/Ia.
    void screenCurvesGiveTheScreenCurrent()
    {
        Drawn drawn = family(QStringLiteral("el84"));
        drawn.screenGrids = {0, -5, -10};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("el84 ig2.png"));
        QVERIFY(draw(drawn).save(file));
        Driver d;
        ChartWindow* w = openChart(d);
        w->resize(1750, 1150);
        QVERIFY(w->openFile(file));
        calibrate(w, drawn);
        part<QComboBox>(w, "tubeKind")->setCurrentIndex(0);
        type(w, "ug2Edit", QStringLiteral("250"));
        // Exactly where clicked: the low Ia curves run close to the Ig2 ones.
        part<QCheckBox>(w, "snapToLine")->setChecked(false);
        clickFamily(w, drawn);
        const auto clickScreen = [&](double g) {
            addCurve(w, g);
            for (int k = 1; k <= 20; ++k) {
                const double ua = drawn.uaMax * k / 20.0 - drawn.uaMax / 80.0;
                const QPointF on = drawnAt(drawn, ua, drawn.screen(ua, g));
                clickImage(w, {on.x(), on.y()});
            }
        };
        auto* screen = part<QCheckBox>(w, "screenCurve");
        QVERIFY(screen->isEnabled());
        screen->setChecked(true);
        clickScreen(0);
        clickScreen(-5);
        screen->setChecked(false);
        clickScreen(-10);
        auto* list = part<QListWidget>(w, "curveList");
        QVERIFY2(!list->currentItem()->text().startsWith(QStringLiteral("Iэ")),
            qPrintable(list->currentItem()->text()));
        w->findChild<QAction*>(QStringLiteral("actionCurveScreen"))->trigger();
        QVERIFY2(list->currentItem()->text().startsWith(QStringLiteral("Iэ, Ug1 = -10")),
            qPrintable(list->currentItem()->text()));
        const ChartState& state = w->document().state();
        QCOMPARE(std::count_if(state.curves.begin(), state.curves.end(),
                     [](const ChartCurve& c) { return c.screen; }),
            3);

        part<QPushButton>(w, "fitModel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        QVERIFY(w->fit());
        QVERIFY(w->fit()->report.screenFitted);
        const QString report = part<QPlainTextEdit>(w, "fitReport")->toPlainText();
        QVERIFY2(report.contains(QStringLiteral("Ошибка Iэ")), qPrintable(report));
        for (double g : drawn.screenGrids)
            for (double ua = drawn.uaMax * 0.1; ua <= drawn.uaMax; ua += drawn.uaMax / 20) {
                const double want = drawn.screen(ua, g);
                const double got = fittedScreenCurrent(*w->fit(), ua, g, 250);
                QVERIFY2(std::abs(got - want) <= 0.02 * want + 0.001 * drawn.iMax,
                    qPrintable(QStringLiteral("Ua %1 Ug1 %2: fitted Ig2 %3 mA, drawn %4 mA")
                                   .arg(ua)
                                   .arg(g)
                                   .arg(got)
                                   .arg(want)));
            }

        bool askedRatio = true;
        QTimer fill;
        QObject::connect(&fill, &QTimer::timeout, &fill, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("SaveTubeDialog"))
                return;
            askedRatio = dialog->findChild<QLineEdit*>(QStringLiteral("screenRatio")) != nullptr;
            part<QLineEdit>(dialog, "tubeName")->setText(QStringLiteral("EL84 с Iэ"));
            part<QLineEdit>(dialog, "paMax")->setText(QStringLiteral("12"));
            part<QLineEdit>(dialog, "uaMax")->setText(QStringLiteral("300"));
            part<QLineEdit>(dialog, "pg2Max")->setText(QStringLiteral("2"));
            part<QPushButton>(dialog, "saveTube")->click();
        });
        fill.start(5);
        part<QPushButton>(w, "saveTube")->click();
        fill.stop();
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
        QVERIFY(!askedRatio);
        QCOMPARE(UserTubes::instance().tubes().size(), size_t(1));
        const UserTube& saved = *UserTubes::instance().tubes().front();
        QVERIFY(saved.tube.screenCurrentKnown);
        QVERIFY(saved.fit);
        const auto& points = saved.fit->source.input.points;
        QVERIFY(std::any_of(
            points.begin(), points.end(), [](const FitPoint& p) { return p.ig2.has_value(); }));
        const TubeCurves curves {&saved.tube, Connection::Pentode, 250};
        const auto ig2 = curves.screen(250, -5);
        QVERIFY(ig2);
        QVERIFY2(std::abs(*ig2 - drawn.screen(250, -5)) <= 0.02 * drawn.screen(250, -5),
            qPrintable(QString::number(*ig2)));
    }

    // The kept points say which curves are Ig2 ones; a file kept before
    // there were Ig2 curves reads as Ia curves; a flag that is no
    // true or false is refused, not guessed.
    void keepsTheScreenCurves()
    {
        ChartState s;
        s.ua.at = {PixelPoint {10, 300}, PixelPoint {400, 300}};
        s.ua.value = {0.0, 300.0};
        s.curves = {ChartCurve {-5, {{20, 100}, {40, 90}}}, ChartCurve {-5, {{25, 250}}, true}};
        s.current = 1;
        const QByteArray json = keptPointsJson(s, QStringLiteral("sheet.png"), 0);
        const auto back = parseKeptPoints(json);
        QVERIFY(std::holds_alternative<ChartState>(back));
        QCOMPARE(std::get<ChartState>(back), s);

        const QJsonObject o = QJsonDocument::fromJson(json).object();
        const QJsonArray curves = o[QStringLiteral("curves")].toArray();
        QVERIFY(!curves[0].toObject().contains(QStringLiteral("screen")));
        const auto withScreen = [&](const QJsonValue& flag) {
            QJsonObject c = curves[1].toObject();
            c.remove(QStringLiteral("screen"));
            if (!flag.isUndefined())
                c[QStringLiteral("screen")] = flag;
            QJsonArray changed = curves;
            changed[1] = c;
            QJsonObject file = o;
            file[QStringLiteral("curves")] = changed;
            return parseKeptPoints(QJsonDocument(file).toJson());
        };
        const auto old = withScreen(QJsonValue::Undefined);
        QVERIFY(std::holds_alternative<ChartState>(old));
        QVERIFY(!std::get<ChartState>(old).curves[1].screen);
        const auto bad = withScreen(QStringLiteral("yes"));
        QVERIFY(std::holds_alternative<QString>(bad));
        QVERIFY2(std::get<QString>(bad).contains(QStringLiteral("Iэ")),
            qPrintable(std::get<QString>(bad)));
    }

    void refusesABadCalibration()
    {
        const Drawn drawn = family(QStringLiteral("2a3"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("c.png"));
        QVERIFY(draw(drawn).save(file));
        Driver d;
        ChartWindow* w = openChart(d);
        QVERIFY(w->openFile(file));

        // A second point of Ua over the first: refused, the button still waiting.
        part<QPushButton>(w, "pickUa1")->click();
        clickImage(w, {100, 850});
        part<QPushButton>(w, "pickUa2")->click();
        clickImage(w, {101, 700});
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(QStringLiteral("совпадают")));
        QVERIFY(!w->document().state().ua.at[1]);
        QVERIFY(part<QPushButton>(w, "pickUa2")->isChecked());

        // Equal values: refused, the typed text left to correct.
        type(w, "ua1Value", QStringLiteral("100"));
        type(w, "ua2Value", QStringLiteral("100"));
        QCOMPARE(d.messages.size(), 2);
        QVERIFY(d.messages[1].contains(QStringLiteral("значение 100")));
        QVERIFY(!w->document().state().ua.value[1]);
        QCOMPARE(part<QLineEdit>(w, "ua2Value")->text(), QStringLiteral("100"));

        // Fitting then says what is missing, once.
        part<QPushButton>(w, "fitModel")->click();
        QCOMPARE(d.messages.size(), 3);
        QVERIFY(d.messages[2].contains(QStringLiteral("не откалибрована")));

        // An unreadable file: one message, the chart as it was.
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        const ChartState before = w->document().state();
        QVERIFY(!w->openFile(broken));
        QCOMPARE(d.messages.size(), 4);
        QVERIFY(d.messages[3].contains(QStringLiteral("broken.png")));
        QCOMPARE(w->document().state(), before);
        QCOMPARE(w->image().size(), QSize(1200, 950));

        // A 20 000 x 20 000 PNG (its header alone, 68 bytes) is refused by
        // its size before it is decoded.
        const QString huge = dir.filePath(QStringLiteral("huge.png"));
        QFile h(huge);
        QVERIFY(h.open(QIODevice::WriteOnly));
        h.write(QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
                           "\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x00\x00\x00\x00\xc6\x1b\x19"
                           "\xe5\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x80\x01\x00"
                           "\x00\x0a\x00\x01\x7f\x80\x74\x5e\x00\x00\x00\x00\x49\x45\x4e\x44"
                           "\xae\x42\x60\x82",
            68));
        h.close();
        QVERIFY(!w->openFile(huge));
        QCOMPARE(d.messages.size(), 5);
        QVERIFY2(
            d.messages[4].contains(QStringLiteral("20000 × 20000")), qPrintable(d.messages[4]));
        QCOMPARE(w->image().size(), QSize(1200, 950));
    }

    void movesRemovesAndUndoes()
    {
        const Drawn drawn = family(QStringLiteral("2a3"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("c.png"));
        QVERIFY(draw(drawn).save(file));
        Driver d;
        ChartWindow* w = openChart(d);
        QVERIFY(w->openFile(file));
        part<QCheckBox>(w, "snapToLine")->setChecked(false);
        addCurve(w, -20);
        clickImage(w, {300, 500});
        clickImage(w, {500, 400});
        const ChartState two = w->document().state();
        QCOMPARE(two.curves[0].points.size(), size_t(2));

        // A drag moves the point under the mouse: one step to undo.
        QWidget* v = w->view();
        const double z = w->view()->zoom();
        QTest::mousePress(v, Qt::LeftButton, {}, w->view()->toWidget({300, 500}).toPoint());
        QTest::mouseMove(v, w->view()->toWidget({300, 450}).toPoint());
        QTest::mouseRelease(v, Qt::LeftButton, {}, w->view()->toWidget({320, 440}).toPoint());
        const PixelPoint moved = w->document().state().curves[0].points[0];
        QVERIFY(std::abs(moved.x - 320) <= 1 / z && std::abs(moved.y - 440) <= 1 / z);
        QCOMPARE(w->document().state().curves[0].points.size(), size_t(2));
        // A right click removes one.
        clickImage(w, {500, 400}, Qt::RightButton);
        QCOMPARE(w->document().state().curves[0].points.size(), size_t(1));

        w->findChild<QAction*>(QStringLiteral("actionChartUndo"))->trigger();
        QCOMPARE(w->document().state().curves[0].points.size(), size_t(2));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->document().state(), two);
        QVERIFY(
            part<QListWidget>(w, "curveList")->item(0)->text().endsWith(QStringLiteral("2 точ.")));

        // Zoom about the mouse keeps the point under it.
        const QPointF at = w->view()->toWidget({500, 400});
        w->view()->zoomBy(2.0, at);
        QVERIFY((w->view()->toWidget({500, 400}) - at).manhattanLength() < 1e-9);
        QCOMPARE(w->view()->zoom(), 2 * z);
    }

    // Shift+click on a point just placed traces the line from it, both
    // ways and inside the chart's frame; where no line can be traced the
    // status says why.
    void tracesFromAPlacedPoint()
    {
        const Drawn drawn = family(QStringLiteral("el84"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.png"));
        QVERIFY(draw(drawn).save(file));
        Driver d;
        ChartWindow* w = openChart(d);
        w->resize(1750, 1150);
        QVERIFY(w->openFile(file));
        calibrate(w, drawn);
        addCurve(w, -5);
        const QPointF on = drawnAt(drawn, 200, drawn.current(200, -5));
        clickImage(w, {on.x(), on.y()});
        const auto points = [w] { return w->document().state().curves[0].points; };
        QCOMPARE(points().size(), size_t(1));
        QTest::mouseClick(w->view(), Qt::LeftButton, Qt::ShiftModifier,
            w->view()->toWidget(points()[0]).toPoint());
        const std::vector<PixelPoint> pts = points();
        QVERIFY(pts.size() > 20);
        QVERIFY(pts.front().x < drawnAt(drawn, drawn.uaMax / 10, 0).x());
        QVERIFY(pts.back().x > drawnAt(drawn, drawn.uaMax * 0.9, 0).x());
        for (const PixelPoint& p : pts)
            QVERIFY(p.x > drawn.plot.left() && p.x < drawn.plot.right());
        const auto* status = part<QLabel>(w, "chartStatus");
        QVERIFY2(status->text().startsWith(QStringLiteral("Проведено точек")),
            qPrintable(status->text()));

        // A point placed off every line, between the grid's lines.
        part<QCheckBox>(w, "snapToLine")->setChecked(false);
        const QPointF blank = drawnAt(drawn, drawn.uaMax * 0.525, drawn.iMax * 0.975);
        clickImage(w, {blank.x(), blank.y()});
        const size_t placed = points().size();
        QTest::mouseClick(w->view(), Qt::LeftButton, Qt::ShiftModifier,
            w->view()->toWidget({blank.x(), blank.y()}).toPoint());
        QCOMPARE(points().size(), placed);
        QVERIFY2(status->text().startsWith(QStringLiteral("Под точкой нет тёмной линии")),
            qPrintable(status->text()));
    }

    void opensAPdfPage()
    {
        const Drawn drawn = family(QStringLiteral("el84"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        {
            QPdfWriter pdf(file);
            pdf.setResolution(kPdfDpi);
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p(&pdf);
            p.drawText(100, 100, QStringLiteral("EL84"));
            pdf.newPage();
            p.drawImage(0, 0, draw(drawn));
        }
        Driver d;
        ChartWindow* w = openChart(d);
        QVERIFY2(w->openFile(file, 1), qPrintable(d.messages.join('\n')));
        auto* page = part<QSpinBox>(w, "pdfPage");
        QCOMPARE(page->maximum(), 2);
        QCOMPARE(page->value(), 2);
        // The page drawn at the chart's resolution: the curves' pixels where
        // the picture had them.
        const QImage grey = w->image().convertToFormat(QImage::Format_Grayscale8);
        const QPointF on = drawnAt(drawn, 200, drawn.current(200, -5));
        QVERIFY(qGray(grey.pixel(on.toPoint())) < 150);

        // A page beyond the end is refused; the page shown stays.
        QVERIFY(!w->openFile(file, 5));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(QStringLiteral("страницы 6")));
        QCOMPARE(page->value(), 2);

        // A poster-sized page is refused before it is drawn.
        const QString poster = dir.filePath(QStringLiteral("poster.pdf"));
        {
            QPdfWriter pdf(poster);
            pdf.setPageSize(QPageSize(QSizeF(2000, 2000), QPageSize::Millimeter));
            QPainter p(&pdf);
            p.drawText(100, 100, QStringLiteral("EL84"));
        }
        QVERIFY(!w->openFile(poster));
        QCOMPARE(d.messages.size(), 2);
        QVERIFY2(d.messages[1].contains(QStringLiteral("миллионов")), qPrintable(d.messages[1]));
        QCOMPARE(page->value(), 2);
    }

    // A large picture is read beside the window, shown once read; Cancel
    // keeps the chart that was on view.
    void readsALargePictureBeside()
    {
        QTemporaryDir dir;
        const QString small = dir.filePath(QStringLiteral("small.png"));
        const QString large = dir.filePath(QStringLiteral("large.png"));
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(small));
        picture = QImage(2600, 2000, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(large));
        Driver d;
        ChartWindow* w = openChart(d);
        QVERIFY(w->openFile(small));
        QVERIFY(!w->fitting());

        QVERIFY(w->openFile(large));
        QVERIFY(w->fitting() && !part<QWidget>(w, "fitBusy")->isHidden());
        part<QPushButton>(w, "fitCancel")->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->work().running(), 0, 60000);
        QTest::qWait(20);
        QCOMPARE(w->image().size(), QSize(400, 300));

        QVERIFY(w->openFile(large));
        QTRY_VERIFY_WITH_TIMEOUT(!w->fitting(), 60000);
        QCOMPARE(w->image().size(), QSize(2600, 2000));
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join('\n')));
    }

private:
    QTemporaryDir data_;
};

ODNOTAKT_TEST(TestChartWindow, TestApp::Widgets)
#include "test_chart_window.moc"
