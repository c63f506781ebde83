// SPDX-License-Identifier: GPL-3.0-or-later
// The story of the flux and the gap, told on a user's design whose three
// flux densities and two verdicts on one gap had to be explained; and the
// winding sheet's whole turns.
#include "core/calculation.h"
#include "core/numbers.h"
#include "parts/parts_library.h"
#include "support/fake_screen.h"
#include "support/test_registry.h"
#include "transformer/calc/core_geometry.h"
#include "transformer/calc/gap_story.h"
#include "transformer/calc/transformer_check.h"
#include "transformer/calc/transformer_design.h"
#include "transformer/calc/winding_sheet.h"
#include "transformer/calc/windings.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <variant>

namespace {

using S = DesignState;

// A 6П3С at 5 kOhm into 8 Ohm down to 30 Hz, 1 dB down there, on an
// EI 105×40 stack: the user's road from the transformer screen to the
// check, with the default steel and the standard wire.
DesignState usersDesign()
{
    DesignState s;
    FakeScreen form5(ScreenId::Form5);
    const std::pair<Quantity, std::string> fields[] {{&S::Pout, "5"}, {&S::EtaT, "0.8"},
        {&S::Ra, "5000"}, {&S::Ri, "14620"}, {Extra::Rn, "8"}, {&S::Fn, "30"},
        {&S::GainDropDb, "1"}, {&S::Um, "223.7"}, {&S::Ia0, "94.5"}, {&S::KSteel, "0.93"},
        {&S::KCopper, "0.3"}};
    for (const auto& [q, text] : fields)
        form5[q] = text;
    Steps transformer(s, form5, ',');
    calculateTransformer(transformer);
    // What the screen shows: L as its rounding leaves it.
    if (form5[&S::L] != "36,1" || form5[&S::Bm] != "5000")
        throw std::logic_error("transformer screen: L " + form5[&S::L] + ", Bm " + form5[&S::Bm]);

    FakeScreen form7(ScreenId::Form7);
    for (const auto& [m, v] : {std::pair<Member, const char*> {&S::Y1, "35"}, {&S::Y2, "40"},
             {&S::Y3, "17.5"}, {&S::H, "52.5"}, {&S::B, "17.5"}, {&S::BobbinThickness, "1"}})
        form7[m] = v;
    Steps core(s, form7, ',');
    calculateCore(core, CoreKind::Shell);
    leaveTransformer(transformer);

    FakeScreen form9(ScreenId::Form9);
    Steps windings(s, form9, ',');
    loadWindings(windings);
    if (form9[&S::BmCheck] != "7861,6" || form9[&S::Gap] != "0,243")
        throw std::logic_error(
            "winding screen: Bm " + form9[&S::BmCheck] + ", gap " + form9[&S::Gap]);
    return s;
}

SteelSettings defaultSteel()
{
    const SteelTexts d = defaultSteelTexts(',');
    return steelSettings(d.grade, d.saturation);
}

WindingCheck checked(const DesignState& s, const SteelSettings& steel)
{
    auto result = checkWindings(s, wireTable().wires, steel, ',');
    if (const auto* refusal = std::get_if<CheckRefusal>(&result))
        throw std::logic_error(refusal->message);
    return std::get<WindingCheck>(result);
}

std::string lineValue(const WindingCheck& c, const char* name)
{
    for (const CheckLine& l : checkLines(c, ','))
        if (std::string_view(l.name) == name)
            return l.value;
    throw std::logic_error(name);
}

QString joined(const GapStory& g)
{
    QString all;
    for (const std::string& s : g.sentences)
        all += QString::fromStdString(s) + '\n';
    return all;
}

} // namespace

class TestGapStory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The user's figures come back from the same road, and the story names
    // each of them with its screen, then the gap that keeps the core out of
    // saturation with the most inductance.
    void usersCase()
    {
        const DesignState s = usersDesign();
        const SteelSettings steel = defaultSteel();
        const WindingCheck c = checked(s, steel);
        QCOMPARE(lineValue(c, "bAc"), std::string("2830"));
        QCOMPARE(lineValue(c, "bSum"), std::string("15693 (насыщение 15000)"));
        // The required L reads as the transformer screen shows it.
        QCOMPARE(lineValue(c, "inductance"), std::string("31,9 (нужно 36,1)"));

        const GapStory g = gapStory(s, c, steel, ',');
        QCOMPARE(g.bm, 5000.0);
        QCOMPARE(g.bmCheck, double(7861.6f));
        QCOMPARE(std::lround(g.bAc), 2830L);
        QCOMPARE(std::lround(g.bSum), 15693L);
        QCOMPARE(g.gap, double(s.Gap));
        QCOMPARE(g.requiredInductance, double(36.1f));
        // mu0 / 8e-7 T: the winding screen's rule in air.
        QVERIFY2(std::fabs(g.ruleFlux - 15708) < 2, std::to_string(g.ruleFlux).c_str());

        // The recommendation is the check's, and it holds.
        QVERIFY(g.recommendedGap);
        QCOMPARE(*g.recommendedGap, *c.bestGap);
        QCOMPARE(fixedText(*g.recommendedGap, 3, ','), lineValue(c, "bestGap"));
        QVERIFY2(*g.recommendedGap > 0.3 && *g.recommendedGap < 0.33,
            std::to_string(*g.recommendedGap).c_str());
        QVERIFY(g.atRecommended.bSum <= 15000);
        // Below saturation the steel's permeability, not the sum, sets the gap.
        QVERIFY(g.atRecommended.bSum < 14000);
        QCOMPARE(g.atRecommended.inductance, *c.inductanceAtBestGap);
        QVERIFY(g.atRecommended.inductance > s.L);
        // The same gap typed as the design's gives the same figures.
        DesignState at = s;
        at.Gap = float(*g.recommendedGap);
        const WindingCheck again = checked(at, steel);
        QVERIFY(std::fabs(again.bSum - g.atRecommended.bSum) < 1);
        QVERIFY(std::fabs(again.inductance / g.atRecommended.inductance - 1) < 1e-6);

        const QString text = joined(g);
        for (const QString& figure : {QString("Bm 5000 Гс на экране трансформатора"),
                 QString("Bm 7861,6 Гс на экране обмоток"), QString("2830 Гс"),
                 QString("Зазор 0,243 мм на экране обмоток"), QString("15693 Гс"),
                 QString("15708 Гс"), QString("31,9 Гн при нужных 36,1 Гн"),
                 QString("зазор %1 мм").arg(QString::fromStdString(lineValue(c, "bestGap"))),
                 QString::fromStdString(lineValue(c, "inductanceAtBestGap")) + " Гн",
                 QString("FnM 15,3 Гц"), QString("Fn 30 Гц"), QString(steel.grade.name.c_str())})
            QVERIFY2(text.contains(figure), qPrintable(figure + " in\n" + text));
        QVERIFY2(!text.contains("Этого меньше"), qPrintable(text));

        // With a decimal point, no number in the story keeps a comma.
        const QString pointed = joined(gapStory(s, c, steel, '.'));
        static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
        QVERIFY2(!comma.match(pointed).hasMatch(), qPrintable(pointed));
        QVERIFY(pointed.contains(QStringLiteral("Bm 7861.6")));
    }

    // Where no gap helps or the gap is short of inductance, the story says
    // what to change; where the windings' gap is fine, it does not cry
    // saturation.
    void verdicts()
    {
        const SteelSettings steel = defaultSteel();
        DesignState s = usersDesign();
        s.Ia0 = 20;
        s.Gap = 0.5f;
        const GapStory fine = gapStory(s, checked(s, steel), steel, ',');
        QVERIFY2(joined(fine).contains("не выше насыщения"), qPrintable(joined(fine)));

        s = usersDesign();
        s.L = 500;
        const GapStory short_ = gapStory(s, checked(s, steel), steel, ',');
        QVERIFY2(joined(short_).contains("Этого меньше нужных 500 Гн"), qPrintable(joined(short_)));

        SteelSettings low = steel;
        low.saturation = 2000;
        const GapStory none = gapStory(s, checked(s, low), low, ',');
        QVERIFY(!none.recommendedGap);
        QVERIFY2(joined(none).contains("Зазора без насыщения нет"), qPrintable(joined(none)));
    }

    // Whole turns: the secondary to the nearest turn, the primary then to
    // the ratio.
    void wholeTurns_data()
    {
        QTest::addColumn<double>("w1");
        QTest::addColumn<double>("w2");
        QTest::addColumn<int>("whole1");
        QTest::addColumn<int>("whole2");
        QTest::newRow("the user's") << 3221.19 << 144.06 << 3220 << 144;
        QTest::newRow("secondary up") << 2000.4 << 88.6 << 2009 << 89;
        QTest::newRow("secondary down") << 2000.0 << 88.4 << 1991 << 88;
        QTest::newRow("whole already") << 1500.0 << 50.0 << 1500 << 50;
        QTest::newRow("half a secondary turn") << 400.0 << 0.4 << 1000 << 1;
        QTest::newRow("step-up") << 100.2 << 1000.6 << 100 << 1001;
        QTest::newRow("no turns") << 0.0 << 10.0 << 0 << 0;
    }
    void wholeTurns()
    {
        QFETCH(double, w1);
        QFETCH(double, w2);
        QFETCH(int, whole1);
        QFETCH(int, whole2);
        const WholeTurns t = ::wholeTurns(w1, w2);
        QCOMPARE(t.w1, long(whole1));
        QCOMPARE(t.w2, long(whole2));
        if (whole1 == 0)
            return;
        QCOMPARE(t.ratio, double(whole2) / whole1);
        // No other primary count is closer to the ratio with that secondary.
        for (long other : {t.w1 - 1, t.w1 + 1})
            QVERIFY(std::fabs(double(t.w2) / other - w2 / w1) >= std::fabs(t.ratio - w2 / w1));
    }

    // The layers of the whole turns are the build's: the user's primary
    // across the bobbin's traverse.
    void wholeTurnLayers()
    {
        const DesignState s = usersDesign();
        const WindingCheck c = checked(s, defaultSteel());
        const WholeTurns t = ::wholeTurns(s.W1, s.W2);
        const auto result = wholeTurnBuild(s, c, plainBuild(), t, ',');
        QVERIFY(std::holds_alternative<BuildFigures>(result));
        const BuildFigures& f = std::get<BuildFigures>(result);
        QCOMPARE(f.sections.size(), size_t(2));
        const SectionFigures& p = f.sections[0];
        QCOMPARE(p.turns, double(t.w1));
        // 52.5 mm less two 1 mm cheeks over the enamelled wire.
        QCOMPARE(p.turnsPerLayer, std::floor(50.5 / c.wire1.outer + 1e-6));
        QCOMPARE(p.layers, int(std::ceil(t.w1 / p.turnsPerLayer)));
        QCOMPARE(f.sections[1].turns, double(t.w2));
    }
};

ODNOTAKT_TEST(TestGapStory, TestApp::None)
#include "test_gap_story.moc"
