// SPDX-License-Identifier: GPL-3.0-or-later
// The winding build and what follows from it: a published build reproduced,
// the laws the leakage, the capacitance and the response must obey, and one
// clear refusal for every build that cannot be wound.
#include "support/test_registry.h"
#include "transformer/calc/winding_build.h"

#include <QTest>

#include <cmath>
#include <variant>

namespace {

constexpr Winding Pr = Winding::Primary;
constexpr Winding Se = Winding::Secondary;

// A small single-ended transformer: 400 turns of 0.315 mm (100 to a layer
// on a 35 mm traverse) and 128 of 1.0 mm (32 to a layer).
BuildBasis smallBasis()
{
    BuildBasis b;
    b.turns1 = 400;
    b.turns2 = 128;
    b.wire1 = {0.315, 0.349};
    b.wire2 = {1.0, 1.062};
    b.tongue = 20e-3;
    b.stack = 30e-3;
    b.bobbin = 1e-3;
    b.windowHeight = 37e-3;
    b.windowWidth = 20e-3;
    return b;
}

// A load that the ratio of 3.125 reflects as 2.4 kOhm.
constexpr double kLoad = 250;

StageSource stage(double ri = 1000, double lp = 10)
{
    return {ri, kLoad, lp};
}

WindingBuild build(std::vector<Winding> order, double layerIns = 0.05e-3, double gap = 0.2e-3)
{
    WindingBuild b;
    b.sections = std::move(order);
    b.layerInsulation.thickness = layerIns;
    b.interfaceInsulation.thickness = gap;
    return b;
}

BuildFigures figures(const WindingBuild& b, const BuildBasis& basis = smallBasis())
{
    const auto result = buildFigures(b, basis, ',');
    if (const auto* fault = std::get_if<BuildFault>(&result))
        qFatal("unexpected fault: %s", fault->message.c_str());
    return std::get<BuildFigures>(result);
}

enum class What { Leakage, LayerCapacitancePerTurn, SelfCapacitance1, LowHz, MidBandDb };
enum class Relation { Ratio, Above, Value };

struct Case {
    What what;
    WindingBuild build;
    BuildBasis basis;
    StageSource source;
};

double measure(const Case& c)
{
    const BuildFigures f = figures(c.build, c.basis);
    switch (c.what) {
    case What::Leakage:
        return f.leakage;
    case What::LayerCapacitancePerTurn:
        return f.sections[0].selfCapacitance / f.sections[0].meanTurn;
    case What::SelfCapacitance1:
        return f.selfCapacitance1;
    case What::LowHz:
        return response(f, c.basis, c.source).lowHz;
    case What::MidBandDb: {
        const Response r = response(f, c.basis, c.source);
        return r.db(std::sqrt(r.lowHz * r.highHz));
    }
    }
    return NAN;
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(Relation)
Q_DECLARE_METATYPE(WindingBuild)
Q_DECLARE_METATYPE(BuildBasis)

class TestWindingBuild : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishedBuild();
    void laws_data();
    void laws();
    void responseAgreesWithItsPoints();
    void suggestion();
    void badInput_data();
    void badInput();
};

// The push-pull transformer of the "output transformer calculations" pages
// (page 3A): core T 44 x S 62 mm, a primary of 2320 turns of 0.355 mm in 16
// layers of 145 turns, RwP 117 Ohm; a secondary of four layers of 51 turns of
// 1.06 mm in parallel, RwS 0.072 Ohm for the four, at a mean turn of about
// 290 mm. Interleaved as five primary sections about the four secondary
// layers. The page gives no traverse: one that holds 51 turns of the
// 1.06 mm wire (1.122 mm with its enamel, grade 1 as its neighbours in the
// table) is taken.
void TestWindingBuild::publishedBuild()
{
    BuildBasis b;
    b.turns1 = 2320;
    b.turns2 = 51;
    b.wire1 = {0.355, 0.392};
    b.wire2 = {1.06, 1.122};
    b.tongue = 44e-3;
    b.stack = 62e-3;
    b.bobbin = 2e-3;
    b.windowHeight = 57.3e-3 + 2 * b.bobbin;
    b.windowWidth = 22e-3;
    WindingBuild w = build({Pr, Se, Pr, Se, Pr, Se, Pr, Se, Pr});
    w.secondaryParallel = true;
    const BuildFigures f = figures(w, b);

    int primaryLayers = 0;
    for (const SectionFigures& s : f.sections) {
        if (s.winding == Pr) {
            primaryLayers += s.layers;
            QCOMPARE(s.turns / s.layers, 145.0);
        } else {
            QCOMPARE(s.turns, 51.0);
            QCOMPARE(s.layers, 1);
        }
    }
    QCOMPARE(primaryLayers, 16);
    // The resistances at the page's mean turn: its 117 and 0.072 Ohm are
    // annealed copper's (0.01724), the program sizes with 0.0175.
    QVERIFY(std::fabs(f.r1 * 0.290 / f.meanTurn1 / 117.0 - 1.0) < 0.025);
    QVERIFY(std::fabs(f.r2 * 0.290 / f.meanTurn2 / 0.072 - 1.0) < 0.025);
    // The mean turn of a coil wound round the bobbin's corners is less than
    // the page's, which takes square corners.
    QVERIFY(f.meanTurn > 0.25 && f.meanTurn < 0.290);
    QCOMPARE(f.interfaces, 8);
    QVERIFY(f.fits());
}

void TestWindingBuild::laws_data()
{
    QTest::addColumn<Case>("a");
    QTest::addColumn<Case>("b");
    QTest::addColumn<Relation>("relation");
    QTest::addColumn<double>("expected"); // b / a, or a's value

    const BuildBasis basis = smallBasis();
    // With next to no layer insulation every build below is the same
    // copper and the same insulation, only cut into more sections.
    constexpr double thin = 1e-9;
    QTest::newRow("two interfaces quarter the leakage of one")
        << Case {What::Leakage, build({Pr, Se}, thin, 0.4e-3), basis, stage()}
        << Case {What::Leakage, build({Pr, Se, Pr}, thin, 0.2e-3), basis, stage()}
        << Relation::Ratio << 0.25;
    QTest::newRow("four interfaces quarter the leakage of two")
        << Case {What::Leakage, build({Se, Pr, Se}, thin, 0.2e-3), basis, stage()}
        << Case {What::Leakage, build({Se, Pr, Se, Pr, Se}, thin, 0.1e-3), basis, stage()}
        << Relation::Ratio << 0.25;
    // Enamel 0.017 mm a side: 0.1 mm of film is a spacing of 0.134 mm,
    // 0.033 mm of it half that.
    QTest::newRow("half the layer spacing doubles the layer capacitance")
        << Case {What::LayerCapacitancePerTurn, build({Pr, Se}, 0.1e-3), basis, stage()}
        << Case {What::LayerCapacitancePerTurn, build({Pr, Se}, 0.033e-3), basis, stage()}
        << Relation::Ratio << 2.0;
    BuildBasis oneLayer = basis;
    oneLayer.turns1 = 100;
    QTest::newRow("a winding of one layer has no self-capacitance")
        << Case {What::SelfCapacitance1, build({Pr, Se}), oneLayer, stage()}
        << Case {What::SelfCapacitance1, build({Pr, Se}), oneLayer, stage()} << Relation::Value
        << 0.0;
    QTest::newRow("a larger Ri raises the low -3 dB point")
        << Case {What::LowHz, build({Pr, Se}), basis, stage(1000)}
        << Case {What::LowHz, build({Pr, Se}), basis, stage(3000)} << Relation::Above << 1.0;
    QTest::newRow("twice the primary inductance halves the low -3 dB point")
        << Case {What::LowHz, build({Pr, Se}), basis, stage(1000, 10)}
        << Case {What::LowHz, build({Pr, Se}), basis, stage(1000, 20)} << Relation::Ratio << 0.5;
    QTest::newRow("mid-band is 0 dB, P-S")
        << Case {What::MidBandDb, build({Pr, Se}), basis, stage()}
        << Case {What::MidBandDb, build({Pr, Se}), basis, stage()} << Relation::Value << 0.0;
    QTest::newRow("mid-band is 0 dB, interleaved, a triode's source")
        << Case {What::MidBandDb, build({Se, Pr, Se, Pr, Se}), basis, stage(800, 10)}
        << Case {What::MidBandDb, build({Se, Pr, Se, Pr, Se}), basis, stage(800, 10)}
        << Relation::Value << 0.0;
}

void TestWindingBuild::laws()
{
    QFETCH(Case, a);
    QFETCH(Case, b);
    QFETCH(Relation, relation);
    QFETCH(double, expected);
    const double x = measure(a);
    const double y = measure(b);
    switch (relation) {
    case Relation::Ratio:
        QVERIFY2(std::fabs(y / x / expected - 1.0) < 1e-4, qPrintable(QString::number(y / x)));
        break;
    case Relation::Above:
        QVERIFY2(y > x, qPrintable(QStringLiteral("%1 then %2").arg(x).arg(y)));
        break;
    case Relation::Value:
        QVERIFY2(std::fabs(x - expected) < 0.01, qPrintable(QString::number(x)));
        break;
    }
}

// The whole network's response is 3 dB down at the points the closed forms
// give, where the two ends lie far apart; the figures of the secondary are
// the source transformed through the ratio.
void TestWindingBuild::responseAgreesWithItsPoints()
{
    const BuildBasis basis = smallBasis();
    for (const auto& order : {std::vector {Pr, Se}, std::vector {Se, Pr, Se, Pr, Se}}) {
        const BuildFigures f = figures(build(order), basis);
        const Response r = response(f, basis, stage());
        QVERIFY(r.lowHz > 5 && r.lowHz < 100);
        QVERIFY(r.highHz > 10e3);
        QVERIFY(std::fabs(r.db(r.lowHz) + 3.0103) < 0.02);
        QVERIFY(std::fabs(r.db(r.highHz) + 3.0103) < 0.02);
        QVERIFY(r.db(2 * r.highHz) < -6);
        QVERIFY(r.db(r.lowHz / 2) < -6);
        const double n = basis.turns1 / basis.turns2;
        QCOMPARE(r.outputImpedance, (1000 + f.r1) / (n * n) + f.r2);
        QCOMPARE(r.dampingFactor, kLoad / r.outputImpedance);
        QCOMPARE(r.source, 1000 + f.r1);
        QCOMPARE(r.load, n * n * (kLoad + f.r2));
    }
    // Interleaving trades leakage for capacitance: the layers of the
    // secondary face the primary's live layers.
    const BuildFigures ps = figures(build({Pr, Se}));
    const BuildFigures spsps = figures(build({Se, Pr, Se, Pr, Se}));
    QVERIFY(spsps.leakage < ps.leakage / 4);
    QVERIFY(spsps.capacitance > ps.capacitance);
}

// The suggestion is the fewest sections that reach the target, and none
// where no build does.
void TestWindingBuild::suggestion()
{
    const BuildBasis basis = smallBasis();
    const WindingBuild ps = build({Pr, Se});
    const double top = response(figures(ps), basis, stage()).highHz;
    QCOMPARE(suggestInterleaving(ps, basis, stage(), top / 2)->build.sections.size(), size_t(2));
    const double threeHigh = std::max(response(figures(build({Pr, Se, Pr})), basis, stage()).highHz,
        response(figures(build({Se, Pr, Se})), basis, stage()).highHz);
    QVERIFY(threeHigh > top);
    const auto s = suggestInterleaving(ps, basis, stage(), (top + threeHigh) / 2);
    QVERIFY(s);
    QCOMPARE(s->build.sections.size(), size_t(3));
    QCOMPARE(s->highHz, threeHigh);
    QVERIFY(s->figures.fill > figures(ps).fill);
    QVERIFY(!suggestInterleaving(ps, basis, stage(), 1e12));
}

void TestWindingBuild::badInput_data()
{
    QTest::addColumn<WindingBuild>("build");
    QTest::addColumn<BuildBasis>("basis");
    QTest::addColumn<QString>("message");

    const BuildBasis basis = smallBasis();
    QTest::newRow("no section") << build({}) << basis << "нет ни одной секции";
    QTest::newRow("one winding only") << build({Pr}) << basis << "одна обмотка";
    QTest::newRow("not alternating")
        << build({Pr, Pr, Se}) << basis << "Порядок П–П–В не чередует обмотки: секции 1 и 2";
    BuildBasis narrow = basis;
    narrow.windowWidth = 4e-3;
    QTest::newRow("does not fit the window")
        << build({Pr, Se}) << narrow
        << "не помещается в окно: её высота 6,144 мм, а места у "
           "каркаса 3 мм";
    QTest::newRow("layer insulation zero")
        << build({Pr, Se}, 0.0) << basis << "изоляции между слоями должна быть больше нуля";
    QTest::newRow("interface insulation negative") << build(
        {Pr, Se}, 0.05e-3, -0.1e-3) << basis << "изоляции между обмотками должна быть больше нуля";
    WindingBuild vacuum = build({Pr, Se});
    vacuum.interfaceInsulation.permittivity = 0.5;
    QTest::newRow("permittivity below one") << vacuum << basis << "не меньше 1";
    WindingBuild tooFewLayers = build({Pr, Se});
    tooFewLayers.layers = {3, 0};
    QTest::newRow("layers too few for the turns")
        << tooFewLayers << basis
        << "Секция 1 не помещается в заданные слои: число витков 400, число слоёв 3, витков в слое "
           "не больше 100; нужно слоёв не меньше 4";
    WindingBuild negativeLayers = build({Pr, Se});
    negativeLayers.layers = {0, -2};
    QTest::newRow("negative layers") << negativeLayers << basis << "слоёв секции 2 отрицательно";
    BuildBasis noTurns = basis;
    noTurns.turns2 = 0;
    QTest::newRow("no turns") << build({Pr, Se}) << noTurns << "Нет витков";
    BuildBasis thickBobbin = basis;
    thickBobbin.bobbin = 20e-3;
    QTest::newRow("bobbin fills the window")
        << build({Pr, Se}) << thickBobbin << "не оставляет места";
}

void TestWindingBuild::badInput()
{
    QFETCH(WindingBuild, build);
    QFETCH(BuildBasis, basis);
    QFETCH(QString, message);
    const auto result = buildFigures(build, basis, ',');
    const auto* fault = std::get_if<BuildFault>(&result);
    QVERIFY(fault);
    QVERIFY2(QString::fromStdString(fault->message).contains(message), fault->message.c_str());
}

ODNOTAKT_TEST(TestWindingBuild, TestApp::None)
#include "test_winding_build.moc"
