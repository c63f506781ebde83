// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of standard cores and wire: the files load with a source on
// every row, the scrapless rule gives the core screens' dimensions, the
// suggestion lists the cores big enough smallest first, one lamination
// under two names is one row found by both, the wire chosen is the thinnest
// at or above the computed diameter, broken files are refused with what is
// wrong, and the user's own cores are kept in their folder.
#include "parts/parts_library.h"
#include "parts/user_cores.h"
#include "support/test_registry.h"
#include "transformer/calc/standard_parts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const StandardCore* named(const std::string& name)
{
    return findCore(coreTable().cores, name);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestStandardParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tablesLoadWithSources()
    {
        const CoreTable& cores = coreTable();
        QVERIFY(cores.cores.size() > 40);
        // Every note for the user in both languages.
        const auto bothLanguages = [](const Note& n) { return !n.ru.empty() && !n.en.empty(); };
        for (const StandardCore& c : cores.cores) {
            QVERIFY2(bothLanguages(c.source), c.name.c_str());
            QVERIFY2(!coreRowFault(c), c.name.c_str());
        }
        const SteelTable& steel = steelTable();
        QVERIFY(!steel.grades.empty());
        QCOMPARE(steel.grades.at(steel.standard).name, std::string("M530-50A"));
        for (const SteelGrade& g : steel.grades)
            QVERIFY2(bothLanguages(g.source), g.name.c_str());
        const WireTable& wire = wireTable();
        QVERIFY(bothLanguages(wire.source));
        QVERIFY(std::is_sorted(wire.wires.begin(), wire.wires.end(),
            [](const Wire& a, const Wire& b) { return a.bare < b.bare; }));
    }

    // The check's settings from their texts: a comma as the point, the
    // defaults as the window shows them, an unknown grade refused.
    void steelSettingsFromTexts()
    {
        const SteelSettings typed = steelSettings("M350-50A", "14000,5");
        QCOMPARE(typed.grade.name, std::string("M350-50A"));
        QCOMPARE(typed.saturation, 14000.5);
        const SteelTexts d = defaultSteelTexts(',');
        const SteelSettings standard = steelSettings(d.grade, d.saturation);
        QCOMPARE(standard.grade.name, std::string("M530-50A"));
        QCOMPARE(standard.saturation, SteelSettings {}.saturation);
        QVERIFY_THROWS_EXCEPTION(PartsDataError, steelSettings("M999", "15000"));
    }

    // The scrapless cut: window a/2 x 1.5a, limbs and yokes a/2; the EI
    // designation is the lamination's width, three tongues.
    void scraplessRule()
    {
        const StandardCore* sh = named("Ш20×32");
        QVERIFY(sh);
        QCOMPARE(sh->kind, CoreKind::Shell);
        QCOMPARE(sh->size.y1, 20.0);
        QCOMPARE(sh->size.y2, 32.0);
        QCOMPARE(sh->size.y3, 10.0);
        QCOMPARE(sh->size.h, 30.0);
        QCOMPARE(sh->size.b, 10.0);
        const StandardCore* ei = named("EI 60×20");
        QVERIFY(ei);
        QCOMPARE(ei->size.y1, 20.0);
        QCOMPARE(ei->size.h, 30.0);
    }

    // Ш16 and EI 48 are one lamination (a 16 mm tongue, the scrapless cut):
    // one row, shown with both names, found by either; no two rows left of
    // one kind and size.
    void oneLaminationOneRow()
    {
        const StandardCore* sh = named("Ш16×20");
        QVERIFY(sh);
        QCOMPARE(named("EI 48×20"), sh);
        QCOMPARE(shownName(*sh), std::string("Ш16×20 (EI 48×20)"));
        // Both series' notes say where the figures come from.
        QVERIFY(sh->source.ru.find("IEC 60740-1") != std::string::npos);
        QVERIFY(sh->source.en.find("Turner Audio") != std::string::npos);
        QCOMPARE(named("EI 60×40"), named("Ш20×40"));
        QCOMPARE(named("EI 105×40")->otherNames.size(), size_t(0));
        const std::vector<StandardCore>& all = coreTable().cores;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                const CoreDimensions &a = all[i].size, &b = all[j].size;
                QVERIFY2(all[i].kind != all[j].kind || a.y1 != b.y1 || a.y2 != b.y2 || a.y3 != b.y3
                        || a.h != b.h || a.b != b.b,
                    (all[i].name + " = " + all[j].name).c_str());
            }
    }

    // The volume is the core screen's: the worked example of the shell-type
    // screen (y1 20, y2 30, y3 10, h 30, b 10) measures 66.72 cm3.
    void effectiveVolumeAsTheCoreScreen()
    {
        const StandardCore core {"x", CoreKind::Shell, {20, 30, 10, 30, 10}, "s"};
        QVERIFY(std::abs(effectiveVolume(core) - 66.72) < 1e-9);
        const StandardCore coreType {"y", CoreKind::CoreType, {20, 30, 10, 30, 10}, "s"};
        QVERIFY(std::abs(effectiveVolume(coreType) - 116.52) < 1e-9);
    }

    void suggestionSmallestFirst()
    {
        const std::vector<StandardCore>& all = coreTable().cores;
        const std::vector<const StandardCore*> fit = coresForVolume(all, 84.27);
        QVERIFY(!fit.empty());
        QVERIFY(fit.size() < all.size());
        for (size_t i = 0; i < fit.size(); ++i) {
            QVERIFY(effectiveVolume(*fit[i]) >= 84.27);
            if (i > 0)
                QVERIFY(effectiveVolume(*fit[i - 1]) <= effectiveVolume(*fit[i]));
        }
        // Nothing left out that was big enough.
        const auto big = std::count_if(all.begin(), all.end(),
            [](const StandardCore& c) { return effectiveVolume(c) >= 84.27; });
        QCOMPARE(qsizetype(fit.size()), qsizetype(big));
        QVERIFY(coresForVolume(all, 1e9).empty());
    }

    void wireAtOrAbove_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("bare");
        QTest::addColumn<double>("outer");
        QTest::newRow("between two") << 0.13 << 0.14 << 0.160;
        QTest::newRow("exactly one") << 0.315 << 0.315 << 0.349;
        QTest::newRow("a float's rounding below one") << double(0.315f) - 1e-9 << 0.315 << 0.349;
        // A small tube's high-impedance primary: the old table stopped at
        // 0.1 mm and took it for all of these.
        QTest::newRow("thin primary") << 0.065 << 0.071 << 0.084;
        QTest::newRow("just under 0.1") << 0.095 << 0.1 << 0.117;
        QTest::newRow("exactly the thinnest") << 0.05 << 0.05 << 0.06;
        QTest::newRow("below the thinnest") << 0.045 << 0.05 << 0.06;
        QTest::newRow("beyond the thickest") << 2.6 << 0.0 << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative") << -0.3 << 0.0 << 0.0;
    }
    void wireAtOrAbove()
    {
        QFETCH(double, d);
        QFETCH(double, bare);
        QFETCH(double, outer);
        const std::optional<Wire> w = wireAtLeast(wireTable().wires, d);
        QCOMPARE(w.has_value(), bare > 0);
        if (w) {
            QCOMPARE(w->bare, bare);
            QCOMPARE(w->outer, outer);
        }
    }

    void brokenFilesRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        const QByteArray good = R"({"format": "odnotakt-cores", "version": 1, "families": [
            {"series": "Ш", "rule": "scrapless", "name": "Ш{tongue}×{stack}", "source": "s",
             "cores": [{"tongue": 20, "stacks": [20]}]}]})";
        QTest::newRow("not json") << QByteArray("{") << "не JSON";
        QTest::newRow("other format")
            << QByteArray(good).replace("odnotakt-cores", "x") << "версии 1";
        QTest::newRow("negative tongue")
            << QByteArray(good).replace("\"tongue\": 20", "\"tongue\": -20") << "положительное";
        QTest::newRow("zero stack") << QByteArray(good).replace("[20]", "[0]") << "положительное";
        QTest::newRow("no source")
            << QByteArray(good).replace("\"source\": \"s\",", "") << "source";
        QTest::newRow("unknown rule")
            << QByteArray(good).replace("scrapless", "guess") << "правило";
        QVERIFY(parseCores(good.toStdString()).cores.size() == 1);
    }
    void brokenFilesRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        try {
            parseCores(json.toStdString());
            QFAIL("accepted");
        } catch (const PartsDataError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(problem), e.what());
        }
    }

    void brokenWireRefused()
    {
        const char* shrinking = R"({"format": "odnotakt-wire", "version": 1, "source": "s",
            "wires": [{"bare": 0.2, "outer": 0.226}, {"bare": 0.1, "outer": 0.117}]})";
        const char* thinEnamel = R"({"format": "odnotakt-wire", "version": 1, "source": "s",
            "wires": [{"bare": 0.2, "outer": 0.2}]})";
        QVERIFY_THROWS_EXCEPTION(PartsDataError, parseWire(shrinking));
        QVERIFY_THROWS_EXCEPTION(PartsDataError, parseWire(thinEnamel));
    }

    // Saved, listed by name, renamed, resized and deleted, each written
    // through at once: a new reading of the folder finds the same; a name
    // another core has is refused with nothing written.
    void userCoresKept()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("cores");
        UserCores cores(folder);
        QVERIFY(cores.cores().empty() && cores.problems().isEmpty());
        const CoreDimensions size {22, 30, 11, 33, 11};
        const UserCore& mine = cores.add(" Мой  Ш22 ", CoreKind::Shell, size);
        cores.add("Ленточный", CoreKind::CoreType, {16, 32, 8, 40, 16});
        QCOMPARE(mine.core.name, std::string("Мой Ш22"));
        QCOMPARE(mine.id, std::string("moj-sh22"));
        const std::string id = mine.id;
        for (const char* taken : {"Мой Ш22", "EI 48×20", "Ш16×20", ""})
            QVERIFY_THROWS_EXCEPTION(UserCoreError, cores.add(taken, CoreKind::Shell, size));
        QVERIFY_THROWS_EXCEPTION(
            UserCoreError, cores.add("Плоский", CoreKind::Shell, {22, 0, 11, 33, 11}));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

        cores.rename(id, "Ш22 из шкафа");
        cores.resize(id, {22, 44, 11, 33, 11});
        {
            const UserCores again(folder);
            QCOMPARE(again.cores().size(), size_t(2));
            const UserCore* read = again.find(id);
            QVERIFY(read);
            QCOMPARE(read->core.name, std::string("Ш22 из шкафа"));
            QCOMPARE(read->core.kind, CoreKind::Shell);
            QCOMPARE(read->core.size.y2, 44.0);
            QCOMPARE(read->core.size.h, 33.0);
            QCOMPARE(again.cores().front()->core.name, std::string("Ленточный"));
        }
        cores.remove(id);
        QVERIFY(!cores.find(id));
        QCOMPARE(UserCores(folder).cores().size(), size_t(1));
        QVERIFY_THROWS_EXCEPTION(UserCoreError, cores.rename(id, "x"));
    }

    // Broken files are named with what is wrong; the others still load.
    void brokenUserCoreNamed()
    {
        QTemporaryDir dir;
        UserCores(dir.path()).add("Годный", CoreKind::Shell, {20, 20, 10, 30, 10});
        writeFile(dir.filePath("half.json"), "{\"format\": \"odnotakt-core\"");
        QByteArray flat = userCoreBytes({"Плоский", CoreKind::Shell, {20, 20, 10, 30, 10}, {}, {}});
        writeFile(dir.filePath("flat.json"), flat.replace("\"b\": 10", "\"b\": -1"));
        const UserCores cores(dir.path());
        QCOMPARE(cores.cores().size(), size_t(1));
        QCOMPARE(cores.problems().size(), 2);
        QVERIFY(cores.problems().filter("half.json: ").size() == 1);
        QVERIFY2(cores.problems().filter("flat.json: ").join("").contains("b"),
            qPrintable(cores.problems().join('\n')));
    }

    // A name that reads as a path is kept whole as the core's name; its file
    // is made in the folder.
    void pathLikeNameStaysInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../../outside";
        QTest::newRow("absolute") << "/tmp/evil";
        QTest::newRow("backslashes") << "..\\..\\win";
        QTest::newRow("dots only") << "..";
        QTest::newRow("signs only") << "/*?";
    }
    void pathLikeNameStaysInside()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("in/cores");
        UserCores cores(folder);
        const UserCore& c = cores.add(name.toStdString(), CoreKind::Shell, {20, 20, 10, 30, 10});
        QCOMPARE(QString::fromStdString(c.core.name), name);
        QCOMPARE(QDir(folder).entryList(QDir::Files),
            QStringList {QString::fromStdString(c.id) + ".json"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList {"in"});
        QCOMPARE(QDir(dir.filePath("in")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList {"cores"});
        QCOMPARE(QString::fromStdString(UserCores(folder).cores().front()->core.name), name);
    }
};

ODNOTAKT_TEST(TestStandardParts, TestApp::Core)
#include "test_standard_parts.moc"
