// SPDX-License-Identifier: GPL-3.0-or-later
// The design file's own rules, below the screens: numbers come back bit for
// bit, and a design that could not be read back is not written.
#include "files/design_file.h"
#include "support/test_registry.h"

#include <QTest>

#include <cfloat>
#include <cstring>

class TestDesignFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordComesBackExactly_data();
    void recordComesBackExactly();
    void unreadableTextNotWritten_data();
    void unreadableTextNotWritten();
    void workIgnoresWindows();
    void lowestVersionWritten();
    void windingBuildKept();
};

void TestDesignFile::recordComesBackExactly_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("a tenth") << 0.1f;
    QTest::newRow("largest float") << FLT_MAX;
    QTest::newRow("smallest subnormal") << FLT_TRUE_MIN;
    QTest::newRow("many digits") << 2916.6667f;
}

void TestDesignFile::recordComesBackExactly()
{
    QFETCH(float, value);
    DesignFile design;
    design.state.Ra = value;
    design.state.W1 = -value;
    const DesignFile back = readDesign(writeDesign(design));
    QVERIFY(std::memcmp(&back.state.Ra, &value, sizeof value) == 0);
    const float negated = -value;
    QVERIFY(std::memcmp(&back.state.W1, &negated, sizeof value) == 0);
}

void TestDesignFile::unreadableTextNotWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("Cyrillic and a comma") << QStringLiteral("0,9 мА") << true;
    QTest::newRow("as long as allowed") << QString(kDesignTextMaxLength, '7') << true;
    QTest::newRow("too long") << QString(kDesignTextMaxLength + 1, '7') << false;
    QTest::newRow("tab") << QStringLiteral("1\t2") << false;
    QTest::newRow("right-to-left mark") << QStringLiteral("1\u200f2") << false;
}

void TestDesignFile::unreadableTextNotWritten()
{
    QFETCH(QString, text);
    QFETCH(bool, written);
    DesignFile design;
    design.screens.push_back(
        {ScreenId::Form2, true, {{&DesignState::IaMax, text.toStdString(), false}}, {}});
    try {
        const DesignFile back = readDesign(writeDesign(design));
        QVERIFY(written);
        QCOMPARE(back.screen(ScreenId::Form2)->fields.at(0).text, text.toStdString());
    } catch (const DesignFileError& e) {
        QVERIFY2(!written, e.what());
    }
}

// Which screens are open and which is in front is no unsaved work; a text,
// a warning or a number of the record is.
void TestDesignFile::workIgnoresWindows()
{
    DesignFile a;
    DesignFile b;
    b.screens.push_back({ScreenId::Form5, true, {{Extra::Rn, "", false}}, {}});
    b.front = ScreenId::Form5;
    QVERIFY(sameWork(a, b));
    b.screens[0].fields[0].text.push_back('8');
    QVERIFY(!sameWork(a, b));
    DesignFile c;
    c.screens.push_back({ScreenId::Form2, false, {}, {{&DesignState::Ra, "1", true}}});
    DesignFile d = c;
    d.screens[0].results[0].warning = false;
    QVERIFY(!sameWork(c, d));
    d = c;
    d.state.Ra = 1;
    QVERIFY(!sameWork(c, d));
}

// A design an earlier program can show is marked with its version; the
// check's settings need version 2 and come back as written.
void TestDesignFile::lowestVersionWritten()
{
    DesignFile design;
    QVERIFY(writeDesign(design).contains("\"version\": 1"));
    design.check = SavedCheck {"M350-50A", "14000"};
    const QByteArray bytes = writeDesign(design);
    QVERIFY(bytes.contains("\"version\": 2"));
    DesignFile back = readDesign(bytes);
    QVERIFY(back.check == design.check);
    QVERIFY(sameWork(back, design));
    back.check->saturation += '0';
    QVERIFY(!sameWork(back, design));
}

// A winding build needs version 4 and comes back as typed, sound or not; a
// design without one is written as before.
void TestDesignFile::windingBuildKept()
{
    DesignFile design;
    design.check = SavedCheck {"M350-50A", "14000"};
    const QByteArray without = writeDesign(design);
    QVERIFY(!without.contains("build"));
    QVERIFY(!readDesign(without).build);
    SavedBuild build;
    build.build.sections = {Winding::Secondary, Winding::Primary, Winding::Secondary};
    build.build.layers = {0, 7};
    build.build.secondaryParallel = true;
    build.build.layerInsulation = {0.03e-3, 2.7};
    // Not a build that can be wound: the window says so, the file keeps it.
    build.build.interfaceInsulation = {-0.1e-3, 3.2};
    build.highTarget = 40e3;
    // The usual damping target, left unset; the low one typed as none.
    build.lowTarget = 0;
    design.build = build;
    const QByteArray bytes = writeDesign(design);
    QVERIFY(bytes.contains("\"version\": 4"));
    DesignFile back = readDesign(bytes);
    QVERIFY(back.build == design.build);
    QVERIFY(sameWork(back, design));
    QCOMPARE(writeDesign(back), bytes);
    back.build->build.layers[1] = 6;
    QVERIFY(!sameWork(back, design));
    QVERIFY(!bytes.contains("dampingTarget"));
    // A file from before the targets were kept reads them as unset.
    const QByteArray older = QByteArray(bytes).replace("\"lowTargetHz\": 0,", "");
    QVERIFY(older != bytes);
    QVERIFY(!readDesign(older).build->lowTarget);

    const auto refused = [&](const QByteArray& from, const QByteArray& to) {
        try {
            readDesign(QByteArray(bytes).replace(from, to));
        } catch (const DesignFileError&) {
            return true;
        }
        return false;
    };
    QVERIFY(refused("\"SPS\"", "\"SXS\""));
    QVERIFY(refused("\"SPS\"", "3"));
    QVERIFY(refused("\"layers\": [", "\"layers\": [-1, "));
    QVERIFY(refused("\"layers\": [", "\"layers\": [1.5, "));
    QVERIFY(refused("\"permittivity\": 2.7", "\"permittivity\": \"2.7\""));
    QVERIFY(refused("\"highTargetHz\": 40000", "\"highTargetHz\": 1e300"));
    QVERIFY(refused("\"lowTargetHz\": 0", "\"lowTargetHz\": -5"));
    QVERIFY(refused("\"lowTargetHz\": 0", "\"lowTargetHz\": \"30\""));
}

ODNOTAKT_TEST(TestDesignFile, TestApp::None)
#include "test_design_file.moc"
