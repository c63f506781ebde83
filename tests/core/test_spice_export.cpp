// SPDX-License-Identifier: GPL-3.0-or-later
// The SPICE export: ngspice, run on the exported subcircuit of every library
// tube, gives the currents the program reads off the same model; and the
// subcircuit's name is one a simulator takes.
#include "core/spice_model.h"
#include "support/test_registry.h"
#include "support/test_tubes.h"
#include "tubes/tube_library.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A point the simulation is asked for, and the program's currents there
// (mA).
struct Probe {
    const Tube* tube;
    Connection connection;
    double ua;
    double ug2;
    double ug1;
    double ia;
    double ig2;
};

QString text(double v)
{
    return QString::number(v, 'g', 17);
}

QString describe(const Probe& p)
{
    QString row = QString::fromStdString(p.tube->id);
    if (p.tube->hasScreen() && p.connection == Connection::Triode)
        row += QLatin1String(" triode-connected");
    row += QStringLiteral(", Ua %1").arg(p.ua);
    if (p.tube->hasScreen() && p.connection == Connection::Pentode)
        row += QStringLiteral(", Ug2 %1").arg(p.ug2);
    return row + QStringLiteral(", Ug1 %1").arg(p.ug1);
}

Probe probe(const Tube& tube, Connection connection, double ua, double ug2, double ug1)
{
    const TubeCurves curves {&tube, connection, ug2};
    // The screen as the model gives it: below the cathode, the anode takes
    // nothing and the screen all there is.
    const double ig2
        = curves.pentodeConnected() ? reefmanScreenCurrent(*tube.pentode, ua, ug2, ug1) : 0.0;
    return {&tube, connection, ua, ug2, ug1, curves.anode(ua, ug1), ig2};
}

// A table around the tube's first typical point (Ua, Ug1 and for a pentode
// Ug2 from its fraction to its one and a half), the anode below the cathode,
// and a grid driven to +5 V at 600 V, where the softplus's argument is
// largest.
std::vector<Probe> probesOf(const Tube& tube)
{
    double ua = 250.0;
    double ug1 = -10.0;
    double ug2 = 250.0;
    if (!tube.points.empty()) {
        const TypicalPoint& p = tube.points.front();
        ua = p.ua;
        ug1 = p.ug1;
        ug2 = p.ug2 > 0.0 ? p.ug2 : p.ua;
    }
    std::vector<Probe> probes;
    const auto connections = tube.hasScreen()
        ? std::vector<Connection> {Connection::Pentode, Connection::Triode}
        : std::vector<Connection> {Connection::Triode};
    for (const Connection c : connections) {
        const bool screen = c == Connection::Pentode && tube.hasScreen();
        for (const double screenShare : screen ? std::vector {1.0, 0.8} : std::vector {1.0})
            for (const double uaShare : {0.3, 0.6, 1.0, 1.5})
                for (const double ugShare : {0.0, 0.5, 1.0, 1.5})
                    probes.push_back(
                        probe(tube, c, uaShare * ua, screenShare * ug2, ugShare * ug1));
        probes.push_back(probe(tube, c, 600.0, ug2, 5.0));
        probes.push_back(probe(tube, c, -20.0, ug2, 0.0));
    }
    return probes;
}

// Tubes whose softplus argument runs into the thousands at a positive grid:
// ln(1 + exp(x)) written as it reads overflows there (ngspice clips exp()
// and bends the curve instead).
const Tube& steepTriode()
{
    static const Tube t = [] {
        Tube t = testTriode();
        t.id = "steep-triode";
        t.names = {"Крутой триод №1"};
        t.triode->kp = 1.0e5;
        return t;
    }();
    return t;
}

const Tube& steepPentode()
{
    static const Tube t = [] {
        Tube t = testPentode();
        t.id = "steep-pentode";
        t.names = {"Крутой пентод"};
        t.pentode->kp = 1.0e5;
        return t;
    }();
    return t;
}

struct Run {
    QString failure; // empty when ngspice ran
    QHash<QString, double> values; // lower-case vector name: value
};

// ngspice in batch mode on the netlist, at most a minute.
Run runNgspice(const QString& dir, const QString& netlist)
{
    Run run;
    if (QStandardPaths::findExecutable(QStringLiteral("ngspice")).isEmpty()) {
        run.failure = QStringLiteral("ngspice is not installed: run scripts/install-deps.sh");
        return run;
    }
    QProcess ngspice;
    ngspice.setWorkingDirectory(dir);
    ngspice.setProcessChannelMode(QProcess::MergedChannels);
    ngspice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), netlist});
    if (!ngspice.waitForStarted(10000)) {
        run.failure = QStringLiteral("ngspice did not start: ") + ngspice.errorString();
        return run;
    }
    if (!ngspice.waitForFinished(60000)) {
        ngspice.kill();
        ngspice.waitForFinished();
        run.failure = QStringLiteral("ngspice did not finish in a minute");
        return run;
    }
    const QString output = QString::fromUtf8(ngspice.readAll());
    if (ngspice.exitStatus() != QProcess::NormalExit || ngspice.exitCode() != 0
        || output.contains(QLatin1String("rror"))) {
        run.failure = QStringLiteral("ngspice failed:\n") + output;
        return run;
    }
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*(\S+)\s*=\s*(\S+)\s*$)"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto m = it.next();
        bool ok = false;
        const double v = m.captured(2).toDouble(&ok);
        if (ok)
            run.values.insert(m.captured(1).toLower(), v);
    }
    return run;
}

// The simulated current (mA) against the program's: 0.5 % above 1 mA, and
// within 5 uA below, where a relative error says nothing.
QString mismatch(const char* what, double simulated, double program)
{
    const double tolerance = program > 1.0 ? 0.005 * program : 0.005;
    if (std::isfinite(simulated) && std::fabs(simulated - program) <= tolerance)
        return {};
    return QStringLiteral("%1 %2 mA in ngspice, %3 mA in the program")
        .arg(QLatin1String(what))
        .arg(simulated, 0, 'g', 8)
        .arg(program, 0, 'g', 8);
}

} // namespace

class TestSpiceExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* tag, QStringList names, const char* id, const char* to) {
            QTest::newRow(tag) << names << QString::fromUtf8(id) << QString::fromUtf8(to);
        };
        row("the first Latin name", {"6П14П", "EL84", "6BQ5"}, "el84", "EL84");
        row("Cyrillic transliterated", {"6Н13С"}, "6n13s", "6N13S");
        row("a hyphen an underscore", {"ГУ-50", "GU-50"}, "gu50", "GU_50");
        row("lower case and long letters", {"Жёлтая щ"}, "x", "ZHeltaya_shch");
        row("any other sign a gap", {"6С33С (½) №2!"}, "x", "6S33S_2");
        row("nothing usable: the id", {"½ ™", "***"}, "my-tube", "my_tube");
        row("nothing at all", {}, "", "TUBE");
    }

    void names()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        Tube tube = testTriode();
        tube.names.clear();
        for (const QString& n : names)
            tube.names.push_back(n.toStdString());
        tube.id = id.toStdString();
        QCOMPARE(QString::fromStdString(spiceName(tube)), expected);
    }

    // One include file may hold them all: no two library tubes share a
    // subcircuit name.
    void libraryNamesAreDistinct()
    {
        QStringList seen;
        for (const Tube& tube : tubeLibrary().tubes()) {
            const QString name = QString::fromStdString(spiceName(tube));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen << name;
        }
    }

    void aTubeWithoutAModelIsRefused()
    {
        Tube tube = testTriode();
        tube.triode.reset();
        QVERIFY_THROWS_EXCEPTION(SpiceExportError, spiceSubcircuit(tube));
    }

    void ngspiceGivesTheProgramsCurrents()
    {
        std::vector<const Tube*> tubes;
        for (const Tube& tube : tubeLibrary().tubes())
            tubes.push_back(&tube);
        tubes.push_back(&steepTriode());
        tubes.push_back(&steepPentode());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString netlist = QStringLiteral("exported tubes against the program\n");
        std::vector<Probe> probes;
        for (const Tube* tube : tubes) {
            const QString file = QString::fromStdString(tube->id) + QLatin1String(".inc");
            QFile inc(dir.filePath(file));
            QVERIFY(inc.open(QIODevice::WriteOnly));
            inc.write(QByteArray::fromStdString(spiceSubcircuit(*tube)));
            inc.close();
            netlist += QStringLiteral(".include %1\n").arg(file);
            const QString name = QString::fromStdString(spiceName(*tube));
            for (const Probe& p : probesOf(*tube)) {
                const QString n = QString::number(probes.size());
                netlist += QStringLiteral("VA%1 a%1 0 DC %2\nVG%1 g%1 0 DC %3\n")
                               .arg(n, text(p.ua), text(p.ug1));
                if (!tube->hasScreen())
                    netlist += QStringLiteral("X%1 a%1 g%1 0 %2\n").arg(n, name);
                else if (p.connection == Connection::Triode && tube->triodeConnection)
                    netlist += QStringLiteral("X%1 a%1 g%1 0 %2_T\n").arg(n, name);
                else if (p.connection == Connection::Triode)
                    netlist += QStringLiteral("X%1 a%1 a%1 g%1 0 %2\n").arg(n, name);
                else
                    netlist += QStringLiteral("VS%1 s%1 0 DC %2\nX%1 a%1 s%1 g%1 0 %3\n")
                                   .arg(n, text(p.ug2), name);
                probes.push_back(p);
            }
        }
        netlist += QStringLiteral(".control\nset numdgt=12\nop\nprint all\nquit\n.endc\n.end\n");
        QFile cir(dir.filePath(QStringLiteral("probes.cir")));
        QVERIFY(cir.open(QIODevice::WriteOnly));
        cir.write(netlist.toUtf8());
        cir.close();

        const Run run = runNgspice(dir.path(), cir.fileName());
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));

        QStringList wrong;
        QHash<QString, int> compared;
        for (size_t i = 0; i < probes.size(); ++i) {
            const Probe& p = probes[i];
            const QString n = QString::number(i);
            // A source's current runs from its + node through it: the tube
            // draws from the source, the current shows negative.
            const auto current = [&](const char* source) {
                return -1000.0
                    * run.values.value(QLatin1String(source) + n + QLatin1String("#branch"), NAN);
            };
            QString m = mismatch("Ia", current("va"), p.ia);
            if (m.isEmpty() && p.connection == Connection::Pentode && p.tube->hasScreen())
                m = mismatch("Ig2", current("vs"), p.ig2);
            if (!m.isEmpty())
                wrong << describe(p) + QLatin1String(": ") + m;
            if (p.ia > 1.0)
                ++compared[QString::fromStdString(p.tube->id)];
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // Each tube was held to 0.5 % at points carrying real current.
        for (const Tube* tube : tubes)
            QVERIFY2(compared.value(QString::fromStdString(tube->id)) >= 8,
                qPrintable(QString::fromStdString(tube->id)));
    }
};

ODNOTAKT_TEST(TestSpiceExport, TestApp::Core)
#include "test_spice_export.moc"
