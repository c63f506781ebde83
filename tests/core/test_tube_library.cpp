// SPDX-License-Identifier: GPL-3.0-or-later
// The tube library's data: every file loads, every tube is complete with a
// source on every number, its model reproduces every typical point of its
// data sheet and gives a load line there, and broken files are refused by
// name.
#include "core/offered_point.h"
#include "core/readings.h"
#include "core/translate.h"
#include "stage/calc/sweep.h"
#include "support/test_registry.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"

#include <QTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(const Tube*)

namespace {

QString describe(const Tube& tube, const TypicalPoint& p)
{
    QString row = QString::fromStdString(tube.id) + QLatin1String(": ");
    if (p.connection == Connection::Triode && tube.hasScreen())
        row += QLatin1String("triode-connected, ");
    row += QStringLiteral("Ua %1").arg(p.ua);
    if (p.connection == Connection::Pentode && tube.hasScreen())
        row += QStringLiteral(", Ug2 %1").arg(p.ug2);
    return row + QStringLiteral(", Ug1 %1").arg(p.ug1);
}

bool asciiId(const std::string& id)
{
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

const char* goodFile = R"({"format": "odnotakt-tube", "version": 1, "names": ["T"],
    "kind": "triode", "model": {"type": "koren-triode", "mu": 4, "ex": 1.4, "kg1": 1500,
    "kp": 40, "kvb": 300, "source": "s"},
    "limits": {"paMax": 15, "uaMax": 300, "source": "s"},
    "points": [{"connection": "triode", "ua": 250, "ug1": -45, "ia": 60, "source": "s"}]})";

QByteArray edited(const char* from, const char* to)
{
    QByteArray text(goodFile);
    Q_ASSERT(text.contains(from));
    return text.replace(from, to);
}

// Any translator: what matters is the language it says it gives.
std::string sameText(const char*, const char* source)
{
    return source;
}

} // namespace

class TestTubeLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFileLoads()
    {
        const TubeLibrary& library = tubeLibrary();
        const std::vector<std::string> ids {"el84", "6l6gc", "6v6gt", "6p1p", "300b", "2a3",
            "6n13s", "el34", "kt88", "gu50", "6s4s", "6s33s", "20b", "801a"};
        for (const std::string& id : ids)
            QVERIFY2(library.find(id), id.c_str());
        QCOMPARE(library.tubes().size(), ids.size());
        // Found by the names users type, in either alphabet and any case.
        const auto first = [&](const char* text) {
            const auto found = library.matching(text);
            return found.empty() ? std::string() : found.front()->id;
        };
        QCOMPARE(first("6п14п"), std::string("el84"));
        QCOMPARE(first("el84"), std::string("el84"));
        QCOMPARE(first("6п3с"), std::string("6l6gc"));
        QCOMPARE(first("6AS7"), std::string("6n13s"));
        QCOMPARE(first("6550"), std::string("kt88"));
        QCOMPARE(first("гу-50"), std::string("gu50"));
        QCOMPARE(first("6с33с"), std::string("6s33s"));
        QCOMPARE(first("6C33C-B"), std::string("6s33s"));
    }

    void everyTubeIsComplete_data()
    {
        QTest::addColumn<const Tube*>("tube");
        for (const Tube& t : tubeLibrary().tubes())
            QTest::newRow(t.id.c_str()) << &t;
    }

    void everyTubeIsComplete()
    {
        QFETCH(const Tube*, tube);
        QVERIFY(asciiId(tube->id));
        QVERIFY(!tube->names.empty());
        for (const std::string& n : tube->names)
            QVERIFY(!n.empty());
        // The model that fits the kind, and the screen's limit with a screen.
        QCOMPARE(tube->triode.has_value(), tube->kind == TubeKind::Triode);
        QCOMPARE(tube->pentode.has_value(), tube->kind != TubeKind::Triode);
        QVERIFY(tube->limits.paMax > 0.0 && tube->limits.uaMax > 0.0);
        QCOMPARE(tube->limits.pg2Max > 0.0, tube->hasScreen());
        // Every note for the user in both languages.
        const auto bothLanguages = [](const Note& n) { return !n.ru.empty() && !n.en.empty(); };
        QVERIFY(bothLanguages(tube->modelSource) && bothLanguages(tube->limitsSource));
        QVERIFY(!tube->points.empty());
        for (const TypicalPoint& p : tube->points) {
            QVERIFY(bothLanguages(p.source));
            QVERIFY(p.ua > 0.0 && p.ia > 0.0 && p.ug1 <= 0.0);
            // A screen voltage exactly where the screen is separate.
            const bool separateScreen = p.connection == Connection::Pentode && tube->hasScreen();
            QCOMPARE(p.ug2 > 0.0, separateScreen);
            QVERIFY(tube->hasScreen() || p.connection == Connection::Triode);
        }
    }

    void modelMeetsTypicalPoints_data()
    {
        QTest::addColumn<const Tube*>("tube");
        QTest::addColumn<int>("index");
        for (const Tube& t : tubeLibrary().tubes())
            for (size_t i = 0; i < t.points.size(); ++i)
                QTest::newRow(qPrintable(describe(t, t.points[i]))) << &t << int(i);
    }

    // Anode current within 10 %, screen current within 25 %, and a load
    // line through the point that the readings can follow.
    void modelMeetsTypicalPoints()
    {
        QFETCH(const Tube*, tube);
        QFETCH(int, index);
        const TypicalPoint& p = tube->points[size_t(index)];
        const TubeCurves curves {tube, p.connection, p.ug2};
        const double ia = curves.anode(p.ua, p.ug1);
        // A model fitted to measured samples stands for their median tube,
        // which may lie off the sheet's point (data/tubes/fit/residuals.md).
        if (!curves.spread())
            QVERIFY2(std::abs(ia / p.ia - 1.0) <= 0.10,
                qPrintable(QStringLiteral("Ia %1 mA, data sheet %2 mA").arg(ia).arg(p.ia)));
        if (p.ig2 > 0.0) {
            const double ig2 = *curves.screen(p.ua, p.ug1);
            QVERIFY2(std::abs(ig2 / p.ig2 - 1.0) <= 0.25,
                qPrintable(QStringLiteral("Ig2 %1 mA, data sheet %2 mA").arg(ig2).arg(p.ig2)));
        }
        if (p.load > 0.0 && p.ug1 < 0.0) {
            // A sheet whose drive stops short of 0 V may cut off at twice
            // its bias: the tube then opens at a derived point that reads.
            const auto r = takeReadings(curves, {p.ua, p.ug1, p.load});
            const std::optional<OfferedPoint> offered = offeredPoint(*tube, p.connection);
            QVERIFY(offered);
            if (std::holds_alternative<ReadingFailure>(r)) {
                QCOMPARE(offered->setAside, &p);
                QVERIFY(std::holds_alternative<Readings>(takeReadings(curves, offered->point)));
            } else if (&p
                == &*std::find_if(tube->points.begin(), tube->points.end(),
                    [&](const TypicalPoint& t) { return t.connection == p.connection; })) {
                QCOMPARE(offered->typical, &p);
            }
        }
    }

    void triodeConnectionPoint_data()
    {
        QTest::addColumn<const Tube*>("tube");
        for (const Tube& t : tubeLibrary().tubes())
            if (t.hasScreen())
                QTest::newRow(t.id.c_str()) << &t;
    }

    // A pentode opens in triode connection at the sheet's triode point where
    // it has one, else at a point derived inside the triode's limits; either
    // way with a load line the readings follow.
    void triodeConnectionPoint()
    {
        QFETCH(const Tube*, tube);
        const std::optional<OfferedPoint> offered = offeredPoint(*tube, Connection::Triode);
        QVERIFY(offered);
        const OperatingPoint& p = offered->point;
        const TubeCurves curves {tube, Connection::Triode, 0.0};
        const auto published = std::find_if(tube->points.begin(), tube->points.end(),
            [](const TypicalPoint& t) { return t.connection == Connection::Triode; });
        if (published != tube->points.end()) {
            QCOMPARE(offered->typical, &*published);
            QCOMPARE(p.ua0, published->ua);
            QCOMPARE(p.ug0, published->ug1);
        } else {
            QVERIFY(!offered->typical);
            QVERIFY(p.ug0 < 0.0);
            QVERIFY2(p.ua0 <= tube->limits.uaMax, qPrintable(QString::number(p.ua0)));
            const Quiescent q = quiescentAt(curves, p);
            QVERIFY2(q.pa <= curves.dissipationLimit(), qPrintable(QString::number(q.pa)));
            QVERIFY(tube->limits.ikMax <= 0.0 || q.ia <= tube->limits.ikMax);
        }
        const auto r = takeReadings(curves, p);
        const auto* failure = std::get_if<ReadingFailure>(&r);
        QVERIFY2(!failure, failure ? failure->message.c_str() : "");
    }

    // At the Philips class-A triode point (d 8 % at 6 W) the EL34's triode
    // model, fitted to measured samples, gives several percent of second
    // harmonic. It follows the Ug1 = 0 V curve 15 % low below 120 V
    // (residuals.md), where the grid's swing ends, so it stays under the
    // sheet's total.
    void el34TriodePointDistorts()
    {
        const Tube* el34 = tubeLibrary().find("el34");
        QVERIFY(el34);
        const std::optional<OfferedPoint> offered = offeredPoint(*el34, Connection::Triode);
        QVERIFY(offered && offered->typical);
        QCOMPARE(offered->point.ra, 3000.0);
        const auto r = takeReadings({el34, Connection::Triode, 0.0}, offered->point);
        QVERIFY(std::holds_alternative<Readings>(r));
        const LoadLineFigures f = loadLineFigures(std::get<Readings>(r), false);
        qInfo("EL34 triode class A: K2 %.2f %%, Kg %.2f %%, Pout %.2f W", double(f.k2),
            double(f.kg), double(f.pout));
        QVERIFY2(f.k2 > 3.0 && f.k2 < 15.0, qPrintable(QString::number(f.k2)));
        QVERIFY2(f.pout > 4.0 && f.pout < 8.0, qPrintable(QString::number(f.pout)));
    }

    void brokenFilesAreRefusedByName_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QStringLiteral("не JSON");
        QTest::newRow("another format")
            << edited("odnotakt-tube", "odnotakt-design") << QStringLiteral("не файл лампы");
        QTest::newRow("a later version")
            << edited("\"version\": 1", "\"version\": 2") << QStringLiteral("не файл лампы");
        QTest::newRow("no names") << edited("[\"T\"]", "[]") << QStringLiteral("нет имён");
        QTest::newRow("a current missing")
            << edited("\"ia\": 60, ", "") << QStringLiteral("нет числа «ia»");
        QTest::newRow("a number as text")
            << edited("\"kg1\": 1500", "\"kg1\": \"1500\"") << QStringLiteral("нет числа «kg1»");
        QTest::newRow("a pentode model for a triode") << edited(
            "\"koren-triode\"", "\"reefman-pentode\"") << QStringLiteral("не подходит к виду");
        QTest::newRow("a triode model for a pentode") << edited("\"kind\": \"triode\"",
            "\"kind\": \"pentode\"") << QStringLiteral("не подходит к виду");
        QTest::newRow("no source of the limits") << edited("\"uaMax\": 300, \"source\": \"s\"",
            "\"uaMax\": 300") << QStringLiteral("нет текста «source»");
        QTest::newRow("no typical point") << edited(
            "[{\"connection\": \"triode\", \"ua\": 250, \"ug1\": -45, \"ia\": 60, "
            "\"source\": \"s\"}]",
            "[]") << QStringLiteral("нет типового режима");
    }

    void brokenFilesAreRefusedByName()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        try {
            parseTube(std::string_view(json.constData(), size_t(json.size())), "broken");
            QFAIL("accepted");
        } catch (const TubeDataError& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.contains(QLatin1String("broken")) && message.contains(problem),
                qPrintable(message));
        }
    }

    // A note in both languages shows the Russian one until an English
    // translator comes; a file of one note (older, or a user's) shows it in
    // either; a tube file written back keeps what it read.
    void notesInTheInterfacesLanguage()
    {
        const QByteArray both = edited(R"("limits": {"paMax": 15, "uaMax": 300, "source": "s"})",
            R"("limits": {"paMax": 15, "uaMax": 300, "source": "паспорт", "source_en": "data sheet"})");
        const Tube t = parseTube(both.toStdString(), "both");
        const Tube old = parseTube(goodFile, "old");
        QCOMPARE(t.limitsSource.text(), std::string("паспорт"));
        QCOMPARE(old.limitsSource.text(), std::string("s"));
        lang::setTranslator(sameText, true);
        const std::string english = t.limitsSource.text();
        const std::string oldEnglish = old.limitsSource.text();
        lang::setTranslator(nullptr, false);
        QCOMPARE(english, std::string("data sheet"));
        QCOMPARE(oldEnglish, std::string("s"));
        QCOMPARE(t.limitsSource.text(), std::string("паспорт"));

        const QByteArray written = tubeFileBytes({t, std::nullopt});
        QCOMPARE(parseTube(written.toStdString(), "both").limitsSource, t.limitsSource);
        const QByteArray oldWritten = tubeFileBytes({old, std::nullopt});
        QVERIFY(!oldWritten.contains("source_en"));
        QCOMPARE(parseTube(oldWritten.toStdString(), "old").limitsSource, old.limitsSource);
    }

    // A title in the interface's language: a Cyrillic main name leads in
    // Russian, the first Latin name with it in brackets in English.
    void titleInTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("Cyrillic first") << "6l6gc"
                                        << "6П3С"
                                        << "6L6GC (6П3С)";
        QTest::newRow("Latin first") << "el34"
                                     << "EL34"
                                     << "EL34";
        QTest::newRow("Latin among Cyrillic") << "6s33s"
                                              << "6С33С"
                                              << "6C33C-B (6С33С)";
    }

    void titleInTheInterfacesLanguage()
    {
        QFETCH(QString, id);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        const Tube* t = tubeLibrary().find(id.toStdString());
        QVERIFY(t);
        QCOMPARE(QString::fromStdString(tubeTitle(*t, false)), russian);
        QCOMPARE(QString::fromStdString(tubeTitle(*t, true)), english);
        Tube own = *t;
        own.names = {"Моя лампа"};
        QCOMPARE(QString::fromStdString(tubeTitle(own, true)), QStringLiteral("Моя лампа"));
    }

    // The fixture the broken rows are cut from is itself a good file.
    void theGoodFileLoads()
    {
        const Tube t = parseTube(goodFile, "good");
        QCOMPARE(t.names.front(), std::string("T"));
        QVERIFY(t.triode.has_value());
        QCOMPARE(t.points.front().ia, 60.0);
    }
};

ODNOTAKT_TEST(TestTubeLibrary, TestApp::Core)
#include "test_tube_library.moc"
