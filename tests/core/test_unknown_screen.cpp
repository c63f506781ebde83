// SPDX-License-Identifier: GPL-3.0-or-later
// A pentode fitted to anode curves alone has no screen current: its screen
// figures read «нет данных» and mark nothing red, its triode connection is
// refused, the tube file keeps the state, and the data sheet's Ig2/Ia at
// the typical point brings the screen current back.
#include "core/calculation.h"
#include "core/numbers.h"
#include "core/readings.h"
#include "stage/calc/screen_grid.h"
#include "stage/calc/sweep.h"
#include "stage/calc/tube_readings.h"
#include "support/fake_screen.h"
#include "support/fit_families.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"
#include "tubes/user_tubes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using S = DesignState;

// The test pentode with its screen current known or not, its Pg2 max low
// enough that the sheet's point passes it, Pa max out of the way.
Tube pentode(bool known, double ikMax)
{
    Tube t = testPentode();
    t.screenCurrentKnown = known;
    t.limits = {20.0, 0.5, 300.0, ikMax};
    return t;
}

// The data sheet's point: 250 V, -7.3 V, Ug2 250 V, 5.2 kOhm.
constexpr OperatingPoint kPoint {250.0, -7.3, 5200.0};

// The pentode family without its screen currents, as a chart gives it.
FitInput anodeCurvesOnly()
{
    FitInput in = pentodeFamily(*testPentode().pentode);
    for (FitPoint& p : in.points)
        p.ig2.reset();
    return in;
}

TubeFile fitted(const FitInput& input)
{
    const FitResult result = fitTube(input);
    const TubeFit& fit = std::get<TubeFit>(result);
    FittedTubeDetails details;
    details.names = {"EL84 с графика"};
    details.limits = {12.0, 2.0, 300.0, 0.0};
    details.modelSource = "своя подгонка";
    details.limitsSource = "введены пользователем";
    details.pointSource = "измеренная точка";
    return {fittedTube(fit, input, details), TubeFileFit {{input, "график"}, fit.report}};
}

double ratioAtTypical(const Tube& t)
{
    const TypicalPoint& p = t.points.front();
    return reefmanScreenCurrent(*t.pentode, p.ua, p.ug2, p.ug1)
        / reefmanAnodeCurrent(*t.pentode, p.ua, p.ug2, p.ug1);
}

} // namespace

class TestUnknownScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void limitsChecked_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("ikMax");
        QTest::addColumn<QStringList>("said");
        // Ia0 is about 48 mA and Ig2 about 5 mA (1.3 W) at the point.
        QTest::newRow("known: Pg2 and Ik over")
            << true << 50.0 << QStringList {"экранной сетке", "Ток катода"};
        QTest::newRow("unknown: nothing of the screen's") << false << 50.0 << QStringList {};
        QTest::newRow("unknown: the anode alone over Ik max")
            << false << 40.0 << QStringList {"Уже ток анода"};
    }
    void limitsChecked()
    {
        QFETCH(bool, known);
        QFETCH(double, ikMax);
        QFETCH(QStringList, said);
        const Tube t = pentode(known, ikMax);
        const TubeCurves curves {&t, Connection::Pentode, 250.0};
        const Readings r = std::get<Readings>(takeReadings(curves, kPoint));
        QCOMPARE(r.overLimits.size(), size_t(said.size()));
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(r.overLimits[size_t(i)].find(said[i].toStdString()) != std::string::npos,
                r.overLimits[size_t(i)].c_str());
        QCOMPARE(r.screen.has_value(), known);
        QCOMPARE(quiescentAt(curves, kPoint).ig2.has_value(), known);
        // The anode's figures stay.
        const Tube k = pentode(true, ikMax);
        const Readings withScreen
            = std::get<Readings>(takeReadings(TubeCurves {&k, Connection::Pentode, 250.0}, kPoint));
        QCOMPARE(r.iaMax(), withScreen.iaMax());
        QCOMPARE(r.uaMax(), withScreen.uaMax());
    }

    // Written into the screen-grid screen, the readings leave its figures
    // without data, black, and no field read as 0.
    void screenGridSaysNoData()
    {
        const Tube t = pentode(false, 50.0);
        const Readings r
            = std::get<Readings>(takeReadings(TubeCurves {&t, Connection::Pentode, 250.0}, kPoint));
        FakeScreen screen(ScreenId::Form3);
        for (const ReadingText& text : readingTexts(r, true, ','))
            if (text.screen == ScreenId::Form3)
                screen.setText(text.quantity, text.text);
        for (const Member m : {&S::IeMax, &S::Ie0, &S::IeMin})
            QCOMPARE(screen[m], std::string("нет данных"));
        QCOMPARE(screen[&S::PeMax], std::string("0,5"));
        DesignState s {};
        s.IaAvg = 48;
        s.Ua0 = 250;
        s.Pout = 4;
        Steps steps(s, screen, ',');
        calculateScreenGrid(steps);
        for (const Member m : {&S::IeAvg, &S::Pe, &S::StageEfficiency, &S::Rk, &S::PRk}) {
            QCOMPARE(screen[m], std::string("нет данных"));
            QCOMPARE(screen.colour(m), std::optional(ScreenTexts::Colour::Black));
        }
        QVERIFY(screen.readAsZeroes.empty());
        QCOMPARE(s.Uc0, 7.3f);
        QVERIFY(isNoData(" no data ") && !isNoData("") && !isNoData("0"));
    }

    // Triode-connected, the load carries the unknown screen current.
    void triodeConnectionRefused()
    {
        const Tube t = pentode(false, 0.0);
        QCOMPARE(usableConnection(t, Connection::Triode), Connection::Pentode);
        QCOMPARE(usableConnection(pentode(true, 0.0), Connection::Triode), Connection::Triode);
        const auto taken = takeReadings(TubeCurves {&t, Connection::Triode, 0.0}, kPoint);
        QVERIFY(std::holds_alternative<ReadingFailure>(taken));
        QVERIFY(std::get<ReadingFailure>(taken).message.find("Ток экранной сетки этой лампы "
                                                             "неизвестен")
            != std::string::npos);
    }

    // The sweep marks Ik max only where the anode alone passes it, and says
    // the cathode current has no data.
    void sweepMarksNoScreenFault()
    {
        const Tube known = pentode(true, 50.0);
        const Tube unknown = pentode(false, 50.0);
        const Sweep a = sweepLoad(TubeCurves {&known, Connection::Pentode, 250.0}, kPoint, ',');
        const Sweep b = sweepLoad(TubeCurves {&unknown, Connection::Pentode, 250.0}, kPoint, ',');
        QCOMPARE(a.points.size(), b.points.size());
        int droppedMarks = 0;
        for (size_t i = 0; i < b.points.size(); ++i) {
            const SweepPoint& p = b.points[i];
            QCOMPARE(bool(p.figures), bool(a.points[i].figures));
            if (!p.figures)
                continue;
            QCOMPARE(p.figures->pout, a.points[i].figures->pout);
            QVERIFY(p.ikMean < a.points[i].ikMean);
            QCOMPARE(b.overCurrent(p), beyondLimit(p.ikMean, 50.0));
            droppedMarks += a.overCurrent(a.points[i]) && !b.overCurrent(p) ? 1 : 0;
        }
        QVERIFY(droppedMarks > 0);
        QVERIFY(sweepSummary(b, ',').find("Ток катода: нет данных") != std::string::npos);
        QVERIFY(sweepSummary(a, ',').find("нет данных") == std::string::npos);
        const std::string table = sweepTable(b,
            sweepDrive(TubeCurves {&unknown, Connection::Pentode, 250.0}, kPoint, ','), ',', ';');
        const std::string knownTable = sweepTable(
            a, sweepDrive(TubeCurves {&known, Connection::Pentode, 250.0}, kPoint, ','), ',', ';');
        const auto count = [](const std::string& text) {
            size_t n = 0;
            for (size_t at = text.find("Iк больше Ik max"); at != std::string::npos;
                 at = text.find("Iк больше Ik max", at + 1))
                ++n;
            return n;
        };
        QVERIFY(count(table) < count(knownTable));
    }

    // Fitted to anode curves alone: unknown, said in the report, kept in the
    // file; the sheet's ratio makes it known with Ia untouched.
    void fitWithoutScreenPoints()
    {
        const TubeFile file = fitted(anodeCurvesOnly());
        QVERIFY(!file.tube.screenCurrentKnown);
        const std::string report = fitReportText(file.fit->report, FitModel::Pentode, ',');
        QVERIFY2(report.find("ток экранной сетки неизвестен") != std::string::npos, report.c_str());
        const QByteArray bytes = tubeFileBytes(file);
        const TubeFile back
            = parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), "el84-g");
        QVERIFY(!back.tube.screenCurrentKnown);
        QVERIFY(fitReportText(back.fit->report, FitModel::Pentode, ',').find("неизвестен")
            != std::string::npos);

        FitInput withRatio = anodeCurvesOnly();
        withRatio.screenRatio = 0.12;
        const TubeFile restored = fitted(withRatio);
        QVERIFY(restored.tube.screenCurrentKnown);
        QVERIFY(std::fabs(ratioAtTypical(restored.tube) - 0.12) < 1e-9);
        for (const double ua : {60.0, 150.0, 300.0})
            QVERIFY(std::fabs(reefmanAnodeCurrent(*restored.tube.pentode, ua, 250.0, -5.0)
                        - reefmanAnodeCurrent(*file.tube.pentode, ua, 250.0, -5.0))
                < 1e-9);
        QVERIFY(fitReportText(restored.fit->report, FitModel::Pentode, ',').find("Iэ/Ia = 0,12 ")
            != std::string::npos);

        // A refit of the stored points keeps the ratio.
        QTemporaryDir dir;
        UserTubes store(dir.path());
        const UserTube& saved = store.add(restored);
        const auto refit = store.refit(saved.tube.id);
        const UserTube* again = std::get<const UserTube*>(refit);
        QVERIFY(again->tube.screenCurrentKnown);
        QVERIFY(std::fabs(ratioAtTypical(again->tube) - 0.12) < 1e-9);
        UserTubes reread(dir.path());
        QCOMPARE(reread.tubes().size(), size_t(1));
        QCOMPARE(reread.tubes().front()->fit->source.input.screenRatio, std::optional(0.12));
    }

    // Files before the state, the library's among them, read as known; a
    // value the program does not know is refused.
    void oldFilesReadAsKnown()
    {
        const Tube* screened = nullptr;
        for (const Tube& t : tubeLibrary().tubes()) {
            QVERIFY(t.screenCurrentKnown);
            if (t.hasScreen())
                screened = &t;
        }
        QVERIFY(screened);
        QJsonObject json = tubeJson(*screened);
        QVERIFY(!json.contains(QStringLiteral("screenCurrent")));
        QVERIFY(parseTube(QJsonDocument(json).toJson().toStdString(), "old").screenCurrentKnown);
        json.insert(QStringLiteral("screenCurrent"), QStringLiteral("maybe"));
        QVERIFY_THROWS_EXCEPTION(
            TubeDataError, parseTube(QJsonDocument(json).toJson().toStdString(), "odd"));
    }
};

ODNOTAKT_TEST(TestUnknownScreen, TestApp::Core)
#include "test_unknown_screen.moc"
