// SPDX-License-Identifier: GPL-3.0-or-later
// The curve pictures with a tube chosen: they draw the points typed in their
// screen's fields, and a drag of B, A or C moves the session's point.
#include "assets/chart.h"
#include "assets/picture_labels.h"
#include "assets/pictures.h"
#include "support/gui_driver.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

PictureView* pictureOf(Driver& d, ScreenId id)
{
    return dynamic_cast<PictureView*>(d.control(id, "Image1"));
}

// What the tube window does on readingsWanted: the readings at the
// session's point written into the load-line fields.
void writeReadings(Driver& d, ScreenId id)
{
    TubeSession& session = d.shell->tubeSession();
    const auto result = takeReadings(*session.curves(), session.point());
    const Readings& r = std::get<Readings>(result);
    const std::pair<Member, double> values[] {{&DesignState::IaMax, r.line[0].ia},
        {&DesignState::I1, r.line[1].ia}, {&DesignState::Ia0, r.line[2].ia},
        {&DesignState::I2, r.line[3].ia}, {&DesignState::IaMin, r.line[4].ia},
        {&DesignState::UaMin, r.uaMin()}, {&DesignState::Ua0, r.ua0()},
        {&DesignState::UaMax, r.uaMax()}};
    for (const auto& [member, value] : values)
        d.type(id, member, QString::number(value, 'f', 4));
}

// The centre of the box of a letter the picture wrote, in its pixels.
std::optional<QPointF> letterAt(const PictureView* view, const QString& letter)
{
    PictureLabels labels;
    QImage image(pictureSize(view->id()), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintLivePicture(view->id(), painter, *view->liveInput(), &labels);
    for (const PictureLabel& l : labels.written)
        if (l.text == letter)
            return l.box.center();
    return std::nullopt;
}

QPoint widgetPoint(const PictureView* view, double ua, double ia)
{
    const LiveLayout l = liveLayout(view->id(), *view->liveInput());
    return view->fromPicture(l.at(ua, ia)).toPoint();
}

} // namespace

class TestLivePictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutATubeTheExampleStays_data();
    void withoutATubeTheExampleStays();
    void drawnPointsFollowTheFields();
    void dragging_data();
    void dragging();
    void axesStayWhileWhatTheyHoldFits();
    void curveLabelsWholeInsideAndApart_data();
    void curveLabelsWholeInsideAndApart();
};

void TestLivePictures::withoutATubeTheExampleStays_data()
{
    QTest::addColumn<ScreenId>("screen");
    QTest::newRow("Form2") << ScreenId::Form2;
    QTest::newRow("Form3") << ScreenId::Form3;
    QTest::newRow("Form4") << ScreenId::Form4;
    QTest::newRow("Form10") << ScreenId::Form10;
    QTest::newRow("Form11") << ScreenId::Form11;
}

// A screen's picture stays the example drawing, pixel for pixel, until a
// tube is chosen, and is again once none is; the fields do not move it.
void TestLivePictures::withoutATubeTheExampleStays()
{
    QFETCH(ScreenId, screen);
    Driver d;
    d.shell->screen(screen);
    PictureView* view = pictureOf(d, screen);
    QVERIFY(view);
    const QString example = pictureDescription(view->id());
    const auto drawn = [&] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage expected = drawn();

    d.type(screen, liveFields(view->id())[0], QStringLiteral("150"));
    QCOMPARE(drawn(), expected);
    QCOMPARE(view->accessibleDescription(), example);

    // The tube as the other road uses it leaves the picture alone.
    const bool triodeRoad = screen == ScreenId::Form10 || screen == ScreenId::Form11;
    const Connection road = triodeRoad ? Connection::Triode : Connection::Pentode;
    const Connection other = triodeRoad ? Connection::Pentode : Connection::Triode;
    TubeSession& session = d.shell->tubeSession();
    session.choose(&testPentode(), other);
    session.setScreenVoltage(250.0);
    session.setPoint({250.0, -7.3, 5200.0});
    QCOMPARE(drawn(), expected);
    session.choose(&testPentode(), road);
    QVERIFY(drawn() != expected);
    QVERIFY(view->accessibleDescription().contains(QStringLiteral("6П14П")));
    session.choose(nullptr, Connection::Pentode);
    QCOMPARE(drawn(), expected);
    QCOMPARE(view->accessibleDescription(), example);
}

// Typing a reading moves its point in the drawing and in what a screen
// reader is told; the field is read as the calculations read it.
void TestLivePictures::drawnPointsFollowTheFields()
{
    Driver d;
    d.shell->screen(ScreenId::Form2);
    TubeSession& session = d.shell->tubeSession();
    session.choose(&testPentode(), Connection::Pentode);
    session.setScreenVoltage(250.0);
    session.setPoint({250.0, -7.3, 5200.0});
    writeReadings(d, ScreenId::Form2);
    PictureView* view = pictureOf(d, ScreenId::Form2);

    const std::optional<QPointF> before = letterAt(view, QStringLiteral("B"));
    QVERIFY(before);
    const LiveLayout l = liveLayout(view->id(), *view->liveInput());
    QVERIFY(l.hasLine);
    QVERIFY((*before - (l.at(250.0, 48.0) + QPointF(-13.0, 14.0))).manhattanLength() < 3.0);

    d.type(ScreenId::Form2, &DesignState::Ua0, QStringLiteral("200,5"));
    d.type(ScreenId::Form2, &DesignState::Ia0, QStringLiteral("30abc"));
    const std::optional<QPointF> after = letterAt(view, QStringLiteral("B"));
    QVERIFY(after);
    const LiveLayout moved = liveLayout(view->id(), *view->liveInput());
    QVERIFY((*after - (moved.at(200.5, 30.0) + QPointF(-13.0, 14.0))).manhattanLength() < 0.01);
    QVERIFY(view->accessibleDescription().contains(QStringLiteral("Ia0 = 30 mA")));

    // Fields that make no falling line draw none, and say so.
    d.type(ScreenId::Form2, &DesignState::UaMax, QString());
    QVERIFY(!letterAt(view, QStringLiteral("B")));
    QVERIFY(view->accessibleDescription().contains(QStringLiteral("не показана")));
}

void TestLivePictures::dragging_data()
{
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<int>("handle"); // 0 A, 2 B, 4 C
    QTest::addColumn<double>("ua");
    QTest::addColumn<double>("ia");
    QTest::addColumn<bool>("moves");
    for (ScreenId s : {ScreenId::Form2, ScreenId::Form10}) {
        const char* form = s == ScreenId::Form2 ? "Form2" : "Form10";
        QTest::addRow("%s: B down and left", form) << s << 2 << 220.0 << 20.0 << true;
        QTest::addRow("%s: A steeper", form) << s << 0 << 150.0 << 70.0 << true;
        QTest::addRow("%s: C flatter", form) << s << 4 << 330.0 << 5.0 << true;
        QTest::addRow("%s: B above the 0 V curve", form) << s << 2 << 20.0 << 150.0 << false;
        QTest::addRow("%s: C above B", form) << s << 4 << 330.0 << 80.0 << false;
    }
}

// A drag step moves the session's point as the handle's rule says and asks
// for readings; a step where none can be taken keeps the last good point.
void TestLivePictures::dragging()
{
    QFETCH(ScreenId, screen);
    QFETCH(int, handle);
    QFETCH(double, ua);
    QFETCH(double, ia);
    QFETCH(bool, moves);
    Driver d;
    d.shell->show(screen);
    TubeSession& session = d.shell->tubeSession();
    const Connection connection
        = screen == ScreenId::Form2 ? Connection::Pentode : Connection::Triode;
    session.choose(&testPentode(), connection);
    session.setScreenVoltage(250.0);
    const OperatingPoint start = screen == ScreenId::Form2 ? OperatingPoint {250.0, -7.3, 5200.0}
                                                           : OperatingPoint {250.0, -12.0, 4000.0};
    session.setPoint(start);
    QObject::connect(&session, &TubeSession::readingsWanted, &session,
        [&d, screen] { writeReadings(d, screen); });
    session.requestReadings();
    QSignalSpy wanted(&session, &TubeSession::readingsWanted);

    PictureView* view = pictureOf(d, screen);
    const LiveLayout l = liveLayout(view->id(), *view->liveInput());
    const LoadLinePoint from = l.line[size_t(handle)];
    QTest::mousePress(view, Qt::LeftButton, {}, widgetPoint(view, from.ua, from.ia));
    // One good step first: a bad one after it keeps that, not the start.
    const LoadLinePoint firstStep {
        from.ua + (handle == 0 ? -5.0 : 5.0), from.ia + (handle == 0 ? 1.0 : -1.0)};
    QTest::mouseMove(view, widgetPoint(view, firstStep.ua, firstStep.ia));
    const OperatingPoint good = session.point();
    QVERIFY(good.ua0 != start.ua0 || good.ra != start.ra);
    QTest::mouseMove(view, widgetPoint(view, ua, ia));
    QTest::mouseRelease(view, Qt::LeftButton, {}, widgetPoint(view, ua, ia));

    const OperatingPoint p = session.point();
    if (!moves) {
        QCOMPARE(p.ua0, good.ua0);
        QCOMPARE(p.ug0, good.ug0);
        QCOMPARE(p.ra, good.ra);
        QCOMPARE(wanted.count(), 1);
        return;
    }
    QCOMPARE(wanted.count(), 2);
    // Within a pixel of where the mouse let go.
    const double uaPixel = l.uaMax / l.plot.width();
    const double iPixel = l.iMax / l.plot.height();
    const TubeCurves curves = *session.curves();
    if (handle == 2) {
        QVERIFY(qAbs(p.ua0 - ua) <= uaPixel);
        QVERIFY(qAbs(quiescentAt(curves, p).ia - ia) <= iPixel);
        QCOMPARE(p.ra, start.ra);
    } else {
        QCOMPARE(p.ua0, start.ua0);
        QCOMPARE(p.ug0, start.ug0);
        const double ia0 = quiescentAt(curves, p).ia;
        const double expected = (ua - start.ua0) / (ia0 - ia) * 1000.0;
        QVERIFY2(qAbs(p.ra - expected) < 0.03 * expected, qPrintable(QString::number(p.ra)));
    }
    // The picture follows: the drawn B is the new point, as the fields say.
    const LiveLayout after = liveLayout(view->id(), *view->liveInput());
    QVERIFY(qAbs(after.line[2].ua - p.ua0) < 1e-3);
}

// The scale holds while the keys go by and the point and line stay inside
// it; a line that leaves it, or shrinks to a corner of it, rescales.
void TestLivePictures::axesStayWhileWhatTheyHoldFits()
{
    Driver d;
    d.shell->show(ScreenId::Form2);
    TubeSession& session = d.shell->tubeSession();
    session.choose(&testPentode(), Connection::Pentode);
    session.setScreenVoltage(250.0);
    session.setPoint({250.0, -7.3, 5200.0});
    writeReadings(d, ScreenId::Form2);
    PictureView* view = pictureOf(d, ScreenId::Form2);
    const auto axes = [view] {
        (void)view->grab();
        const LiveLayout l = liveLayout(view->id(), *view->liveInput());
        return std::array<double, 4> {l.uaMax, l.iMax, l.uaStep, l.iStep};
    };
    const auto first = axes();
    // Ua max retyped key by key: 4, 42, 420, ... each inside the axes.
    const QString uaMax = d.text(ScreenId::Form2, &DesignState::UaMax);
    for (int n = 1; n <= uaMax.size(); ++n) {
        d.type(ScreenId::Form2, &DesignState::UaMax, uaMax.left(n));
        (void)axes();
    }
    QCOMPARE(axes(), first);
    session.setPoint({250.0, -7.5, 5000.0});
    writeReadings(d, ScreenId::Form2);
    QCOMPARE(axes(), first);
    // Far beyond: the axes follow.
    d.type(ScreenId::Form2, &DesignState::UaMax, QStringLiteral("900"));
    QVERIFY(axes()[0] > first[0]);
}

void TestLivePictures::curveLabelsWholeInsideAndApart_data()
{
    QTest::addColumn<bool>("pentode");
    QTest::addColumn<double>("bias");
    QTest::newRow("pentode, -7,3 V") << true << -7.3;
    QTest::newRow("pentode, -20,3556 V") << true << -20.3556;
    QTest::newRow("pentode, -3,33 V") << true << -3.33;
    QTest::newRow("triode, -12 V") << false << -12.0;
    QTest::newRow("triode, -20,3556 V") << false << -20.3556;
    QTest::newRow("triode, -45 V") << false << -45.0;
}

// A curve's label is rounded to what tells the curves apart, lies whole
// inside the picture, and touches no other label.
void TestLivePictures::curveLabelsWholeInsideAndApart()
{
    QFETCH(bool, pentode);
    QFETCH(double, bias);
    const TubeCurves curves {
        &testPentode(), pentode ? Connection::Pentode : Connection::Triode, 250.0};
    const LiveInput in {curves, {250.0, bias, 5000.0}, {}, {}};
    const QRectF picture(QPointF(0, 0), pictureSize(PictureId::PentodeLoadLine));
    // The user's separator, as the fields and results write numbers.
    for (const char separator : {',', '.'})
        for (const PictureId id : {PictureId::PentodeLoadLine, PictureId::TriodeLoadLine,
                 PictureId::ScreenCurrent, PictureId::PentodeRi, PictureId::TriodeRi}) {
            setPictureSeparator(separator);
            const auto restore = qScopeGuard([] { setPictureSeparator(','); });
            PictureLabels labels;
            QImage image(picture.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            {
                QPainter painter(&image);
                paintLivePicture(id, painter, in, &labels);
            }
            std::vector<PictureLabel> volts;
            for (const PictureLabel& l : labels.written) {
                QVERIFY2(picture.contains(l.textRect) && picture.contains(l.box),
                    qPrintable(
                        QStringLiteral("\"%1\" leaves picture %2").arg(l.text).arg(int(id))));
                const qsizetype comma = l.text.indexOf(QLatin1Char(separator));
                if (l.text.startsWith(QChar(0x2212)) || l.text == QLatin1String("0")) {
                    QVERIFY2(comma < 0 || l.text.size() - comma - 1 <= 2, qPrintable(l.text));
                    QVERIFY2(!l.text.contains(QLatin1Char(separator == ',' ? '.' : ',')),
                        qPrintable(l.text));
                    volts.push_back(l);
                }
            }
            QVERIFY(volts.size() >= 3 || (id == PictureId::ScreenCurrent && !pentode));
            for (size_t a = 0; a < volts.size(); ++a)
                for (size_t b = a + 1; b < volts.size(); ++b)
                    QVERIFY2(!volts[a].box.intersects(volts[b].box),
                        qPrintable(QStringLiteral("\"%1\" and \"%2\" touch in picture %3")
                                       .arg(volts[a].text, volts[b].text)
                                       .arg(int(id))));
        }
}

ODNOTAKT_TEST(TestLivePictures, TestApp::Widgets)
#include "test_live_pictures.moc"
