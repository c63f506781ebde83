// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/tracer_file.h"
#include "support/test_registry.h"

#include <QTest>

#include <clocale>

Q_DECLARE_METATYPE(TracerOptions)

namespace {

// Six points of a pentode family, as (ua V, ug1 V, ug2 V, ia mA, ig2 mA).
struct Row {
    double ua, ug1, ug2, ia, ig2;
};
constexpr Row rows[] {{50, 0, 250, 30.5, 12.25}, {100, 0, 250, 40, 8}, {150, -2.5, 250, 35, 6},
    {200, -2.5, 250, 36.5, 5.5}, {250, -5, 250, 28, 4.75}, {300, -5, 250, 28.5, 4.5}};

TracerOptions columns(int ua, int ia, int ug1, int ug2 = 0, int ig2 = 0)
{
    TracerOptions o;
    o.columns = TracerColumns {ua, ia, ug1, ug2, ig2, 0};
    return o;
}

} // namespace

class TestTracerFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The reader must not depend on the C locale's decimal comma.
        std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    }

    // Every layout reads the same six points in V and mA.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TracerOptions>("options");
        QTest::addColumn<bool>("screen"); // whether ug2 and ig2 are read

        QTest::newRow("CSV header in A") << QByteArray("Vp (V),Vg (V),Vs (V),Ip (A),Is (A)\n"
                                                       "50,0,250,0.0305,0.01225\n"
                                                       "100,0,250,0.04,0.008\n"
                                                       "150,-2.5,250,0.035,0.006\n"
                                                       "200,-2.5,250,0.0365,0.0055\n"
                                                       "250,-5,250,0.028,0.00475\n"
                                                       "300,-5,250,0.0285,0.0045\n")
                                         << TracerOptions {} << true;
        QTest::newRow("TSV header in mA, CRLF, extra column") << QByteArray(
            "Time\tUa\tIa, mA\tUg1\r\n"
            "1\t50\t30.5\t0\r\n"
            "2\t100\t40\t0\r\n"
            "3\t150\t35\t-2.5\r\n"
            "4\t200\t36.5\t-2.5\r\n"
            "5\t250\t28\t-5\r\n"
            "6\t300\t28.5\t-5\r\n") << TracerOptions {} << false;
        QTest::newRow("blanks, comments, columns") << QByteArray("# traced 2026-12-01\n"
                                                                 "% ig2 ia ua ug1 ug2\n"
                                                                 "\n"
                                                                 "12.25   30.5 50  0 250\n"
                                                                 "8 40   100 0 250\n"
                                                                 "  6 35 150 -2.5 250\n"
                                                                 "# a comment between points\n"
                                                                 "5.5 36.5 200 -2.5 250\n"
                                                                 "4.75 28 250 -5 250\n"
                                                                 "4.5 28.5 300 -5 250\n")
                                                   << columns(3, 2, 4, 5, 1) << true;
        QTest::newRow("semicolons, decimal commas") << QByteArray("Ua;Ug;Ia (mA)\n"
                                                                  "50;0;30,5\n"
                                                                  "100;0;40\n"
                                                                  "150;-2,5;35\n"
                                                                  "200;-2,5;36,5\n"
                                                                  "250;-5;28\n"
                                                                  "300;-5;28,5\n")
                                                    << TracerOptions {} << false;
        QTest::newRow("mV grid, blanks with decimal commas") << QByteArray(
            "anode voltage [V]  grid voltage [mV]  anode current [mA]\n"
            "50 0 30,5\n"
            "100 0 40\n"
            "150 -2500 35\n"
            "200 -2500 36,5\n"
            "250 -5000 28\n"
            "300 -5000 28,5\n") << TracerOptions {} << false;
        TracerOptions amps = columns(1, 2, 3);
        amps.currentUnit = CurrentUnit::Ampere;
        QTest::newRow("columns and A without a header") << QByteArray("50,0.0305,0\n"
                                                                      "100,0.04,0\n"
                                                                      "150,0.035,-2.5\n"
                                                                      "200,0.0365,-2.5\n"
                                                                      "250,0.028,-5\n"
                                                                      "300,0.0285,-5\n")
                                                        << amps << false;
    }

    void reads()
    {
        QFETCH(QByteArray, text);
        QFETCH(TracerOptions, options);
        QFETCH(bool, screen);
        const TracerResult r = readTracerFile(text.toStdString(), options);
        if (const auto* f = std::get_if<TracerFailure>(&r))
            QFAIL(f->message.c_str());
        const TracerPoints& p = std::get<TracerPoints>(r);
        QCOMPARE(p.points.size(), std::size(rows));
        QCOMPARE(p.hasScreenCurrent, screen);
        for (size_t i = 0; i < std::size(rows); ++i) {
            const FitPoint& got = p.points[i];
            QCOMPARE(got.ua, rows[i].ua);
            QCOMPARE(got.ug1, rows[i].ug1);
            QVERIFY(qFuzzyCompare(got.ia, rows[i].ia));
            QCOMPARE(got.ig2.has_value(), screen);
            if (screen) {
                QCOMPARE(got.ug2, rows[i].ug2);
                QVERIFY(qFuzzyCompare(*got.ig2, rows[i].ig2));
            }
        }
    }

    // A tracer's set grid voltage names the curve, chosen by number or named
    // by the header; the measured one, drifting, is each point's.
    // A file of points is read up to the bound and refused past it, by
    // the bound's name, however far past; a file too large is refused
    // before it is read.
    void boundedFiles_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << maximumTracerPoints << true;
        QTest::newRow("just over") << maximumTracerPoints + 1 << false;
        QTest::newRow("a long logging run") << 2000000 << false;
    }

    void boundedFiles()
    {
        QFETCH(int, points);
        QFETCH(bool, read);
        std::string text = "# Ua Ug Ia\n";
        text.reserve(size_t(points) * 12);
        for (int i = 0; i < points; ++i)
            text += std::to_string(i % 400) + " -" + std::to_string(i / 400 % 10) + " 1\n";
        const TracerResult r = readTracerFile(text, columns(1, 3, 2));
        QCOMPARE(std::holds_alternative<TracerPoints>(r), read);
        if (read)
            QCOMPARE(int(std::get<TracerPoints>(r).points.size()), points);
        else
            QVERIFY2(std::get<TracerFailure>(r).message.find("50\u2009000") != std::string::npos,
                std::get<TracerFailure>(r).message.c_str());

        QVERIFY(!tracerFileTooLarge(maximumTracerFileBytes));
        const auto large = tracerFileTooLarge(maximumTracerFileBytes + 1);
        QVERIFY(large && large->find("16") != std::string::npos);
    }

    void setGridNamesTheCurve_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TracerOptions>("options");
        TracerOptions chosen = columns(3, 4, 8);
        chosen.columns->curve = 6;
        chosen.currentUnit = CurrentUnit::Ampere;
        QTest::newRow("by number") << QByteArray("% Column 6: grid voltage setting (V)\n"
                                                 "50 0.15 50.1 0.0305 0 0 -1 -3.279 0 0 NA\n"
                                                 "100 0.15 100 0.04 0 0 -1 -0.2 0 0 NA\n"
                                                 "150 0.15 150 0.035 0 -2.5 -1 -2.6 0 0 NA\n"
                                                 "200 0.15 200 0.0365 0 -2.5 -1 -2.45 0 0 NA\n"
                                                 "250 0.15 250 0.028 0 -5 -1 -5.1 0 0 NA\n"
                                                 "300 0.15 300 0.0285 0 -5 -1 -4.95 0 0 NA\n")
                                   << chosen;
        QTest::newRow("by the header") << QByteArray("Ua (V)\tIa (mA)\tUg1 (V)\tUg1set (V)\n"
                                                     "50.1\t30.5\t-3.279\t0\n"
                                                     "100\t40\t-0.2\t0\n"
                                                     "150\t35\t-2.6\t-2.5\n"
                                                     "200\t36.5\t-2.45\t-2.5\n"
                                                     "250\t28\t-5.1\t-5\n"
                                                     "300\t28.5\t-4.95\t-5\n")
                                       << TracerOptions {};
    }

    void setGridNamesTheCurve()
    {
        QFETCH(QByteArray, text);
        QFETCH(TracerOptions, options);
        const TracerResult r = readTracerFile(text.toStdString(), options);
        if (const auto* f = std::get_if<TracerFailure>(&r))
            QFAIL(f->message.c_str());
        const std::vector<FitPoint>& p = std::get<TracerPoints>(r).points;
        QCOMPARE(p.size(), size_t(6));
        const double set[] {0, 0, -2.5, -2.5, -5, -5};
        const double measured[] {-3.279, -0.2, -2.6, -2.45, -5.1, -4.95};
        for (size_t i = 0; i < p.size(); ++i) {
            QCOMPARE(p[i].curve, std::optional<double>(set[i]));
            QCOMPARE(p[i].ug1, measured[i]);
        }
    }

    // Without a set-grid column, a drifting grid is grouped into its curves
    // (named by their median); grids set exactly, evenly or not, are left.
    void driftingGridGrouped_data()
    {
        QTest::addColumn<QList<double>>("steps");
        QTest::addColumn<double>("drift"); // V either way, point by point
        QTest::addColumn<bool>("grouped");
        QTest::newRow("drifting") << QList<double> {0, -2, -4, -6, -8, -10} << 0.06 << true;
        QTest::newRow("drifting, uneven steps")
            << QList<double> {0, -0.5, -1, -2, -5, -10, -20} << 0.04 << true;
        QTest::newRow("exact") << QList<double> {0, -2, -4, -6, -8, -10} << 0.0 << false;
        QTest::newRow("exact, uneven steps") << QList<double> {0, -0.5, -1, -1.5, -2, -2.5, -3, -5,
            -10, -15, -20, -25, -30} << 0.0 << false;
    }

    void driftingGridGrouped()
    {
        QFETCH(QList<double>, steps);
        QFETCH(double, drift);
        QFETCH(bool, grouped);
        std::vector<FitPoint> points;
        int k = 0;
        for (const double ug : steps)
            for (int ua = 20; ua <= 400; ua += 10, ++k) {
                FitPoint p;
                p.ua = ua;
                p.ug1 = ug + drift * double((k * 7) % 11 - 5) / 5.0;
                p.ia = 1;
                points.push_back(p);
            }
        const std::vector<FitPoint> before = points;
        QCOMPARE(groupDriftingGrid(points), grouped);
        for (size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].ug1, before[i].ug1);
            if (!grouped) {
                QVERIFY(!points[i].curve);
                continue;
            }
            QVERIFY(points[i].curve);
            const double set = steps[qsizetype(i / 39)];
            QVERIFY2(std::fabs(*points[i].curve - set) <= drift,
                qPrintable(QStringLiteral("%1 for %2").arg(*points[i].curve).arg(set)));
        }
    }

    // A bad file gives one message saying where it is bad.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<TracerOptions>("options");
        QTest::addColumn<QString>("message"); // a part of the message

        const QByteArray good = "Ua,Ug1,Ia\n50,0,30\n100,0,40\n150,-2,35\n200,-2,36\n250,-5,28\n";
        QTest::newRow("broken line")
            << good + "300,-5,x\n"
            << TracerOptions {} << QString("строка 7: «x» в столбце 3 не число");
        QTest::newRow("too few fields")
            << good + "\n300,-5\n"
            << TracerOptions {} << QString("строка 8: полей 2, а нужно 3");
        QTest::newRow("empty file") << QByteArray() << TracerOptions {} << QString("нет точек");
        QTest::newRow("comments only")
            << QByteArray("# Ua Ia\n\n% nothing\n") << TracerOptions {} << QString("нет точек");
        QTest::newRow("negative anode current")
            << good + "300,-5,-0.1\n"
            << TracerOptions {} << QString("строка 7: отрицательный ток анода");
        QTest::newRow("negative screen current")
            << QByteArray("1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 -5\n")
            << columns(1, 2, 3, 4, 5) << QString("строка 6: отрицательный ток экранной сетки");
        QTest::newRow("no grid column")
            << QByteArray("Ua,Ia\n50,30\n100,40\n150,35\n200,36\n"
                          "250,28\n300,28\n")
            << TracerOptions {} << QString("нет столбца напряжения сетки");
        QTest::newRow("no header, no columns")
            << QByteArray("50,0,30\n100,0,40\n150,-2,35\n200,-2,36\n250,-5,28\n300,-5,28\n")
            << TracerOptions {} << QString("нет столбца напряжения анода");
        QTest::newRow("too few points")
            << QByteArray("Ua,Ug1,Ia\n50,0,30\n100,0,40\n") << TracerOptions {}
            << QString("точек в файле: 2, а для подбора нужно не меньше 6");
        QTest::newRow("current in volts")
            << QByteArray(good).replace("Ia", "Ia (V)") + "300,-5,28\n"
            << TracerOptions {} << QString("столбец тока анода в вольтах");
    }

    void refuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(TracerOptions, options);
        QFETCH(QString, message);
        const TracerResult r = readTracerFile(text.toStdString(), options);
        const auto* f = std::get_if<TracerFailure>(&r);
        QVERIFY(f);
        QVERIFY2(QString::fromStdString(f->message).contains(message), f->message.c_str());
    }

    void columnChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ug2"); // -1: refused
        QTest::newRow("triode") << "ua=1,ia=2,ug1=3" << 0;
        QTest::newRow("pentode, blanks") << "ua=2, ia=4, ug1=1, ug2=3, ig2=5" << 3;
        QTest::newRow("ia missing") << "ua=1,ug1=3" << -1;
        QTest::newRow("unknown name") << "ua=1,ia=2,ug1=3,ik=4" << -1;
        QTest::newRow("zero") << "ua=0,ia=2,ug1=3" << -1;
        QTest::newRow("not a number") << "ua=one,ia=2,ug1=3" << -1;
    }

    void columnChoice()
    {
        QFETCH(QString, text);
        QFETCH(int, ug2);
        std::string message;
        const auto c = parseTracerColumns(text.toStdString(), message);
        QCOMPARE(c.has_value(), ug2 >= 0);
        QCOMPARE(message.empty(), ug2 >= 0);
        if (c)
            QCOMPARE(c->ug2, ug2);
    }
};

ODNOTAKT_TEST(TestTracerFile, TestApp::None)
#include "test_tracer_file.moc"
