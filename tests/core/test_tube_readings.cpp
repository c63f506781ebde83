// SPDX-License-Identifier: GPL-3.0-or-later
// Readings written as text the number-entry rule reads back as they were,
// short enough to show whole in their fields, and still giving back the
// chosen load.
#include "core/numbers.h"
#include "core/offered_point.h"
#include "stage/calc/load_line.h"
#include "stage/calc/tube_readings.h"
#include "support/fake_screen.h"
#include "support/test_registry.h"
#include "tubes/tube_library.h"

#include <QTest>

#include <cmath>
#include <map>

class TestTubeReadings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void fitted_data();
    void fitted();
    void everyFieldOfItsRoad_data();
    void everyFieldOfItsRoad();
    void libraryLoadsComeBack_data();
    void libraryLoadsComeBack();
};

void TestTubeReadings::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("comma");
    QTest::newRow("trailing zeros dropped") << 250.0 << 2 << "250";
    QTest::newRow("rounded") << 47.98765 << 3 << "47,988";
    QTest::newRow("one decimal left") << 7.30001 << 2 << "7,3";
    QTest::newRow("negative") << -7.3 << 2 << "-7,3";
    QTest::newRow("rounds to minus zero") << -0.0001 << 2 << "0";
    QTest::newRow("small") << 0.0004 << 3 << "0";
    QTest::newRow("large") << 123456.789 << 2 << "123456,79";
}

void TestTubeReadings::text()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, comma);
    QCOMPARE(QString::fromStdString(fixedText(value, decimals, ',')), comma);
    const std::string point = fixedText(value, decimals, '.');
    QCOMPARE(QString::fromStdString(point), QString(comma).replace(',', '.'));
    QCOMPARE(parseNumber(replaceCommas(fixedText(value, decimals, ','))), parseNumber(point));
}

void TestTubeReadings::fitted_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals"); // the most
    QTest::addColumn<int>("room"); // characters the field shows
    QTest::addColumn<QString>("comma");
    QTest::newRow("fits as it is") << 47.98765 << 3 << 7 << "47,988";
    QTest::newRow("cut to the field") << 145.421 << 3 << 5 << "145,4";
    QTest::newRow("cut, rounded up") << 160.117 << 3 << 5 << "160,1";
    QTest::newRow("cut to two") << 47.98765 << 3 << 5 << "47,99";
    QTest::newRow("four figures kept, running past") << 145.421 << 3 << 4 << "145,4";
    QTest::newRow("four figures, no decimals") << 4999.942 << 2 << 5 << "5000";
    QTest::newRow("five whole figures") << 12345.678 << 2 << 5 << "12346";
    QTest::newRow("trailing zeros free room") << 250.004 << 2 << 5 << "250";
    QTest::newRow("small, its decimals kept") << 0.8537 << 3 << 5 << "0,854";
    QTest::newRow("below four figures at most decimals") << 0.08537 << 3 << 3 << "0,085";
    QTest::newRow("negative: the sign takes room") << -14.2567 << 2 << 5 << "-14,26";
    QTest::newRow("negative, room to spare") << -7.25 << 2 << 5 << "-7,25";
    QTest::newRow("zero") << 0.0 << 3 << 5 << "0";
    QTest::newRow("no room asked") << 145.421 << 3 << 1000 << "145,421";
}

void TestTubeReadings::fitted()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, room);
    QFETCH(QString, comma);
    QCOMPARE(QString::fromStdString(fittedText(value, decimals, room, ',')), comma);
    QCOMPARE(QString::fromStdString(fittedText(value, decimals, room, '.')),
        QString(comma).replace(',', '.'));
}

void TestTubeReadings::everyFieldOfItsRoad_data()
{
    QTest::addColumn<bool>("pentode");
    QTest::newRow("pentode") << true;
    QTest::newRow("triode") << false;
}

void TestTubeReadings::everyFieldOfItsRoad()
{
    QFETCH(bool, pentode);
    Readings r;
    r.line = {{{40.5, 95.25}, {120, 70}, {250, 48}, {380, 26}, {460.126, 10.5}}};
    r.paMax = 12;
    r.screen = {20, 5.5, 1};
    r.pg2Max = 2;
    r.ug2 = pentode ? 250 : 0;
    r.uc0 = 7.3;
    r.riU1 = 145;
    r.riU2 = 355;
    r.riI1 = 46;
    r.riI2 = 49;
    using S = DesignState;
    std::map<std::pair<int, std::string>, std::string> written;
    for (const ReadingText& t : readingTexts(r, pentode, ','))
        QVERIFY(
            written.emplace(std::pair {int(t.screen), describe(t.quantity).name}, t.text).second);
    const auto at = [&](ScreenId id, Member m) {
        const auto it = written.find({int(id), describe(m).name});
        return it == written.end() ? QString("(none)") : QString::fromStdString(it->second);
    };
    const ScreenId loadLine = pentode ? ScreenId::Form2 : ScreenId::Form10;
    const ScreenId ri = pentode ? ScreenId::Form4 : ScreenId::Form11;
    QCOMPARE(at(loadLine, &S::IaMax), QString("95,25"));
    QCOMPARE(at(loadLine, &S::I1), QString("70"));
    QCOMPARE(at(loadLine, &S::Ia0), QString("48"));
    QCOMPARE(at(loadLine, &S::I2), QString("26"));
    QCOMPARE(at(loadLine, &S::IaMin), QString("10,5"));
    QCOMPARE(at(loadLine, &S::UaMin), QString("40,5"));
    QCOMPARE(at(loadLine, &S::Ua0), QString("250"));
    // 460,13 would run past the field.
    QCOMPARE(at(loadLine, &S::UaMax), QString("460,1"));
    QCOMPARE(at(loadLine, &S::PaMax), QString("12"));
    QCOMPARE(at(ri, &S::RiI1), QString("46"));
    QCOMPARE(at(ri, &S::RiI2), QString("49"));
    QCOMPARE(at(ri, &S::RiU1), QString("145"));
    QCOMPARE(at(ri, &S::RiU2), QString("355"));
    if (pentode) {
        QCOMPARE(at(ScreenId::Form3, &S::IeMax), QString("20"));
        QCOMPARE(at(ScreenId::Form3, &S::Ie0), QString("5,5"));
        QCOMPARE(at(ScreenId::Form3, &S::IeMin), QString("1"));
        QCOMPARE(at(ScreenId::Form3, &S::PeMax), QString("2"));
        QCOMPARE(at(ScreenId::Form3, &S::Ue), QString("250"));
        QCOMPARE(at(ScreenId::Form3, &S::Uc0), QString("7,3"));
        QCOMPARE(written.size(), size_t(19));
    } else {
        QCOMPARE(at(ScreenId::Form11, &S::Uc0), QString("7,3"));
        QCOMPARE(written.size(), size_t(14));
    }
}

void TestTubeReadings::libraryLoadsComeBack_data()
{
    QTest::addColumn<const Tube*>("tube");
    QTest::addColumn<int>("index");
    for (const Tube& t : tubeLibrary().tubes())
        for (size_t i = 0; i < t.points.size(); ++i)
            // A point the readings cannot take is set aside (test_tube_library).
            if (t.points[i].load > 0.0 && t.points[i].ug1 < 0.0
                && offeredPoint(t, t.points[i].connection)->setAside != &t.points[i])
                QTest::addRow("%s %s %g V %g Ohm", t.id.c_str(),
                    t.points[i].connection == Connection::Triode ? "triode" : "pentode",
                    t.points[i].ua, t.points[i].load)
                    << &t << int(i);
}

// "Рассчитать" on the texts the tube window writes, cut to their fields,
// gives back the load they were taken at within 0.5 %.
void TestTubeReadings::libraryLoadsComeBack()
{
    QFETCH(const Tube*, tube);
    QFETCH(int, index);
    const TypicalPoint& p = tube->points[size_t(index)];
    const TubeCurves curves {tube, p.connection, p.ug2};
    const auto taken = takeReadings(curves, {p.ua, p.ug1, p.load});
    const auto* failure = std::get_if<ReadingFailure>(&taken);
    QVERIFY2(!failure, failure ? failure->message.c_str() : "");
    const bool pentode = curves.pentodeConnected();
    FakeScreen screen(pentode ? ScreenId::Form2 : ScreenId::Form10);
    for (const ReadingText& t : readingTexts(std::get<Readings>(taken), pentode, ','))
        if (t.screen == screen.declaration().id)
            screen[t.quantity] = t.text;
    DesignState state {};
    Steps steps(state, screen, ',');
    calculateLoadLine(steps);
    QVERIFY2(std::fabs(state.Ra / p.load - 1.0) <= 0.005,
        qPrintable(QStringLiteral("Ra %1 Ohm").arg(state.Ra)));
}

ODNOTAKT_TEST(TestTubeReadings, TestApp::None)
#include "test_tube_readings.moc"
