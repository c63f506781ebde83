// SPDX-License-Identifier: GPL-3.0-or-later
// Readings written as text the number-entry rule reads back as they were.
#include "core/numbers.h"
#include "stage/calc/tube_readings.h"

#include <QTest>

#include <map>

class TestTubeReadings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void everyFieldOfItsRoad_data();
    void everyFieldOfItsRoad();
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
    QCOMPARE(at(loadLine, &S::UaMax), QString("460,13"));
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

QTEST_APPLESS_MAIN(TestTubeReadings)
#include "test_tube_readings.moc"
