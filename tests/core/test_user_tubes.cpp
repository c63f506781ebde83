// SPDX-License-Identifier: GPL-3.0-or-later
// The user's tubes: the tube file written and read in one place, the store's
// files kept inside its folder whatever the name, a broken file skipped and
// said, rename, refit and delete that leave every handed-out tube alive.
#include "support/fit_families.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"
#include "tubes/user_tubes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

TubeFile fittedFile(const std::string& name)
{
    TubeFitSource source {triodeFamily(powerTriode, 10.0, 11), "введённые точки"};
    const FitResult result = fitTube(source.input);
    const TubeFit& fit = std::get<TubeFit>(result);
    FittedTubeDetails details;
    details.names = {name, "другое имя"};
    details.limits = {40.0, 0.0, 450.0, 0.0};
    details.modelSource = "своя подгонка";
    details.limitsSource = "введены пользователем";
    details.pointSource = "измеренная точка";
    return {fittedTube(fit, source.input, details), TubeFileFit {source, fit.report}};
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestUserTubes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void libraryFilesWrittenAsRead();
    void fitWrittenAsRead();
    void fitRefused_data();
    void fitRefused();
    void idFromName_data();
    void idFromName();
    void savedAndListed();
    void brokenFileSkipped();
    void renameRefitRemove();
};

// The one writer writes every shipped tube as the library reads it.
void TestUserTubes::libraryFilesWrittenAsRead()
{
    for (const Tube& t : tubeLibrary().tubes()) {
        const QByteArray bytes = tubeFileBytes({t, std::nullopt});
        const Tube again
            = parseTube(std::string_view(bytes.constData(), size_t(bytes.size())), t.id);
        QCOMPARE(tubeJson(again), tubeJson(t));
        QCOMPARE(again.sections, t.sections);
        QCOMPARE(again.points.size(), t.points.size());
    }
}

void TestUserTubes::fitWrittenAsRead()
{
    const TubeFile file = fittedFile("Мой триод");
    const QByteArray bytes = tubeFileBytes(file);
    const TubeFile again
        = parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), "t");
    QVERIFY(again.fit);
    const FitInput& in = again.fit->source.input;
    QCOMPARE(in.model, FitModel::Triode);
    QCOMPARE(in.points.size(), file.fit->source.input.points.size());
    QCOMPARE(in.points[17].ia, file.fit->source.input.points[17].ia);
    QCOMPARE(again.fit->source.origin, std::string("введённые точки"));
    QCOMPARE(again.fit->report.ia.median, file.fit->report.ia.median);
    QCOMPARE(again.fit->report.curves.size(), file.fit->report.curves.size());
    QCOMPARE(tubeFileJson(again), tubeFileJson(file));
    // The typical point is a measured one with a negative bias, within Pa max.
    const TypicalPoint& p = again.tube.points.front();
    QVERIFY(p.ug1 < 0);
    QVERIFY(p.ua * p.ia / 1000.0 <= 40.0);
}

void TestUserTubes::fitRefused_data()
{
    QTest::addColumn<QByteArray>("fit");
    QTest::addColumn<QString>("said");
    const QByteArray point = R"({"ua": 250, "ug1": -40, "ia": 60})";
    QTest::newRow("not an object") << QByteArray(R"("fit")") << "не объект";
    QTest::newRow("unknown model")
        << QByteArray(R"({"model": "x", "points": [)" + point + "]}") << "неизвестная модель";
    QTest::newRow("no points") << QByteArray(R"({"model": "triode", "points": []})") << "нет точек";
    QTest::newRow("a point not an object")
        << QByteArray(R"({"model": "triode", "points": [1]})") << "не объект";
    QTest::newRow("a current as text")
        << QByteArray(R"({"model": "triode", "points": [{"ua": 250, "ug1": -40, "ia": "6"}]})")
        << "«ia»";
    QTest::newRow("a huge voltage")
        << QByteArray(R"({"model": "triode", "points": [{"ua": 1e300, "ug1": -40, "ia": 6}]})")
        << "вне пределов";
    QTest::newRow("a negative weight") << QByteArray(
        R"({"model": "triode", "points": [{"ua": 250, "ug1": -40, "ia": 6, "weight": -1}]})")
                                       << "вес";
    QTest::newRow("a pentode's fit on a triode") << QByteArray(
        R"({"model": "pentode", "points": [{"ua": 250, "ug1": -4, "ug2": 250,
            "ia": 6}]})") << "не к той модели";
    QTest::newRow("a fractional count") << QByteArray(
        R"({"model": "triode", "points": [)" + point + R"(], "report": {"ia": {"count": 1.5}}})")
                                        << "число точек";
}

void TestUserTubes::fitRefused()
{
    QFETCH(QByteArray, fit);
    QFETCH(QString, said);
    QJsonObject root = tubeJson(fittedFile("t").tube);
    const QByteArray bytes = QJsonDocument(root).toJson().chopped(2) + ",\n\"fit\": " + fit + "}";
    try {
        parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), "t");
        QFAIL("read");
    } catch (const TubeDataError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(said), e.what());
    }
}

void TestUserTubes::idFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("latin") << "EL34 mine"
                           << "el34-mine";
    QTest::newRow("cyrillic") << "6С33С-В"
                              << "6s33s-v";
    QTest::newRow("a parent path") << "../x"
                                   << "x";
    QTest::newRow("a path") << "a/b"
                            << "a-b";
    QTest::newRow("a windows path") << "C:\\tubes\\x"
                                    << "c-tubes-x";
    QTest::newRow("dots only") << ".."
                               << "tube";
    QTest::newRow("empty") << ""
                           << "tube";
    QTest::newRow("long") << QString(50, 'a') << QString(32, 'a');
}

void TestUserTubes::idFromName()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QCOMPARE(QString::fromStdString(tubeIdFromName(name.toStdString())), id);
}

// Saved, listed by a store reading the folder afresh, names that would be
// paths kept inside the folder, the same name twice two files.
void TestUserTubes::savedAndListed()
{
    QTemporaryDir root;
    const QString folder = root.filePath("data/tubes");
    UserTubes store(folder);
    QVERIFY(store.tubes().empty());
    QVERIFY(!QDir(folder).exists()); // nothing written until a tube is saved
    for (const char* name : {"Мой триод", "../x", "a/b", "Мой триод", "el84"})
        store.add(fittedFile(name));
    QCOMPARE(filesIn(root.path()), QStringList {"data"});
    const QStringList files = filesIn(folder);
    QCOMPARE(files.size(), 5);
    // A name of the library's gets an id of its own.
    QVERIFY(!files.contains("el84.json"));
    QVERIFY(files.contains("x.json") && files.contains("a-b.json"));
    QVERIFY(files.contains("moj-triod.json") && files.contains("moj-triod-2.json"));

    const UserTubes again(folder);
    QVERIFY(again.problems().isEmpty());
    QCOMPARE(again.tubes().size(), size_t(5));
    const UserTube* read = again.find("moj-triod");
    QVERIFY(read && read->fit);
    QCOMPARE(read->tube.names, (std::vector<std::string> {"Мой триод", "другое имя"}));
    QCOMPARE(tubeFileJson(read->file()), tubeFileJson(store.find("moj-triod")->file()));
    QVERIFY(again.sameAs(store.find("moj-triod")->tube));
}

void TestUserTubes::brokenFileSkipped()
{
    QTemporaryDir root;
    UserTubes store(root.path());
    store.add(fittedFile("good"));
    for (const auto& [name, text] : {std::pair {"cut.json", QByteArray("{\"format\": ")},
             std::pair {"array.json", QByteArray("[1, 2]")}, std::pair {"empty.json", QByteArray()},
             std::pair {"notes.txt", QByteArray("not a tube")}}) {
        QFile f(root.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    store.reload();
    QCOMPARE(store.tubes().size(), size_t(1));
    QCOMPARE(store.tubes().front()->tube.id, std::string("good"));
    QCOMPARE(store.problems().size(), 3);
    QVERIFY(store.problems().filter("cut.json").size() == 1);
}

// Whoever holds a tube keeps a live one: renamed in place, refitted and
// removed into new entries, the old kept for the run.
void TestUserTubes::renameRefitRemove()
{
    QTemporaryDir root;
    UserTubes store(root.path());
    const UserTube& added = store.add(fittedFile("Мой триод"));
    const Tube* held = &added.tube;
    const int before = store.revision();

    store.rename("moj-triod", {"Новое имя"});
    QCOMPARE(held->names.front(), std::string("Новое имя"));
    QVERIFY(store.revision() != before);
    QCOMPARE(
        UserTubes(root.path()).find("moj-triod")->tube.names.front(), std::string("Новое имя"));

    const auto refitted = store.refit("moj-triod");
    QVERIFY(std::holds_alternative<const UserTube*>(refitted));
    const UserTube* fresh = std::get<const UserTube*>(refitted);
    QVERIFY(&fresh->tube != held);
    QCOMPARE(store.find("moj-triod"), fresh);
    QVERIFY(!store.entryOf(held)->listed);
    QCOMPARE(held->names.front(), std::string("Новое имя"));
    QVERIFY(fresh->fit->report.ia.median < 0.02);

    store.remove("moj-triod");
    QVERIFY(store.tubes().empty());
    QVERIFY(filesIn(root.path()).isEmpty());
    QCOMPARE(fresh->tube.names.front(), std::string("Новое имя"));
    QVERIFY_THROWS_EXCEPTION(UserTubeError, store.remove("moj-triod"));
    QVERIFY_THROWS_EXCEPTION(UserTubeError, store.rename("moj-triod", {"x"}));

    // A refit without its points says so.
    TubeFile bare = fittedFile("bare");
    bare.fit.reset();
    store.add(bare);
    QVERIFY(std::holds_alternative<FitFailure>(store.refit("bare")));
}

ODNOTAKT_TEST(TestUserTubes, TestApp::Core)
#include "test_user_tubes.moc"
